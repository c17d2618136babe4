#include "bosses/gerere.h"

#include <cstdlib>

#include "bosses/kit.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

constexpr double PI = 3.1415926535;
constexpr double QUARTER = 0.785398163375;
constexpr double DOWN = 1.57079632675;

constexpr int KIND_LIGHT = 44;    // 30 x 30 light shot, 4 px a frame
constexpr int KIND_BEAM = 45;     // the 2000-px beam on the facing side
constexpr int KIND_EMITTER = 46;  // the last phase's emitter, held still
constexpr int KIND_GLOW = 47;     // the harmless glow of the charge
constexpr int KIND_PILLAR = 48;   // a light pillar that drops on its own

constexpr int CUT_IN_DEATH_SLASH = 13;
constexpr int CUT_IN_SHINING_PLANET = 4;

// Its pictures were never drawn: both tables hold handle 0, which the
// platform never gives out, so the body shows nothing.
// G0-G2 walk, G3 airborne and the last phase, G4-G5 shooting, G6 pillars.
constexpr int G[7] = {};
// H0 dash, H1-H8 spin.
constexpr int H[9] = {};

enum : int {
    AIRBORNE = 0,
    WALK = 1,
    CHOOSE = 2,
    DASH = 3,
    TURN = 4,
    VOLLEY = 5,
    JUMP = 6,
    LAST_PHASE = 7,
    BEAM = 8,
    LEAP_SPIN = 9,
    PILLARS = 11,
    OPENING = 12,
};

// The ring of eight corners around a point, clockwise from the right.
constexpr boss::Point RING[8] = {{50, 0}, {34, 34}, {0, 50}, {-34, 34}, {-50, 0}, {-34, -34}, {0, -50}, {34, -34}};

// A stretch of the last phase's script: on frames from..to the emitter
// moves by (dx, dy), and every `spray`th frame (none at 0) it sprays.
struct Leg {
    int from, to;
    int dx, dy;
    int spray;
};
constexpr Leg SCRIPT[] = {
    {21, 339, 0, 0, 4},     {340, 399, -5, 0, 5},   {400, 424, 0, 10, 0},   {460, 509, 10, 0, 0},
    {540, 589, -10, 0, 0},  {610, 659, 10, 0, 0},   {660, 684, 0, -10, 0},  {710, 809, -5, 0, 0},
    {830, 929, 5, 0, 0},    {960, 1059, -5, 0, 4},  {1060, 1159, 5, 0, 4},  {1160, 1259, -5, 0, 5},
    {1260, 1359, 5, 0, 4},  {1360, 1459, -5, 0, 4}, {1460, 1509, 5, 0, 4},
};
constexpr int SCRIPT_START = 20;  // the cut-in and the emitter; the loop comes back to 21
constexpr int SCRIPT_END = 1510;
constexpr int PILLARS_FROM = 960;

int pillarDamage(const ENEMY& e) { return static_cast<int>(e.power * 1.3); }

// Makes the emitter at a corner with the kind's box at once, so that its
// centre is right on the frame it is made; -1 when the table is full.
int makeEmitter(ENEMY& e, int ex, int ey) {
    const int slot = e.spawnShot(e.power * 2, ex, ey, 1.0, KIND_EMITTER);
    if (slot >= 0) {
        if (auto setUp = shotKindOps(KIND_EMITTER).setUp) setUp(e.shots[static_cast<size_t>(slot)]);
    }
    return slot;
}

void choose(ENEMY& e, const deer& player) {
    const int d = std::abs(e.x - player.x);
    e.facing = e.x < player.x ? 1 : 0;
    e.image = G[0];
    if (e.hp < 2 * e.maxHp / 5) {
        boss::endMove(e, LAST_PHASE);
        return;
    }
    int next;
    if (d >= 301) {
        next = boss::pick(sysRand(100), {{15, VOLLEY}, {30, WALK}, {45, BEAM}, {60, PILLARS}, {101, DASH}});
    } else if (d >= 151) {
        next = boss::pick(sysRand(100), {{25, DASH}, {50, VOLLEY}, {65, BEAM}, {75, WALK}, {90, PILLARS}, {101, JUMP}});
    } else if (d >= 76) {
        next = boss::pick(sysRand(100), {{20, VOLLEY}, {40, JUMP}, {45, BEAM}, {101, TURN}});
    } else {
        next = boss::pick(sysRand(80), {{25, TURN}, {35, PILLARS}, {60, VOLLEY}, {81, JUMP}});
    }
    boss::endMove(e, next);
}

// The volley at t 30: a fan from the corner, or a wall of shots ahead (on
// the ground) or below (in the air); more shots as the hit points fall.
void volley(ENEMY& e) {
    const int r = sysRand(10);
    const double b = PI - e.facing * PI;
    const double c = 2.356194490125 - e.facing * PI / 2;
    const int p = e.power;
    auto at = [&](std::initializer_list<boss::Point> corners, double angle) {
        for (boss::Point o : corners) e.spawnShot(p, e.x + o.x, e.y + o.y, angle, KIND_LIGHT);
    };
    if (e.hp > 4 * e.maxHp / 5) {
        if (r < 6) {
            boss::fan(e, {b - QUARTER, b, b + QUARTER}, p, {e.x, e.y}, KIND_LIGHT);
        } else if (e.landed == 1) {
            at({{0, -20}, {0, 10}, {0, 40}}, b);
        } else {
            at({{-20, 0}, {10, 0}, {40, 0}}, c);
        }
    } else if (e.hp > 3 * e.maxHp / 5) {
        if (r < 6) {
            boss::fan(e, {b - QUARTER, b, b + QUARTER, DOWN, 4.71238898025}, p, {e.x, e.y}, KIND_LIGHT);
        } else if (e.landed == 1) {
            at({{0, -50}, {0, -20}, {0, 10}, {0, 40}}, b);
        } else {
            at({{-20, 0}, {10, 0}, {40, 0}, {10, -30}, {10, 30}}, c);
        }
    } else if (r < 6) {
        boss::fan(e,
                  {0, QUARTER, DOWN, 2.356194490125, PI, 3.926990816875, 4.71238898025, 5.4977871436250005}, p,
                  {e.x, e.y}, KIND_LIGHT);
    } else {
        const double angle = e.landed == 1 ? b : c;
        for (boss::Point o : RING) e.spawnShot(p, e.x + o.x, e.y + o.y, angle, KIND_LIGHT);
    }
}

// The last phase, never left: the dash to the left wall, the cut-in and
// the emitter at t 20, then the emitter's path with its sprays, rings and
// columns to t 1509 and back to t 21; pillars every 45 frames after t 960.
// The emitter belongs to the boss for the whole phase: it is held still
// (its counter kept at 0, where the blade does not fly and never expires)
// at the script's corner, which the rows move whether or not the emitter
// exists; a shot clear that frees it has it made again there. A frame on
// which it cannot be made (a full table) sprays nothing.
void lastPhase(ENEMY& e, const deer& player) {
    int& t = e.stateTimer;
    if (t > PILLARS_FROM && t % 45 == 0) {
        boss::play(sndEShot);
        e.spawnShot(pillarDamage(e), player.x + sysRand(600) - 300, e.y - 300, 1.0, KIND_PILLAR);
    }
    if (t >= 1 && t < SCRIPT_START) {
        e.Czanzou::record(5, t, 2, e.x, e.y, e.image, e.facing);
        e.move(-50, 0);
    } else if (t == SCRIPT_START) {
        e.facing = 1;
        e.cutIn(CUT_IN_SHINING_PLANET);
        e.aiA = e.x + 300;
        e.aux = e.y - 300;
        e.aiB = makeEmitter(e, e.aiA, e.aux);
    } else if (t > SCRIPT_START) {
        if (t == SCRIPT_START + 1) {
            e.aiA = e.x + 300;
            e.aux = e.y - 300;
        }
        const Leg* leg = nullptr;
        for (const Leg& l : SCRIPT)
            if (t >= l.from && t <= l.to) leg = &l;
        if (leg != nullptr) {
            e.aiA += leg->dx;
            e.aux += leg->dy;
        }
        Shot* emitter = steeredShot(e, e.aiB, KIND_EMITTER);
        if (emitter == nullptr) {
            e.aiB = makeEmitter(e, e.aiA, e.aux);
            emitter = steeredShot(e, e.aiB, KIND_EMITTER);
        }
        if (emitter != nullptr) {
            emitter->setCounter(0);
            emitter->setPosition(e.aiA, e.aux);
            const int ex = static_cast<int>(emitter->x + emitter->width / 2);
            const int ey = static_cast<int>(emitter->y + emitter->height / 2);
            if (leg != nullptr && leg->spray != 0 && t % leg->spray == 0)
                e.spawnShot(e.power, ex, ey, 2 * sysRand(100) * PI / 100, KIND_LIGHT);
            if (t == 710 || t == 830) {
                const int cx = ex + (t == 710 ? 40 : -40);
                for (int dy : {0, -30, -60}) e.spawnShot(e.power, cx, ey + dy, DOWN, KIND_LIGHT);
            }
            if (t == 720 || t == 750 || t == 780 || t == 840 || t == 870 || t == 900) {
                for (boss::Point o : RING) e.spawnShot(e.power, ex + o.x, ey + o.y, DOWN, KIND_LIGHT);
            }
        }
        if (t == SCRIPT_END) t = SCRIPT_START;
    }
    e.image = G[3];
    t += 1;
}

}  // namespace

gerere::gerere() {
    setShotCount(200);
    maxHp = 50000;
    width = 50;
    height = 50;
    power = 500;
    floating = 0;
    hasBodyBox = 0;
    gerere::reset();
}

// A placement always begins with the opening; what the last fight left in
// aiA, aiB, aux and the shot records stays.
void gerere::reset() {
    x = 0;
    y = 0;
    facing = 0;
    animCounter = 0;
    stateTimer = 0;
    vy = 0;
    blinkTimer = 0;
    stunTimer = 0;
    state = OPENING;
    hp = maxHp;
}

void gerere::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    const int ahead = facing == 1 ? 7 : -7;
    switch (state) {
    case AIRBORNE:
        move(facing == 1 ? 4 : -4, 0);
        image = G[3];
        t += 1;
        if (vy == 0 && sysRand(2) == 0) boss::endMove(*this, VOLLEY);
        break;
    case WALK:
        t = 0;
        image = animCounter < 8 ? G[0] : animCounter < 16 ? G[1] : animCounter < 24 ? G[2] : G[1];
        if (move(facing == 1 ? 1 : -1, 0) == 1) {
            facing = 1 - facing;
            boss::endMove(*this, CHOOSE);
        }
        animCounter += 1;
        if (animCounter > 30) {
            animCounter = 0;
            state = CHOOSE;
        }
        break;
    case CHOOSE:
        choose(*this, player);
        break;
    case DASH:
        if (t == 0) boss::play(sndShika03);
        if (t < 16) t += 1;
        if (t == 16) {
            if (sysRand(3) == 0) {
                boss::endMove(*this, LEAP_SPIN);
                vy = 18;
            } else {
                boss::endMove(*this, CHOOSE);
            }
        }
        move(ahead, 0);
        image = H[0];
        Czanzou::record(5, t, 2, x, y, image, facing);
        break;
    case TURN:
        facing = 1 - facing;
        state = DASH;
        break;
    case VOLLEY:
        if (t == 0) boss::play(sndEErere);
        if (landed == 0) vy = 1;
        if (animCounter > 11) animCounter = 0;
        t += 1;
        image = G[4 + (t % 4) / 2];
        if (t == 30) {
            boss::play(sndEShot);
            volley(*this);
        }
        if (t == 60) {
            image = G[0];
            boss::endMove(*this, CHOOSE);
        }
        break;
    case JUMP:
        boss::play(sndShika02);
        vy = 17;
        animCounter = 0;
        state = AIRBORNE;
        break;
    case LAST_PHASE:
        lastPhase(*this, player);
        break;
    case BEAM:
        if (t == 0) {
            animCounter = spawnShot(0, centerX(), centerY(), 1.0, KIND_GLOW);
            boss::play(sndShika08);
            if (hp < 3 * maxHp / 5) {
                t = 20;
            } else if (hp < 4 * maxHp / 5) {
                t = 10;
            }
        }
        if (t < 70) {
            if (Shot* glow = steeredShot(*this, animCounter, KIND_GLOW))
                glow->setPosition(centerX(), centerY());
        }
        t += 1;
        image = G[5];
        if (t == 70) {
            boss::play(sndBmimi02);
            spawnShot(power / 2, x + width * facing, y, facing, KIND_BEAM);
        }
        if (t == 130) {
            image = G[0];
            boss::endMove(*this, CHOOSE);
            animCounter = 0;
        }
        break;
    case LEAP_SPIN:
        if (t == 0) boss::play(sndShika02);
        t += 1;
        image = H[1 + t % 8];
        Czanzou::record(5, t, 2, x, y, image, facing);
        move(ahead, 0);
        if (landed == 1) boss::endMove(*this, CHOOSE);
        break;
    case STATE_DYING:
        boss::dying(*this, boss::NO_SOUND, 28, [](int) { return G[0]; });
        break;
    case PILLARS:
        vy = 1;
        t += 1;
        image = G[6];
        if (t == 20) {
            boss::play(sndEShot);
            spawnShot(pillarDamage(*this), player.x, y - 300, 1.0, KIND_PILLAR);
            if (hp > 4 * maxHp / 5) t = 60;
        } else if (t == 40) {
            boss::play(sndEShot);
            spawnShot(pillarDamage(*this), player.x, y - 300, 1.0, KIND_PILLAR);
            if (hp > 3 * maxHp / 5) t = 60;
        } else if (t == 60) {
            boss::play(sndEShot);
            spawnShot(pillarDamage(*this), player.x, y - 300, 1.0, KIND_PILLAR);
        }
        if (t == 80) {
            image = G[0];
            boss::endMove(*this, CHOOSE);
        }
        break;
    case OPENING:
        cutIn(CUT_IN_DEATH_SLASH);
        state = TURN;
        break;
    default:
        break;
    }
}
