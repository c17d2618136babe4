/*
 * Implements the boss kit's out-of-line helpers, each a free function over the boss passed as
 * ENEMY& or UNIT&; none keeps state of its own.
 */
#include "bosses/kit.h"

#include "engine/resources.h"

namespace boss {

// With width and height 200 and k 15 the corner is (x + 85, y + 85).
Point centred(const UNIT& u, int k) { return {u.centerX() - k, u.centerY() - k}; }

void fan(ENEMY& e, std::initializer_list<double> angles, int damage, Point at, int kind) {
    for (double a : angles) e.spawnShot(damage, at.x, at.y, a, kind);
}

void darkBullet(ENEMY& e, double angle, int speed) {
    const Point at = centred(e, 10);
    e.spawnShotEx(e.power, at.x, at.y, angle, 61, speed);
}

void darkOrb(ENEMY& e, double angle, int speed) {
    const Point at = centred(e, 50);
    e.spawnShotEx(e.power, at.x, at.y, angle, 78, speed);
}

int bounceX(ENEMY& e, int& flag, int s) {
    // Flag 1 steps +s and flag 0 steps -s; only a result of exactly 1 turns the flag.
    const int blocked = e.move(flag * 2 * s - s, 0);
    if (blocked == 1) flag = 1 - flag;
    return blocked;
}

int bounceY(ENEMY& e, int& flag, int s, Floors floors) {
    const int dy = flag * 2 * s - s;
    const int blocked = floors == Floors::Land ? e.move(0, dy) : e.move(0, dy, false);
    if (blocked == 1) flag = 1 - flag;
    return blocked;
}

void afterimage(ENEMY& e, int t) { e.record(3, t, 5, e.x, e.y, e.image, e.facing); }

int blinkingOut(const int* sheet, int t) {
    if (t < 15) return sheet[t % 2];
    return t % 2 == 0 ? sheet[0] : imgBlank;
}

int pick(int r, std::span<const Pick> rows) {
    for (const Pick& row : rows)
        if (r < row.below) return row.move;
    // A draw at or above every bound falls to the last row's move.
    return rows.back().move;
}

bool hpGate(ENEMY& e, int threshold, bool begun) {
    if (begun || e.state == STATE_DYING || e.hp > threshold) return false;
    e.hp = threshold;
    return true;
}

}  // namespace boss
