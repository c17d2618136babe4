#include "stages/stage23.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// Ground from row 9 (surface y 450) with one block at column 6, row 8.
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
    "......3......",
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

constexpr int KILLS_TO_CLEAR = 1;

// The long form: counted to 20005, armed on the sixth update, run on the
// seventh; no draw requested.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"ん？　何だ、あれは……？", "", "", ""}},
    {FACE_PURUTIN, FACE_RIGHT, {"プルチーン！！", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage23 intro", INTRO}};

}  // namespace

void stage23::build()
{
    kit::applyBuild(*this, {.bgm = 20, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage23::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 600, 400, 1});
}

void stage23::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
