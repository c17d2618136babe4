// What the teacher's five fights share: his constants, pictures, dying, the
// run into a lower corner and the spirit phase.
#pragma once

#include "enemies/enemy.h"

namespace teacher {

// The state of the spirit phase, in the third and fourth fights.
constexpr int SPIRIT = 5;

// One of the four moves (states 1 to 4) by a quarter of a draw of
// sysRand(1000).
int quarter(int r);
// maxHp, power and the family's constants (200 x 200, floating, no body
// box, 200 shot records; later fights raise the records themselves).
void build(ENEMY& e, int maxHp, int power);
void dying(ENEMY& e);
void moving(ENEMY& e, int t);
void casting(ENEMY& e);
// The trail and 20 px sideways and down through one-way floors.
void cornerRun(ENEMY& e, int t, int dx);
// The spirit phase, its bounce flags in aiA and aiB counted from flagBase.
void spiritPhase(ENEMY& e, deer& player, int flagBase, int sparkDamage);
// The third and fourth fights' drawing: faint while the spirit phase keeps
// him unhittable.
void draw(ENEMY& e);

}  // namespace teacher
