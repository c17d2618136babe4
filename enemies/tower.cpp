/*
 * Five floating turret enemies share one base. setUpTower gives each the same 200 by 100 body, 200
 * shot slots and a weakness to wind. Every think first calls towerCommon, which removes a dead
 * tower at once and runs the rise; while it returns 1, the think does nothing more that frame.
 * After the rise, state is 1 and each tower cycles its own states by stateTimer. Each fires
 * through fire, which starts a shot at the body centre less a per-kind offset, and through
 * scattered, which spreads an aim by a random draw. drawColumn stacks five blocks 100 px apart and
 * lights one of them.
 */
#include "enemies/tower.h"

#include <cmath>

#include "engine/draw.h"
#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(tower1) == sizeof(ENEMY) && sizeof(tower2) == sizeof(ENEMY) &&
              sizeof(tower3) == sizeof(ENEMY) && sizeof(tower4) == sizeof(ENEMY) &&
              sizeof(tower5) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_SMALL = 3;   // fired from the centre less 15
constexpr int SHOT_KIND_BEAM = 4;    // less 50
constexpr int SHOT_KIND_SPLIT = 85;  // less 30; split on walls by tower2
constexpr int SHOT_KIND_SPLINTER = 26;
constexpr int STATE_RISE = 0;
constexpr double EIGHTH = 0.785398163375;     // pi / 4
constexpr double SIXTEENTH = 0.3926990816875;  // pi / 8
}  // namespace

void Tower::setUpTower(int hp) {
    maxHp = hp;
    width = 200;
    height = 100;
    power = 30;
    attributeRate[ATTR_WIND] = RATE_WEAK;
    setShotCount(200);
}

// Returns 1 whenever the tower's own think must not run: on the frame it dies and on every rise
// frame. The rise counts stateTimer from 0 to 100 and plays sndTower2 at 0, 5, ..., 100, so it
// lasts 101 frames before state 1 begins.
int Tower::towerCommon() {
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_DYING) {
        alive = 0;  // gone at once, without sound or animation
        return 1;
    }
    if (state == STATE_RISE) {
        blinkTimer = 1;  // cannot be hit while it rises
        image = sheetFrame(imgTower, (t / 5) % 2);
        if (t % 5 == 0) sndPlay(sndTower2, 1, 1);
        if (t < 100) {
            t += 1;
        } else {
            sndPlay(sndTower1, 1, 1);
            t = 0;
            state = 1;
        }
        return 1;
    }
    return 0;
}

void Tower::fire(int kind, double angle) {
    int offset = kind == SHOT_KIND_BEAM ? 50 : kind == SHOT_KIND_SPLIT ? 30 : 15;
    spawnShot(power, centerX() - offset, centerY() - offset, angle, kind);
}

// The draw d turns the aim by d * PI / 150, starting from the aim less 1.047 radians. For example,
// d 50 gives exactly the aimed angle and d 0 gives the aim less 1.047.
double Tower::scattered(double aimed) { return aimed - 1.0471975511666667 + sysRand(100) * PI / 50 / 3; }

void Tower::drawColumn(int k) {
    Czanzou::draw(110);
    if (!blinkHidden()) {
        for (int i = 0; i < 5; ++i) {
            // Blocks with i below k sit 100 px per step at larger y and those above k at smaller
            // y, so block k is drawn at y itself. With k 2, the five blocks run from y + 200 to y
            // - 200.
            int sy = y + 100 * (k - i);
            // While it rises a light runs up the column; afterwards its own
            // block is lit.
            bool lit = state == STATE_RISE ? i == (stateTimer / 5) % 5 : i == k;
            int picture = lit ? image : sheetFrame(imgTower, 0);
            // Unlit blocks are dimmed, and full brightness is restored after each one, so lit
            // blocks and the shots drawn after them keep normal colour.
            if (!lit) gfxSetBright(100, 100, 100);
            if (facing == 1) {
                drawCamera(x, sy, picture, 1);
            } else {
                drawCameraMirrored(x, sy, picture, width);
            }
            if (!lit) gfxSetBright(255, 255, 255);
        }
    }
    drawShots();
}

// ---- tower1: rings and streams ---------------------------------------------------------

tower1::tower1() {
    setUpTower(300);
    tower1::reset();
    floating = 1;
}

void tower1::think(deer& player) {
    if (towerCommon() == 1) return;
    int& t = stateTimer;
    if (state == 1) {
        faceTowards(player);
        t += 1;
        image = sheetFrame(imgTower, 0);
        // Rings fire every 10 frames while t % 150 is 40 or less and t is under 300. That gives t
        // 10, 20, 30, 40, 150, 160, 170, 180 and 190, with sndTower3 at 10 and 160. After that, t
        // idles until 400.
        if (t % 150 <= 40) {
            image = sheetFrame(imgTower, (t / 10) % 2);
            if (t % 10 == 0 && t < 300) {
                if (t % 150 == 10) sndPlay(sndTower3, 1, 1);
                // The ten offsets are evenly 0.628 apart around the aim, so each ring is a full
                // circle of ten shots.
                static constexpr double ring[10] = {0,            0.6283185307, 1.2566370614, 1.8849555921,
                                                    2.5132741228, 3.1415926535, 3.7699111842, 4.3982297149,
                                                    5.0265482456, 5.6548667763};
                double aimed = aimFromCenter(player);
                for (double offset : ring) fire(SHOT_KIND_SMALL, aimed + offset);
            }
        }
        if (t == 400) {
            state = 2;
            t = 0;
        }
    } else if (state == 2) {
        faceTowards(player);
        t += 1;
        image = sheetFrame(imgTower, 0);
        // Single shots go out every 5 frames at t 5 to 80 and 150 to 230, each aimed anew at the
        // player.
        if (t % 150 <= 80 && t < 300) {
            image = sheetFrame(imgTower, (t / 5) % 2);
            if (t % 5 == 0) {
                if (t % 150 == 5) sndPlay(sndTower3, 1, 1);
                fire(SHOT_KIND_SMALL, aimFromCenter(player));
            }
        }
        if (t == 400) {
            state = 1;
            t = 0;
        }
    }
}

// ---- tower2: splitting shots and a scattered stream ----------------------------------------

tower2::tower2() {
    setUpTower(400);
    tower2::reset();
    floating = 1;
}

void tower2::think(deer& player) {
    if (towerCommon() == 1) return;
    // A kind-85 shot that the tile map stopped (its extra turned 1) splits
    // into three aimed from where it was; new shots met later in the scan
    // are never kind 85.
    int n = shotCount < static_cast<int>(shots.size()) ? shotCount : static_cast<int>(shots.size());
    for (int i = 0; i < n; ++i) {
        if (shots[i].kind != SHOT_KIND_SPLIT || shots[i].extra != 1) continue;
        double sx = shots[i].x;
        double sy = shots[i].y;
        // The aim runs from the stopped shot's centre to the player's centre.
        double phi = std::atan2(player.centerY() - (sy + shots[i].height / 2),
                                player.centerX() - (sx + shots[i].width / 2));
        for (double offset : {0.0, SIXTEENTH, -SIXTEENTH}) {
            // Splinters start at the stopped shot's top-left corner rather than its centre; the
            // stopped shot's slot is then freed.
            spawnShot(power, static_cast<int>(sx), static_cast<int>(sy), phi + offset, SHOT_KIND_SPLINTER);
        }
        shots[i].reset();
    }
    int& t = stateTimer;
    if (state == 1) {
        faceTowards(player);
        t += 1;
        image = sheetFrame(imgTower, 1);
        // Five split shots go out at t 50, 100, ..., 250, the last one on the frame that state 2
        // begins.
        if (t % 50 == 0) {
            sndPlay(sndTower3, 1, 1);
            fire(SHOT_KIND_SPLIT, aimFromCenter(player));
        }
        if (t == 250) {
            state = 2;
            t = 0;
        }
    } else if (state == 2) {
        faceTowards(player);
        t += 1;
        image = sheetFrame(imgTower, 0);
        if (t % 150 <= 80 && t < 300) {
            image = sheetFrame(imgTower, (t / 5) % 2);
            // A cycle gives eight scattered shots, at t 20, 40, 60, 80, 160, 180, 200 and 220.
            if (t % 20 == 0) fire(SHOT_KIND_SMALL, scattered(aimFromCenter(player)));
        }
        if (t == 400) {
            state = 1;
            t = 0;
        }
    }
}

// ---- tower3: straight lines and sweeps, never turning --------------------------------------

tower3::tower3() {
    setUpTower(300);
    tower3::reset();
    floating = 1;
}

void tower3::think(deer&) {
    if (towerCommon() == 1) return;
    int& t = stateTimer;
    // Straight ahead the way it was spawned facing.
    double ahead = PI - facing * PI;
    // States run 1, 2, 3, 4, then back to 1. Each straight state passes to the next after 250
    // frames, and each sweep state after 150.
    if (state == 1 || state == 3) {
        t += 1;
        image = sheetFrame(imgTower, 1);
        if (t % 5 == 0) fire(SHOT_KIND_BEAM, ahead);
        if (t == 250) {
            state += 1;
            t = 0;
        }
    } else if (state == 2 || state == 4) {
        if (t == 0) sndPlay(sndTower3, 1, 1);
        t += 1;
        image = sheetFrame(imgTower, 1);
        if (t % 5 == 0) {
            // A full turn over the state, one way and then back.
            double sweep = (2 * t / 150.0) * PI;
            fire(SHOT_KIND_BEAM, state == 2 ? ahead + sweep : ahead - sweep);
        }
        if (t == 150) {
            state = state == 2 ? 3 : 1;
            t = 0;
        }
    }
}

// ---- tower4: rotating crosses --------------------------------------------------------------

tower4::tower4() {
    setUpTower(300);
    tower4::reset();
    floating = 1;
}

void tower4::think(deer& player) {
    if (towerCommon() == 1) return;
    int& t = stateTimer;
    image = sheetFrame(imgTower, 1);
    if (state == 1 || state == 2) {
        if (t == 0) {
            // The aim is kept for the whole state.
            aiA = player.centerY() - centerY();
            aiB = player.centerX() - centerX();
            sndPlay(sndTower3, 1, 1);
        }
        // Volleys come at t 0, 5, ..., 30, giving seven crosses of four shots. Each cross is
        // turned s further, up to EIGHTH at t 30. State 1 turns toward smaller angles and state 2
        // toward larger ones. At t 60, state 1 passes to 2 and state 2 to 3.
        if (t <= 30 && t % 5 == 0) {
            double h = std::atan2(aiA, aiB);
            double s = (t / 30.0) * EIGHTH;
            double turn = state == 1 ? -s : s;
            double sign = state == 1 ? -1 : 1;
            fire(SHOT_KIND_SMALL, h + turn);
            fire(SHOT_KIND_SMALL, h + sign * HALF_PI + turn);
            fire(SHOT_KIND_SMALL, h + sign * PI + turn);
            fire(SHOT_KIND_SMALL, h + sign * THREE_HALF_PI + turn);
        }
        t += 1;
        if (t == 60) {
            state += 1;
            t = 0;
        }
    } else if (state == 3) {
        // Two volleys of four beams are fired, at t 0 along the axes and at t 30 at EIGHTH and
        // three further fixed angles. State 1 returns at t 90.
        if (t == 0) {
            sndPlay(sndTower3, 1, 1);
            for (double angle : {0.0, HALF_PI, PI, THREE_HALF_PI}) fire(SHOT_KIND_BEAM, angle);
        } else if (t == 30) {
            sndPlay(sndTower3, 1, 1);
            for (double angle : {EIGHTH, 2.356194490125, 3.926990816875, 5.497787143625}) {
                fire(SHOT_KIND_BEAM, angle);
            }
        }
        t += 1;
        if (t == 90) {
            state = 1;
            t = 0;
        }
    }
}

// ---- tower5: shake and scatter --------------------------------------------------------------

tower5::tower5() {
    setUpTower(400);
    tower5::reset();
    floating = 1;
}

void tower5::think(deer& player) {
    if (towerCommon() == 1) return;
    int& t = stateTimer;
    if (state == 1) {
        if (t <= 30) {
            image = sheetFrame(imgTower, 1);
            if (t == 0) sndPlay(sndTower3, 1, 1);
            // One pixel to the left for exactly one frame: its stage watches
            // for it.
            if (t == 29) move(-1, 0);
            if (t == 30) move(1, 0);
        } else {
            image = sheetFrame(imgTower, 0);
        }
        t += 1;
        // State 1 lasts 90 frames, t 0 to 89.
        if (t > 89) {
            state = 2;
            t = 0;
        }
    } else if (state == 2) {
        if (t == 0) sndPlay(sndTower3, 1, 1);
        image = sheetFrame(imgTower, 1);
        // Thirteen scattered shots go out at t 0, 5, ..., 60, followed by a pause until t 400.
        if (t <= 60 && t % 5 == 0) fire(SHOT_KIND_SMALL, scattered(aimFromCenter(player)));
        t += 1;
        if (t == 400) {
            state = 1;
            t = 0;
        }
    }
}
