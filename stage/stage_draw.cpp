// Drawing of the current stage.
#include "stage/stage.h"

void STAGE::draw(deer&, Hud&) {}
void STAGE::drawBackground() {}
void STAGE::drawPickupText(int) {}
void STAGE::drawPlayerGauges(const deer&) {}
