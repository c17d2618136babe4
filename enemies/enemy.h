// ENEMY: the base of everything in a stage that is not the player - enemies,
// gimmicks, platforms and bosses. Classes add no data members, so every enemy
// object has the same layout; class state lives in the UNIT fields and aiA/aiB.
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

    void setLife(int hp, int power);
    void setAi(int a, int b) { aiA = a; aiB = b; }
    void setLastHit(int damage, int attribute) { lastHitDamage = damage; lastHitAttribute = attribute; }
    int getIsPlatform() const { return isPlatform; }
    void makeBodyBox(int damage, int blinkFrames);
    int carry(UNIT& unit);
};
