/*
 * Each frame runs the dying check first, then the current move. The walk turns at walls for 31
 * frames and ends in a sysRand(100) draw of rocks, an aimed fan or a rise. Each attack counts
 * stateTimer up and ends in boss::endMove back to the walk. The fan keeps the player's offset in
 * aiA and aiB between its three shots.
 */
#include "bosses/matosu.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

static_assert(sizeof(matosu) == sizeof(ENEMY));

namespace {
constexpr int KIND_ROCK = 13;
constexpr int KIND_FIREBALL = 93;
constexpr int STATE_WALK = 1;
constexpr int STATE_ROCKS = 2;
constexpr int STATE_FAN = 3;
constexpr int STATE_RISE = 4;
constexpr double SIXTEENTH_TURN = 0.3926990816875;
constexpr double STRAIGHT_UP = 4.71238898025;
}  // namespace

matosu::matosu() {
    width = 200;
    height = 400;
    maxHp = 1500;
    power = 45;
    hasBodyBox = 1;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(100);
    matosu::reset();
}

void matosu::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    const int cx = centerX();
    const int cy = centerY();
    const int pcx = player.centerX();
    const int pcy = player.centerY();
    auto attackPicture = [&] { image = imgMatosu[(t / 5) % 2]; };
    auto fireball = [&](double angle) { spawnShot(power, cx - 100, cy - 200, angle, KIND_FIREBALL); };

    switch (state) {
    case STATE_AIRBORNE:
        move(facing == 1 ? 3 : -3, 0);
        image = imgMatosu[2];
        break;
    case STATE_WALK:
        Czanzou::record(8, t, 3, x, y, image, facing);
        // A refused step reports 1, so the giant turns at each wall.
        if (move(facing == 1 ? 4 : -4, 0) == 1) facing = 1 - facing;
        image = imgMatosu[2];
        if (t < 30) {
            t += 1;
        } else {
            // The next attack; a player level with the lower body sees more rocks.
            const int r = sysRand(100);
            // With the player above the centre, a draw under 25 gives rocks, under 65 the fan, and
            // anything else the rise; otherwise the bounds are 35 and 75.
            const int rocksBelow = pcy < cy ? 25 : 35;
            const int fanBelow = pcy < cy ? 65 : 75;
            boss::endMove(*this, boss::pick(r, {{rocksBelow, STATE_ROCKS}, {fanBelow, STATE_FAN}, {101, STATE_RISE}}));
        }
        break;
    case STATE_ROCKS:
        attackPicture();
        // Pairs from ever lower points, 35 to 350 px below the top.
        if (t >= 30 && t <= 94 && t % 3 == 0) {
            boss::play(sndShika09);
            // Twenty-two pairs, at t 30, 33 and so on up to 93, both rocks of a pair from one
            // point.
            spawnShot(power, cx - 5, y + 60 + (t - 35) * 5, 0.0, KIND_ROCK);
            spawnShot(power, cx - 5, y + 60 + (t - 35) * 5, 1.0, KIND_ROCK);
        }
        t += 1;
        if (t > 120) {
            boss::endMove(*this, STATE_WALK);
        }
        break;
    case STATE_FAN:
        facing = cx > pcx ? 0 : 1;
        t += 1;
        attackPicture();
        if (t == 60) {
            // The aim is taken once, toward a point 100 px above the centre, so the later two
            // shots ignore how the player moves.
            aiA = pcx - cx;
            aiB = pcy - (cy - 100);
        }
        if (t == 60 || t == 80 || t == 100) {
            // At t 60, 80 and 100 this gives the aim minus a sixteenth turn, the aim itself, and
            // the aim plus a sixteenth turn.
            fireball(std::atan2(aiB, aiA) - SIXTEENTH_TURN + (t - 60) * SIXTEENTH_TURN / 20);
        }
        if (t == 200) {
            boss::endMove(*this, STATE_WALK);
        }
        break;
    case STATE_RISE:
        floating = 1;
        facing = cx > pcx ? 0 : 1;
        t += 1;
        attackPicture();
        // t is counted before the test, so the climb runs frames 1 to 29 (87 px), and the descent
        // at 100 to 128 returns the same 87 px.
        if (t < 30) {
            y -= 3;  // no wall test
        } else if (t < 100) {
            if (t >= 60 && t <= 90 && t % 5 == 0) {
                // Seven mirrored pairs, at t 60 to 90 by 5; the pair at t 90 is six sixteenth
                // turns out, 135 degrees either side of straight up.
                fireball(STRAIGHT_UP + (t - 60) * SIXTEENTH_TURN / 5);
                fireball(STRAIGHT_UP - (t - 60) * SIXTEENTH_TURN / 5);
            }
        } else if (t <= 128) {
            y += 3;
        } else if (t > 240) {
            floating = 0;
            boss::endMove(*this, STATE_WALK);
        }
        break;
    case STATE_DYING:
        // No sound; the touch stops hurting at once. Killed while risen, it
        // stays floating where it was.
        if (t == 0) stopBodyBox();
        boss::dying(*this, boss::NO_SOUND, 30,
                    [](int frame) { return frame < 15 || frame % 2 == 0 ? imgMatosu[1] : imgBlank; },
                    boss::LastPicture::Set);
        break;
    default:
        break;
    }
}
