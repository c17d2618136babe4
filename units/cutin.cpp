#include "units/unit.h"

// The cut-in animations are not built yet: the move goes on without one.
int UNIT::cutIn(int) { return 0; }
int UNIT::cutInCentered(int) { return 0; }
