// UNIT: the body every character of a stage is built on - the player and
// every enemy, gimmick and boss. It owns the body box, hit points, timers,
// the behaviour state and the unit's own shot records.
#pragma once

#include <functional>
#include <vector>

#include "shots/shot.h"

// States switched by gravity; 2 and above belong to the derived classes.
enum : int {
    STATE_AIRBORNE = 0,
    STATE_GROUNDED = 1,
    STATE_DYING = 10,  // enemies: every hit test skips the unit
};

enum : int {
    CUT_IN_SLIDE = 0,     // UNIT::cutIn: the portrait slides across
    CUT_IN_CENTERED = 1,  // UNIT::cutInCentered: a picture in the middle
};

class UNIT {
public:
    int aux;             // per-class scratch value
    int vy;              // vertical speed, positive = upward
    int image;           // image handle of the current frame
    int stateTimer;      // frames in the current state (kept by the classes)
    int animCounter;     // animation phase
    int landed;          // 1 when the last gravity step was stopped from below
    int power;           // attack power
    int powerAttribute;  // attribute 0..9 of an enemy's body box
    int stunTimer;       // while > 0 and hp > 0 the unit neither falls nor acts
    int blinkTimer;      // while != 0 the unit cannot be hit
    int shotCount;       // usable shot slots
    int hp;
    int maxHp;
    int height;          // body box size in pixels
    int width;
    int facing;          // 1 right (as loaded), 0 left (mirrored)
    int x;               // top-left corner of the body box, world pixels
    int y;
    int alive;           // 1 while the unit takes part in the stage
    int state;
    std::vector<Shot> shots;

    UNIT();
    UNIT(const UNIT& other) = default;  // deep copy, shot records included
    UNIT& operator=(const UNIT& other) = default;
    virtual ~UNIT() = default;  // a unit may be deleted through any of its bases

    // Virtual operations, in this order.
    virtual void act() {}
    virtual void reset() {}
    virtual void draw();
    virtual void drawShots();

    void setShotCount(int n);
    // Fills the first free slot; returns its index, or -1 when all are busy.
    int spawnShot(int damage, int x, int y, double angle, int kind);
    int spawnShotEx(int damage, int x, int y, double angle, int kind, int extra);

    void frameStep();
    int applyGravity();
    // Moves up to dx pixels sideways, then up to dy pixels down (dy > 0) or
    // up; 1 when a step was refused. x and y hold the reached position.
    int move(int dx, int dy);
    void heal(int amount);
    // 1 when the two bodies overlap as ellipses.
    int ellipseHit(const UNIT& other) const;

    // The body's centre, the half sizes truncated: for the player and every
    // enemy alike.
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }

    // A blinking unit is shown on two frames of four: hidden while
    // blinkTimer % 4 is 2 or 3.
    bool blinkHidden() const { return blinkTimer % 4 >= 2; }
    // The current picture over the body box, as loaded when facing right and
    // mirrored when facing left.
    void drawFacing() const;
    // The body as every enemy draws it: drawFacing unless blinking hides it.
    void drawBody() const {
        if (!blinkHidden()) drawFacing();
    }

    int getImage() const { return image; }
    int getAnimCounter() const { return animCounter; }
    void setAnimCounter(int n) { animCounter = n; }
    int isLanded() const { return landed; }

    // The special-move cut-ins: a modal animation over the captured screen.
    int cutIn(int index);
    int cutInCentered(int index);
    // Told of every cut-in that runs (style CUT_IN_SLIDE or CUT_IN_CENTERED
    // and its index) before its animation starts; tests listen here.
    static inline std::function<void(const UNIT& unit, int style, int index)> cutInWatch;
    // Told of every spawnShot and spawnShotEx with the arguments it was
    // given and the slot it took (-1: the table was full, nothing was made).
    struct SpawnCall { int slot, damage, x, y; double angle; int kind, extra; };
    static inline std::function<void(const UNIT& unit, const SpawnCall& call)> spawnWatch;

protected:
    // The one movement routine: platform tops stop a downward step only when
    // landOnPlatforms is true.
    int moveCore(int dx, int dy, bool landOnPlatforms);
};

// The shot a unit steers through a slot index it kept from spawnShot: null
// when the index is no slot (-1 from a full table, or beyond shotCount) or
// the slot no longer holds a shot of that kind (the shot ended and the slot
// went to another one). Every steer, release or write through a kept index
// goes through here.
Shot* steeredShot(UNIT& owner, int slot, int kind);
