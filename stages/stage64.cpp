#include "stages/stage64.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// Flat ground with its top at y 450; the map's edges hold the fight.
// clang-format off
constexpr const char* MAP[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// Counted updates are all drawn; the talk runs on the seventh.
constexpr kit::ParkedRule OPENING_RULE = {20005, kit::SPLIT, true};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_LEFT, {"……ん？　何だか、やけに素早いカニがいるぞ。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage64 opening", OPENING}};

}  // namespace

void stage64::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 1, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = crabPool});
    kit::parkTalk(openingMessenger, OPENING);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage64::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {crabPool, 600, 400, 0});
}

// The clear is the talk chain's last branch: it is tested only on updates on
// which no talk step acted, and only once the talk has run.
void stage64::script(deer& player)
{
    if (kit::parkedStep(*this, openingMessenger, player, OPENING_RULE) != kit::IDLE) return;
    if (crabPool[0].alive == 0 && kit::done(openingMessenger)) kit::setClear(*this, damageTaken == 0);
}

void stage64::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「アクセラレート」を会得した！");
    player.skills[SKILL_ACCELERATE] = 1;
}

void stage64::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
