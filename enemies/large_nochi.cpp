/*
 * nochi00's think is a state machine over stateTimer: it walks for 121 frames, stands 100 px
 * taller for 50 frames to shoot, then returns to the airborne state, adding shots as its hp falls
 * below three quarters, half and a quarter. aiB is its hit flag: onDamaged sets it while walking,
 * the next think answers with a ring, and the end of every think clears it. nochi3 and rnochi2
 * differ only in the Form and sheet they pass to hopperThink.
 */
#include "enemies/large_nochi.h"

#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

constexpr double RING_STEP = 1.2566370614;  // a fifth of a turn
constexpr int STAND_RISE = 100;             // the body grows upward by this much

void resistStrikeWeakSlash(ENEMY& e) {
    e.attributeRate[ATTR_STRIKE] = RATE_RESIST;
    e.attributeRate[ATTR_SLASH] = RATE_WEAK;
}

// Five kind-3 shots around the aimed angle, from 15 px up-left of the centre.
void ring(ENEMY& e, double aim) {
    int sx = e.centerX() - 15;
    int sy = e.centerY() - 15;
    // The first shot flies straight along aim, the other four at fifth-of-a-turn steps from it.
    for (int k = 0; k < 5; ++k) e.spawnShot(e.power, sx, sy, aim + k * RING_STEP, 3);
}

}  // namespace

// ---- nochi00 ---------------------------------------------------------------------

nochi00::nochi00() {
    maxHp = 1000;
    width = 50;
    height = 50;
    power = 30;
    resistStrikeWeakSlash(*this);
    hasBodyBox = 1;
    setShotCount(200);
    reset();
}

// A hit while walking is answered with a ring on the next frame.
void nochi00::onDamaged() {
    if (state == STATE_GROUNDED) aiB = 1;
}

void nochi00::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgNochi01, 0);
        break;
    case STATE_GROUNDED:
        if (aiA == 1) {  // running mode, for good
            image = sheetFrame(imgNochi00, 2 + (a / 2) % 2);
            walkSequential(8);
            a = a < 60 ? a + 1 : 0;
            break;
        }
        // aiB is cleared at the end of each think, so each hit while walking brings one ring.
        if (aiB == 1) ring(*this, aimFromCenter(player));
        walkSequential(3);
        walkAnimation(imgNochi01);
        if (t < 120) {
            t += 1;
        } else {
            t = 0;
            state = 2;
        }
        break;
    case 2: {  // standing up to shoot, 50 frames
        // Entered with t 0 from the walk, so the rise happens on the first frame only; shots[0] is
        // resized with the body as the body-box shot when there is one.
        if (t == 0) {
            y -= STAND_RISE;
            height = 150;
            if (hasBodyBox == 1 && !shots.empty()) shots[0].height = 150;
            if (hp < maxHp * 3 / 4) vy = 17;  // jumps as it rises
        }
        t += 1;
        // t runs 1 to 50 here: pose 0 for t 1-2, 1 for 3-5, 2 for 6-8, 3 for 9-39, then back down
        // to 2, 1 and 0 from t 40, 43 and 46.
        int pose = t < 3 ? 0 : t < 6 ? 1 : t < 9 ? 2 : t < 40 ? 3 : t < 43 ? 2 : t < 46 ? 1 : 0;
        image = sheetFrame(imgNochi00, pose);
        int cx = centerX();
        int cy = centerY();
        // Below half hp, one aimed shot per frame for t 1 to 10: ten shots.
        if (t < 11 && hp < maxHp * 2 / 4) spawnShot(power, cx - 15, cy - 15, aimFromCenter(player), 3);
        // facing 1 gives angle 0, facing 0 gives pi.
        double forward = PI - facing * PI;
        if (t == 20) spawnShot(power, cx - 50, cy - 30, forward, 10);
        if (t == 40 && hp < maxHp * 3 / 4) {
            spawnShot(power, cx - 50, cy - 30, forward, 10);
            // Below a quarter it leaves the stand at t 40, before the restore at t 50, so y as
            // well as height stays raised while it runs.
            if (hp < maxHp / 4) {
                state = STATE_GROUNDED;
                aiA = 1;  // the body stays 150 high
            }
        }
        if (t == 50) {
            image = sheetFrame(imgNochi01, 0);
            state = STATE_AIRBORNE;
            t = 0;
            y += STAND_RISE;
            if (hasBodyBox == 1 && !shots.empty()) shots[0].height = 50;
            height = 50;
        }
        break;
    }
    case STATE_DYING:
        if (t == 0) {
            sndPlay(sndNochi00, 1, 1);
            stopBodyBox();
        }
        if (t < 15) image = imgBlank;  // vanishes at once
        if (t == 30) alive = 0;
        t += 1;
        break;
    default:
        break;
    }
    aiB = 0;
}

// ---- nochi3 and rnochi2 ----------------------------------------------------------

void bigHopper::hopperThink(deer& player, const Form& form, const int (&sheet)[4]) {
    enterDyingWhenDead();
    // A fresh draw every frame in any state; only the grounded step reads it.
    aux = sysRand(100);
    int& t = stateTimer;
    int& a = animCounter;
    switch (state) {
    case STATE_AIRBORNE:
        move(facing == 1 ? form.airStep : -form.airStep, 0);
        // Fires on every airborne frame whose vy is exactly 0.
        if (form.airRings && vy == 0) ring(*this, aimFromCenter(player));
        image = sheetFrame(sheet, 0);
        break;
    case STATE_GROUNDED:
        // Worked with nochi3's Form: draws below 60 walk 2 px, 60 to 94 stand still, 95 and up
        // play the jump sound and set vy to 25.
        if (aux < 60) {
            walkExclusive(form.groundStep, false);
            image = sheetFrame(sheet, a / 5);
            a += 1;
        } else if (aux < form.standBelow) {
            image = sheetFrame(sheet, a / 5);
        } else {
            sndPlay(sndNochi01, 1, 1);
            vy = form.jumpSpeed;
        }
        // a steps 0..9 only while walking, giving frames 0 and 1; standing holds the current
        // frame.
        if (a == 10) a = 0;
        break;
    case STATE_DYING:
        if (t == 0) {
            sndPlay(sndNochi02, 1, 1);
            stopBodyBox();
        }
        if (t <= 14) {
            image = sheetFrame(sheet, 2);
        } else if (t <= 29) {
            image = t % 2 == 1 ? imgBlank : sheetFrame(sheet, 3);
        } else if (t == 30) {
            alive = 0;
        }
        t += 1;
        break;
    default:
        break;
    }
}

nochi3::nochi3() {
    maxHp = 200;
    width = 200;
    height = 200;
    power = 30;
    resistStrikeWeakSlash(*this);
    hasBodyBox = 1;
    setShotCount(50);
    reset();
}

void nochi3::think(deer& player) {
    static constexpr Form form{4, true, 2, 95, 25};
    hopperThink(player, form, imgNochi03);
}

rnochi2::rnochi2() {
    maxHp = 600;
    width = 200;
    height = 200;
    power = 45;
    resistStrikeWeakSlash(*this);
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void rnochi2::think(deer& player) {
    static constexpr Form form{3, false, 1, 92, 17};
    hopperThink(player, form, imgNochi07);
}
