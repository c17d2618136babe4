// The teacher: free flight, the upward stream of shots and his four mana
// weapons. Until they are written he stands still.
#include "units/deer.h"

void deer::senseiStep() {}

bool deer::canUseSenseiWeapon(int) const { return false; }
