/*
 * Filler for shot kinds 56 to 115 that writes nothing into the table.
 */
#include "units/shot.h"

void fillShotKinds56to115(ShotKindOps*) {}
