/*
 * mentai1's think moves its own state only between volleys and pauses: state 1 fires, state 2
 * waits, and the airborne state shows frame 0, as think never leaves it on its own. animCounter
 * times both phases; stateTimer only the dying.
 */
#include "enemies/mentai.h"

#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "units/angles.h"

static_assert(sizeof(mentai1) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_MENTAI = 9;
constexpr int STATE_VOLLEYS = 1;
constexpr int STATE_PAUSE = 2;
}  // namespace

mentai1::mentai1() {
    maxHp = 100;
    width = 100;
    height = 100;
    power = 50;
    attributeRate[ATTR_WIND] = RATE_WEAK;
    attributeRate[ATTR_STRIKE] = RATE_WEAK;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_RESIST;
    setShotCount(100);
    mentai1::reset();
}

void mentai1::think(deer&) {
    enterDyingWhenDead();
    int& a = animCounter;
    int& t = stateTimer;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgMentai01, 0);  // nothing until it has landed
    } else if (state == STATE_VOLLEYS) {
        image = sheetFrame(imgMentai01, 0);
        // a 0, 10 and 20 each fire four shots, one along each diagonal, so twelve shots go out
        // before the pause at a 30.
        if (a % 10 == 0) {
            int cx = centerX();
            int cy = centerY();
            spawnShot(power, cx + 35, cy + 35, PI / 4, SHOT_KIND_MENTAI);
            spawnShot(power, cx - 65, cy + 35, 3 * PI / 4, SHOT_KIND_MENTAI);
            spawnShot(power, cx - 65, cy - 65, 5 * PI / 4, SHOT_KIND_MENTAI);
            spawnShot(power, cx + 35, cy - 65, 7 * PI / 4, SHOT_KIND_MENTAI);
        }
        a += 1;
        if (a == 30) {
            a = 0;
            state = STATE_PAUSE;
        }
    } else if (state == STATE_PAUSE) {
        image = sheetFrame(imgMentai01, 0);
        a += 1;
        if (a == 90) {
            a = 0;
            state = STATE_VOLLEYS;
        }
    } else if (state == STATE_DYING) {
        // It neither blinks nor fades: frame 1 until it is gone.
        if (t == 0) sndPlay(sndNochi00, 1, 1);
        // Odd frames leave the image as it is, so frame 1 stays from t 0 until alive drops at t
        // 28.
        if (t <= 27 && t % 2 == 0) image = sheetFrame(imgMentai01, 1);
        if (t == 28) alive = 0;
        t += 1;
    }
}
