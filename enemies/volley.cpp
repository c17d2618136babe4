/*
 * Runs the frame cycle shared by three volley shooters. volleyCycle moves the state along on each
 * think and returns the wind-up frame, and each shooter's think fires its own volley when that
 * number matches. The pace state calls the virtual pace, which must add one to stateTimer every
 * frame, or the 120-frame check never trips. Dying goes through standDying, which clears alive on
 * its 29th frame.
 */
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

int volleyShooter::volleyCycle(deer& player, std::span<const int> sheet) {
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        move(facing == 1 ? 2 : -2, 0);
        image = sheet[0];
        break;
    case STATE_GROUNDED:
        // Landing only starts the pace with the timer zeroed; no pace step runs on this frame.
        state = VOLLEY_PACE;
        t = 0;
        break;
    case VOLLEY_PACE:
        pace();
        // Checked after pace() has counted, so pace runs for timer values 0 to 119, which is 120
        // frames.
        if (t == PACE_FRAMES) {
            t = 0;
            state = VOLLEY_TURN;
        }
        break;
    case VOLLEY_TURN:
        image = sheet[0];
        faceTowards(player);
        state = VOLLEY_WINDUP;
        break;
    case VOLLEY_WINDUP:
        facing = player.x < x ? 0 : 1;  // by left edges, unlike the turn
        t += 1;
        image = sheet[(t / 5) % 2];
        // The timer enters at 0 from the pace, so this returns 1 to 38. sheet[1] shows while t/5
        // is odd, for example at t 5 to 9.
        if (t < WINDUP_FRAMES) return t;
        t = 0;
        state = STATE_AIRBORNE;
        // Only the last wind-up frame returns 39, so a shooter that fires on 39 fires once per
        // cycle.
        return WINDUP_FRAMES;
    case STATE_DYING:
        standDying(sheet[0]);
        break;
    default:
        break;
    }
    return 0;
}

void volleyShooter::walk(const int (&sheet)[2]) {
    move(facing == 1 ? 2 : -2, 0);
    stateTimer += 1;
    image = sheetFrame(sheet, (stateTimer / 10) % 2);
}

// Nothing to clear: the class has no body box.
void volleyShooter::standDying(int picture) {
    int& t = stateTimer;
    if (t == 0) sndPlay(sndNochi00, 1, 1);
    // Timer values 0 to 27 show the picture, and at 28 alive is cleared.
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

void sanme::pace() { walk(imgSanme); }

void sanme::think(deer& player) {
    enterDyingWhenDead();
    if (volleyCycle(player, imgSanme) != WINDUP_FRAMES) return;
    double theta = aimFromCenter(player);
    int sx = centerX() - 15;
    int sy = centerY() - 15;
    for (int k = 0; k < 5; ++k) {
        // Five directions 72 degrees apart, starting at the aim, each flanked by shots 3 degrees
        // to either side: 15 shots of kind 9.
        double angle = theta + 2 * k * PI / 5;
        spawnShot(power, sx, sy, angle, 9);
        spawnShot(power, sx, sy, angle + SIDE, 9);
        spawnShot(power, sx, sy, angle - SIDE, 9);
    }
}

sanmeura::sanmeura() {
    volleyConstants(350, 30);
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_WEAK;
}

void sanmeura::pace() { walk(imgSanmeura); }

// Three volleys, each aimed anew, on wind-up frames 30, 35 and 39.
void sanmeura::think(deer& player) {
    enterDyingWhenDead();
    const int now = volleyCycle(player, imgSanmeura);
    if (now != 30 && now != 35 && now != WINDUP_FRAMES) return;
    double theta = aimFromCenter(player);
    int sx = centerX() - 15;
    int sy = centerY() - 15;
    // Five shots 72 degrees apart per volley, so 15 over the whole wind-up, each volley aimed at
    // the player's position on that frame.
    for (int k = 0; k < 5; ++k) spawnShot(power, sx, sy, theta + 2 * k * PI / 5, 9);
}

// ---- seikisi ----------------------------------------------------------------------

seikisi::seikisi() { volleyConstants(220, 15); }

// Stands guard instead of walking, immune to everything from the 30th guard
// frame to the end of the guard. The rates are written before the stage
// applies the player's shots in the same frame.
void seikisi::pace() {
    int& t = stateTimer;
    // The timer runs 0 to 119 here. From 30 on, the guard shows frame 4 on six of every eight
    // frames and frame 3 on the other two.
    if (t < 30) {
        image = sheetFrame(imgSeikisi, 2);
    } else {
        image = sheetFrame(imgSeikisi, t % 8 < 6 ? 4 : 3);
        for (int& rate : attributeRate) rate = RATE_IMMUNE;
    }
    t += 1;
}

void seikisi::think(deer& player) {
    enterDyingWhenDead();
    // Reset on every frame before the cycle, so immunity holds only on the frames where pace sets
    // it again.
    for (int& rate : attributeRate) rate = RATE_NORMAL;
    if (volleyCycle(player, imgSeikisi) != WINDUP_FRAMES) return;
    double theta = aimFromCenter(player);
    int sx = centerX() - 15;
    int sy = centerY() - 15;
    // Four shots at 3 and 6 degrees to each side of the aim; none flies straight at it.
    spawnShot(power, sx, sy, theta + SIDE, 26);
    spawnShot(power, sx, sy, theta - SIDE, 26);
    spawnShot(power, sx, sy, theta + SIDE2, 26);
    spawnShot(power, sx, sy, theta - SIDE2, 26);
}
