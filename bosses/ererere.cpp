/*
 * The player's double as a boss: each frame think runs the step of the current state, counting
 * stateTimer up and handing over through boss::endMove, with CHOOSE picking the next move from the
 * distance to the player and a random draw. The sword, spike, spin blade and light box moves spawn
 * a shot, keep its slot in aiA and re-place it each frame through steeredShot. aiB counts finished
 * super moves, which CHOOSE forces at two life thresholds. draw layers the trail, the body (faded
 * in during the super move) and the shots.
 */
#include "bosses/ererere.h"

#include <cmath>
#include <cstdlib>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

static_assert(sizeof(ererere) == sizeof(ENEMY));

namespace {

constexpr int KIND_LIGHT_WAVE = 12;
constexpr int KIND_SWORD = 19;
constexpr int KIND_BOOMERANG = 35;
constexpr int KIND_SPIN_BLADE = 54;
constexpr int KIND_LIGHT_BOX = 106;
constexpr int KIND_SPIKE = 109;
// Kind 12 takes the facing plus this as its fast form.
constexpr int FAST_FORM = 2;

constexpr int CUT_IN_LIGHT_SWORD = 24;

enum : int {
    AIRBORNE = 0,
    WALK = 1,
    CHOOSE = 2,
    DASH = 3,
    BACK_DASH = 4,
    JUMP_SLASH = 5,
    JUMP = 6,
    GROUND_SLASH = 7,
    SPIKE = 8,
    BOOMERANG = 9,
    SPIN_SLASH = 11,
    LIGHT_WAVE = 12,
    SUPER_MOVE = 14,
    LEAP_SPIN = 15,
};

constexpr double PI = 3.1415926535;
constexpr double TURN = 6.283185307;

// The chooser by the distance d to the player and a draw r = sysRand(100).
int chooseMove(int d, bool playerAbove, int r) {
    // Bands by distance: beyond 300, 151 to 300, 76 to 150, under 50 with the player above, and
    // the rest, which also takes 50 to 75 and any close distance with the player level or below;
    // back dash and spike only appear in the nearer bands.
    if (d > 300) return boss::pick(r, {{60, DASH}, {90, BOOMERANG}, {95, GROUND_SLASH}, {101, JUMP}});
    if (d >= 151)
        return boss::pick(r, {{50, DASH}, {80, BOOMERANG}, {87, GROUND_SLASH}, {94, JUMP}, {101, JUMP_SLASH}});
    if (d >= 76)
        return boss::pick(
            r, {{20, JUMP}, {40, BACK_DASH}, {60, DASH}, {70, BOOMERANG}, {85, JUMP_SLASH}, {101, GROUND_SLASH}});
    if (d < 50 && playerAbove)
        return boss::pick(
            r, {{70, SPIKE}, {75, DASH}, {80, BACK_DASH}, {85, JUMP_SLASH}, {90, JUMP}, {101, GROUND_SLASH}});
    return boss::pick(r, {{25, BACK_DASH}, {50, DASH}, {70, JUMP_SLASH}, {90, JUMP}, {101, BOOMERANG}});
}

// A step of n px in the facing direction; 1 when it was blocked.
int stepAhead(ENEMY& e, int n) { return e.move(e.facing == 1 ? n : -n, 0); }

// Places the sword of the slashes (states 5 and 7) on step s of the swing.
void placeSlash(ENEMY& e, int s) {
    // Nothing moves when steeredShot finds no sword in the slot aiA names.
    Shot* sword = steeredShot(e, e.aiA, KIND_SWORD);
    if (sword == nullptr) return;
    const bool right = e.facing == 1;
    if (s <= 6) {
        sword->setPosition(right ? e.x + e.width - 10 : e.x - 90, e.y - 100);
    } else if (s <= 17) {
        // The middle band slides 2 px forward and 3 down per step, so at s = 17 (k = 10) a
        // right-facing sword reaches x + width + 10, y - 70, exactly where the last band holds it;
        // facing left it reaches x - 110.
        const int k = s - 7;
        sword->setPosition(right ? e.x + e.width - 10 + 2 * k : e.x - 90 - 2 * k, e.y - 100 + 3 * k);
    } else {
        sword->setPosition(right ? e.x + e.width + 10 : e.x - 110, e.y - 70);
    }
}

}  // namespace

ererere::ererere() {
    setShotCount(200);
    // With 3000 the super-move thresholds in CHOOSE fall at hp <= 2000 and hp < 1000.
    maxHp = 3000;
    width = 30;
    height = 30;
    power = 10;
    aiB = 0;
    floating = 0;
    hasBodyBox = 0;
    ererere::reset();
}

void ererere::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    // Measured before this frame's step; WALK measures again after stepping.
    const int d = std::abs(centerX() - player.centerX());
    const bool playerAbove = player.y < y;
    switch (state) {
    case AIRBORNE:
        stepAhead(*this, 4);
        image = vy > 0 ? imgShika01[3] : imgShika01[0];
        t += 1;
        break;
    case WALK: {
        image = imgShika01[(t / 3) % 3];
        const int blocked = stepAhead(*this, 4);
        // A blocked step turns him round and also ends the walk in CHOOSE below.
        if (blocked == 1) facing = 1 - facing;
        t += 1;
        const int after = std::abs(centerX() - player.centerX());
        if (after < 50 && playerAbove) {
            boss::endMove(*this, SPIKE);
        } else if (blocked == 1 || (after >= 50 && t > 20)) {
            boss::endMove(*this, CHOOSE);
        }
        break;
    }
    case CHOOSE: {
        aiA = d;
        facing = centerX() < player.centerX() ? 1 : 0;
        int next = chooseMove(d, playerAbove, sysRand(100));
        image = imgShika01[0];
        // The first super move needs aiB == 0 and the second aiB == 1, so each threshold fires
        // once; aiA is zeroed here, overwriting the distance stored above, because the super move
        // later keeps its box slot there.
        if ((hp <= 2 * maxHp / 3 && aiB == 0) || (hp < maxHp / 3 && aiB == 1)) {
            aiA = 0;
            next = SUPER_MOVE;
        }
        boss::endMove(*this, next);
        break;
    }
    case DASH:
    case BACK_DASH:
        if (t == 0) {
            boss::play(sndShika03);
            // CHOOSE has just faced the player, so turning makes stepAhead carry the back dash
            // away from him.
            if (state == BACK_DASH) facing = 1 - facing;
        }
        if (t < 16) {
            t += 1;
        } else if (state == DASH) {
            const int r = sysRand(2);
            boss::endMove(*this, boss::pick(r, {{1, CHOOSE}, {2, LIGHT_WAVE}, {3, LEAP_SPIN}}));
        } else {
            boss::endMove(*this, CHOOSE);
        }
        // The step also runs on the frame that ends the dash, so an unblocked dash covers 17 steps
        // of 7 px, 119 px.
        stepAhead(*this, 7);
        image = imgShika03[0];
        Czanzou::record(3, t, 2, x, y, image, facing);
        break;
    case JUMP_SLASH:
        if (t == 0) {
            boss::play(sndShika02);
            vy = 18;
        }
        if (t == 16) {
            boss::play(sndShika01);
            // aiA keeps the sword's slot so placeSlash can steer it through swing steps 0 to 31,
            // at t = 16 to 47.
            aiA = spawnShot(power * 4, x + width * facing, y - 130, facing, KIND_SWORD);
        }
        if (landed == 0) stepAhead(*this, 4);
        if (t >= 16 && t <= 47) placeSlash(*this, t - 16);
        t += 1;
        if (t == 60) {
            aiA = 0;
            boss::endMove(*this, AIRBORNE);
            image = imgShika01[0];
        } else if (t < 16) {
            image = vy > 0 ? imgShika01[3] : imgShika01[0];
        } else {
            // (t - 16) / 11 runs from 0 to 3 over t = 16 to 59.
            image = imgShika02[(t - 16) / 11];
        }
        break;
    case JUMP:
        vy = 18;
        boss::play(sndShika02);
        state = AIRBORNE;
        image = imgShika01[3];
        break;
    case GROUND_SLASH:
        if (t == 0) {
            boss::play(sndShika01);
            aiA = spawnShot(power * 4, x + width * facing, y - 130, facing, KIND_SWORD);
        }
        if (landed == 0) stepAhead(*this, 4);
        // The swing steps match t directly here: 0 to 31, and the picture index t / 11 stays
        // within 0 to 3 before t reaches 40.
        if (t <= 31) placeSlash(*this, t);
        t += 1;
        image = imgShika02[t / 11];
        if (t == 40) {
            aiA = 0;
            boss::endMove(*this, AIRBORNE);
            image = imgShika01[0];
        }
        break;
    case SPIKE:
        t += 1;
        image = imgShika02[3];
        if (t < 50) {
            // Facing right puts the spike 30 px further right; it hangs 300 px above and is
            // re-placed each frame until t reaches 50.
            const int sx = centerX() - 50 + 30 * facing;
            const int sy = y - 300;
            if (t == 1) {
                boss::play(sndEGung);
                // At power 10 this is 75, cast down from the double.
                aiA = spawnShot(static_cast<int>(power * 7.5), sx, sy, 1.0, KIND_SPIKE);
            } else if (Shot* spike = steeredShot(*this, aiA, KIND_SPIKE)) {
                spike->setPosition(sx, sy);
            }
        } else {
            boss::endMove(*this, CHOOSE);
        }
        break;
    case BOOMERANG:
        if (t == 0) {
            aiA = d;
            // The chance to turn away is 30 in 100 within 150 px and 70 beyond; the boomerang
            // leaves at t = 10 in whatever facing results.
            if (sysRand(100) < (d < 151 ? 30 : 70)) facing = 1 - facing;
            if (sysRand(1) == 0) {
                boss::play(sndShika03);
                vy = 13;
            }
        }
        if (t == 10) {
            spawnShot(power * 3, x - 5, y - 5, facing, KIND_BOOMERANG);
            boss::play(sndShika01);
        }
        t += 1;
        if (t == 40) {
            boss::endMove(*this, CHOOSE);
            image = imgShika01[0];
        } else {
            image = imgShika02[t / 10];
        }
        break;
    case STATE_DYING:
        boss::dying(*this, boss::NO_SOUND, 28, [](int) { return imgShika01[0]; });
        break;
    case SPIN_SLASH:
        if (t == 0) {
            aiA = spawnShot(power, 0, 0, facing, KIND_SPIN_BLADE);
            boss::play(sndShika01);
        }
        if (landed == 0) stepAhead(*this, 4);
        if (t < 20) {
            if (Shot* blade = steeredShot(*this, aiA, KIND_SPIN_BLADE)) {
                // One revolution takes 18 frames, mirrored from PI when facing left; the blade is
                // steered for 20 frames, so it passes its starting angle again at t = 18, on a
                // radius of width / 2 + 50 = 65 and height / 2 + 50 = 65.
                const double a = facing == 1 ? t * TURN / 18 : PI - t * TURN / 18;
                blade->setPosition(std::cos(a) * (width / 2 + 50) + x + width / 2 - 50,
                                   std::sin(a) * (height / 2 + 50) + y + height / 2 - 50);
            }
        }
        image = imgShika03[1 + (t / 2) % 8];
        t += 1;
        if (t == 25) {
            aiA = 0;
            boss::endMove(*this, AIRBORNE);
        }
        break;
    case LIGHT_WAVE:
        if (t == 0) {
            // The angle argument is 2 when facing left and 3 when facing right.
            spawnShot(power, x + width * facing, y - 15, facing + FAST_FORM, KIND_LIGHT_WAVE);
            boss::play(sndShika01);
        }
        if (landed == 0) stepAhead(*this, 4);
        if (t < 25) image = imgShika02[t / 8];
        t += 1;
        if (t == 25) boss::endMove(*this, CHOOSE);
        break;
    case SUPER_MOVE: {
        boss::holdUnhittable(*this);
        if (t == 0) facing = player.centerX() >= centerX() ? 1 : 0;
        t += 1;
        image = t < 20 ? imgShika03[0] : t < 35 ? imgShika02[3] : imgShika02[1];
        // For t = 1 to 29 he slides 25 px against his facing: facing 1 gives -25, moving left
        // while facing the player on the right.
        if (t < 30) move(25 - 50 * facing, 0);
        // bx is the centre when facing right and 600 px left of it when facing left.
        const int bx = centerX() - 600 * (1 - facing);
        const int by = centerY() - 120;
        if (t == 30) {
            cutIn(CUT_IN_LIGHT_SWORD);
            aiA = spawnShot(power * 3, bx, by, facing, KIND_LIGHT_BOX);
        } else if (t > 30 && t < 150) {
            if (Shot* box = steeredShot(*this, aiA, KIND_LIGHT_BOX)) {
                box->setAngle(facing);
                box->setPosition(bx, by);
            }
        } else if (t == 150) {
            // Counted only as the move ends, which moves CHOOSE on to the next threshold.
            aiB += 1;
            boss::endMove(*this, CHOOSE);
        }
        break;
    }
    case LEAP_SPIN:
        if (t == 0) {
            boss::play(sndShika02);
            vy = 18;
        }
        t += 1;
        image = imgShika03[1 + t % 8];
        Czanzou::record(5, t, 2, x, y, image, facing);
        if (landed == 0) stepAhead(*this, 7);
        // Any other draw leaves the leap running until the landing check below ends it.
        if (t == 18) {
            const int r = sysRand(2);
            if (r == 1) boss::endMove(*this, SPIN_SLASH);
            if (r == 2) boss::endMove(*this, GROUND_SLASH);
        }
        // The t > 1 guard keeps the takeoff frame, when vy has just been set, from ending the
        // leap.
        if (t > 1 && landed == 1) boss::endMove(*this, CHOOSE);
        break;
    default:
        break;
    }
}

void ererere::draw() {
    // Drawn first, the trail lies under the body and the shots.
    Czanzou::draw(110);
    if (state == SUPER_MOVE) {
        // Alpha grows 2 per frame from 50, e.g. 110 at t = 30 when the box appears.
        drawCameraAlpha(x, y, facing, image, 50 + 2 * stateTimer);
    } else {
        drawBody();
    }
    drawShots();
}
