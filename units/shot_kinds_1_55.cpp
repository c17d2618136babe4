/*
 * Filler for shot kinds 1 to 55 that writes nothing into the table.
 */
#include "units/shot.h"

void fillShotKinds1to55(ShotKindOps*) {}
