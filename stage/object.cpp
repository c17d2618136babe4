#include "stage/object.h"

#include "engine/draw.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/tilemap.h"
#include "units/unit.h"

void OBJECT::activate(deer&) {}

int OBJECT::update(deer& player) {
    fall();
    if (overlaps(player) == 1) {
        activate(player);
        return OBJECT_PICKED_UP;
    }
    return OBJECT_NOTHING;
}

void OBJECT::draw() { drawCamera(x, y, image, 1); }

void OBJECT::place(int newX, int newY, int newImage, int newActive) {
    x = newX;
    y = newY;
    image = newImage;
    active = newActive;
}

int OBJECT::fall() {
    if (vy > FALL_LIMIT) vy -= 1;
    const int blocked = moveBy(0, -vy);
    if (blocked == 1) vy = 0;
    return blocked;
}

int OBJECT::moveBy(int, int dy) {
    static const TileMap none;
    const TileMap& map = currentStage != nullptr ? currentStage->tileMap : none;
    // The probes are read again for every pixel: read once, an object falling
    // several pixels a frame would sink into the floor.
    while (dy > 0) {
        const int p1 = map.cellAt(x, y + height);
        const int p2 = map.cellAt(x + width - 1, y + height);
        const bool aboveBottom = y + height < map.heightPx;
        if (p1 == TILE_EMPTY && p2 == TILE_EMPTY && aboveBottom) {
            y += 1;
            dy -= 1;
        } else if (p1 == TILE_WATER && p2 == TILE_WATER && aboveBottom) {
            y += 1;
            dy -= 4;  // water slows a falling object to a quarter
        } else {
            return 1;
        }
        if (dy <= 0) return 0;  // a water pixel may overdraw what was left
    }
    while (dy < 0) {
        const int p1 = map.cellAt(x, y - 1);
        const int p2 = map.cellAt(x + width - 1, y - 1);
        const bool open = (p1 == TILE_EMPTY && p2 == TILE_EMPTY) || (p1 == TILE_WATER && p2 == TILE_WATER);
        if (!open) return 1;
        y -= 1;
        dy += 1;
    }
    return 0;
}

int OBJECT::overlaps(const UNIT& unit) const {
    const bool onX = x <= unit.x + unit.width - 1 && unit.x <= x + width - 1;
    const bool onY = y <= unit.y + unit.height - 1 && unit.y <= y + height - 1;
    return onX && onY ? 1 : 0;
}
