/*
 * The laly balls share LalyBall's helpers: each constructor sets stats through setUpBall and then
 * resets, and each think checks for death first, then runs its state's step and hands the dying
 * state to lalyDying. animCounter holds the roll angle that drawRolled turns the picture by: 0 to
 * 99 per turn for laly, laly2 and laly4, while laly3 and laly5 use it as the length of a drift.
 * stateTimer times the dying and, in hoverThink, the wait before a fan.
 */
#include "enemies/laly.h"

#include "engine/draw.h"
#include "enemies/frames.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "platform/platform.h"
#include "units/angles.h"

// None of the five balls declares a field, so each is exactly an ENEMY in size; adding one would
// stop the build here.
static_assert(sizeof(laly) == sizeof(ENEMY) && sizeof(laly2) == sizeof(ENEMY) &&
              sizeof(laly3) == sizeof(ENEMY) && sizeof(laly4) == sizeof(ENEMY) &&
              sizeof(laly5) == sizeof(ENEMY));

namespace {
constexpr double FAN_STEP = 0.157079632675;  // pi / 20 between the shots of a fan
constexpr int SHOT_KIND_LALY = 80;
}  // namespace

void LalyBall::setUpBall(int hp, int pow, int bodyBox, int shots, int floats) {
    maxHp = hp;
    width = 50;
    height = 50;
    power = pow;
    hasBodyBox = bodyBox;
    floating = floats;
    setShotCount(shots);
}

void LalyBall::lalyDying(const int (&sheet)[2]) {
    int t = stateTimer;
    if (t == 0) {
        sndPlay(sndNochi00, 1, 1);
        stopBodyBox();
    }
    // Worked: t 0 to 14 alternates frames 0 and 1, from t 15 odd t are blank and even t show frame
    // 0, and at t 30 alive drops to 0; the sound and the body-box stop happen once, at t 0.
    if (t <= 14) {
        image = sheetFrame(sheet, t % 2);
    } else if (t <= 29) {
        image = t % 2 == 1 ? imgBlank : sheetFrame(sheet, 0);
    } else if (t == 30) {
        alive = 0;
    }
    stateTimer = t + 1;
}

void LalyBall::drawRolled() {
    // Worked: animCounter 25 turns the picture a quarter turn, since 25 * 2pi / 100 = pi/2.
    drawCameraRota(centerX(), centerY(), 1.0, animCounter * TWO_PI / 100, image, 255);
}

void LalyBall::hoverThink(deer& player, const int (&sheet)[2], const double* offsets, int count) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(sheet, (t / 5) % 2);
        t += 1;
        // t passes 60 on the 61st airborne frame, so the fan goes out then and the wait restarts
        // from 0.
        if (t > 60) {
            double aimed = aimAngle(centerX(), centerY(), player);
            for (int i = 0; i < count; ++i) {
                spawnShot(power, centerX() - 5, centerY() - 5, aimed + offsets[i], SHOT_KIND_LALY);
            }
            t = 0;
            state = STATE_GROUNDED;
            a = sysRand(200);  // the drift's length
        }
    } else if (state == STATE_GROUNDED) {
        walkExclusive(4, false);
        image = sheetFrame(sheet, (a / 5) % 2);
        // Lowered before the test, so a draw of 0 or 1 still drifts for one frame before aiming
        // again.
        a -= 1;
        if (a < 1) {
            state = STATE_AIRBORNE;
            a = 0;
        }
    } else if (state == STATE_DYING) {
        lalyDying(sheet);
    }
}

// ---- laly: rolls along the floor, turning at walls and floor ends ----------------------

laly::laly() {
    setUpBall(20, 40, 1, 1, 0);
    laly::reset();
}

void laly::think(deer&) {
    enterDyingWhenDead();
    int& a = animCounter;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgLaly, 0);
    } else if (state == STATE_GROUNDED) {
        walkExclusive(4, true);
        image = sheetFrame(imgLaly, (a / 5) % 2);
        // The roll angle follows the direction it now rolls in.
        a += facing == 1 ? 1 : -1;
        // Keeps the angle in 0..99 either way: 99 + 1 wraps to 0 when rolling right, 0 - 1 wraps
        // to 99 when rolling left.
        if (a == 100) a = 0;
        if (a == -1) a = 99;
    } else if (state == STATE_DYING) {
        lalyDying(imgLaly);
    }
}

void laly::draw() { drawRolled(); }

// ---- laly2: bounces around the room ---------------------------------------------------

laly2::laly2() {
    setUpBall(300, 40, 1, 1, 1);
    laly2::reset();
}

void laly2::think(deer&) {
    enterDyingWhenDead();
    int& a = animCounter;
    image = sheetFrame(imgLaly2, (a / 5) % 2);
    if (state == STATE_AIRBORNE) {
        // After spawning both directions are 0: it starts right and down.
        if (aiA != 1 && aiA != -1) aiA = 1;
        if (aiB != 1 && aiB != -1) aiB = 1;
        // The more it is hurt the faster it goes: 1 px per axis at 300 hp,
        // one more for every 30 hp lost.
        if (move((330 - hp) * aiA / 30, 0) == 1) aiA = -aiA;
        if (move(0, (330 - hp) * aiB / 30) == 1) aiB = -aiB;
        // The spin speeds up by the same step and resets to 0 instead of wrapping: at 98 with a
        // step of 6 it reaches 104, then 0.
        a += (330 - hp) / 30;
        if (a > 99) a = 0;
    } else if (state == STATE_DYING) {
        lalyDying(imgLaly2);
    }
}

void laly2::draw() { drawRolled(); }

// ---- laly4: spins in place ----------------------------------------------------------

laly4::laly4() {
    setUpBall(20, 40, 1, 1, 1);
    laly4::reset();
}

void laly4::think(deer&) {
    enterDyingWhenDead();
    int& a = animCounter;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgLaly, (a / 5) % 2);
        a += 1;
        if (a == 100) a = 0;
    } else if (state == STATE_DYING) {
        lalyDying(imgLaly);
    }
}

void laly4::draw() { drawRolled(); }

// ---- laly3 and laly5: hover and fire fans -------------------------------------------------

laly3::laly3() {
    setUpBall(80, 15, 0, 100, 1);
    laly3::reset();
}

void laly3::think(deer& player) {
    static constexpr double fan[3] = {0, FAN_STEP, -FAN_STEP};
    hoverThink(player, imgLaly3, fan, 3);
}

laly5::laly5() {
    setUpBall(180, 30, 0, 100, 1);
    laly5::reset();
}

void laly5::think(deer& player) {
    // laly3's fan plus an outer pair turned twice as far, five shots in all.
    static constexpr double fan[5] = {0, FAN_STEP, -FAN_STEP, 0.31415926535, -0.31415926535};
    hoverThink(player, imgLaly4, fan, 5);
}
