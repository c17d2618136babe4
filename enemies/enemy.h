// ENEMY: the base of everything in a stage that is not the player - enemies,
// gimmicks, platforms and bosses. Classes add no data members, so every enemy
// object has the same layout; class state lives in the UNIT fields and aiA/aiB.
//
// An enemy class is a constructor of constants and a `think`:
//
//   nochi1::nochi1() {
//       maxHp = 30; width = 50; height = 50; power = 20; hasBodyBox = 1;
//       attributeRate[ATTR_STRIKE] = RATE_RESIST;
//       setShotCount(1);
//       nochi1::reset();
//   }
//   void nochi1::think(deer&) {
//       enterDyingWhenDead();
//       if (state == STATE_DYING) { runDying(&imgNochi01[2], 3, imgNochi01[4]); return; }
//       ...
//       stateTimer += 1;
//   }
#pragma once

#include "units/czanzou.h"
#include "units/unit.h"

class deer;

// Damage rates per attribute.
enum : int {
    RATE_WEAK = 0,
    RATE_NORMAL = 1,
    RATE_RESIST = 2,
    RATE_IMMUNE = 3,
};

class ENEMY : public UNIT, public Czanzou {
public:
    static constexpr int RATE_ENTRIES = 20;
    static constexpr int BODY_BLINK_FRAMES = 30;  // what touching an enemy gives the player
    static constexpr int DYING_FRAMES = 30;       // the common dying sequence

    int aiA;               // per-class AI values; cleared by reset, preset by setAi
    int aiB;
    int floating;          // 1: no gravity
    int hasBodyBox;        // 1: shot slot 0 is the body-contact box
    int lastHitAttribute;  // the hit being applied this frame
    int lastHitDamage;
    int isPlatform;        // 1: the top edge is a one-way floor that carries riders
    int attributeRate[RATE_ENTRIES];
    int platformDx;        // this frame's displacement, given to riders
    int platformDy;

    ENEMY();

    // Virtual operations after UNIT's four, in this order.
    void reset() override;
    void draw() override;
    virtual void think(deer& player);
    virtual void update(deer& player);
    virtual void onDamaged() {}

    // UNIT::move lands on platform tops; with landOnPlatforms false the enemy
    // drops through them.
    using UNIT::move;
    int move(int dx, int dy, bool landOnPlatforms) { return moveCore(dx, dy, landOnPlatforms); }

    // Stage code strengthens an enemy after spawning; the body box keeps the
    // damage it was built with until the next reset.
    void setLife(int hp, int power);
    void setAi(int a, int b) { aiA = a; aiB = b; }
    void setLastHit(int damage, int attribute) { lastHitDamage = damage; lastHitAttribute = attribute; }
    int getIsPlatform() const { return isPlatform; }
    // Writes the body-contact box into shot slot 0 (nothing without slots).
    // The record is not cleared first and its attribute is left alone.
    void makeBodyBox(int damage, int blinkFrames);
    // Moves a unit standing on this platform's previous top by this frame's
    // displacement; 1 when it did.
    int carry(UNIT& unit);

    // The opening of every ordinary think: an enemy whose hp has run out
    // enters the dying state with its timer at 0. Public for the helpers that
    // think for a part of a boss.
    void enterDyingWhenDead();
    // facing 1 when the unit's centre is at or right of this enemy's centre.
    void faceTowards(const UNIT& unit);
    // The angle from this enemy's body centre to the unit's (0 right, pi/2
    // down), each centre with its halves truncated: the aim of every enemy
    // and boss.
    double aimFromCenter(const UNIT& unit) const { return aimAngle(centerX(), centerY(), unit); }

protected:
    // ---- What the enemy classes share ---------------------------------------
    // One frame of the common 30-frame dying sequence on stateTimer t, counted
    // up at its end: at t 0 the death sound and the body box stops hurting;
    // up to t 14 frame strip[t / 5] (the last of stripFrames when the strip is
    // shorter; one frame for a fixed picture); from 15 to 29 the body blinks
    // between imgBlank (odd t) and blinkFrame (even t); at 30 the element is
    // free again. deathSound -1 means the common "nochi00" sound.
    void runDying(const int* strip, int stripFrames, int blinkFrame, int deathSound = -1);

    // The blinking form of dying, one frame on stateTimer t, counted up at its
    // end: at t 0 the death sound, and slot 0's hit switch goes off (the body
    // box, or whatever shot lies there); from t 1 the body blinks between
    // imgBlank (odd t) and blinkFrame (even t), from t 0 when showAtStart
    // (else t 0 keeps the last picture); at 30 the element is free again.
    void runBlinkDying(int blinkFrame, bool showAtStart);

    // The body box stops hurting: shot slot 0's hit switch off (nothing
    // without slots). For the dying forms that do not use runDying.
    void stopBodyBox();

    // Walking steps of v pixels (v > 0) in the facing direction; a blocked
    // step turns. The exclusive form steps one way per frame; the sequential
    // form lets a walker that turned at a wall facing right take its first
    // step left in the same frame. With ledgeTest, a step that leaves nothing
    // under the body is taken back and the walker turns (exclusive form).
    // Both return 1 when the walker turned.
    int walkExclusive(int v, bool ledgeTest);
    int walkSequential(int v);
    // After a step of stepDx: one pixel down; when that is not blocked there
    // is no ground, so undo it, step back by -stepDx and face away from the
    // step. 1 when it turned.
    int turnAtLedge(int stepDx);

    // Two frames of ten: image = frames[animCounter / 10], animCounter 0..19.
    void walkAnimation(const int* frames);

    // Angle from a muzzle point to the unit's centre (0 right, pi/2 down).
    static double aimAngle(int fromX, int fromY, const UNIT& unit);
};
