/*
 * Each worm falls drifting 2 px a frame, crawls for 120 frames once grounded, then leaps with vy
 * 10 and turns to face the player every frame while aiming; at t 39 it fires its volley and
 * returns to the airborne state. The three worms differ only in hp, shot slots, sheet and the
 * volley's angle offsets.
 */
#include "enemies/mimizu.h"

#include <cmath>

#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

static_assert(sizeof(mimizu1) == sizeof(ENEMY) && sizeof(mimizu2) == sizeof(ENEMY) &&
              sizeof(mimizu3) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_WORM = 3;
constexpr int STATE_AIMING = 2;
constexpr int STATE_CRAWL = 3;
constexpr int STATE_LEAP = 4;
}  // namespace

void Mimizu::setUpWorm(int hp, int shotSlots) {
    maxHp = hp;
    width = 100;
    height = 50;
    power = 30;
    attributeRate[ATTR_WIND] = RATE_WEAK;
    setShotCount(shotSlots);
}

void Mimizu::wormThink(deer& player, const int (&sheet)[8], const double* offsets, int count) {
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_AIRBORNE) {
        move(facing == 1 ? 2 : -2, 0);
        image = sheetFrame(sheet, 0);
    } else if (state == STATE_GROUNDED) {
        // The grounded state is a one-frame hand-off that restarts the timer for the crawl.
        state = STATE_CRAWL;
        t = 0;
    } else if (state == STATE_CRAWL) {
        // facing 1 gives +2 px, facing 0 gives -2 px.
        move(facing * 4 - 2, 0);  // pushes against a wall rather than turning
        t += 1;
        image = sheetFrame(sheet, (t / 10) % 3);
        if (t == 120) {
            t = 0;
            state = STATE_LEAP;
        }
    } else if (state == STATE_LEAP) {
        image = sheetFrame(sheet, 0);
        vy = 10;
        facing = player.x >= x ? 1 : 0;
        state = STATE_AIMING;
    } else if (state == STATE_AIMING) {
        // Fires at t = 39 even when it has landed before.
        facing = player.x >= x ? 1 : 0;
        t += 1;
        // Frame 3 for t 1 to 19, frame 4 from t 20 to 39.
        image = sheetFrame(sheet, 3 + t / 20);
        if (t == 39) {
            t = 0;
            // The muzzle: the top right corner facing right, 30 px left of
            // the top left corner facing left; aimed at his top left corner.
            int mx = x + (width + 30) * facing - 30;
            double aimed = std::atan2(player.y - y, player.x - mx);
            for (int i = 0; i < count; ++i) spawnShot(power, mx, y, aimed + offsets[i], SHOT_KIND_WORM);
            state = STATE_AIRBORNE;
        }
    } else if (state == STATE_DYING) {
        if (t == 0) sndPlay(sndNochi00, 1, 1);
        // Frames 4 to 7, seven frames each: t 0-6 shows 4, t 21-27 shows 7.
        if (t < 28) image = sheetFrame(sheet, 4 + t / 7);
        if (t == 28) alive = 0;
        t += 1;
    }
}

mimizu1::mimizu1() {
    setUpWorm(40, 10);
    mimizu1::reset();
}

void mimizu1::think(deer& player) {
    static constexpr double volley[1] = {0};
    wormThink(player, imgMimizu01, volley, 1);
}

mimizu2::mimizu2() {
    setUpWorm(60, 10);
    mimizu2::reset();
}

void mimizu2::think(deer& player) {
    static constexpr double volley[3] = {0, 0.5235987755833333, -0.5235987755833333};
    wormThink(player, imgMimizu02, volley, 3);
}

mimizu3::mimizu3() {
    setUpWorm(300, 20);
    mimizu3::reset();
}

void mimizu3::think(deer& player) {
    // The outer pair is turned twice as far from the aim as the inner pair.
    static constexpr double volley[5] = {0, 0.10471975511666667, -0.10471975511666667,
                                         0.20943951023333335, -0.20943951023333335};
    wormThink(player, imgMimizu03, volley, 5);
}
