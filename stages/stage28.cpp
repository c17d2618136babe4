/*
 * Runs a one-screen survival stage over the shared open map. build sets the music, background,
 * start point and fire pool as the list. placeEnemies lays the hidden floor and the first fire
 * spirit, then hands out each later wave through kit::waveDue. script grants the wind shot and
 * watches kills for the clear.
 */
#include "stages/stage28.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

// Index into the player's senseiWeaponsOwned flags.
constexpr int WIND_SHOT = 1;
// 1 + 2 + 2 + 3 + 3 + 3 + 2 makes every spirit of the seven waves.
constexpr int ALL_KILLED = 16;
// Newcomers after the first cannot be hit while they drop in.
constexpr kit::Then ARRIVING = kit::thenBlink(30);

}  // namespace

void stage28::build()
{
    unusedMessenger.active = 0;
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 300, .startY = 300,
                            .unitCount = 40, .listPool = firePool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage28::placeEnemies()
{
    if (spawnCount == 0) {
        kit::hiddenFloor(*this, stepPool);
        kit::place(*this, {firePool, 300, -100, 1});
    } else if (kit::waveDue(*this, 15, 1, 500)) {
        kit::placeAll(*this, {{waterPool, 100, -100, 1, ARRIVING}, {waterPool, 440, -100, 1, ARRIVING}});
    } else if (kit::waveDue(*this, 17, 3, 900)) {
        kit::placeAll(*this, {{firePool, 0, -100, 1, ARRIVING}, {firePool, 540, -100, 1, ARRIVING}});
    } else if (kit::waveDue(*this, 19, 5, 1400)) {
        kit::placeAll(*this, {
            {waterPool, 0, -100, 1, ARRIVING},
            {waterPool, 270, -100, 1, ARRIVING},
            {waterPool, 540, -100, 1, ARRIVING},
        });
    } else if (kit::waveDue(*this, 22, 8, 2000)) {
        kit::placeAll(*this, {
            {waterPool, 0, -100, 1, ARRIVING},
            {firePool, 270, -100, 1, ARRIVING},
            {waterPool, 540, -100, 1, ARRIVING},
        });
    } else if (kit::waveDue(*this, 25, 11, 3000)) {
        kit::placeAll(*this, {
            {firePool, 0, -100, 1, ARRIVING},
            {waterPool, 270, -100, 1, ARRIVING},
            {firePool, 540, -100, 1, ARRIVING},
        });
    } else if (kit::waveDue(*this, 28, 14, 4500)) {
        kit::placeAll(*this, {{windPool, 0, -100, 1, ARRIVING}, {windPool, 540, -100, 1, ARRIVING}});
    }
}

// The weapon is the teacher's from the first update on, whether he clears
// or not.
void stage28::script(deer& player)
{
    player.senseiWeaponsOwned[WIND_SHOT] = 1;
    if (killCount == ALL_KILLED) kit::setClear(*this, damageTaken == 0);
}

void stage28::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "マナウェポン「ウィンドショット」を会得した！");
    // Repeats what script already sets on every update, so the flag holds whichever way the reward
    // is reached.
    player.senseiWeaponsOwned[WIND_SHOT] = 1;
}

void stage28::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
