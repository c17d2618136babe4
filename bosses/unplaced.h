// What the boss-class enemies that no stage places share: their picture
// tables and their dying state. The classes themselves (porima, feni2, hari3,
// hari4, bommer, vask, dandy, dragon, pelundor, rolu, chaos) each have their
// own file; a class opens think with enterDyingWhenDead and runs
// unplaced::dying(*this, unplaced::Kind::...) as its state 10.
#pragma once

#include "enemies/enemy.h"

namespace unplaced {

// Their picture tables. No pictures were ever drawn for these classes: every
// handle is 0, which the platform never gives out, so ENEMY::draw draws
// nothing for them. The tables are writable so that tests can mark each
// entry and read back which picture a class showed.
extern int picPorima[2], picFeni2[3], picBommer[6], picVask[8], picDandy[3], picDragon[2],
    picPelundor[5], picRolu[8], picChaos[5];

// The classes with a dying state (the spikes cannot be hit and have none).
enum class Kind { porima, feni2, bommer, vask, rolu, dandy, dragon, pelundor, chaos };

// The frame of the dying state at which alive drops: 28, or 30 for the
// classes that blink out.
int dyingFrames(Kind kind);

// One frame of the dying state (state 10) on stateTimer t, counted up at its
// end: at t 0 sndNochi00, and for bommer, vask, dandy, dragon, pelundor and
// chaos shot record 0 stops hurting (hitActive 0: the body box, or whatever
// shot lies there); the class's picture for t while t is below dyingFrames;
// alive 0 at dyingFrames. The blinking classes keep their last picture at
// t 0 (dandy, dragon) or show a strip first (pelundor, chaos), then blink
// between imgBlank (odd t) and their last frame (even t).
void dying(ENEMY& e, Kind kind);

// n counts 0 to 19 and round again.
void countRound20(int& n);

// One frame of the walk of bommer and vask (state 1), on animCounter: 3 px a
// frame, turning at walls, pictures 0, 1, 2 and 1 of the sheet ten frames
// each; after its 41st frame the chooser (state 2). stateTimer stays 0.
void walk(ENEMY& e, const int* sheet);

}  // namespace unplaced
