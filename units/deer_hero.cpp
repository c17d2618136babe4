// The deer hero's moves, techniques and mana weapons, and the player's
// picture. Until the moves are written every state stands still.
#include "units/deer.h"

void deer::deerAirborne() {}
void deer::deerGrounded() {}
void deer::deerAttack() {}
void deer::deerBackHop() {}
void deer::deerDash() {}
void deer::deerDashJump() {}
void deer::deerWeapon() {}
void deer::deerSlash() {}
void deer::deerGlide() {}
void deer::deerAirDash() {}
void deer::deerDashAttack() {}
void deer::deerHolyCharge() {}
void deer::deerDive() {}
void deer::deerSuperMove() {}

bool deer::canUseDeerWeapon(int) const { return false; }
int deer::startDeerWeapon() { return -1; }

void deer::draw() { UNIT::draw(); }
