#include "fieldmap/fieldmap.h"

#include "platform/platform.h"
#include "engine/resources.h"

FieldMap fieldMap;

int FieldMap::update(deer&)
{
    if (moveTimer > 0) --moveTimer;
    return 1;
}

// The framed map picture of the 8 x 8 grid.
void FieldMap::draw(deer&)
{
    if (mode == FM_MODE_STAGE_CHOSEN) return;
    constexpr int x0 = 15, y0 = 45, size = 400;
    gfxDrawBox(x0 - 1, y0 - 1, x0 + size + 1, y0 + size + 1, gfxGetColor(255, 255, 255), 0);
    gfxDrawBox(x0 - 2, y0 - 2, x0 + size + 2, y0 + size + 2, gfxGetColor(150, 150, 150), 0);
    gfxDrawBox(x0 - 3, y0 - 3, x0 + size + 3, y0 + size + 3, gfxGetColor(150, 150, 150), 0);
    gfxDrawImageRect(x0, y0, 0, 0, size, size, imgFieldmap, 0, 0);
}
