#include "bosses/rolu.h"

#include <cmath>

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "player/deer.h"

namespace {

enum : int {
    AIR = 0,
    STANCE = 1,
    SHOOT = 2,
    WALK = 3,
    JUMP = 4,
};

constexpr int KIND_EARTH = 3;        // 30 x 30, 3 px a frame
constexpr int KIND_EARTH_LARGE = 10;  // 80 x 80, 4 px a frame
constexpr double QUARTER = 0.785398163375;

// From the own top-left corner to the player's.
double aimCorners(const ENEMY& e, const deer& player) {
    return std::atan2(static_cast<double>(player.y - e.y), static_cast<double>(player.x - e.x));
}

// In the air: at the top of a jump (vy 0) it hangs, holding vy at 1, and
// on the 20th such frame fires and lets itself fall.
void hangAndShoot(ENEMY& e, const deer& player) {
    int& t = e.stateTimer;
    if (e.vy == 0) {
        t += 1;
        e.vy = 1;
        if (t == 20) {
            e.spawnShot(e.power * 2, e.x - 30 + (e.width + 30) * e.facing, e.y, aimCorners(e, player),
                        KIND_EARTH_LARGE);
            t = 0;
            e.vy = -1;
        }
    }
    if (e.vy != 0) e.move(e.facing == 1 ? 2 : -2, 0);
    e.image = unplaced::picRolu[0];
}

// The shooting state's step, which the stance also runs on its timer: a fan
// of three at t 40, 42 and 44, back to the stance at t 50.
void shoot(ENEMY& e, const deer& player) {
    int& t = e.stateTimer;
    e.facing = player.x >= e.x ? 1 : 0;
    t += 1;
    e.image = unplaced::picRolu[(t / 20 + 3) % 5];
    if (t == 40 || t == 42 || t == 44) {
        const double a = aimCorners(e, player);
        boss::fan(e, {a, a - QUARTER, a + QUARTER}, e.power, {e.x - 30 + (e.width + 30) * e.facing, e.y}, KIND_EARTH);
    }
    if (t == 50) boss::endMove(e, STANCE);
}

}  // namespace

rolu::rolu() {
    maxHp = 20000;
    width = 100;
    height = 50;
    power = 400;
    floating = 0;
    hasBodyBox = 0;
    setShotCount(100);
    rolu::reset();
}

void rolu::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case AIR:
        hangAndShoot(*this, player);
        break;
    case STANCE:
        aux = sysRand(1000);
        if (const int next = boss::pick(aux, {{15, SHOOT}, {50, WALK}, {70, JUMP}, {1001, STANCE}}); next != STANCE)
            boss::endMove(*this, next);
        shoot(*this, player);  // the stance shares the shooting state's timer
        break;
    case SHOOT:
        shoot(*this, player);
        break;
    case WALK:
        move(facing == 1 ? 2 : -2, 0);
        t += 1;
        image = unplaced::picRolu[t / 10];
        if (t == 29) boss::endMove(*this, STANCE);
        break;
    case JUMP:
        t += 1;
        if (t == 20) {
            vy = 20;
            facing = player.x >= x ? 1 : 0;
            image = unplaced::picRolu[0];
            boss::endMove(*this, AIR);
        }
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::rolu);
        break;
    default:
        break;
    }
}
