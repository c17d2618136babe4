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

// In the air: at the top of a jump (vy 0) it hangs, holding vy at 1, and
// on the 20th such frame fires and lets itself fall.
void rolu::hangAndShoot(const deer& player) {
    int& t = stateTimer;
    if (vy == 0) {
        t += 1;
        vy = 1;
        if (t == 20) {
            spawnShot(power * 2, x - 30 + (width + 30) * facing, y, aimCorners(*this, player), KIND_EARTH_LARGE);
            t = 0;
            vy = -1;
        }
    }
    if (vy != 0) move(facing == 1 ? 2 : -2, 0);
    image = unplaced::picRolu[0];
}

// The shooting state's step, which the stance also runs on its timer: a fan
// of three at t 40, 42 and 44, back to the stance at t 50.
void rolu::shoot(const deer& player) {
    int& t = stateTimer;
    facing = player.x >= x ? 1 : 0;
    t += 1;
    image = unplaced::picRolu[(t / 20 + 3) % 5];
    if (t == 40 || t == 42 || t == 44) {
        const double a = aimCorners(*this, player);
        boss::fan(*this, {a, a - QUARTER, a + QUARTER}, power, {x - 30 + (width + 30) * facing, y}, KIND_EARTH);
    }
    if (t == 50) boss::endMove(*this, STANCE);
}

void rolu::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case AIR:
        hangAndShoot(player);
        break;
    case STANCE:
        aux = sysRand(1000);
        if (aux < 15) {
            boss::endMove(*this, SHOOT);
        } else if (aux < 50) {
            boss::endMove(*this, WALK);
        } else if (aux < 70) {
            boss::endMove(*this, JUMP);
        }
        shoot(player);  // the stance shares the shooting state's timer
        break;
    case SHOOT:
        shoot(player);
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
