/*
 * Three boss classes, each a per-frame state machine in think that keys its moves off stateTimer
 * and keeps its extra state in the inherited aiA, aiB and aux fields. upeperobo alternates a
 * 60-frame grounded pause with a 700-frame attack script whose shots, pictures and charge are all
 * fixed to timer values. master drifts, then volleys or charges depending on how much damage it
 * has taken since aux was last set, and after 200 damage in a charge it teleports back to drift
 * again. noroi drops a curtain of rocks on a 200-frame clock and jumps between four corners when
 * hit below 400 hp; master and noroi also draw themselves with scaled, faded copies.
 */
#include "bosses/tribal.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

// Each class adds no data beyond ENEMY, so all its state lives in inherited fields.
static_assert(sizeof(upeperobo) == sizeof(ENEMY));
static_assert(sizeof(master) == sizeof(ENEMY));
static_assert(sizeof(noroi) == sizeof(ENEMY));

namespace {

// Shot kind numbers handed to spawnShot.
constexpr int KIND_EARTH_SHOT = 3;
constexpr int KIND_EARTH_ROCK = 9;
constexpr int KIND_WIND_SHOT = 20;
constexpr int KIND_THROWN_BLADE = 53;
constexpr int KIND_SLIDING_BLADE = 58;
constexpr int KIND_STONE = 65;

}  // namespace

// ---- upeperobo ----

namespace {
constexpr int SCRIPT_STATE = 2;
constexpr int SCRIPT_END = 700;
}  // namespace

// Slash and thrust do nothing to it; only other attributes hurt.
upeperobo::upeperobo() {
    maxHp = 800;
    width = 225;
    height = 300;
    power = 60;
    hasBodyBox = 1;
    attributeRate[ATTR_SLASH] = RATE_IMMUNE;
    attributeRate[ATTR_THRUST] = RATE_IMMUNE;
    setShotCount(200);
    upeperobo::reset();
}

void upeperobo::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    // F is 1 facing right and 0 facing left; the (1 - F) and (1 - 2 * F) terms mirror positions
    // and angles.
    const int F = facing;
    // The muzzle and the edge point, mirrored with the facing.
    const int mx = x + 150 + (1 - F) * (width - 330);
    const int my = y + 130;
    const int bx = x + (1 - F) * (width - 30);
    const int by = y;
    // Called only at t 120 and 400, so each sweep turns about where the player was when it began
    // rather than tracking them.
    auto remember = [&] {
        aiA = player.x - mx;
        aiB = player.y - my;
    };
    // Ten sliding blades scattered over a 100 px square; dy is drawn first.
    auto cluster = [&](int top) {
        for (int i = 0; i < 10; ++i) {
            int dy = sysRand(100);
            int dx = sysRand(100);
            spawnShot(power, centerX() - 65 + dx, centerY() + top + dy, F, KIND_SLIDING_BLADE);
        }
    };

    switch (state) {
    case STATE_AIRBORNE:
        image = imgUpeperobo[0];
        break;
    case STATE_GROUNDED:
        // Two pictures, swapped every five frames.
        image = imgUpeperobo[(t / 5) % 2];
        if (t < 60) {
            t += 1;
        } else {
            boss::endMove(*this, SCRIPT_STATE);
        }
        break;
    case SCRIPT_STATE:
        if (t == 10) {
            // Four thrown blades in a diamond below the edge point.
            for (auto [dx, dy] : {std::pair{0, 0}, {0, 60}, {-30, 30}, {30, 30}}) {
                spawnShot(power, bx + dx, by + dy, F, KIND_THROWN_BLADE);
            }
        }
        if (t == 40) {
            for (int dy : {150, 200, 250, 300}) spawnShot(power, bx, by + dy, F, KIND_SLIDING_BLADE);
        }
        if (t == 120 || t == 400) remember();
        // The sweeps: from the player one full turn, the angle growing (clockwise
        // on screen) when facing right.
        if (t >= 120 && t <= 200 && t % 8 == 0) {
            spawnShot(power, mx, my, std::atan2(aiB, aiA) + (1 - 2 * F) * (120 - t) * PI / 40, KIND_STONE);
        }
        if (t >= 400 && t <= 480 && t % 8 == 0) {
            spawnShot(power, mx, my, std::atan2(aiB, aiA) + (1 - 2 * F) * (400 - t) * PI / 40, KIND_STONE);
        }
        // Three clusters, each 100 px higher than the last.
        if (t == 250) cluster(35);
        if (t == 300) cluster(-65);
        if (t == 350) cluster(-165);
        if (t == 520) {
            for (int i = 0; i < 8; ++i) {
                // Facing right the eight stones fan out at 0, PI/20, ..., 7 PI/20; facing left at
                // PI, 19 PI/20, ..., 13 PI/20.
                spawnShot(power, mx, my, ((20 - 20 * F) - (1 - 2 * F) * i) * PI / 20, KIND_STONE);
            }
        }
        if (t >= 550 && t <= 627) image = imgUpeperobo[(t / 2) % 2];
        // The charge speeds up from 0 to 15 px a frame (truncated toward zero).
        if (t >= 580 && t <= 627) move(((2 * F - 1) * (t - 580)) / 3, 0);
        // Turning here makes the next script run mirrored.
        if (t == 630) facing = 1 - facing;
        if (t < SCRIPT_END) {
            t += 1;
        } else {
            boss::endMove(*this, STATE_GROUNDED);
        }
        break;
    case STATE_DYING:
        // The body box stays on: the giant hurts by touch to its last frame.
        boss::dying(*this, sndNochi00, 30, [](int frame) { return boss::blinkingOut(imgUpeperobo, frame); },
                    boss::LastPicture::Set);
        break;
    default:
        break;
    }
}

// ---- master ----

namespace {
constexpr int MASTER_DRIFT_START = 0;
constexpr int MASTER_DRIFT = 1;
constexpr int MASTER_VOLLEY = 2;
constexpr int MASTER_CHARGE = 3;
constexpr int MASTER_RETURN = 4;
constexpr int PHASE_DAMAGE = 200;
constexpr double EIGHTH_TURN = 0.785398163375;

// sysRand(1) draws 0 or 1, giving -1 or +1.
int randomSign() { return 2 * sysRand(1) - 1; }
}  // namespace

master::master() {
    maxHp = 950;
    width = 200;
    height = 200;
    power = 40;
    floating = 1;
    attributeRate[ATTR_STRIKE] = RATE_IMMUNE;
    setShotCount(200);
    master::reset();
    // aux holds the hp the current phase started from; damage in the phase is aux - hp.
    aux = maxHp;
}

void master::think(deer& player) {
    if (aux == 0) aux = hp;  // a new placement: the phase starts from here
    enterDyingWhenDead();
    int& t = stateTimer;
    // Most shots do half the contact power: 40 gives 20.
    const int h = static_cast<int>(power * 0.5);
    const int c_x = centerX() - 15;
    const int c_y = centerY() - 15;
    // Fresh random diagonal signs, since the fan volley overwrites aiA and aiB with an aim vector.
    auto endVolley = [&] {
        boss::endMove(*this, MASTER_DRIFT_START);
        aiA = randomSign();
        aiB = randomSign();
    };
    // Six shots: the aim and the aim plus and minus an eighth turn, each shifted by -d and +d.
    auto fan = [&](double d) {
        const double a = std::atan2(aiB, aiA);
        for (double o : {a - d, a - EIGHTH_TURN - d, a + EIGHTH_TURN - d, a + d, a - EIGHTH_TURN + d, a + EIGHTH_TURN + d}) {
            spawnShot(h, c_x, c_y, o, KIND_EARTH_SHOT);
        }
    };
    auto triple = [&] {
        const double a = std::atan2(aiB, aiA);
        for (double o : {a, a - EIGHTH_TURN, a + EIGHTH_TURN}) spawnShot(h, c_x, c_y, o, KIND_EARTH_SHOT);
    };
    auto windUpPicture = [&] { image = imgMaster[(t / 5) % 2 == 0 ? 0 : 2]; };

    switch (state) {
    case MASTER_DRIFT_START:
        // A zero step would never move or bounce, so it is forced to -1.
        if (aiA == 0) aiA = -1;
        if (aiB == 0) aiB = -1;
        image = imgMaster[0];
        state = MASTER_DRIFT;
        break;
    case MASTER_DRIFT:
        t += 1;
        image = imgMaster[0];
        // move returns 1 when blocked, which reverses that axis and bounces the drift off walls.
        if (move(aiA, 0) == 1) aiA = -aiA;
        if (move(0, aiB) == 1) aiB = -aiB;
        if (t > 60) {
            // After 61 frames of drift: under 200 damage this phase it volleys, otherwise it
            // charges.
            boss::endMove(*this, aux - hp < PHASE_DAMAGE ? MASTER_VOLLEY : MASTER_CHARGE);
        }
        break;
    case MASTER_VOLLEY:
        image = imgMaster[1];
        t += 1;
        if (t == 30) {
            // A draw of 0 to 100: 0-39 the grid, 40-69 the arrow, 70-100 the fans, each fired at t
            // 30.
            const int r = sysRand(100);
            const double aim = aimFromCenter(player);
            if (r < 40) {  // the grid
                boss::endMove(*this, MASTER_DRIFT_START);
                boss::play(sndEUpepe);
                for (auto [dx, dy] : {std::pair{-30, 0}, {30, 0}, {0, -30}, {0, 30}, {-30, -30}, {-30, 30}, {30, -30}, {30, 30}}) {
                    // All eight wind shots share one aim, so the grid flies as a parallel block.
                    spawnShot(h, c_x + dx, c_y + dy, aim, KIND_WIND_SHOT);
                }
                // At 400 hp or less a second ring at 50 px doubles the grid to 16 shots.
                if (hp <= 400) {
                    for (auto [dx, dy] :
                         {std::pair{-50, 0}, {50, 0}, {0, -50}, {0, 50}, {-50, -50}, {-50, 50}, {50, -50}, {50, 50}}) {
                        spawnShot(h, c_x + dx, c_y + dy, aim, KIND_WIND_SHOT);
                    }
                }
            } else if (r < 70) {  // the arrow; its last point carries two shots
                boss::endMove(*this, MASTER_DRIFT_START);
                boss::play(sndEUpepe);
                for (auto [dx, dy] : {std::pair{-15, -45}, {-25, -30}, {-5, -30}, {-35, -15}, {5, -15}, {-45, 0}, {15, 0},
                                      {-55, 15}, {25, 15}, {5, 15}, {-15, 15}, {-35, 15}, {-35, 15}}) {
                    spawnShot(power, centerX() + dx, centerY() + dy, aim, KIND_EARTH_SHOT);
                }
                if (hp <= 400) {
                    for (double side : {0.5235987755833333, -0.5235987755833333}) {
                        for (auto [dx, dy] : {std::pair{-15, -30}, {-30, 0}, {0, 0}}) {
                            // Low on hp, two three-shot arrows follow at aim plus and minus the
                            // side angle.
                            spawnShot(power, centerX() + dx, centerY() + dy, aim + side, KIND_EARTH_SHOT);
                        }
                    }
                }
            } else {  // the fans, on the vector remembered now
                // The aim vector replaces the drift signs; fan and triple read it at t 35 to 50.
                aiA = player.centerX() - centerX();
                aiB = player.centerY() - centerY();
                boss::play(sndEUpepe);
                triple();
            }
        } else if (t == 35 || t == 45) {
            // The fan at t 40 is spread twice as wide as those at 35 and 45.
            fan(0.098174770421875);
        } else if (t == 40) {
            fan(0.19634954084375);
            // Above 400 hp the fans stop at t 40; lower, they run on to 45 and a last triple at
            // 50.
            if (hp > 400) endVolley();
        } else if (t == 50) {
            triple();
            endVolley();
        }
        break;
    case MASTER_CHARGE:
        t += 1;
        // A blinking wind-up with a sound at t 5, 15, ..., 55.
        if (t < 60) {
            blinkTimer = 1;
            if (t % 10 == 5) boss::play(sndEUpepe);
            windUpPicture();
        } else if (t == 60) {
            // The charge phase counts damage from here, so drift damage does not end it.
            aux = hp;
            image = imgMaster[2];
            makeBodyBox(static_cast<int>(power * 1.5), 60);
            // The body box strikes while the body now takes only strike damage.
            if (shotCount >= 1) shots[0].attribute = ATTR_STRIKE;
            attributeRate[ATTR_STRIKE] = RATE_NORMAL;
            attributeRate[ATTR_SLASH] = RATE_IMMUNE;
            attributeRate[ATTR_THRUST] = RATE_IMMUNE;
            hasBodyBox = 1;
        } else if (t == 61) {
            boss::play(sndEUpepe);
            const double aim = aimFromCenter(player);
            // Speed 4, or 6 at 400 hp or less.
            const int s = hp <= 400 ? 6 : 4;
            // Truncated to whole pixels: an aim of PI/4 at speed 4 gives 2.83, so a step of (2,
            // 2).
            aiA = static_cast<int>(std::cos(aim) * s);
            aiB = static_cast<int>(std::sin(aim) * s);
        } else if (t >= 70 && t <= 119) {
            // Set directly: the charge passes through walls and floors.
            x += aiA;
            y += aiB;
        } else if (t == 120) {
            // t 61 to 69 holds still, 70 to 119 moves 50 frames, then the timer goes back to 60 so
            // the next frame re-aims at 61.
            t = 60;  // the next frame aims again
        }
        // 200 damage taken since t 60 ends the charge and restores the drifting body's immunities.
        if (t >= 60 && aux - hp >= PHASE_DAMAGE) {
            boss::endMove(*this, MASTER_RETURN);
            if (shotCount >= 1) shots[0].reset();
            attributeRate[ATTR_STRIKE] = RATE_IMMUNE;
            attributeRate[ATTR_SLASH] = RATE_NORMAL;
            attributeRate[ATTR_THRUST] = RATE_NORMAL;
            hasBodyBox = 0;
        }
        break;
    case MASTER_RETURN:
        blinkTimer = 1;
        // On the state's first frame it sounds and jumps to a fixed spot.
        if (t == 0) {
            boss::play(sndEClash);
            x = 175;
            y = 100;
        }
        t += 1;
        if (t < 60) {
            if (t % 10 == 5) boss::play(sndEUpepe);
            windUpPicture();
        } else {
            aiA = randomSign();
            aiB = randomSign();
            boss::endMove(*this, MASTER_DRIFT_START);
            // A new phase starts with the hp it returns with.
            aux = hp;
        }
        break;
    case STATE_DYING:
        // A body box left from a charge keeps hurting to the end.
        boss::dying(*this, sndNochi00, 28, [](int) { return imgMaster[0]; });
        break;
    default:
        break;
    }
}

void master::draw() {
    Czanzou::draw(110);
    const int t = stateTimer;
    const int cx = centerX();
    const int cy = centerY();
    const bool shown = !blinkHidden();
    // Three copies of a picture, scaled about the centre.
    auto pulse = [&](double d, int picture, int alpha) {
        // The scales close in on 1: d = 1.2 gives 1.2, 1.1 and about 1.067.
        for (double scale : {d, (d + 1) / 2, (d + 2) / 3}) drawCameraRota(cx, cy, scale, 0, picture, alpha);
    };
    if (state == MASTER_RETURN || (state == MASTER_CHARGE && t < 60)) {
        // Alpha climbs with the timer: t 30 gives 125, t 59 gives 245.
        drawCameraRota(cx, cy, 1.0, 0, image, t * 250 / 60);  // fading in, whatever the blink
    } else if (state == MASTER_CHARGE) {
        // The scale swings between 1.0 and 1.2 once every 60 frames.
        pulse(std::sin((t - 60) * TWO_PI / 60) / 10 + 1.1, imgMaster[3], 40);
        if (shown) drawCamera(x, y, image, 1);
    } else if (state == MASTER_VOLLEY) {
        if (shown) {
            // Starting at sin(-PI/2), the scale is 1.0 at t 0 and 1.2 at t 15.
            pulse(std::sin(t * TWO_PI / 30 - HALF_PI) / 10 + 1.1, image, 60);
            drawCamera(x, y, image, 1);
        }
    } else if (shown) {
        drawCamera(x, y, image, 1);
    }
    UNIT::drawShots();
}

// ---- noroi ----

namespace {
constexpr int CURTAIN_PERIOD = 100;
constexpr int CLOCK_WRAP = 200;
constexpr int CORNER_X[5] = {0, 50, 50, 500, 500};
constexpr int CORNER_Y[5] = {0, 50, 450, 50, 450};
}  // namespace

noroi::noroi() {
    maxHp = 700;
    width = 250;
    height = 200;
    power = 60;
    setShotCount(200);
    noroi::reset();
}

void noroi::onDamaged() {
    // The flag is read and cleared by the next think.
    if (hp < 400) aiB = 1;  // hp before this hit is taken
}

void noroi::think(deer&) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = imgNoroi[0];
        break;
    case STATE_GROUNDED:
        if (animCounter % CURTAIN_PERIOD == 0) {
            // At clock 0 and 100, six rocks fall straight down across the top at x 50, 154, ...,
            // 570.
            for (int i = 0; i < 6; ++i) spawnShot(power, 50 + 104 * i, 0, HALF_PI, KIND_EARTH_ROCK);
        }
        if (aiB == 1) {
            // Another corner, never the one it stands in.
            int c = sysRand(3) + 1;
            if (c == aiA) c += 1;
            if (c == 5) c = 1;
            aiA = c;
            x = CORNER_X[c];
            y = CORNER_Y[c];
        }
        animCounter += 1;
        if (animCounter == CLOCK_WRAP) animCounter = 0;
        break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 30, [](int frame) { return boss::blinkingOut(imgNoroi, frame); },
                    boss::LastPicture::Set);
        break;
    default:
        break;
    }
    // Cleared every frame, so several hits before one think bring a single jump.
    aiB = 0;  // a request made in the air is dropped
}

void noroi::draw() {
    const int cx = centerX();
    const int cy = centerY();
    // The ring makes one full turn per 200-frame clock cycle.
    drawCameraRota(cx, cy, 1.0, animCounter * TWO_PI / 200, imgNoroi[1], 100);
    // The body swells from 0.75 to 1.25 and back with the curtain clock.
    const double scale = animCounter < 100 ? animCounter / 200.0 + 0.75 : 1.25 - (animCounter - 100) / 200.0;
    drawCameraRota(cx, cy, scale, 0, image, 160);
    UNIT::drawShots();
}
