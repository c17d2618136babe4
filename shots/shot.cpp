#include "shots/shot.h"

#include <cmath>
#include <limits>

#include "engine/draw.h"
#include "engine/resources.h"
#include "stage/stage.h"

Shot::Shot() { reset(); }

void Shot::reset() {
    counter = 0;
    hurtsEnemies = 0;
    angle = 0.0;
    attribute = 0;
    x = 0.0;
    y = 0.0;
    hitActive = 0.0;
    width = 0.0;
    height = 0.0;
    stunFrames = 0;
    blinkFrames = 30;
    damage = 0;
    kind = SHOT_KIND_FREE;
    image = imgBlank;
    extra = 0;
}

void Shot::setPosition(double px, double py) {
    if (kind != 30) {
        x = px;
        y = py;
        return;
    }
    // The swinging blade sits beside its owner on the side it faces; during
    // the lunge (counter 500 on) it keeps the lunge's offset from the owner.
    if (counter < 500) {
        if (angle == 0.0) {
            x = px - width;
            y = py;
        } else if (angle == 1.0) {
            x = px;
            y = py;
        }
        return;
    }
    int c = counter <= 515 ? counter - 500 : 530 - counter;
    x = px - c * (10.0 - 20.0 * angle);
    if (angle == 0.0) x -= width;
    y = py - 10.0 * c;
}

void Shot::update() {
    if (kind <= SHOT_KIND_FREE || kind > SHOT_KIND_LAST || kind == SHOT_KIND_BODY) return;
    const ShotKindOps& ops = shotKindOps(kind);
    if (counter == 0 && ops.setUp != nullptr) ops.setUp(*this);
    if (ops.step != nullptr) ops.step(*this);
}

void Shot::draw() const {
    if (kind == SHOT_KIND_BODY) return;
    const ShotKindOps& ops = shotKindOps(kind);
    if (ops.draw != nullptr) {
        ops.draw(*this);
    } else {
        drawDefault();
    }
}

void Shot::drawDefault() const {
    drawCameraAlpha(static_cast<int>(x), static_cast<int>(y), angle == 0.0 ? 0 : 1, image, 190);
}

void Shot::onHit() {
    switch (kind) {
    case 3: case 5: case 20: case 26: case 31: case 34: case 56: case 61: case 69: case 76: case 80:
    case 83: case 84: case 101: case 102: case 103: case 104:
        reset();  // these vanish on a hit
        break;
    case 93:
        extra = 1;  // switches to its burst phase
        counter = 240;
        break;
    default:
        break;  // pierces; hits again once the victim stops blinking
    }
}

// ---- Tile collision ----------------------------------------------------------

namespace {

// Probe coordinates are whole pixels, truncated toward zero; values beyond
// the int range are pinned to it (they are far outside any map).
int pixel(double v) {
    if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(v < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

bool solid(int cell) { return cell != TILE_EMPTY && cell != TILE_WATER; }

const TileMap& collisionMap() {
    static const TileMap none;
    return currentStage != nullptr ? currentStage->tileMap : none;
}

// Whole steps a move of d pixels takes in modes 0 and 1: |d| rounded up.
int stepCount(double d) {
    double n = std::ceil(std::fabs(d));
    if (!(n >= 0)) return 0;  // not a number
    return n < std::numeric_limits<int>::max() ? static_cast<int>(n) : std::numeric_limits<int>::max();
}

}  // namespace

int Shot::moveWithCollision(double dx, double dy, int mode) {
    const TileMap& map = collisionMap();
    auto cell = [&](double px, double py) { return map.cellAt(pixel(px), pixel(py)); };

    if (mode == SHOT_MOVE_EDGE) {
        // Sideways: the two front corners. Water is entered only from below:
        // a lower corner in water with the upper one in air or water passes.
        auto sideFree = [&](double px) {
            int upper = cell(px, y);
            int lower = cell(px, y + height - 1);
            if (upper == TILE_EMPTY && lower == TILE_EMPTY) return true;
            return lower == TILE_WATER && (upper == TILE_EMPTY || upper == TILE_WATER);
        };
        // Up and down: both corners empty, or both water.
        auto rowFree = [&](double py) {
            int left = cell(x, py);
            int right = cell(x + width - 1, py);
            return (left == TILE_EMPTY && right == TILE_EMPTY) || (left == TILE_WATER && right == TILE_WATER);
        };
        int steps = stepCount(dx);
        for (int i = 0; i < steps; ++i) {
            if (dx > 0) {
                if (x + width >= map.widthPx || !sideFree(x + width)) return 1;
                x += 1;
            } else {
                if (x <= 0 || !sideFree(x - 1)) return 1;
                x -= 1;
            }
        }
        steps = stepCount(dy);
        for (int i = 0; i < steps; ++i) {
            if (dy > 0) {
                if (y + height >= map.heightPx || !rowFree(y + height)) return 1;
                y += 1;
            } else {
                if (!rowFree(y - 1)) return 1;  // no upper bound
                y -= 1;
            }
        }
        return 0;
    }

    if (mode == SHOT_MOVE_BOTTOM) {
        // One probe at the bottom centre; up and down both look below the box.
        int steps = stepCount(dx);
        for (int i = 0; i < steps; ++i) {
            double px = dx > 0 ? x + width / 2 + 1 : x + width / 2 - 1;
            if (solid(cell(px, y + height - 1))) return 1;
            x += dx > 0 ? 1 : -1;
        }
        steps = stepCount(dy);
        for (int i = 0; i < steps; ++i) {
            if (solid(cell(x + width / 2, y + height))) return 1;
            y += dy > 0 ? 1 : -1;
        }
        return 0;
    }

    if (mode == SHOT_MOVE_CENTRE) {
        // Whole pixels while at least one remains, then the fraction unprobed.
        double rest = dx;
        while (std::fabs(rest) >= 1.0) {
            double step = rest > 0 ? 1.0 : -1.0;
            if (solid(cell(x + width / 2 + step, y + height / 2))) return 1;
            x += step;
            rest -= step;
        }
        x += rest;
        rest = dy;
        while (std::fabs(rest) >= 1.0) {
            double step = rest > 0 ? 1.0 : -1.0;
            if (solid(cell(x + width / 2, y + height / 2 + step))) return 1;
            y += step;
            rest -= step;
        }
        y += rest;
        return 0;
    }
    return 0;
}
