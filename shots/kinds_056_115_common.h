// Shared pieces of shot kinds 56-115: the set-up table, moving against
// walls, counting and the blade drawing. The helpers of every kind are in
// kinds_common.h.
#pragma once

#include "shots/shot.h"
#include "shots/kinds_common.h"
#include "units/tilemap.h"

namespace shotkinds56 {

// The helpers every kind shares.
using namespace shotkinds;

inline constexpr double HIT_ON = 1.0;
inline constexpr double HIT_OFF = 0.0;
// A set-up value that leaves the field as the record has it.
inline constexpr int KEEP = -1;
inline constexpr double KEEP_SIZE = -1.0;

// What a kind writes on the update that finds its counter 0.
struct SetUpRow {
    int kind;
    int attribute;
    double width, height;
    int blink, stun;
    double hit;
    const int* sound;  // played once, or null
    const int* image;  // a fixed picture, or null when the step picks frames
};

// Writes the set-up row of s.kind (nothing for a kind without a row).
void applySetUp(Shot& s);
const SetUpRow* setUpRow(int kind);

// The current stage's map, or null outside a stage.
const TileMap* stageMap();

// Moves against walls, keeping fractions; true when a step was refused.
inline bool blocked(Shot& s, double dx, double dy) { return s.moveWithCollision(dx, dy, SHOT_MOVE_CENTRE) != 0; }

// Counts the update and frees the record on the update that makes the counter
// exactly its life; a counter already past it runs on. True when freed.
inline bool countToExactly(Shot& s, int life) {
    ++s.counter;
    if (s.counter == life) {
        s.reset();
        return true;
    }
    return false;
}

// Blades and waves: `layers` copies growing by a fifth each, trailing 9 pixels
// apart behind the box, alpha topAlpha for the front one and 10 less for each
// further back; turned a half turn for angle 1.
void drawBladeLayers(const Shot& s, int layers, int topAlpha);

// The kinds of each group, filled into the kind table.
void fillKinds56to75(ShotKindOps* table);
void fillKinds76to94(ShotKindOps* table);
void fillKinds95to115(ShotKindOps* table);

}  // namespace shotkinds56
