/*
 * Holds the behaviour every stage object shares. The constructor sets defaults and normal damage
 * rates, and reset restores the per-spawn fields and rebuilds the body box in shot slot 0. update
 * runs once a frame: it counts down blink and stun, calls the class's think and gravity, then pins
 * the body box to the body. The thinks call the shared helpers for dying, walking, ledge turns,
 * facing and aim.
 */
#include "enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/resources.h"
#include "platform/platform.h"

ENEMY::ENEMY()
    : aiA(0), aiB(0), floating(0), hasBodyBox(0), lastHitAttribute(0), lastHitDamage(0),
      isPlatform(0), platformDx(0), platformDy(0) {
    // Every attribute starts at the normal rate; class constructors then change single entries,
    // and reset leaves the table alone.
    for (int& rate : attributeRate) rate = RATE_NORMAL;
    image = -1;  // nothing to show until a class picks a frame
}

void ENEMY::reset() {
    x = 0;
    y = 0;
    facing = 0;
    animCounter = 0;
    state = STATE_AIRBORNE;
    stateTimer = 0;
    vy = 0;
    blinkTimer = 0;
    stunTimer = 0;
    hp = maxHp;
    aiA = 0;
    aiB = 0;
    aux = 0;
    // Clamped to both the declared count and the real table, so a class that declares more slots
    // than it has never resets past the end.
    const int n = std::min(shotCount, static_cast<int>(shots.size()));
    for (int i = 0; i < n; ++i) shots[i].reset();
    // A body box needs slot 0; a class that asks for one without slots stays
    // harmless to touch rather than writing past its table.
    if (hasBodyBox == 1 && n >= 1) {
        makeBodyBox(power, BODY_BLINK_FRAMES);
        shots[0].attribute = powerAttribute;
    }
}

void ENEMY::draw() {
    Czanzou::draw(110);
    drawBody();
}

void ENEMY::think(deer&) {}

void ENEMY::update(deer& player) {
    Czanzou::clear();  // a trail shows only on frames in which think records it
    if (blinkTimer > 0) blinkTimer -= 1;
    if (stunTimer > 0) stunTimer -= 1;
    // A stunned enemy hangs where it is; one at 0 hp thinks anyway, so its
    // dying sequence is never frozen.
    if (stunTimer <= 0 || hp <= 0) {
        think(player);
        if (floating != 1) applyGravity();
    }
    // Only while alive: at 0 hp the box is not re-armed, so the switch-off done by the dying
    // helpers holds. Its position follows x and y on every living frame, stunned ones included.
    if (hasBodyBox == 1 && hp > 0 && shotCount >= 1 && !shots.empty()) {
        Shot& box = shots[0];
        box.hitActive = 1.0;
        box.x = x;
        box.y = y;
    }
}

void ENEMY::setLife(int newHp, int newPower) {
    maxHp = newHp;
    hp = newHp;
    power = newPower;
}

void ENEMY::makeBodyBox(int damage, int blinkFrames) {
    if (shots.empty()) return;
    Shot& box = shots[0];
    box.kind = SHOT_KIND_BODY;
    box.width = width;
    box.height = height;
    box.hitActive = 1.0;
    box.damage = damage;
    box.blinkFrames = blinkFrames;
    box.stunFrames = 0;
    box.x = x;
    box.y = y;
}

int ENEMY::carry(UNIT& unit) {
    if (unit.alive != 1) return 0;
    // The previous top is found by taking this frame's displacement back out. For example, x 103
    // after platformDx 3 gives oldX 100, and a unit spanning 140..159 overlaps 100..149, since
    // both edge tests are inclusive.
    const int oldX = x - platformDx;
    const int oldY = y - platformDy;
    if (unit.x > oldX + width - 1 || oldX > unit.x + unit.width - 1) return 0;
    if (unit.y + unit.height != oldY) return 0;
    if (unit.isLanded() != 1) return 0;
    unit.move(platformDx, 0);
    unit.move(0, platformDy);
    return 1;
}

// ---- What the enemy classes share ---------------------------------------------

void ENEMY::enterDyingWhenDead() {
    // The state test keeps a second call from restarting the sequence; without it stateTimer would
    // drop back to 0 on every frame while hp stays below 1.
    if (hp < 1 && state != STATE_DYING) {
        stateTimer = 0;
        state = STATE_DYING;
    }
}

void ENEMY::runDying(const int* strip, int stripFrames, int blinkFrame, int deathSound) {
    const int t = stateTimer;
    if (t == 0) {
        sndPlay(deathSound == -1 ? sndNochi00 : deathSound, 1, 1);
        stopBodyBox();
    }
    if (t <= 14) {
        // With stripFrames 2, t 7 gives frame 1 and t 12 gives 2, clamped to 1. With stripFrames 0
        // the bound is 0 and imgBlank shows.
        const int frame = std::clamp(t / 5, 0, std::max(stripFrames - 1, 0));
        image = strip != nullptr && stripFrames > 0 ? strip[frame] : imgBlank;
    } else if (t < DYING_FRAMES) {
        image = t % 2 == 1 ? imgBlank : blinkFrame;
    } else {
        alive = 0;
    }
    stateTimer = t + 1;
}

void ENEMY::runBlinkDying(int blinkFrame, bool showAtStart) {
    const int t = stateTimer;
    if (t == 0) {
        sndPlay(sndNochi00, 1, 1);
        stopBodyBox();
    }
    if (t < DYING_FRAMES) {
        if (t % 2 == 1) {
            image = imgBlank;
        } else if (t > 0 || showAtStart) {
            image = blinkFrame;
        }
    } else {
        alive = 0;
    }
    stateTimer = t + 1;
}

void ENEMY::stopBodyBox() {
    if (shotCount >= 1 && !shots.empty()) shots[0].hitActive = 0.0;
}

int ENEMY::walkExclusive(int v, bool ledgeTest) {
    int turned = 0;
    if (facing == 1) {
        if (move(v, 0) == 1) {
            facing = 0;
            turned = 1;
        }
        if (ledgeTest && turnAtLedge(v) == 1) turned = 1;
    } else {
        if (move(-v, 0) == 1) {
            facing = 1;
            turned = 1;
        }
        if (ledgeTest && turnAtLedge(-v) == 1) turned = 1;
    }
    return turned;
}

int ENEMY::walkSequential(int v) {
    int turned = 0;
    // The second test reads facing after the first may have flipped it. A walker facing left that
    // meets a wall only turns, and steps right on the next frame.
    if (facing == 1 && move(v, 0) == 1) {
        facing = 0;
        turned = 1;
    }
    if (facing == 0 && move(-v, 0) == 1) {
        facing = 1;
        turned = 1;
    }
    return turned;
}

int ENEMY::turnAtLedge(int stepDx) {
    if (move(0, 1) == 1) return 0;  // ground under the body
    move(0, -1);
    move(-stepDx, 0);
    facing = stepDx > 0 ? 0 : 1;
    return 1;
}

void ENEMY::walkAnimation(const int* frames) {
    // A counter left outside 0..19 by another state restarts at 0, so frames needs only two
    // entries.
    if (animCounter < 0 || animCounter >= 20) animCounter = 0;
    image = frames[animCounter / 10];
    animCounter += 1;
    if (animCounter >= 20) animCounter = 0;
}

void ENEMY::faceTowards(const UNIT& unit) {
    facing = unit.centerX() >= centerX() ? 1 : 0;
}

double ENEMY::aimAngle(int fromX, int fromY, const UNIT& unit) {
    return std::atan2(static_cast<double>(unit.centerY() - fromY), static_cast<double>(unit.centerX() - fromX));
}
