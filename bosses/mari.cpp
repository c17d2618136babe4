#include "bosses/mari.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

constexpr double PI = 3.1415926535;

enum : int {
    AIRBORNE = STATE_AIRBORNE,
    WALK = STATE_GROUNDED,
    CHOOSE = 2,
    DASH = 3,
    BACK_HOP = 4,
    SWING = 5,
    HIGH_JUMP = 6,
    DOUBLE_SWING = 7,
    EARTH_RAIN = 8,
    BLADES = 9,
    SWORD_CIRCLE = 11,
    DROP_PASS = 12,
    DASH_SPIN = 13,
    DANCE = STATE_SWORD_DANCE,
};

enum : int {
    KIND_SWING = 30,   // the sword's sweep: angle 0/1 level, 0.5/1.5 rising
    KIND_BLADE = 31,   // thrown blade, sticks in walls
    KIND_SLASH = 37,   // the spinning slash, steered by its owner
    KIND_EARTH = 10,   // earth ball
    KIND_WIND = 77,    // the wind picture behind the hover, harmless
    KIND_SWORD = 83,   // hovering sword, flies once released
};

enum : int {
    FRAME_STAND = 0,
    FRAME_AIR = 2,
    FRAME_WIND_UP = 3,
    FRAME_SWING = 4,   // + the swing's offset (0 level, 5 rising) + 0 or 1
    FRAME_HOP = 6,
    FRAME_RECOVER = 7,
    FRAME_RECOVER2 = 8,
    FRAME_SPIN = 9,
    FRAME_HOVER = 12,
    FRAME_CAST = 14,
};

constexpr int RELEASE = 90;       // a sword's counter once let go
constexpr int DANCE_HP = 140;     // where mari2's dance begins
constexpr int SUDDEN_DEATH = 5;   // the dance's cut-in
constexpr int DEADLY_TAIL_HP = 180;  // where mari3's dance begins
constexpr int DEADLY_TAIL = 6;       // and its cut-in

using boss::Pick;

// What one fight changes in the shared behaviour.
struct Form {
    // The chooser by distance: above 300, 151 to 300, 76 to 150, 75 or less.
    std::span<const Pick> far, mid, near, close;
    int dashSpeed, dashLast;             // state 3: px a frame, ends after t > last
    int hopVy, hopSpeed, hopLast;        // state 4
    bool bladeFan;                       // state 9: five blades, else one
    int bladesLast;                      // state 9 ends after t > last
    // State 8: the rain's frames [from, until), a ball every `every`
    // frames, the wind freed from `until` on, the move's last frame.
    int rainFrom, rainUntil, rainEvery, rainLast;
    // State 13, which mari1 never picks: the slash's first frame, the end.
    int spinAt = 0, spinLast = 0;
    bool tripleSwing;                    // state 7: three swings, else two
    bool dropThereAndBack;               // state 12: the way back after a full walk
};

constexpr Pick MARI1_FAR[] = {{15, DOUBLE_SWING}, {30, WALK}, {45, BLADES}, {55, SWORD_CIRCLE}, {101, DASH}};
constexpr Pick MARI1_MID[] = {{15, DASH},       {40, DOUBLE_SWING}, {50, EARTH_RAIN}, {60, HIGH_JUMP},
                              {70, BLADES},     {80, SWORD_CIRCLE}, {101, SWING}};
constexpr Pick MARI1_NEAR[] = {{20, EARTH_RAIN}, {50, HIGH_JUMP}, {101, BACK_HOP}};
constexpr Pick MARI1_CLOSE[] = {{25, BACK_HOP}, {50, BLADES}, {101, HIGH_JUMP}};

constexpr Pick MARI2_FAR[] = {{10, DOUBLE_SWING}, {25, WALK}, {37, BLADES}, {44, SWORD_CIRCLE},
                              {65, DASH},         {72, DROP_PASS}, {101, DASH_SPIN}};
constexpr Pick MARI2_MID[] = {{15, DASH},   {30, DOUBLE_SWING}, {40, DASH_SPIN}, {50, EARTH_RAIN}, {60, HIGH_JUMP},
                              {72, BLADES}, {82, SWORD_CIRCLE}, {90, SWING},     {101, DROP_PASS}};
constexpr Pick MARI2_NEAR[] = {{20, EARTH_RAIN}, {40, HIGH_JUMP}, {60, BACK_HOP}, {70, DROP_PASS}, {101, DASH_SPIN}};
constexpr Pick MARI2_CLOSE[] = {{20, BACK_HOP}, {50, BLADES}, {75, HIGH_JUMP}, {84, DROP_PASS}, {101, DASH_SPIN}};

const Form MARI1 = {.far = MARI1_FAR, .mid = MARI1_MID, .near = MARI1_NEAR, .close = MARI1_CLOSE,
                    .dashSpeed = 8, .dashLast = 20,
                    .hopVy = 12, .hopSpeed = 8, .hopLast = 30,
                    .bladeFan = false, .bladesLast = 60,
                    .rainFrom = 40, .rainUntil = 90, .rainEvery = 5, .rainLast = 110,
                    .tripleSwing = false, .dropThereAndBack = false};
const Form MARI2 = {.far = MARI2_FAR, .mid = MARI2_MID, .near = MARI2_NEAR, .close = MARI2_CLOSE,
                    .dashSpeed = 12, .dashLast = 15,
                    .hopVy = 6, .hopSpeed = 10, .hopLast = 12,
                    .bladeFan = true, .bladesLast = 55,
                    .rainFrom = 40, .rainUntil = 90, .rainEvery = 5, .rainLast = 110,
                    .spinAt = 74, .spinLast = 115,
                    .tripleSwing = false, .dropThereAndBack = false};
const Form MARI3 = {.far = MARI2_FAR, .mid = MARI2_MID, .near = MARI2_NEAR, .close = MARI2_CLOSE,
                    .dashSpeed = 12, .dashLast = 15,
                    .hopVy = 6, .hopSpeed = 10, .hopLast = 12,
                    .bladeFan = true, .bladesLast = 55,
                    .rainFrom = 30, .rainUntil = 70, .rainEvery = 3, .rainLast = 90,
                    .spinAt = 68, .spinLast = 110,
                    .tripleSwing = true, .dropThereAndBack = true};

// ---- Small pieces ----------------------------------------------------------------------

void show(ENEMY& e, int frame) { e.image = sheetFrame(imgMari01, frame); }

// px in the facing direction (forward); backward is forward(e, -s).
int forward(const ENEMY& e, int s) { return e.facing == 1 ? s : -s; }

// Toward the player by the centres, strictly left of him facing right.
void faceByCentres(ENEMY& e, const deer& player) { e.facing = e.centerX() < player.centerX() ? 1 : 0; }
// Toward a point by the top-left x, as the swings and the spin turn.
void faceByX(ENEMY& e, int x) { e.facing = e.x < x ? 1 : 0; }

// A sweep of the sword from the leading edge, rising when the player stands
// higher; aiB keeps the picture offset of the swing (5 rising, 0 level).
void swing(ENEMY& e, const deer& player) {
    const bool rising = player.y < e.y;
    e.aiB = rising ? 5 : 0;
    e.spawnShot(e.power, e.x + e.facing * e.width, e.y - 25, e.facing + (rising ? 0.5 : 0.0), KIND_SWING);
}
int swingFrame(const ENEMY& e, int timer) { return e.aiB + FRAME_SWING + (timer / 5) % 2; }

// Blade k of the fan: forward, up and forward, up, up and backward, backward.
double fanAngle(const ENEMY& e, int k) {
    switch (k) {
    case 0: return PI - e.facing * PI;
    case 1: return e.facing * PI / 2 + 3.926990816875;
    case 2: return 4.71238898025;
    case 3: return 5.497787143625 - e.facing * PI / 2;
    default: return e.facing * PI;
    }
}
void fanBlade(ENEMY& e, int k) { e.spawnShot(e.power, e.x, e.y - 10, fanAngle(e, k), KIND_BLADE); }

// Every sword still hers and live leaves its hover (or stops and flies again).
void releaseSwords(ENEMY& e) {
    for (Shot& s : e.shots)
        if (s.hitActive == 1.0 && s.kind == KIND_SWORD) s.setCounter(RELEASE);
}

void sword(ENEMY& e, int x, int y, double angle) {
    boss::play(sndEquip);
    e.spawnShot(e.power, x, y, angle, KIND_SWORD);
}

// The spinning slash made on frame `from` (its slot in aiB) and, on every
// frame, set on a circle of radius 90 round her centre, one turn in 18
// frames, clockwise on screen when she faces right.
void spinSlash(ENEMY& e, int t, int from) {
    if (t == from) e.aiB = e.spawnShot(e.power * 2, 0, 0, e.facing, KIND_SLASH);
    Shot* slash = steeredShot(e, e.aiB, KIND_SLASH);
    if (slash == nullptr) return;
    const double turn = (t - from) * 6.283185307 / 18;
    const double th = e.facing == 1 ? turn : 3.1415926535 - turn;
    slash->setPosition(e.centerX() + std::cos(th) * (e.width / 2 + 75) - 75,
                       e.centerY() + std::sin(th) * (e.height / 2 + 75) - 75);
}

// ---- The moves -----------------------------------------------------------------------

void inTheAir(ENEMY& e, const deer& player) {
    e.move(forward(e, 4), 0);
    show(e, FRAME_AIR);
    e.stateTimer += 1;
    if (e.vy == 1 || e.vy == 5 || e.vy == -5) {
        const double angle = e.x < player.x ? 0.785398163375 : 2.356194490125;
        e.spawnShot(e.power / 2, e.centerX(), e.centerY(), angle, KIND_BLADE);
    }
}

// The walk runs 31 frames on animCounter; a wall turns it into a dash the
// other way, unless the 31st frame sends her to the chooser anyway.
void walk(ENEMY& e) {
    e.stateTimer = 0;
    const int c = e.animCounter;
    show(e, c < 8 ? 0 : c < 16 ? 1 : c < 24 ? 0 : 1);
    if (e.move(forward(e, 1), 0) == 1) {
        e.facing = 1 - e.facing;
        e.state = DASH;
    }
    e.animCounter += 1;
    if (e.animCounter > 30) {
        e.animCounter = 0;
        e.state = CHOOSE;
    }
}

void choose(ENEMY& e, const deer& player, const Form& f) {
    const int d = std::abs(e.centerX() - player.centerX());
    e.aiA = d;
    faceByCentres(e, player);
    const int r = sysRand(100);
    e.state = boss::pick(r, d > 300 ? f.far : d > 150 ? f.mid : d > 75 ? f.near : f.close);
    show(e, FRAME_STAND);
}

void dash(ENEMY& e, const Form& f) {
    show(e, FRAME_AIR);
    if (e.move(forward(e, f.dashSpeed), 0) == 1) e.facing = 1 - e.facing;
    const int t = ++e.stateTimer;
    boss::afterimage(e, t);
    if (t > f.dashLast) boss::endMove(e, CHOOSE);
}

void backHop(ENEMY& e, const Form& f) {
    if (e.stateTimer == 0) e.vy = f.hopVy;
    show(e, FRAME_HOP);
    if (e.move(forward(e, -f.hopSpeed), 0) == 1) e.state = DASH;
    const int t = ++e.stateTimer;
    boss::afterimage(e, t);
    if (t > f.hopLast) boss::endMove(e, CHOOSE);
}

void singleSwing(ENEMY& e, const deer& player) {
    const int timer = e.stateTimer;
    if (timer < 30) {
        show(e, FRAME_WIND_UP);
        e.move(forward(e, 1), 0);
    } else {
        show(e, FRAME_SWING + (timer / 5) % 2);
    }
    const int t = ++e.stateTimer;
    if (t == 30) swing(e, player);
    if (t > 60) boss::endMove(e, CHOOSE);
}

void highJump(ENEMY& e) {
    e.vy = 20;
    e.state = AIRBORNE;
    show(e, FRAME_AIR);
}

void doubleSwing(ENEMY& e, const deer& player) {
    const int timer = e.stateTimer;
    if (timer < 30) {
        show(e, FRAME_WIND_UP);
    } else if (timer < 60) {
        show(e, swingFrame(e, timer));
    } else if (timer < 75) {
        show(e, FRAME_RECOVER);
    } else if (timer < 90) {
        show(e, FRAME_RECOVER2);
    } else {
        show(e, swingFrame(e, timer));
    }
    const int t = ++e.stateTimer;
    if (t == 30 || t == 90) swing(e, player);
    if (t == 60) faceByX(e, player.x);
    if (t >= 61 && t <= 89) e.move(forward(e, 4), 0);
    if (t > 140) boss::endMove(e, CHOOSE);
}

// Three swings, turning to the player and stepping 6 px a frame toward him
// between them.
void tripleSwing(ENEMY& e, const deer& player) {
    const int timer = e.stateTimer;
    if (timer < 20) {
        show(e, FRAME_WIND_UP);
    } else if (timer < 50) {
        show(e, swingFrame(e, timer));
    } else if (timer < 58) {
        show(e, FRAME_RECOVER);
    } else if (timer < 65) {
        show(e, FRAME_RECOVER2);
    } else if (timer < 95) {
        show(e, swingFrame(e, timer));
    } else if (timer < 102) {
        show(e, FRAME_RECOVER);
    } else if (timer < 110) {
        show(e, FRAME_RECOVER2);
    } else if (timer < 140) {
        show(e, swingFrame(e, timer));
    } else if (timer < 150) {
        show(e, FRAME_WIND_UP);
    }
    const int t = ++e.stateTimer;
    if (t == 20 || t == 65 || t == 110) swing(e, player);
    if (t == 50 || t == 95) faceByX(e, player.x);
    if ((t >= 51 && t <= 64) || (t >= 96 && t <= 109)) e.move(forward(e, 6), 0);
    if (t > 150) boss::endMove(e, CHOOSE);
}

void earthRain(ENEMY& e, const Form& f) {
    if (e.stateTimer == 0) e.vy = 20;
    const int t = ++e.stateTimer;
    const int ahead = 2 * e.facing - 1;
    if (t < 20) {
        show(e, FRAME_HOP);
        e.move(forward(e, -1), 0);
    } else if (t < f.rainFrom) {
        if (t == 20)
            e.aiA = e.spawnShot(e.power, e.centerX() - 40 * ahead, e.centerY() + 40, e.facing, KIND_WIND);
        e.vy = 1;
        show(e, FRAME_HOVER);
    } else if (t < f.rainUntil) {
        e.vy = 1;
        if (t % f.rainEvery == 0) {
            boss::play(sndBmimi00);
            const int ra = sysRand(100);
            const int ry = sysRand(30);
            const int rx = sysRand(30);
            const double angle = (ra - 50) * PI / 50 / 8 + (2.356194490125 - e.facing * PI / 2);
            e.spawnShot(e.power * 2, e.centerX() + 20 * ahead - 55 + rx, e.centerY() - 45 + ry, angle, KIND_EARTH);
        }
        show(e, FRAME_HOVER + (t / 5) % 2);
    } else {
        if (Shot* wind = steeredShot(e, e.aiA, KIND_WIND)) wind->reset();
        e.move(forward(e, -1), 0);
        show(e, FRAME_HOP);
        if (t == f.rainLast) boss::endMove(e, CHOOSE);
    }
}

void blades(ENEMY& e, const Form& f) {
    const int timer = e.stateTimer;
    show(e, timer < 30 ? FRAME_WIND_UP : FRAME_SWING + (timer / 5) % 2);
    const int t = ++e.stateTimer;
    if (f.bladeFan) {
        if (t >= 30 && t <= 42 && (t - 30) % 3 == 0) fanBlade(e, (t - 30) / 3);
    } else if (t == 30) {
        e.spawnShot(e.power, e.x + e.facing * e.width, e.y, PI - e.facing * PI, KIND_BLADE);
    }
    if (t > f.bladesLast) boss::endMove(e, CHOOSE);
}

// Behind the remembered point, over the top of a half circle of radius 120
// to in front of it, leaving a fan of swords; back to the point, release.
// Her position is set, not moved: walls do not stop her.
void swordCircle(ENEMY& e, const deer& player) {
    e.vy = 1;
    const int t = ++e.stateTimer;
    if (t == 1) boss::play(sndEMari);
    if (t < 22) {
        show(e, FRAME_CAST);
    } else if (t == 22) {
        faceByCentres(e, player);
        e.aiA = e.x;
        e.aiB = e.y;
    } else if (t <= 29) {
        e.x += forward(e, -15);
    } else if (t <= 90) {
        boss::afterimage(e, t - 30);
        const double a = e.facing == 0 ? (t - 30) * -PI / 60 : (t - 30) * PI / 60 + PI;
        e.x = static_cast<int>(std::cos(a) * 120 + e.aiA);
        e.y = static_cast<int>(std::sin(a) * 120 + e.aiB);
        if (t % 5 == 0) sword(e, e.x, e.y, a);
        show(e, FRAME_AIR);
    } else if (t >= 100 && t <= 103) {
        // Each frame from the x of that frame.
        switch (t) {
        case 100: e.x = (3 * e.x + e.aiA) / 4; break;
        case 101: e.x = (2 * e.aiA + 2 * e.x) / 4; break;
        case 102: e.x = (e.x + 3 * e.aiA) / 4; break;
        default: e.x = e.aiA; break;
        }
    } else if (t >= 104 && t <= 159) {
        show(e, FRAME_CAST);
        if (t == 104) {
            boss::play(sndEMari);
            releaseSwords(e);
        }
    }
    if (t == 160) boss::endMove(e, CHOOSE);
}

// Back to the wall behind her, up, and across the room leaving a row of
// swords pointing down: eight on even parity, seven on odd.
void dropPassFlight(ENEMY& e, const deer& player, int t) {
    if (t == 1) {
        e.aiB = sysRand(1);
        boss::play(sndEMari);
    }
    if (t < 22) show(e, FRAME_CAST);
    if (t == 22) faceByCentres(e, player);
    if (t >= 23 && t <= 34) e.move(forward(e, -60), 0);
    if (t >= 35 && t <= 39) {
        e.vy = 1;
        e.move(0, -20);
    }
    if (t >= 40 && t <= 69) {
        if (t == 40) e.vy = 15;
        e.move(forward(e, 21), 0);
        if (t % 4 == 2 * e.aiB) sword(e, e.x, e.y, 1.57079632675);
    }
}

// The pass there and back: at t 70 of the first way the swords are let go
// and the flight starts again from t 24 the other way with the other parity;
// at 80 of the way back only the swords still hovering are let go.
void dropPassThereAndBack(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    boss::afterimage(e, t - 30);
    dropPassFlight(e, player, t);
    if (t >= 70 && t <= 79 && e.animCounter == 0) {
        boss::play(sndEMari);
        releaseSwords(e);
        e.stateTimer = 23;
        e.animCounter += 1;
        e.aiB = 1 - e.aiB;
        e.facing = 1 - e.facing;
    }
    if (t == 80) {
        boss::play(sndEMari);
        for (Shot& s : e.shots)
            if (s.hitActive == 1.0 && s.kind == KIND_SWORD && s.counter < RELEASE) s.setCounter(RELEASE);
        show(e, FRAME_CAST);
    }
    if (t > 119) {
        e.animCounter = 1;
        e.aiB = 0;
        boss::endMove(e, CHOOSE);
    }
}

void dropPass(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    boss::afterimage(e, t - 30);
    dropPassFlight(e, player, t);
    if (t == 90) {
        boss::play(sndEMari);
        releaseSwords(e);
        show(e, FRAME_CAST);
    }
    if (t == 120) {
        e.aiB = 0;
        boss::endMove(e, CHOOSE);
    }
}

// Where the player stands now is the dash's target (aiA, aiB).
void takeAim(ENEMY& e, const deer& player) {
    show(e, FRAME_SPIN);
    e.aiA = player.x;
    e.aiB = player.y;
    faceByX(e, e.aiA);
}
// 25 px a frame at the target's x; within 50 px the move's timer jumps to 50.
void dashAtTarget(ENEMY& e) {
    e.move(forward(e, 25), 0);
    show(e, FRAME_AIR);
    if (std::abs(e.x - e.aiA) < 50) e.stateTimer = 50;
}
// The slash from frame `from` for 20 frames.
void spinFrom(ENEMY& e, int t, int from) {
    if (t < from || t >= from + 20) return;
    if (t == from) show(e, FRAME_CAST);
    spinSlash(e, t, from);
}

// A jump and a dash at where the player stood, then the slash round her.
void dashSpin(ENEMY& e, const deer& player, const Form& f) {
    const int t = ++e.stateTimer;
    if (t == 1) {
        takeAim(e, player);
        e.vy = 8;
    }
    if (t >= 16 && t <= 49) dashAtTarget(e);
    spinFrom(e, t, f.spinAt);
    if (t == f.spinLast) {
        e.aiA = 0;
        e.aiB = 0;
        boss::endMove(e, CHOOSE);
    }
}

void dying(ENEMY& e) {
    boss::dying(e, boss::NO_SOUND, 28, [](int) { return sheetFrame(imgMari01, FRAME_STAND); });
}

// Every state but the dance.
void fight(ENEMY& e, deer& player, const Form& f) {
    switch (e.state) {
    case AIRBORNE: inTheAir(e, player); break;
    case WALK: walk(e); break;
    case CHOOSE: choose(e, player, f); break;
    case DASH: dash(e, f); break;
    case BACK_HOP: backHop(e, f); break;
    case SWING: singleSwing(e, player); break;
    case HIGH_JUMP: highJump(e); break;
    case DOUBLE_SWING:
        if (f.tripleSwing) {
            tripleSwing(e, player);
        } else {
            doubleSwing(e, player);
        }
        break;
    case EARTH_RAIN: earthRain(e, f); break;
    case BLADES: blades(e, f); break;
    case SWORD_CIRCLE: swordCircle(e, player); break;
    case DROP_PASS:
        if (f.dropThereAndBack) {
            dropPassThereAndBack(e, player);
        } else {
            dropPass(e, player);
        }
        break;
    case DASH_SPIN: dashSpin(e, player, f); break;
    case STATE_DYING: dying(e); break;
    default: break;
    }
}

// ---- mari2's sword dance -----------------------------------------------------------

// The gate: at `threshold` hit points (outside the dance and dying) every
// shot of hers vanishes and the dance begins with hp clamped; a hit that went
// below 1 does not kill. Only in the dance does hp 0 start dying.
// True when the dance has just begun.
bool danceGate(ENEMY& e, int threshold) {
    if (e.hp <= threshold && e.state != DANCE && e.state != STATE_DYING) {
        e.stateTimer = 0;
        for (Shot& s : e.shots) s.reset();
        e.aiA = 255;
        e.aiB = 0;
        e.blinkTimer = 1;
        e.state = DANCE;
        e.hp = threshold;
        return true;
    }
    if (e.hp <= 0 && e.state == DANCE) {
        boss::endMove(e, STATE_DYING);
    }
    return false;
}

// Set at x inside the room, on the floor below and then 200 px above it.
void appearAt(ENEMY& e, int x) {
    const int room = currentStage->tileMap.widthPx;
    if (x > room - e.width) x = room - e.width;
    if (x < 0) x = 0;
    e.x = x;
    e.move(0, 9999);
    e.y -= 200;
    show(e, FRAME_CAST);
}
// 60 px to one side of the player, facing him.
void appearBeside(ENEMY& e, const deer& player) {
    const int r = sysRand(1);
    e.facing = 1 - r;
    appearAt(e, player.x - 60 + r * 120);
}

void invisible(ENEMY& e) {
    e.aiA = 0;
    e.image = imgBlank;
}

void fadeIn(ENEMY& e, int t, int from, int until) { e.aiA = t < until ? (t - from) * 15 : 255; }

// Sinking back to the floor with the slash turning round her.
void sink(ENEMY& e, int t, int from) {
    boss::afterimage(e, t - from);
    e.move(0, 10);
    spinSlash(e, t, from);
}

void suddenDeath(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    boss::holdUnhittable(e);
    e.floating = 1;
    if (e.hp >= 71) {
        if (t < 50) {
            invisible(e);
            if (t == 10 && e.hp == DANCE_HP) e.cutIn(SUDDEN_DEATH);
        } else if (t == 50) {
            appearBeside(e, player);
        } else if (t <= 89) {
            fadeIn(e, t, 50, 75);
        } else if (t <= 109) {
            sink(e, t, 90);
        } else if (t <= 129) {
            if (t <= 122 && (t - 110) % 3 == 0) fanBlade(e, (t - 110) / 3);
            e.aiA = 255 - (t - 110) * 10;
        } else {
            e.stateTimer = 0;
            e.hp -= 10;
        }
    } else if (e.hp >= 11) {
        if (t < 30) {
            invisible(e);
        } else if (t == 30) {
            appearBeside(e, player);
        } else if (t <= 69) {
            fadeIn(e, t, 30, 55);
        } else if (t <= 89) {
            sink(e, t, 70);
        } else if (t <= 111) {
            if (t % 3 == 0) {
                const double a = (static_cast<double>(t - 90) / 3 + 7) * PI / 7 +
                                 ((7 - static_cast<double>(t - 90) * 2 / 3) * PI / 7) * e.facing;
                sword(e, static_cast<int>(std::cos(a) * 100 + e.x), static_cast<int>(std::sin(a) * 100 + e.y), a);
            }
        } else if (t <= 126) {
            e.aiA = 255 - (t - 112) * 15;
            if (t == 115) releaseSwords(e);
        } else {
            e.stateTimer = 0;
            e.hp -= 10;
        }
    } else {
        if (t < 30) {
            invisible(e);
        } else if (t == 30) {
            appearAt(e, (10 - e.hp) * 60 + 30);
            e.facing = sysRand(1);
        } else if (t <= 69) {
            fadeIn(e, t, 30, 55);
        } else if (t <= 89) {
            sink(e, t, 70);
        } else {
            e.stateTimer = 29;
            e.hp -= 2;
        }
    }
}

// mari3's dance: each cycle a jump (above 90 hit points) and a dash at
// where the player stood, the spinning slash, blades both ways at 170, 150,
// 130, 110 and 90, then 10 hit points less. From 90 the cycle skips the
// jump: its first frame sets t to 16 and the dash starts on the next.
void deadlyTail(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    boss::holdUnhittable(e);
    if (t == 1) {
        takeAim(e, player);
        if (e.hp > 90) {
            e.vy = 8;
        } else {
            e.stateTimer = 16;
            return;
        }
    }
    if (t >= 16 && t <= 49) dashAtTarget(e);
    spinFrom(e, t, 68);
    if (t == 90) {
        if (e.hp >= 90 && e.hp % 20 != 0) {
            e.spawnShot(e.power, e.x, e.y - 10, 3.1415926535, KIND_BLADE);
            e.spawnShot(e.power, e.x, e.y - 10, 0, KIND_BLADE);
        }
        e.stateTimer = 0;
        e.hp -= 10;
    }
}

// The trail; the body at the dance's alpha without the blink test in the
// dance, otherwise as every enemy is drawn; then her shots, so that they
// are drawn twice a frame.
void drawMari(ENEMY& e, int danceAlpha) {
    e.Czanzou::draw(110);
    if (e.state == DANCE) {
        drawCameraAlpha(e.x, e.y, e.facing, e.image, danceAlpha);
    } else {
        e.drawBody();
    }
    e.UNIT::drawShots();
}

void build(ENEMY& e, int maxHp, int power) {
    e.maxHp = maxHp;
    e.width = 30;
    e.height = 30;
    e.power = power;
    e.floating = 0;
    e.hasBodyBox = 0;
    e.setShotCount(200);
}

}  // namespace

// ---- mari1 ---------------------------------------------------------------------------

mari1::mari1() {
    build(*this, 550, 30);
    mari1::reset();
}

void mari1::think(deer& player) {
    enterDyingWhenDead();
    fight(*this, player, MARI1);
}

// ---- mari2 ---------------------------------------------------------------------------

mari2::mari2() {
    build(*this, 700, 45);
    mari2::reset();
}

void mari2::think(deer& player) {
    danceGate(*this, DANCE_HP);
    if (state == DANCE) {
        suddenDeath(*this, player);
    } else {
        fight(*this, player, MARI2);
    }
}

void mari2::draw() { drawMari(*this, aiA); }

// ---- mari3 ---------------------------------------------------------------------------

mari3::mari3() {
    build(*this, 1500, 45);
    mari3::reset();
}

void mari3::think(deer& player) {
    if (danceGate(*this, DEADLY_TAIL_HP)) cutIn(DEADLY_TAIL);
    if (state == DANCE) {
        deadlyTail(*this, player);
    } else {
        fight(*this, player, MARI3);
    }
}

void mari3::draw() { drawMari(*this, stateTimer * 2 + 50); }
