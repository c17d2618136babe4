/*
 * Runs one flight for all three birds. While the player is within 600 px, each frame advances
 * stateTimer: first the bird dives along aiA and aiB, then it climbs until the aim at aimAt picks
 * a new dive vector and restarts the count. Each bird's Flight values set how long each phase
 * lasts and how fast it moves.
 */
#include "enemies/birds.h"
#include "enemies/frames.h"

#include <cmath>

#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(torisu1) == sizeof(ENEMY));
static_assert(sizeof(torisu2) == sizeof(ENEMY));
static_assert(sizeof(torisu3) == sizeof(ENEMY));

void torisuBase::fly(deer& player, const Flight& flight) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    if (state == STATE_DYING) {
        // hangs in the air, blinking on the dying frame
        runBlinkDying(sheetFrame(*flight.sheet, 2), true);
        return;
    }
    image = sheetFrame(*flight.sheet, a / 10);
    long long dx = player.x - x;
    long long dy = player.y - y;
    // 360000 is 600 squared; the squared distance is taken in long long so the products cannot
    // overflow int.
    if (dx * dx + dy * dy >= 360000) return;  // out of range: frozen where it is
    t += 1;
    // With torisu1's 61 and 90, t 1..60 dives, t 61..89 climbs 7 px a frame, and the aim comes at
    // t 90.
    if (t < flight.diveEnd) {
        if (flight.trail) record(3, t, 5, x, y, image, facing);
        a += 1;
        move(aiA, 0);
        move(0, aiB);
    } else {
        if (t == flight.aimAt) {
            // sysRand(100)*PI/600 spans up to PI/6, and PI/12 is taken off, so the dive leans up
            // to about 15 degrees either side of the line to the player.
            double angle = std::atan2(static_cast<double>(player.y - y), static_cast<double>(player.x - x)) +
                           sysRand(100) * PI / 600 - 0.26179938779166667;
            // The step is truncated to int: speed 7 at 45 degrees gives 4 and 4.
            aiA = static_cast<int>(std::cos(angle) * flight.speed);
            aiB = static_cast<int>(std::sin(angle) * flight.speed);
            t = 0;
            facing = aiA > 0 ? 1 : 0;
        }
        move(0, -flight.climb);
    }
    // a advances only during the dive, and wrapping at 20 keeps a/10 at 0 or 1.
    if (a == 20) a = 0;
}

namespace {

void birdConstants(ENEMY& bird, int hp, int power) {
    bird.maxHp = hp;
    bird.width = 50;
    bird.height = 50;
    bird.power = power;
    bird.hasBodyBox = 1;
    bird.floating = 1;
    bird.attributeRate[ATTR_EARTH] = RATE_WEAK;
    bird.setShotCount(1);
}

}  // namespace

torisu1::torisu1() {
    birdConstants(*this, 60, 30);
    torisu1::reset();
}

void torisu1::think(deer& player) { fly(player, {&imgTorisu01, 61, 90, 7, 3, false}); }

torisu2::torisu2() {
    birdConstants(*this, 80, 45);
    torisu2::reset();
}

void torisu2::think(deer& player) { fly(player, {&imgTorisu02, 31, 50, 8, 1, false}); }

torisu3::torisu3() {
    birdConstants(*this, 80, 45);
    torisu3::reset();
}

void torisu3::think(deer& player) { fly(player, {&imgTorisu03, 31, 50, 10, 1, true}); }
