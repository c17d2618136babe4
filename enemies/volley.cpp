#include "enemies/volley.h"

#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

enum : int {
    VOLLEY_WINDUP = 2,
    VOLLEY_PACE = 3,  // walk, or guard
    VOLLEY_TURN = 4,
};

constexpr int PACE_FRAMES = 120;
constexpr int WINDUP_FRAMES = 39;
constexpr double SIDE = 0.05235987755833334;   // 3 degrees
constexpr double SIDE2 = 0.10471975511666667;  // 6 degrees

}  // namespace

void volleyShooter::volleyConstants(int hp, int pow) {
    maxHp = hp;
    width = 50;
    height = 50;
    power = pow;
    setShotCount(100);
    reset();
}

bool volleyShooter::airAndLanding(int airImage) {
    if (state == STATE_AIRBORNE) {
        move(facing == 1 ? 2 : -2, 0);
        image = airImage;
        return true;
    }
    if (state == STATE_GROUNDED) {
        state = VOLLEY_PACE;
        stateTimer = 0;
        return true;
    }
    return false;
}

void volleyShooter::turnToPlayer(deer& player, int turnImage) {
    image = turnImage;
    faceTowards(player);
    state = VOLLEY_WINDUP;
}

int volleyShooter::windUp(deer& player, const int (&sheet)[2]) {
    facing = player.x < x ? 0 : 1;  // by left edges, unlike the turn
    stateTimer += 1;
    image = sheetFrame(sheet, (stateTimer / 5) % 2);
    return stateTimer;
}

// Nothing to clear: the class has no body box.
void volleyShooter::standDying(int picture) {
    int& t = stateTimer;
    if (t == 0) sndPlay(sndNochi00, 1, 1);
    if (t <= 27) {
        image = picture;
    } else if (t == 28) {
        alive = 0;
    }
    t += 1;
}

// ---- sanme and sanmeura ------------------------------------------------------------

sanme::sanme() {
    volleyConstants(220, 30);
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_WEAK;
}

void sanme::think(deer& player) {
    enterDyingWhenDead();
    if (airAndLanding(sheetFrame(imgSanme, 0))) return;
    int& t = stateTimer;
    switch (state) {
    case VOLLEY_PACE:  // it neither turns at walls nor at ledges
        move(facing == 1 ? 2 : -2, 0);
        t += 1;
        image = sheetFrame(imgSanme, (t / 10) % 2);
        if (t == PACE_FRAMES) {
            t = 0;
            state = VOLLEY_TURN;
        }
        break;
    case VOLLEY_TURN:
        turnToPlayer(player, sheetFrame(imgSanme, 0));
        break;
    case VOLLEY_WINDUP:
        if (windUp(player, imgSanme) == WINDUP_FRAMES) {
            t = 0;
            double theta = aimFromCenter(player);
            int sx = x + width / 2 - 15;
            int sy = y + height / 2 - 15;
            for (int k = 0; k < 5; ++k) {
                double angle = theta + 2 * k * PI / 5;
                spawnShot(power, sx, sy, angle, 9);
                spawnShot(power, sx, sy, angle + SIDE, 9);
                spawnShot(power, sx, sy, angle - SIDE, 9);
            }
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        standDying(sheetFrame(imgSanme, 0));
        break;
    default:
        break;
    }
}

sanmeura::sanmeura() {
    volleyConstants(350, 30);
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_WEAK;
}

void sanmeura::think(deer& player) {
    enterDyingWhenDead();
    if (airAndLanding(sheetFrame(imgSanmeura, 0))) return;
    int& t = stateTimer;
    switch (state) {
    case VOLLEY_PACE:
        move(facing == 1 ? 2 : -2, 0);
        t += 1;
        image = sheetFrame(imgSanmeura, (t / 10) % 2);
        if (t == PACE_FRAMES) {
            t = 0;
            state = VOLLEY_TURN;
        }
        break;
    case VOLLEY_TURN:
        turnToPlayer(player, sheetFrame(imgSanmeura, 0));
        break;
    case VOLLEY_WINDUP: {
        int now = windUp(player, imgSanmeura);
        if (now == 30 || now == 35 || now == WINDUP_FRAMES) {  // three re-aimed volleys
            double theta = aimFromCenter(player);
            int sx = x + width / 2 - 15;
            int sy = y + height / 2 - 15;
            for (int k = 0; k < 5; ++k) spawnShot(power, sx, sy, theta + 2 * k * PI / 5, 9);
        }
        if (now == WINDUP_FRAMES) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    }
    case STATE_DYING:
        standDying(sheetFrame(imgSanmeura, 0));
        break;
    default:
        break;
    }
}

// ---- seikisi ----------------------------------------------------------------------

seikisi::seikisi() { volleyConstants(220, 15); }

// Stands guard instead of walking, immune to everything from the 30th guard
// frame to the end of the guard. The rates are written before the stage
// applies the player's shots in the same frame.
void seikisi::think(deer& player) {
    enterDyingWhenDead();
    for (int& rate : attributeRate) rate = RATE_NORMAL;
    if (airAndLanding(sheetFrame(imgSeikisi, 0))) return;
    int& t = stateTimer;
    switch (state) {
    case VOLLEY_PACE:
        if (t < 30) {
            image = sheetFrame(imgSeikisi, 2);
        } else {
            image = sheetFrame(imgSeikisi, t % 8 < 6 ? 4 : 3);
            for (int& rate : attributeRate) rate = RATE_IMMUNE;
        }
        t += 1;
        if (t == PACE_FRAMES) {
            t = 0;
            state = VOLLEY_TURN;
        }
        break;
    case VOLLEY_TURN:
        turnToPlayer(player, sheetFrame(imgSeikisi, 0));
        break;
    case VOLLEY_WINDUP: {
        // Frames 0 and 1 of its sheet while winding up.
        const int windUpSheet[2] = {sheetFrame(imgSeikisi, 0), sheetFrame(imgSeikisi, 1)};
        if (windUp(player, windUpSheet) == WINDUP_FRAMES) {
            t = 0;
            double theta = aimFromCenter(player);
            int sx = x + width / 2 - 15;
            int sy = y + height / 2 - 15;
            spawnShot(power, sx, sy, theta + SIDE, 26);
            spawnShot(power, sx, sy, theta - SIDE, 26);
            spawnShot(power, sx, sy, theta + SIDE2, 26);
            spawnShot(power, sx, sy, theta - SIDE2, 26);
            state = STATE_AIRBORNE;
        }
        break;
    }
    case STATE_DYING:
        standDying(sheetFrame(imgSeikisi, 0));
        break;
    default:
        break;
    }
}
