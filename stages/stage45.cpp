#include "stages/stage45.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// Flat ground with a two-cell block between the start and the boss; the
// map's edges bound the room.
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
    ".........33..",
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

// Five counting updates without draw requests, the sixth arms, the talk runs
// on the seventh.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage INTRO[] = {
    {FACE_PURUTIN, FACE_RIGHT, {"プルチーン！　プルチーーン！！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"こいつ……前に襲ってきた奴より、", "ずっと大きいぞ！", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage45 intro", INTRO}};

// The boss is the only enemy that can be hit: one kill is its fall.
constexpr int KILLS_TO_CLEAR = 1;

}  // namespace

void stage45::build()
{
    kit::applyBuild(*this, {.bgm = 20, .background = 3, .startX = 50, .startY = 400,
                            .unitCount = 1, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage45::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {bossPool, 600, 350, 1});
}

// The clear comes in the update after the killing hit; it does not wait for
// the boss's dying animation.
void stage45::script(deer& player)
{
    kit::parkedTalk(*this, introMessenger, player, INTRO_RULE);
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
