// Shot: the record of every attack, projectile, explosion, hit box and visual
// effect. Each unit owns a fixed array of them; kind 0 marks a free slot.
// Each kind's behaviour lives in a table of per-kind functions (below), filled
// by the files that implement the kinds.
#pragma once

// Attributes of a hit; they index an enemy's attribute-rate table.
enum : int {
    ATTR_STRIKE = 0,
    ATTR_SLASH = 1,
    ATTR_THRUST = 2,
    ATTR_FIRE = 3,
    ATTR_WATER = 4,
    ATTR_WIND = 5,
    ATTR_EARTH = 6,
    ATTR_LIGHT = 7,
    ATTR_DARK = 8,
    ATTR_UNIVERSAL = 9,
};

enum : int {
    SHOT_KIND_FREE = 0,
    SHOT_KIND_HEAL_FLASH = 98,  // heal flash drawn at the player
    SHOT_KIND_BODY = 99,        // an enemy's body-contact box: no update, no drawing
    SHOT_KIND_LAST = 115,
    SHOT_KIND_COUNT = 116,      // table size: kinds 0..115
};

// Modes of Shot::moveWithCollision.
enum : int {
    SHOT_MOVE_EDGE = 0,    // two probes at the leading corners, map edges
    SHOT_MOVE_BOTTOM = 1,  // one probe at the bottom centre
    SHOT_MOVE_CENTRE = 2,  // one probe at the centre, keeps fractions
};

class Shot {
public:
    int counter;        // frames since the shot started (kinds jump it to phase markers)
    int hurtsEnemies;   // 1: an enemy's shot that also hits the other enemies
    double angle;       // radians for aimed kinds; 0 left / 1 right for facing kinds
    int attribute;      // ATTR_*
    double x, y;        // top-left corner of the hit box, world pixels
    double hitActive;   // non-zero: the box can hit
    double width, height;
    int stunFrames;     // given to the victim's stunTimer
    int blinkFrames;    // given to the victim's blinkTimer
    int damage;
    int kind;
    int image;
    int extra;          // kind-specific value

    Shot();

    void reset();  // frees the record: every field back to its default
    void setPosition(double px, double py);
    void setAngle(double a) { angle = a; }
    int getHurtsEnemies() const { return hurtsEnemies; }
    void setHurtsEnemies() { hurtsEnemies = 1; }
    void setCounter(int n) { counter = n; }
    int getCounter() const { return counter; }

    void update();     // one frame of the kind's behaviour
    void draw() const;
    void onHit();      // after this record has hit a unit

    // Moves the box against the current stage's tile map, one pixel at a
    // time, x first; 1 as soon as a step is refused, else 0.
    int moveWithCollision(double dx, double dy, int mode);

    // The plain drawing most kinds use: the image at (x, y), mirrored when
    // angle is 0, alpha 190.
    void drawDefault() const;
};

// The functions of one kind. Any of them may be null.
//   setUp: runs on the update that finds counter 0, before step.
//   step:  runs on every update (after setUp on the first one).
//   draw:  null means the default drawing.
struct ShotKindOps {
    void (*setUp)(Shot& shot) = nullptr;
    void (*step)(Shot& shot) = nullptr;
    void (*draw)(const Shot& shot) = nullptr;
};

// The ops of a kind; an empty entry for kinds without behaviour and for any
// value outside 0..115.
const ShotKindOps& shotKindOps(int kind);

// Fill the kind table (SHOT_KIND_COUNT entries indexed by kind), each with
// the kinds of its own file: the first kinds 1-55, 96 and 97; the second
// kinds 56-95, 98 and 100-115. Kind 99 stays empty.
void fillShotKinds1to55(ShotKindOps* table);
void fillShotKinds56to115(ShotKindOps* table);
