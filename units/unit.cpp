#include "units/unit.h"

#include <algorithm>
#include <utility>

#include "engine/draw.h"
#include "stage/stage.h"

UNIT::UNIT()
    : aux(0), vy(0), image(0), stateTimer(0), animCounter(0), landed(0), power(0), powerAttribute(0),
      stunTimer(0), blinkTimer(0), shotCount(0), hp(0), maxHp(0), height(0), width(0), facing(1), x(0),
      y(0), alive(0), state(STATE_AIRBORNE) {}

void UNIT::draw() {
    drawBody();
    drawShots();
}

void UNIT::drawFacing() const {
    if (facing == 1) {
        drawCamera(x, y, image, 1);
    } else {
        drawCameraMirrored(x, y, image, width);
    }
}

void UNIT::drawShots() {
    int n = std::min(shotCount, static_cast<int>(shots.size()));
    for (int i = 0; i < n; ++i) {
        if (shots[i].kind != SHOT_KIND_FREE) shots[i].draw();
    }
}

void UNIT::setShotCount(int n) {
    shotCount = n;
    shots.resize(static_cast<size_t>(std::max(n, 0)));
}

int UNIT::spawnShot(int damage, int sx, int sy, double angle, int kind) {
    int n = std::min(shotCount, static_cast<int>(shots.size()));
    for (int i = 0; i < n; ++i) {
        Shot& shot = shots[i];
        if (shot.kind != SHOT_KIND_FREE) continue;
        shot.reset();
        shot.damage = damage;
        shot.x = sx;
        shot.y = sy;
        shot.setAngle(angle);
        shot.kind = kind;
        if (spawnWatch) spawnWatch(*this, {i, damage, sx, sy, angle, kind, 0});
        return i;
    }
    if (spawnWatch) spawnWatch(*this, {-1, damage, sx, sy, angle, kind, 0});
    return -1;
}

int UNIT::spawnShotEx(int damage, int sx, int sy, double angle, int kind, int extra) {
    auto watch = std::move(spawnWatch);  // told once, with the extra value
    spawnWatch = nullptr;
    int slot = spawnShot(damage, sx, sy, angle, kind);
    spawnWatch = std::move(watch);
    if (slot >= 0) shots[slot].extra = extra;
    if (spawnWatch) spawnWatch(*this, {slot, damage, sx, sy, angle, kind, extra});
    return slot;
}

Shot* steeredShot(UNIT& owner, int slot, int kind) {
    if (slot < 0 || slot >= owner.shotCount || slot >= static_cast<int>(owner.shots.size())) return nullptr;
    Shot& shot = owner.shots[static_cast<size_t>(slot)];
    return shot.kind == kind ? &shot : nullptr;
}

void UNIT::frameStep() {
    if (blinkTimer > 0) blinkTimer -= 1;
    if (stunTimer > 0) stunTimer -= 1;
    if (stunTimer > 0 && hp > 0) return;  // hit-stun: hangs in the air
    applyGravity();
    act();
}

int UNIT::applyGravity() {
    if (vy > -11) vy -= 1;
    int blocked = move(0, -vy);
    landed = blocked;
    if (blocked == 0) {
        if (state < 2) state = STATE_AIRBORNE;
    } else {
        if (vy >= 0) {
            landed = 0;  // stopped while rising or standing still
        } else if (state == STATE_AIRBORNE) {
            state = STATE_GROUNDED;
        }
        vy = 0;
    }
    return blocked;
}

void UNIT::heal(int amount) {
    hp += amount;
    if (hp > maxHp) hp = maxHp;
}

int UNIT::ellipseHit(const UNIT& other) const {
    int w = (width + other.width) / 2;
    int h = (height + other.height) / 2;
    // Bodies without extent never touch (and the ratios below would divide by 0).
    if (w <= 0 || h <= 0) return 0;
    int dx = (other.x + other.width / 2) - (x + width / 2);
    int dy = (other.y + other.height / 2) - (y + height / 2);
    double rx = static_cast<double>(dx) / w;
    double ry = static_cast<double>(dy) / h;
    return rx * rx + ry * ry < 1.0 ? 1 : 0;
}

// ---- Movement against the tile map ---------------------------------------

namespace {

enum Probe { PROBE_FREE, PROBE_WATER, PROBE_BLOCKED };

// The tile map movement reads; a missing stage reads as an empty 0 x 0 map.
const TileMap& movementMap() {
    static const TileMap none;
    return currentStage != nullptr ? currentStage->tileMap : none;
}

Probe combine(Probe sofar, int cell) {
    if (cell == TILE_EMPTY) return sofar;
    if (cell == TILE_WATER) return sofar == PROBE_BLOCKED ? sofar : PROBE_WATER;
    return PROBE_BLOCKED;
}

// Probes along a line at a fixed x (column) over y .. y + length - 1: every
// 10 pixels from the start, and the last pixel.
Probe probeColumn(const TileMap& map, int px, int from, int length) {
    Probe result = PROBE_FREE;
    for (int p = from; p < from + length; p += 10) result = combine(result, map.cellAt(px, p));
    return combine(result, map.cellAt(px, from + length - 1));
}

Probe probeRow(const TileMap& map, int py, int from, int length, bool platformTops) {
    Probe result = PROBE_FREE;
    // Asked for each pixel a unit moves: the enemy list is looked through
    // once for the row, and point by point only when a platform lies on it.
    const bool floors = platformTops && currentStage != nullptr && currentStage->hasOneWayFloorAt(py);
    auto probe = [&](int p) {
        result = combine(result, map.cellAt(p, py));
        if (floors && currentStage->isOneWayFloor(p, py) == 1) result = PROBE_BLOCKED;
    };
    for (int p = from; p < from + length; p += 10) probe(p);
    probe(from + length - 1);
    return result;
}

}  // namespace

int UNIT::move(int dx, int dy) { return moveCore(dx, dy, true); }

int UNIT::moveCore(int dx, int dy, bool landOnPlatforms) {
    const TileMap& map = movementMap();

    // Sideways first; a refused step skips the vertical part.
    if (dx > 0) {
        int c = dx;
        do {
            Probe p = probeColumn(map, x + width, y, height);
            if (p == PROBE_BLOCKED || x + width >= map.widthPx) return 1;
            if (p == PROBE_WATER) c -= 1;
            x += 1;
            c -= 1;
        } while (c > 0);
    } else if (dx < 0) {
        int c = dx;
        do {
            Probe p = probeColumn(map, x - 1, y, height);
            if (p == PROBE_BLOCKED || x <= 0) return 1;
            if (p == PROBE_WATER) c += 1;
            x -= 1;
            c += 1;
        } while (c < 0);
    }

    if (dy > 0) {
        int c = dy;
        do {
            Probe p = probeRow(map, y + height, x, width, landOnPlatforms);
            if (p == PROBE_BLOCKED || y + height >= map.heightPx) return 1;
            if (p == PROBE_WATER) c -= 3;
            y += 1;
            c -= 1;
        } while (c > 0);
    } else if (dy < 0) {
        // No upper bound: above the map every cell reads empty. Rising is
        // not slowed by water.
        int c = dy;
        do {
            if (probeRow(map, y - 1, x, width, false) == PROBE_BLOCKED) return 1;
            y -= 1;
            c += 1;
        } while (c < 0);
    }
    return 0;
}
