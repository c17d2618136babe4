#include "stages/stage38.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};
constexpr int UNIT_COUNT = 40;
constexpr int EARTH_SHOT = 2;      // the teacher's weapons
constexpr int SPIRIT_FORCE = 3;

const kit::TalkPage INTRO[] = {
    {FACE_PURUTIN, FACE_RIGHT, {"プルチーーーン！！", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT,
     {"こやつ、地上にばらまかれた混沌の種に", "似ておるのう。", "誰ぞが作った番犬といったところか。", ""}},
    {FACE_PURUTIN, FACE_RIGHT, {"ワタシハ　ココノ　番人。", "引キ返セ。サモナクバ　死ヌ。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage38 intro", INTRO}};

}  // namespace

void stage38::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::applyBuild(*this, {.bgm = 20, .background = 12, .startX = 300, .startY = 300,
                            .unitCount = UNIT_COUNT, .listPool = purutinPool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

// Each placement's reset clears the behaviour values, so the platforms are
// made invisible after they are all placed: every member the list could
// hold, placed or not.
void stage38::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::hiddenFloor(*this, stepPool);
    kit::place(*this, {purutinPool, 250, 30, 1});
}

// The platforms are never hit, so the first kill is the guard's.
void stage38::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
    if (killCount == 1) kit::setClear(*this, damageTaken == 0);
}

void stage38::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "マナウェポン「スピリット・フォース」を会得した！");
    player.senseiWeaponsOwned[SPIRIT_FORCE] = 1;
}

void stage38::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "マナウェポン「アースショット」を会得した！");
    player.senseiWeaponsOwned[EARTH_SHOT] = 1;
}
