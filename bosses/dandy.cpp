#include "bosses/dandy.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

using unplaced::picDandy;

constexpr int KIND_FIREBALL = 4;
constexpr int KIND_ROCK = 10;
constexpr int KIND_WIND = 20;

constexpr double PI = 3.1415926535;

// The warp is a move this far: it stops at the nearest wall.
constexpr int WARP = 3000;

enum : int {
    AIRBORNE = 0,
    WALK = 1,
    PAUSE = 2,
    RUN = 3,
    WARP_ACROSS = 4,
};

// A step of v px the way it walks; a blocked step or no ground under the
// front bottom corner turns it and starts the pause. 1 when it turned.
int walkStep(ENEMY& e, int v) {
    // facing 0 walks right; the front bottom corner is the cell just past the
    // feet on that side (0 outside the map, so it turns at the map's edges).
    const int blocked = e.move(e.facing == 0 ? v : -v, 0);
    const int frontX = e.facing == 0 ? e.x + e.width : e.x;
    const int cell = currentStage != nullptr ? currentStage->tileMap.cellAt(frontX, e.y + e.height) : TILE_EMPTY;
    if (blocked == 1 || cell == TILE_EMPTY) {
        e.facing = 1 - e.facing;
        e.animCounter = 0;
        e.state = PAUSE;
        return 1;
    }
    return 0;
}

}  // namespace

dandy::dandy() {
    maxHp = 20000;
    width = 50;
    height = 100;
    power = 450;
    floating = 0;
    hasBodyBox = 1;
    setShotCount(100);
    dandy::reset();
}

void dandy::think(deer& /*player*/) {
    enterDyingWhenDead();
    int& ac = animCounter;
    if (!shots.empty()) {
        shots[0].x = x;
        shots[0].y = y;
    }
    switch (state) {
    case AIRBORNE:
        image = picDandy[0];
        break;
    case WALK:
        walkStep(*this, 7);
        image = picDandy[ac / 10];
        ac += 1;
        if (ac == 20) ac = 0;
        break;
    case PAUSE:
        ac += 1;
        if (ac == 30) {
            const int r = sysRand(100);
            const int ahead = x + (width + 30) * facing;
            const double angle = facing * PI;
            if (r < 20) {
                spawnShot(power * 2, ahead - 30, y, angle, KIND_ROCK);
            } else if (r < 40) {
                spawnShot(static_cast<int>(power * 1.5), ahead, y, angle, KIND_FIREBALL);
            } else if (r < 70) {
                for (int i = 0; i < 3; ++i) spawnShot(power, ahead - 30, y - 60 - 30 * i, angle, KIND_WIND);
            } else if (r < 80) {
                state = RUN;
                ac = 0;
            } else {
                state = WARP_ACROSS;
                ac = 0;
            }
        }
        if (ac == 60) {
            ac = 0;
            state = WALK;
        }
        image = picDandy[0];
        break;
    case RUN:
        ac += 1;
        walkStep(*this, 10);
        image = picDandy[(ac / 10) % 2];
        record(3, ac, 3, x, y, image, facing);
        break;
    case WARP_ACROSS:
        if (ac == 0) boss::play(sndEWarp);
        ac += 1;
        boss::holdUnhittable(*this);
        walkStep(*this, WARP);
        image = imgBlank;  // invisible; the body box still hurts
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::dandy);
        break;
    default:
        break;
    }
}
