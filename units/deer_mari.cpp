// Mari's moves, scythe combo, charge, death slash and mana weapons. Until
// they are written every state stands still.
#include "units/deer.h"

void deer::mariAirborne() {}
void deer::mariGrounded() {}
void deer::mariCombo() {}
void deer::mariDash() {}
void deer::mariDashJump() {}
void deer::mariWeapon() {}
void deer::mariGlide() {}
void deer::mariAirDash() {}
void deer::mariCharge() {}
void deer::mariDive() {}
void deer::mariSlash() {}
void deer::mariChargedSwing() {}

bool deer::canUseMariWeapon(int) const { return false; }
int deer::startMariWeapon() { return -1; }
