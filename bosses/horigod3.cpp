/*
 * A 200 x 200 floating boss drifts for 31 frames, then decides on one of seven attacks, a phase
 * change or its ultimate, and each move ends through boss::endMove. Its box width doubles as the
 * ultimate's countdown: each ordinary decision takes a pixel off, and draw darkens the body with
 * it. The phase in aux goes from start through light to dark as hit points fall, and the later
 * phases add rains timed by animCounter. think clears the body hit each frame, so the body hurts
 * only on charge frames that call bodyOn.
 */
#include "bosses/horigod3.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

static_assert(sizeof(horigod3) == sizeof(ENEMY));

namespace {

constexpr double PI = 3.1415926535;
constexpr double HALF_PI = 1.57079632675;
constexpr double TURN = 6.283185307;
constexpr double SIXTH_PI = 0.5235987755833333;
constexpr double THIRD_PI = 1.0471975511666667;
constexpr double SPIN = 0.10471975511666667;  // the sparks' and the halo's turn per frame

constexpr int KIND_BALL = 4;
constexpr int KIND_AIMED = 5;
constexpr int KIND_FAN_LEFT = 26;
constexpr int KIND_FIRE_WAVE = 27;
constexpr int KIND_CROSS = 44;
constexpr int KIND_PILLAR = 56;
constexpr int KIND_WHIRL = 59;
constexpr int KIND_LIGHT_DROP = 60;
constexpr int KIND_DARK_DROP = 61;
constexpr int KIND_RING = 76;

constexpr int CUT_IN_LIGHT = 11;
constexpr int CUT_IN_DARK = 12;
constexpr int CUT_IN_SANCTUARY = 27;

constexpr int FULL_WIDTH = 200;
constexpr int LAST_ORDINARY_WIDTH = 194;  // below it the next decision is the ultimate
// animCounter runs 0 to 300 and wraps, so a rain cycle spans 301 frames.
constexpr int RAIN_CYCLE = 300;
constexpr int SPARKS = 20;

enum : int {
    NEW_DRIFT = 0,
    DRIFT = 1,
    PILLARS = 2,
    CHARGE = 3,
    FIRE_WAVES = 4,
    CROSS = 5,
    SPREAD = 6,
    ULTIMATE = 7,
    FAN = 8,
    WHIRL = 9,
    FIRST_CHANGE = 11,
    SECOND_CHANGE = 12,
};
enum : int {
    PHASE_START = 0,
    PHASE_FIRST_CHANGING = 1,
    PHASE_LIGHT = 2,
    PHASE_SECOND_CHANGING = 3,
    PHASE_DARK = 4,
};

// Seven entries because sysRand(6) in decide yields 0 to 6.
constexpr int ATTACKS[7] = {PILLARS, CHARGE, FIRE_WAVES, CROSS, SPREAD, FAN, WHIRL};

// -2, -1, 1 or 2: the size first, then the sign.
int driftFactor() {
    // sysRand(n) runs 0 to n here, so size is 1 or 2; DRIFT doubles it to 2 or 4 px a frame.
    const int size = sysRand(1) + 1;
    return sysRand(1) == 0 ? -size : size;
}

// The body box hurts this frame.
void bodyOn(ENEMY& e) {
    e.hasBodyBox = 1;
    // Slot 0 carries the body's hit; think zeroes both at the start of each frame, so this lasts
    // one frame.
    if (!e.shots.empty()) e.shots[0].hitActive = 1.0;
}

// The rains of the phases, on the rain's clock.
void rain(ENEMY& e, const deer& player) {
    // Light drops fall at counter values 0, 100, 200 and 300, within 400 px either side of the
    // player, at a third of the power.
    if ((e.aux == PHASE_LIGHT || e.aux == PHASE_DARK) && e.animCounter % 100 == 0)
        e.spawnShot(e.power / 3, player.x + sysRand(800) - 400, 0, HALF_PI, KIND_LIGHT_DROP);
    if (e.aux == PHASE_DARK && e.animCounter % 100 == 25) {
        // Dark drops come in mirrored pairs: r 150 gives b = π/4, so one leaves (0, 0) at π/4 and
        // the other (620, 0) at 3π/4.
        const int r = sysRand(300);
        const double b = r * HALF_PI / 300;
        e.spawnShotEx(e.power / 3, 0, 0, b, KIND_DARK_DROP, 1);
        e.spawnShotEx(e.power / 3, 620, 0, PI - b, KIND_DARK_DROP, 1);
    }
}

// The decision at the end of a drift: the ultimate once the countdown has
// run out, else a phase change when its hit points have come, else an
// attack by a draw (drawn in any case).
void decide(ENEMY& e) {
    // From 200, the decisions at widths 200 down to 194 each take a pixel and pick normally; the
    // eighth, at 193, is the ultimate, which restores 200.
    if (e.width < LAST_ORDINARY_WIDTH) {
        e.width = FULL_WIDTH;
        e.state = ULTIMATE;
        return;
    }
    e.width -= 1;
    const int r = sysRand(6);
    // aux moves to the changing phase at once so the same change is not chosen again.
    if (e.hp < 4000 && e.aux == PHASE_START) {
        e.aux = PHASE_FIRST_CHANGING;
        e.state = FIRST_CHANGE;
    } else if (e.hp < 1500 && e.aux == PHASE_LIGHT) {
        e.aux = PHASE_SECOND_CHANGING;
        e.state = SECOND_CHANGE;
    } else {
        e.state = ATTACKS[r];
    }
}

}  // namespace

horigod3::horigod3() {
    setShotCount(200);
    maxHp = 7000;
    width = 200;
    height = 200;
    power = 45;
    aiA = 0;
    aiB = 0;
    floating = 1;
    hasBodyBox = 1;
    powerAttribute = ATTR_LIGHT;
    horigod3::reset();
}

void horigod3::think(deer& player) {
    hasBodyBox = 0;
    if (!shots.empty()) shots[0].hitActive = 0.0;
    // The ultimate stops the rain, though animCounter keeps cycling.
    if (state != ULTIMATE) rain(*this, player);
    enterDyingWhenDead();
    animCounter = animCounter < RAIN_CYCLE ? animCounter + 1 : 0;

    int& t = stateTimer;
    const int cx = centerX();
    const int cy = centerY();
    switch (state) {
    case NEW_DRIFT:
        aiB = driftFactor();
        aiA = driftFactor();
        image = imgHorigod3[0];
        state = DRIFT;
        break;
    case DRIFT:
        // Faces right while its centre is left of the player's right edge.
        facing = cx < player.x + player.width ? 1 : 0;
        t += 1;
        image = imgHorigod3[(t % 40) / 20];
        // When move returns 1 that axis's speed is reversed, so the drift bounces.
        if (move(2 * aiA, 0) == 1) aiA = -aiA;
        if (move(0, 2 * aiB) == 1) aiB = -aiB;
        if (t > 30) {
            t = 0;
            decide(*this);
        }
        break;
    case PILLARS:
        image = imgHorigod3[2];
        t += 1;
        if (t == 10) {
            spawnShot(power, player.x, player.y + 330, 0, KIND_PILLAR);
            spawnShot(power, player.x - 200, player.y + 350, 0, KIND_PILLAR);
            spawnShot(power, player.x + 200, player.y + 330, 0, KIND_PILLAR);
        }
        if (t > 30) boss::endMove(*this);
        break;
    case CHARGE:
        // The trail's count is clamped at 0, so it shows from t 15 on.
        boss::afterimage(*this, t - 15);
        t += 1;
        // t steps by 2 until it reaches 20, so the rise (t below 30) takes 19 frames.
        if (t < 20) t += 1;
        if (t < 5) {
            image = imgHorigod3[0];
            move(0, -8);
        } else if (t < 30) {
            image = imgHorigod3[1];
            move(0, -8);
        } else if (t < 60) {
            image = imgHorigod3[1];
        } else if (t == 60) {
            // The aim scaled to 13 and truncated: an aim of π/4 gives 9 px across and 9 down.
            const double a = aimFromCenter(player);
            aiA = static_cast<int>(std::cos(a) * 13);
            aiB = static_cast<int>(std::sin(a) * 13);
            image = imgHorigod3[1];
        } else if (t < 100) {
            bodyOn(*this);
            const int across = move(aiA, 0);
            const int down = move(0, aiB, false);
            // A stop on either axis cuts the dash short and starts the pause at once.
            if (across == 1 || down == 1) t = 100;
            image = imgHorigod3[1];
        } else if (t < 120) {
            bodyOn(*this);
            image = imgHorigod3[1];
        } else if (t < 140) {
            bodyOn(*this);
            // The return retraces at most 20 frames of the dash at the same speed.
            move(-aiA, 0, false);
            move(0, -aiB, false);
            image = imgHorigod3[1];
        } else if (t < 165) {
            bodyOn(*this);
            image = imgHorigod3[1];
        } else {
            boss::endMove(*this);
        }
        break;
    case FIRE_WAVES:
        image = imgHorigod3[2];
        t += 1;
        if (t < 40) {
            move(0, -5);
            move((t / 3) % 2 == 0 ? -5 : 5, 0);
        } else if (t < 80) {
            if (t % 10 == 0) {
                // Left waves at t 40, 50, 60 and 70; right ones from the far edge at 45, 55, 65
                // and 75.
                spawnShot(power, x, y, 0.0, KIND_FIRE_WAVE);
            } else if (t % 5 == 0) {
                spawnShot(power, x + width - 50, y, 1.0, KIND_FIRE_WAVE);
            }
        }
        if (t > 80) boss::endMove(*this);
        break;
    case CROSS:
        image = imgHorigod3[2];
        t += 1;
        // Nine volleys, t 25 to 65, each turned 6 degrees (5 × 2π/300) from the last; t 25 starts
        // at π/6.
        if (t % 5 == 0 && t > 20 && t < 70) {
            const double s = t * TURN / 300;
            boss::fan(*this, {s, s + HALF_PI, s + PI, s + 4.71238898025}, power, boss::centred(*this, 20),
                      KIND_CROSS);
        } else if (t > 89) {
            boss::endMove(*this);
        }
        break;
    case SPREAD:
        t += 1;
        image = t < 7    ? imgHorigod3[0]
                : t < 14 ? imgHorigod3[2]
                : t < 30 ? imgHorigod3[3]
                : t < 50 ? imgHorigod3[4]
                : t < 55 ? imgHorigod3[3]
                : t < 60 ? imgHorigod3[2]
                         : image;
        // One aimed ball plus six crosses at ±30, ±60 and ±90 degrees from the aim.
        if (t == 30) {
            const double a = aimFromCenter(player);
            spawnShot(power, cx - 50, cy - 50, a, KIND_BALL);
            boss::fan(*this, {a + SIXTH_PI, a - SIXTH_PI, a + THIRD_PI, a - THIRD_PI, a + HALF_PI, a - HALF_PI},
                      power, boss::centred(*this, 15), KIND_CROSS);
        }
        if (t >= 60) boss::endMove(*this);
        break;
    case ULTIMATE:
        t += 1;
        if (t < 100) {
            if (t == 1) boss::play(sndSensei1);
            if (t >= 15) {
                // aiA 1 moves 6 px right, 0 moves 6 px left; a stop flips it by 1 - aiA.
                if (move(12 * aiA - 6, 0) == 1) aiA = 1 - aiA;
                move(0, -10, false);
            }
            image = imgHorigod3[6];
            if (t == 20) {
                cutIn(CUT_IN_SANCTUARY);
                // Every shot but slot 0, the body's hit, is cleared as the cut-in shows.
                for (int i = 1; i < shotCount && i < static_cast<int>(shots.size()); ++i)
                    shots[static_cast<size_t>(i)].reset();
            }
        } else if (t < 700) {
            image = imgHorigod3[6];
            // 24 volleys, t 105 to 680; those at 105, 155 and on to 655, twelve of them, add the
            // 11-shot ring.
            if (t % 25 == 5) {
                boss::play(sndSensei2);
                const double a = aimFromCenter(player);
                if (t % 50 == 5)
                    boss::ring(*this, 11, [](int i) { return 2 * i * PI / 11; }, power / 2,
                               boss::centred(*this, 15), KIND_RING);
                // Points 15 px above, below, left and right of (cx - 13, cy - 13).
                for (const boss::Point at : {boss::Point{cx - 28, cy - 13}, boss::Point{cx + 2, cy - 13},
                                             boss::Point{cx - 13, cy - 28}, boss::Point{cx - 13, cy + 2}})
                    spawnShot(power / 4, at.x, at.y, a, KIND_AIMED);
            }
        } else if (t == 750) {
            // t 700 to 749 pass idle; the move ends at 750.
            boss::endMove(*this);
        }
        break;
    case FAN: {
        const int k = (t / 5) % 4;
        image = imgHorigod3[k == 0 ? 2 : k == 2 ? 4 : 3];
        t += 1;
        if (t < 20) move(0, -5);
        if (t % 5 == 0 && t > 20 && t < 100) {
            // The sweep starts at π/3 and gains π/17 every 5 frames, plus up to π/3 of jitter,
            // over 15 pairs; the second shot mirrors it with π - e.
            const double e = (t - 20) * PI / 85 + HALF_PI - SIXTH_PI + sysRand(100) * PI / 300;
            spawnShot(power / 2, cx - 30, y + 150, e, KIND_RING);
            spawnShot(power / 2, cx, y + 150, PI - e, KIND_FAN_LEFT);
        } else if (t >= 120) {
            boss::endMove(*this);
        }
        break;
    }
    case WHIRL:
        image = t < 20 ? imgHorigod3[4] : t < 240 ? imgHorigod3[6] : imgHorigod3[4];
        t += 1;
        // Launched once at t 20, 140 px above the box, at double power.
        if (t == 20) spawnShot(power * 2, x, y - 140, facing, KIND_WHIRL);
        if (t > 20 && t < 40) {
            move(0, -12);
        } else if (t > 230 && t < 250) {
            move(0, 7);
        } else if (t > 270) {
            boss::endMove(*this);
        }
        break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 28, [](int) { return imgHorigod3[2]; });
        break;
    case FIRST_CHANGE:
    case SECOND_CHANGE:
        image = imgHorigod3[2];
        t += 1;
        // After 80 frames the phase takes effect, and its rain starts on the next frame.
        if (t >= 80) {
            const bool first = state == FIRST_CHANGE;
            cutIn(first ? CUT_IN_LIGHT : CUT_IN_DARK);
            aux = first ? PHASE_LIGHT : PHASE_DARK;
            boss::endMove(*this);
        }
        break;
    default:
        break;
    }
}

void horigod3::draw() {
    Czanzou::draw(110);
    if (!blinkHidden()) {
        // Width 200 gives 255, 194 gives 57 and 193 gives 24, so the body darkens as the ultimate
        // nears.
        const int v = 33 * width - 6345;
        gfxSetBright(v, v, v);
        drawFacing();
        gfxSetBright(255, 255, 255);
    }
    const int t = stateTimer;
    const int cx = centerX();
    const int cy = centerY();
    if (state == CHARGE) {
        // The ring grows out of the body, then turns once a second.
        for (int i = 0; i < SPARKS; ++i) {
            const double at = i * TURN / SPARKS;
            // Before t 60 the sparks spread out: t 30 gives radius 50 and scale 0.5.
            const double angle = t < 60 ? at : t * TURN / 60 + at;
            const double radius = t < 60 ? 100.0 * t / 60 : 100.0;
            const double scale = t < 60 ? t / 60.0 : 1.0;
            drawCameraRotaTurn(static_cast<int>(cx + std::cos(angle) * radius),
                               static_cast<int>(cy + std::sin(angle) * radius), scale, t * SPIN,
                               imgEfect42[t % 2], 190, 0);
        }
    }
    if (state == ULTIMATE && t < 15) {
        gfxSetBright(255, 255, 100);
        // Two halos turning opposite ways grow as their 190 - 10t value falls, to 50 at t 14 with
        // scales 3.5 and 2.8.
        drawCameraRotaTurn(cx, cy, t / 4.0, t * SPIN, imgHorigod3[5], 190 - 10 * t, 0);
        drawCameraRotaTurn(cx, cy, t / 5.0, THIRD_PI - t * SPIN, imgHorigod3[5], 190 - 10 * t, 0);
        gfxSetBright(255, 255, 255);
    }
    drawShots();
}
