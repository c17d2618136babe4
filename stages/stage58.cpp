#include "stages/stage58.h"

#include "engine/frame_counter.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

// One screen without a solid cell: the invisible platforms are the floor and
// the map's edges the walls.

constexpr int NEWCOMER_BLINK = 30;  // frames a newcomer cannot be hit
// Both counting updates are drawn, the second arms it, the talk runs on the
// third; the music plays on.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"ついに神域まで来たか……。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage58 intro", INTRO}};

// A wave: tested while spawnCount is `at`; it comes on the kill count that
// means every earlier flier has fallen, or at its frame, whichever is first.
struct Wave {
    int at;
    int kills;
    int frame;
    int count;
    struct Spawn {
        int kind;  // 0 earth1, 1 majin2, 2 majin3
        int x, y, facing;
    } spawns[2];
};
constexpr int EARTH = 0;
constexpr int MAJIN2 = 1;
constexpr int MAJIN3 = 2;
constexpr Wave WAVES[] = {
    {15, 1, 300, 1, {{MAJIN2, -50, -100, 1}, {}}},
    {16, 2, 800, 2, {{EARTH, 320, -100, 1}, {EARTH, 270, -100, 1}}},
    {18, 4, 1600, 2, {{MAJIN2, -50, -100, 1}, {EARTH, 590, -100, 1}}},
    {20, 6, 2200, 2, {{EARTH, 0, -100, 0}, {EARTH, 640, -100, 0}}},
    {22, 8, 2900, 2, {{MAJIN3, 250, -100, 1}, {EARTH, 550, -100, 1}}},
    {24, 10, 3600, 2, {{EARTH, 150, -100, 1}, {EARTH, 550, -100, 1}}},
};

// Every flier of the seven waves.
constexpr int ALL_KILLS = 12;

}  // namespace

void stage58::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::applyBuild(*this, {.bgm = 0, .background = 6, .startX = 300, .startY = 300,
                            .unitCount = 40, .listPool = earthPool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage58::placeEnemies()
{
    if (spawnCount == 0) {
        // The floor, made invisible (every member the list can reach) before
        // the first flier and before any draw.
        kit::hiddenFloor(*this, stepPool);
        kit::place(*this, {earthPool, 0, -100, 1, kit::thenBlink(NEWCOMER_BLINK)});
    }
    // The waves' spawn counts differ, so at most one is due; its own spawns
    // move spawnCount past it.
    for (const Wave& wave : WAVES) {
        if (!kit::waveDue(*this, wave.at, wave.kills, wave.frame)) continue;
        for (int i = 0; i < wave.count; ++i) {
            const Wave::Spawn& s = wave.spawns[i];
            const EnemyPool pool = s.kind == EARTH ? EnemyPool(earthPool)
                                   : s.kind == MAJIN2 ? EnemyPool(majin2Pool)
                                                      : EnemyPool(majin3Pool);
            kit::place(*this, {pool, s.x, s.y, s.facing, kit::thenBlink(NEWCOMER_BLINK)});
        }
        break;
    }
}

void stage58::script(deer& player)
{
    kit::parkedTalk(*this, introMessenger, player, INTRO_RULE);
    if (killCount == ALL_KILLS) kit::setClear(*this, damageTaken == 0);
}

void stage58::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×4をゲット！");
    player.addStars(4);
}

void stage58::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
