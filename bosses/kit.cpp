#include "bosses/kit.h"

#include <cmath>

#include "engine/resources.h"

namespace boss {

double aim(const UNIT& from, const UNIT& to) {
    const int dy = (to.y + to.height / 2) - (from.y + from.height / 2);
    const int dx = (to.x + to.width / 2) - (from.x + from.width / 2);
    return std::atan2(static_cast<double>(dy), static_cast<double>(dx));
}

Point centred(const UNIT& u, int k) { return {u.x + u.width / 2 - k, u.y + u.height / 2 - k}; }

void fan(ENEMY& e, std::initializer_list<double> angles, int damage, Point at, int kind) {
    for (double a : angles) e.spawnShot(damage, at.x, at.y, a, kind);
}

int bounceX(ENEMY& e, int& flag, int s) {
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

int band(int r, std::initializer_list<int> thresholds) {
    int i = 0;
    for (int t : thresholds) {
        if (r < t) return i;
        ++i;
    }
    return i;
}

bool hpGate(ENEMY& e, int threshold, bool begun) {
    if (begun || e.state == STATE_DYING || e.hp > threshold) return false;
    e.hp = threshold;
    return true;
}

}  // namespace boss
