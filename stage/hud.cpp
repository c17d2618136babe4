#include "stage/hud.h"

Hud hud;

void Hud::draw(const deer&, const STAGE&)
{
    blinkCounter = blinkCounter < 60 ? blinkCounter + 1 : 0;
}
