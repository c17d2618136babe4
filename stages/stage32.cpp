/*
 * Sets up a one-enemy duel on the shared Netoro ground. build parks the intro talk in
 * introMessenger. placeEnemies puts the single hetoro in once. script runs the talk under
 * INTRO_RULE and clears on the first kill.
 */
#include "stages/stage32.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};
constexpr int DUEL_MUSIC = 5;
constexpr int LIGHT_SWORD = 5;

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"あっ、ネトロじゃないか！", "久しぶりだね。", "", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"おお、鹿じゃないか。元気そうだな。", "おれは今、この戦争を終わらせようと", "あちこち動いているところだ。", ""}},
    {FACE_NONE, FACE_LEFT, {"戦士ネトロ", "", "鹿の友人。あらゆる武器の扱いに長けている。", ""}},
    {FACE_HERO, FACE_LEFT, {"ネトロも一緒に来てくれないか？", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"悪いが、おれには別の用があってな。", "それにしても鹿、お前は力は強いくせに", "武器の扱いがまるでなっていない。", ""}},
    {FACE_NETORO, FACE_RIGHT, {"よし、おれが剣を教えてやろう。", "構えろ、鹿！", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage32 intro", INTRO}};

}  // namespace

void stage32::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = hetoroPool});
    // The talk is loaded here and run from script through kit::parkedTalk.
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, maps::NETORO_GROUND);
}

void stage32::placeEnemies()
{
    // Only member 0 of the two-member pool is placed, matching unitCount 1.
    if (spawnCount == 0) kit::place(*this, {hetoroPool, 600, 400, 0});
}

// He is the only enemy, so the first kill is his fall; the clear does not
// wait for his dying sequence.
void stage32::script(deer& player)
{
    // When parkedTalk returns true, the music changes to the duel track.
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, DUEL_MUSIC);
    if (killCount == 1) kit::setClear(*this, damageTaken == 0);
}

void stage32::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "マナウェポン「ライトソード」を会得した！");
    player.deerWeaponsOwned[LIGHT_SWORD] = 1;
}
