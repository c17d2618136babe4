/*
 * Builds the tall walkers on shared helpers: setUpTall sets the common constants, and each think
 * is a small state machine over stateTimer and animCounter, with states airborne, grounded
 * (walking), 2 (pause) and dying. The nukenuke pair share pacerThink and differ only in sprite
 * sheet, health and muzzle list. A hit flagged in aiB by onDamaged is answered with aimed shots at
 * the start of the next think. nukezonbi has its own think, held in a rising phase by aiA until
 * that phase ends.
 */
#include "enemies/nukenuke.h"

#include "enemies/frames.h"
#include "engine/resources.h"
#include "player/deer.h"

// The three subclasses add no fields to ENEMY.
static_assert(sizeof(nukenuke) == sizeof(ENEMY) && sizeof(nukenuke2) == sizeof(ENEMY) &&
              sizeof(nukezonbi) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_ANSWER = 65;
}

void TallWalker::setUpTall(int hp, int shotSlots) {
    maxHp = hp;
    width = 50;
    height = 150;
    power = 50;
    hasBodyBox = 1;
    setShotCount(shotSlots);
}

// facing 1 steps toward +x and 0 toward -x; the result is move's, 1 when blocked.
int TallWalker::stepAhead(int v) { return move(facing == 1 ? v : -v, 0); }

void TallWalker::pacerThink(deer& player, const int (&sheet)[3], const int (*muzzles)[2], int count) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    // The answer runs in every state, so the hit that kills is answered too.
    if (aiB == 1) {
        double aimed = aimAngle(centerX(), centerY(), player);
        for (int i = 0; i < count; ++i) {
            // Each muzzle offset moves the spawn point, but every shot keeps the angle aimed from
            // the centre, so the shots fly parallel.
            spawnShot(power, centerX() + muzzles[i][0], centerY() + muzzles[i][1], aimed, SHOT_KIND_ANSWER);
        }
        aiB = 0;
    }
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(sheet, 0);
    } else if (state == STATE_GROUNDED) {
        // A wall sets t to 0, and the t += 1 below makes it 1, so state 2 counts 1 to 60: the
        // 59-frame pause.
        if (stepAhead(7) == 1) {
            t = 0;
            state = 2;  // the facing turns at the end of the pause
        }
        image = sheetFrame(sheet, (a / 5) % 2);
        // a runs 0 to 20 and wraps; a/5 gives frames 0,1,0,1 for a 0..19 and frame 0 again at 20.
        a = a < 20 ? a + 1 : 0;
        t += 1;
        if (t > 20) t = 0;
    } else if (state == 2) {
        image = sheetFrame(sheet, 2);
        t += 1;
        if (t == 60) {
            facing = 1 - facing;
            t = 0;
            a = 0;
            state = STATE_GROUNDED;
        }
    } else if (state == STATE_DYING) {
        runBlinkDying(sheetFrame(sheet, 2), false);
    }
}

nukenuke::nukenuke() {
    setUpTall(110, 30);
    nukenuke::reset();
}

void nukenuke::think(deer& player) {
    static constexpr int muzzle[1][2] = {{-17, -17}};
    pacerThink(player, imgNukenuke, muzzle, 1);
}

nukenuke2::nukenuke2() {
    setUpTall(500, 30);
    nukenuke2::reset();
}

void nukenuke2::think(deer& player) {
    // A cross of five, all at the same aimed angle.
    static constexpr int muzzles[5][2] = {{-17, -17}, {3, -17}, {-37, -17}, {-17, 3}, {-17, -37}};
    pacerThink(player, imgNukenuke2, muzzles, 5);
}

// ---- nukezonbi ----------------------------------------------------------------------

nukezonbi::nukezonbi() {
    setUpTall(100, 1);
    attributeRate[ATTR_LIGHT] = RATE_WEAK;
    nukezonbi::reset();
}

void nukezonbi::think(deer& player) {
    int& t = stateTimer;
    int& a = animCounter;
    // aiA is set to 1 once the rise ends, so this branch runs only at the start.
    if (aiA == 0) {
        // Rising out of the ground: blinking, so it cannot be hit, and with
        // its body box off, so it hurts no one.
        if (t == 0) {
            image = sheetFrame(imgNukezonbi, 3);
            // The 120-frame blink spans the rise: t passes 119 on the 121st think.
            blinkTimer = 120;
        }
        hasBodyBox = 0;
        // Both are repeated every frame, so the body box stays off for the whole rise.
        stopBodyBox();
        if (t > 119) {
            hasBodyBox = 1;
            shots[0].hitActive = 1.0;
            t = 0;
            aiA = 1;
        } else {
            t += 1;
        }
        // Returning here skips enterDyingWhenDead, so lost hp is not acted on until the rise ends.
        return;
    }
    enterDyingWhenDead();
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgNukezonbi, 0);
    } else if (state == STATE_GROUNDED) {
        if (stepAhead(1) == 1) {
            t = 0;
            state = 2;
        }
        static constexpr int walkFrames[4] = {0, 1, 2, 1};  // six counts each
        // a/6 picks entries 0 to 3 for a 0..23; a 24 also shows entry 3 before a wraps to 0.
        image = sheetFrame(imgNukezonbi, walkFrames[a <= 23 ? a / 6 : 3]);
        a = a <= 23 ? a + 1 : 0;
        t += 1;
        // With no wall in the way, the walk still ends in the pause on its 101st frame.
        if (t == 101) {
            a = 0;
            state = 2;
            t = 0;
        }
    } else if (state == 2) {
        image = sheetFrame(imgNukezonbi, 2);
        t += 1;
        if (t == 60) {
            // Only here does it turn toward the player: facing 1 when its left edge is left of
            // his.
            facing = x < player.x ? 1 : 0;
            t = 0;
            a = 0;
            state = STATE_GROUNDED;
        }
    } else if (state == STATE_DYING) {
        runBlinkDying(sheetFrame(imgNukezonbi, 2), false);
    }
}
