/*
 * Sets up the Netoro duel. build loads the shared ground map and parks the intro talk, and
 * placeEnemies puts the single boss at x 600 on the first update. script runs the parked talk,
 * switches to the duel music on the update it reports true, then clears on the kill. The clear
 * reward marks Sonic Spear as owned.
 */
#include "stages/stage25.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int DUEL_MUSIC = 5;
constexpr int KILLS_TO_CLEAR = 1;
// Index into deerWeaponsOwned, set by giveClearReward.
constexpr int SONIC_SPEAR = 11;

// The long form: counted to 20005, armed on the sixth update, run on the
// seventh; no draw requested.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage INTRO[] = {
    {FACE_NETORO, FACE_RIGHT, {"おや、お前は……", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ネトロじゃないか。", "こんなところで何をしているんだ？", "", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"なに、戦争見物がてらの散歩さ。", "お前こそ、まだこんな所で足踏みか。", "仕方ない、俺が槍の扱いを教えてやろう。", ""}},
};
const kit::ListedTalk listed[] = {{"stage25 intro", INTRO}};

}  // namespace

void stage25::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, maps::NETORO_GROUND);
}

void stage25::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 600, 400, 0});
}

void stage25::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, DUEL_MUSIC);
    // The boss is the only enemy placed, so the one kill is his.
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}

void stage25::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "マナウェポン「ソニックスピア」を会得した！");
    player.deerWeaponsOwned[SONIC_SPEAR] = 1;
}
