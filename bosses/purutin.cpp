#include "bosses/purutin.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(purutin) == sizeof(ENEMY));
static_assert(sizeof(purutin2) == sizeof(ENEMY));
static_assert(sizeof(purutin3) == sizeof(ENEMY));
static_assert(sizeof(purutin4) == sizeof(ENEMY));

namespace {

constexpr int KIND_EARTH_SHOT = 3;
constexpr int KIND_BOMB = 4;
constexpr int KIND_EARTH_BALL = 10;
constexpr int KIND_DARK_SHOT = 61;
constexpr int KIND_BREATH = 86;

constexpr int STATE_IDLE = 1;
constexpr int STATE_BREATH = 2;
constexpr int STATE_REST = 3;
constexpr int STATE_BOMBS = 4;
constexpr int STATE_REST2 = 5;
constexpr int STATE_RAIN = 6;
constexpr int STATE_WALL = 7;

struct Point {
    int dx;
    int dy;
};

// What sets the three standing forms apart. Breath points are offsets from
// the top-left corner, reply points from the body centre.
struct StandingForm {
    const int* sheet;
    int sheetFrames;
    int windUp;   // frame while winding up
    int casting;  // frame while casting
    int breathWindUp;  // W: the cast begins
    int breathEnd;     // E: the move ends
    int breathLast;    // B: waves while t < B
    int breathCount;
    Point breath[5];
    int replyCount;
    Point reply[5];
    int bombsLast;  // L: volleys up to here
    void (*bombs)(ENEMY& e, int t);
    int rainEnd;  // the move ends here
    void (*rain)(ENEMY& e, int t);
    void (*rainClose)(ENEMY& e);  // the frame that ends the rain, or null
    int afterRain;
};

int frameOf(const StandingForm& f, int i) {
    if (i < 0) i = 0;
    if (i >= f.sheetFrames) i = f.sheetFrames - 1;
    return f.sheet[i];
}

void bomb(ENEMY& e, int x, int y, double angle) { e.spawnShot(e.power, x, y, angle, KIND_BOMB); }
void earthBall(ENEMY& e, int x, int y, double angle) { e.spawnShot(e.power, x, y, angle, KIND_EARTH_BALL); }

// ---- purutin ----

void bombs1(ENEMY& e, int t) {
    if (t % 40 != 0) return;
    boss::play(sndEBom);
    bomb(e, e.x - 25, e.y - 25, PI);
}

// Seven drops, each 75 px further left.
void rain1(ENEMY& e, int t) {
    if (t % 20 != 0) return;
    boss::play(sndEBom);
    earthBall(e, e.x + 75 - t * 75 / 20, e.y - 225, HALF_PI);
}

// ---- purutin2 ----

void bombs2(ENEMY& e, int t) {
    static constexpr int D[4] = {0, -50, 0, 50};
    if (t < 40 || (t - 40) % 30 != 0) return;
    boss::play(sndEBom);
    bomb(e, e.x - 25, e.y + D[((t - 40) / 30) % 4], PI);
}

void rain2(ENEMY& e, int t) {
    if (t % 20 != 0) return;
    boss::play(sndEBom);
    int x = e.x + 75 - t * 75 / 20;
    earthBall(e, x, e.y - 225, HALF_PI);
    earthBall(e, x, e.y + 225, THREE_HALF_PI);
}

void rainClose2(ENEMY& e) {
    boss::play(sndEBom);
    bomb(e, e.x - 25, e.y, PI);
}

// ---- purutin3 ----

void bombs3(ENEMY& e, int t) {
    if (t < 40 || (t - 40) % 30 != 0) return;
    boss::play(sndEBom);
    if ((t - 40) % 60 == 0) {
        for (int dy : {100, -100, -300, -500}) bomb(e, e.x - 25, e.y + dy, PI);
    } else {
        for (int dy : {0, -200, -400}) bomb(e, e.x - 25, e.y + dy, PI);
    }
}

void rain3(ENEMY& e, int t) {
    if (t % 60 != 0) return;
    boss::play(sndEBom);
    for (int dx : {100, -100, -300, -500, -700}) earthBall(e, e.x + dx, e.y - 225, HALF_PI);
    for (int dx : {0, -200, -400, -600}) earthBall(e, e.x + dx, e.y + 300, THREE_HALF_PI);
}

const StandingForm FORM1 = {
    .sheet = imgPurutin, .sheetFrames = 4, .windUp = 2, .casting = 3,
    .breathWindUp = 20, .breathEnd = 120, .breathLast = 100, .breathCount = 1, .breath = {{-5, 10}},
    .replyCount = 1, .reply = {{-15, -15}},
    .bombsLast = 149, .bombs = bombs1,
    .rainEnd = 160, .rain = rain1, .rainClose = nullptr, .afterRain = STATE_IDLE,
};

const StandingForm FORM2 = {
    .sheet = imgPurutin2, .sheetFrames = 4, .windUp = 2, .casting = 3,
    .breathWindUp = 20, .breathEnd = 120, .breathLast = 100, .breathCount = 2, .breath = {{10, 10}, {10, 90}},
    .replyCount = 3, .reply = {{-5, -50}, {-5, 20}, {-15, -15}},
    .bombsLast = 250, .bombs = bombs2,
    .rainEnd = 180, .rain = rain2, .rainClose = rainClose2, .afterRain = STATE_IDLE,
};

const StandingForm FORM3 = {
    .sheet = imgPurutin3, .sheetFrames = 3, .windUp = 1, .casting = 2,
    .breathWindUp = 40, .breathEnd = 140, .breathLast = 120, .breathCount = 5,
    .breath = {{40, 10}, {25, 50}, {10, 90}, {25, 130}, {40, 170}},
    .replyCount = 5, .reply = {{-5, -65}, {-5, -50}, {-5, 20}, {-5, 35}, {-15, -15}},
    .bombsLast = 250, .bombs = bombs3,
    .rainEnd = 360, .rain = rain3, .rainClose = nullptr, .afterRain = STATE_WALL,
};

// The wall of bombs: four slots with one gap that moves down a slot each
// volley, and four bombs rising from below.
void wallVolley(ENEMY& e, int t) {
    boss::play(sndEBom);
    int gap = ((t - 40) / 40) % 4;
    for (int i = 0; i < 4; ++i) {
        if (i != gap) bomb(e, e.x - 25, e.y - 150 + 100 * i, PI);
    }
    for (int dx : {100, 0, -100, -200}) bomb(e, e.x + dx, e.y + 300, THREE_HALF_PI);
}

// The standing forms' frame after the dying check. t is the state timer at
// the start of the frame; a branch counts it up at its end unless it changes
// state.
void standingThink(ENEMY& e, const StandingForm& f) {
    int& t = e.stateTimer;
    auto idle = [&] { e.image = frameOf(f, (t / 5) % 2); };

    // The reply to last frame's hits: one volley however many hits came.
    if (e.hp > 0 && e.aiB == 1) {
        for (int i = 0; i < f.replyCount; ++i) {
            e.spawnShot(e.power, e.centerX() + f.reply[i].dx, e.centerY() + f.reply[i].dy, PI, KIND_EARTH_SHOT);
        }
    }
    e.aiB = 0;

    switch (e.state) {
    case STATE_AIRBORNE:
        e.image = frameOf(f, 0);
        return;
    case STATE_IDLE:
        idle();
        if (t >= 120) return boss::endMove(e, STATE_BREATH);
        break;
    case STATE_BREATH:
        if (t < f.breathWindUp) {
            e.image = frameOf(f, f.windUp);
        } else if (t < f.breathEnd) {
            if (t == f.breathWindUp) boss::play(sndBmimi02);
            e.image = frameOf(f, f.casting);
            if (t < f.breathLast) {
                for (int i = 0; i < f.breathCount; ++i) {
                    e.spawnShot(e.power * 100, e.x + f.breath[i].dx, e.y + f.breath[i].dy, 0.0, KIND_BREATH);
                }
            }
        } else {
            return boss::endMove(e, STATE_REST);
        }
        break;
    case STATE_REST:
    case STATE_REST2:
        idle();
        if (t >= 30) return boss::endMove(e, e.state == STATE_REST ? STATE_BOMBS : STATE_RAIN);
        break;
    case STATE_BOMBS:
        if (t < 20) {
            e.image = frameOf(f, f.windUp);
        } else if (t <= f.bombsLast) {
            if (t == 20) boss::play(sndBmimi02);
            e.image = frameOf(f, f.casting);
            f.bombs(e, t);
        } else {
            return boss::endMove(e, STATE_REST2);
        }
        break;
    case STATE_RAIN:
        if (t < 20) {
            e.image = frameOf(f, f.windUp);
        } else if (t < f.rainEnd) {
            e.image = frameOf(f, f.casting);
            f.rain(e, t);
        } else {
            if (f.rainClose != nullptr) f.rainClose(e);
            return boss::endMove(e, f.afterRain);
        }
        break;
    case STATE_WALL:
        if (t < 20) {
            e.image = frameOf(f, f.windUp);
        } else if (t <= 250) {
            if (t == 20) boss::play(sndBmimi02);
            e.image = frameOf(f, f.casting);
            if (t >= 40 && (t - 40) % 40 == 0) wallVolley(e, t);
        } else if (t >= 290) {
            return boss::endMove(e, STATE_IDLE);
        }
        break;
    case STATE_DYING: {
        // The body box is left on: it hurts where the body fell until the end.
        const int sheet[2] = {frameOf(f, 0), frameOf(f, 1)};
        boss::dying(e, sndNochi00, 30, [&sheet](int frame) { return boss::blinkingOut(sheet, frame); },
                    boss::LastPicture::Set);
        return;  // the timer is counted by the dying
    }
    default:
        return;
    }
    t += 1;
}

}  // namespace

purutin::purutin() {
    maxHp = 300;
    width = 50;
    height = 50;
    power = 40;
    hasBodyBox = 1;
    setShotCount(200);
    purutin::reset();
}

void purutin::think(deer&) {
    enterDyingWhenDead();
    standingThink(*this, FORM1);
}

purutin2::purutin2() {
    maxHp = 600;
    width = 50;
    height = 100;
    power = 40;
    hasBodyBox = 1;
    setShotCount(200);
    purutin2::reset();
}

void purutin2::think(deer&) {
    enterDyingWhenDead();
    standingThink(*this, FORM2);
}

purutin3::purutin3() {
    maxHp = 650;
    width = 200;
    height = 200;
    power = 40;
    hasBodyBox = 1;
    setShotCount(400);
    purutin3::reset();
}

void purutin3::think(deer&) {
    enterDyingWhenDead();
    standingThink(*this, FORM3);
}

// ---- purutin4 ----

namespace {

constexpr int PHASE_WRAP = 600;
constexpr double HALF_STEP_OF_NINE = 0.3490658503888889;

// The spiral: the direction turns once every 25 frames, jittered by one step
// on a draw of 0 or 30 (integer division of the draw's offset).
double spiralAngle(int t) { return (t + (sysRand(30) - 15) / 15) * TWO_PI / 25; }

// A small cluster flying together along the aim at the player's centre.
void aimedCluster(ENEMY& e, double a, int shots, int speed) {
    static constexpr Point FOUR[4] = {{-10, -20}, {-20, -10}, {0, -10}, {-10, 0}};
    static constexpr Point EIGHT[8] = {{-10, -30}, {-30, -10}, {10, -10}, {-10, 10},
                                        {-20, -20}, {-20, 0},  {0, -20}, {0, 0}};
    const Point* points = shots == 8 ? EIGHT : FOUR;
    for (int i = 0; i < shots; ++i) {
        e.spawnShotEx(e.power, e.centerX() + points[i].dx, e.centerY() + points[i].dy, a, KIND_DARK_SHOT, speed);
    }
}

}  // namespace

purutin4::purutin4() {
    maxHp = 5000;
    width = 150;
    height = 150;
    power = 60;
    floating = 1;
    hasBodyBox = 1;
    setShotCount(1000);
    purutin4::reset();
}

void purutin4::reset() {
    ENEMY::reset();
    image = imgPurutin4[0];
}

void purutin4::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    const bool fierce = hp < maxHp / 2;
    const int cx = centerX();
    const int cy = centerY();

    if (hp > 0) {
        if (aiB < PHASE_WRAP) {
            aiB += fierce ? 2 : 1;
        } else {
            aiB = 0;
        }
    }

    switch (state) {
    case 0:
        if (t >= 120) return boss::endMove(*this, 2);
        break;
    case 1:
    case 2:  // the spiral (state 1 runs the same branch and is never entered)
        if (t >= 540) return boss::endMove(*this, 3);
        if (t >= 40) {
            if (t == 40) boss::play(sndBmimi02);
            if (t < 520) {
                for (int i = 0; i < (fierce ? 2 : 1); ++i) {
                    boss::darkBullet(*this, spiralAngle(t), 3);
                }
            }
        }
        break;
    case 3:
    case 5:
        if (t >= 30) return boss::endMove(*this, state + 1);
        break;
    case 4:  // rings of nine bombs, every other one turned half a step
        if (t > 250) return boss::endMove(*this, 5);
        if (t == 20) boss::play(sndBmimi02);
        if (t >= 40 && (t - 40) % 30 == 0) {
            boss::play(sndEBom);
            double turn = (t - 40) % 60 != 0 ? HALF_STEP_OF_NINE : 0.0;
            for (int k = 0; k < 9; ++k) spawnShot(power, cx - 50, cy - 50, k * TWO_PI / 9 + turn, KIND_BOMB);
        }
        break;
    case 6:  // earth balls over the player, the middle one centred on him
        if (t >= 360) return boss::endMove(*this, 7);
        if (t >= 20) {
            if (t % 60 == 0) {
                boss::play(sndEBom);
                int h = player.centerX() - 50;
                for (int dx : {0, -125, 125, -250, 250, 375, -375}) {
                    spawnShot(power, h + dx, y - 225, HALF_PI, KIND_EARTH_BALL);
                }
            }
            if (fierce && t % 60 == 30) {
                boss::play(sndEBom);
                aimedCluster(*this, aimFromCenter(player), 4, 4);
            }
        }
        break;
    case 7:  // the orb spiral with aimed clusters
        if (t >= 540) return boss::endMove(*this, 2);
        if (t >= 40) {
            if (t == 40) boss::play(sndBmimi02);
            if (t < 520) {
                if (t % 7 == 0) boss::darkOrb(*this, spiralAngle(t), 3);
                if (t % 50 == 0) {
                    boss::play(sndEBom);
                    aimedCluster(*this, aimFromCenter(player), fierce ? 8 : 4, 5);
                }
            }
        }
        break;
    case STATE_DYING:
        // From t 15 the gauge's portrait goes blank; the draw keeps the body.
        if (t == 0) boss::play(sndNochi00);
        if (t >= 15) image = imgBlank;
        if (t == 30) alive = 0;
        break;
    default:
        return;
    }
    t += 1;
}

void purutin4::draw() {
    Czanzou::draw(110);
    if (!blinkHidden()) {
        const int cx = centerX();
        const int cy = centerY();
        const double r = aiB * TWO_PI / 100;
        drawCameraRota(cx, cy, 1.0, r, imgPurutin4[1], 255);
        drawCameraRota(cx, cy, 1.0, r + HALF_PI, imgPurutin4[1], 255);
        if (hp < maxHp / 2) {
            drawCameraRota(cx, cy, 1.0, r + 0.785398163375, imgPurutin4[1], 255);
            drawCameraRota(cx, cy, 1.0, r + 2.356194490125, imgPurutin4[1], 255);
        }
        drawCameraRota(cx, cy, 2.0, std::sin(aiB * TWO_PI / 30) / 2, imgPurutin4[0], 255);
    }
    UNIT::drawShots();
}
