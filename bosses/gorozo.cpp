#include "bosses/gorozo.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

constexpr int BURST = 40;  // water burst: drifts back harmless, then flies
constexpr int BOMB = 4;    // fire bomb, passes through the player
constexpr int WIND = 20;   // accelerating wind shot
constexpr int EARTH = 3;
constexpr int FIRE = 26;
constexpr int WATER = 76;
constexpr int WAVE = 21;  // wind wave sliding along a row
constexpr int BALL = 14;  // falls, then rolls along the floor

constexpr int CAST = 2;  // the casting picture
constexpr int FINAL_PHASE = 7;
constexpr int CATASTROPHE = 8;
constexpr int DARK_FIELD = 14;
constexpr int LIVING_DEATH = 23;

constexpr int BOUNCE_END = 180;

// A stretch of frames on which the body moves, and a wave sent on one frame.
struct Stride {
    int from, to, dx, dy;
};
struct Wave {
    int t;
    bool right;
};

enum class BombVolley { DROP, RING, MIXED_RING };

// What each of the three small fights does differently in its attacks.
struct Form {
    const int* sheet;
    bool clock;  // animCounter times the bounce picture (not gorozo3's phase counter)
    // Burst: the six water bursts, then the ring.
    int burstTimes;  // damage of the bursts in powers
    bool freezeFirst;
    int ringCount;
    int ringKind;
    int ringDiv;   // damage = power / ringDiv
    int ringSteps;  // shot i at i * pi / ringSteps
    // Walking bombs.
    bool rise;
    BombVolley bombs;
    // Spray.
    int sprayEvery;
    int sprayDiv;        // r * pi / sprayDiv
    double sprayHalf;    // minus half the spread
    int sprayEnd;
    int sprayPowerDiv;
    bool sprayPair;      // fire and wind together, aimed centre to centre
    // Twin spirals.
    bool spiralMoves;
    int spiralEvery;
    int spiralPeriod;
    bool spiralAimed;  // a fire shot at the player every 30 frames
    // Waves.
    Stride strides[4];
    int strideCount;
    Wave waves[4];
    int waveCount;
    int wavesEnd;
};

const Form FORM1 = {
    .sheet = imgGorozo01,
    .clock = true,
    .burstTimes = 2, .freezeFirst = true, .ringCount = 0, .ringKind = WATER, .ringDiv = 1, .ringSteps = 1,
    .rise = false, .bombs = BombVolley::DROP,
    .sprayEvery = 10, .sprayDiv = 200, .sprayHalf = 0.785398163375, .sprayEnd = 101, .sprayPowerDiv = 3,
    .sprayPair = false,
    .spiralMoves = false, .spiralEvery = 10, .spiralPeriod = 150, .spiralAimed = false,
    .strides = {{61, 99, -80, 80}, {171, 199, 80, 0}},
    .strideCount = 2,
    .waves = {{110, true}, {210, false}},
    .waveCount = 2,
    .wavesEnd = 240,
};

const Form FORM2 = {
    .sheet = imgGorozo01,
    .clock = true,
    .burstTimes = 1, .freezeFirst = false, .ringCount = 16, .ringKind = WATER, .ringDiv = 1, .ringSteps = 8,
    .rise = true, .bombs = BombVolley::RING,
    .sprayEvery = 2, .sprayDiv = 400, .sprayHalf = 0.3926990816875, .sprayEnd = 41, .sprayPowerDiv = 3,
    .sprayPair = false,
    .spiralMoves = true, .spiralEvery = 5, .spiralPeriod = 75, .spiralAimed = false,
    .strides = {{61, 99, -80, 80}, {141, 159, 80, 0}, {201, 219, -80, 0}},
    .strideCount = 3,
    .waves = {{110, true}, {170, false}, {230, true}},
    .waveCount = 3,
    .wavesEnd = 270,
};

const Form FORM3 = {
    .sheet = imgGorozo02,
    .clock = false,
    .burstTimes = 1, .freezeFirst = false, .ringCount = 12, .ringKind = WIND, .ringDiv = 2, .ringSteps = 6,
    .rise = true, .bombs = BombVolley::MIXED_RING,
    .sprayEvery = 2, .sprayDiv = 400, .sprayHalf = 0.3926990816875, .sprayEnd = 41, .sprayPowerDiv = 4,
    .sprayPair = true,
    .spiralMoves = true, .spiralEvery = 5, .spiralPeriod = 75, .spiralAimed = true,
    .strides = {{61, 79, -80, 80}, {101, 119, 80, 0}, {141, 149, -80, 0}, {171, 179, 80, 0}},
    .strideCount = 4,
    .waves = {{90, true}, {130, false}, {160, true}, {190, false}},
    .waveCount = 4,
    .wavesEnd = 230,
};

void casting(ENEMY& e, const Form& f) { e.image = f.sheet[CAST]; }

// The front point: just right of the body facing right, just left of it
// facing left.
boss::Point front(const ENEMY& e) { return {e.x - 30 + (e.width + 30) * e.facing, e.y}; }

// The launch velocity at angle a: cosine and sine times 4, truncated.
void launchAt(ENEMY& e, double a) {
    e.aiA = static_cast<int>(std::cos(a) * 4);
    e.aiB = static_cast<int>(std::sin(a) * 4);
    e.state = 1;
}

// Launch near the player: the aim turned by a random angle within a quarter
// turn.
void launch(ENEMY& e, deer& player, const int* sheet) {
    const int r = sysRand(100);
    launchAt(e, r * 3.1415926535 / 200 - 0.785398163375 + e.aimFromCenter(player));
    e.image = sheet[0];
}

// One frame of the bounce; each axis turns on its own wall. True on the
// frame that ends it, with the timer (and the picture clock) cleared.
bool bounce(ENEMY& e, const int* sheet, bool clock) {
    const int t = ++e.stateTimer;
    e.image = clock ? sheet[e.animCounter / 20] : sheet[(t / 20) % 2];
    if (e.move(e.aiA, 0) == 1) e.aiA = -e.aiA;
    if (e.move(0, e.aiB) == 1) e.aiB = -e.aiB;
    if (clock) e.animCounter = e.animCounter >= 39 ? 0 : e.animCounter + 1;
    if (t <= BOUNCE_END) return false;
    if (clock) e.animCounter = 0;
    e.stateTimer = 0;
    return true;
}

void burst(ENEMY& e, const Form& f) {
    if (e.stateTimer == 0) {
        if (f.freezeFirst) boss::play(sndEFreeze);
        const int d = e.power * f.burstTimes;
        const int x = e.x, y = e.y, w = e.width, h = e.height;
        e.spawnShot(d, x + w, y + h / 2 - 120, -0.785398163375, BURST);
        e.spawnShot(d, x + w, y + h / 2 + 20, 0.785398163375, BURST);
        e.spawnShot(d, x - 100, y + h / 2 - 120, -2.356194490125, BURST);
        e.spawnShot(d, x - 100, y + h / 2 + 20, 2.356194490125, BURST);
        e.spawnShot(d, x + w / 2 - 50, y - 100, -1.57079632675, BURST);
        e.spawnShot(d, x + w / 2 - 50, y + h, 1.57079632675, BURST);
        if (f.ringCount > 0) {
            boss::play(sndEFreeze);
            boss::ring(e, f.ringCount, [&](int i) { return i * 3.1415926535 / f.ringSteps; }, e.power / f.ringDiv,
                       boss::centred(e, 15), f.ringKind);
        }
    }
    casting(e, f);
    if (++e.stateTimer >= 51) boss::endMove(e);
}

void walkingBombs(ENEMY& e, const Form& f) {
    casting(e, f);
    if (e.stateTimer == 0) e.aiA = 7 - 14 * sysRand(1);
    if (f.rise && e.stateTimer >= 1 && e.stateTimer <= 29) e.move(0, -15);
    const int t = ++e.stateTimer;
    if (e.move(e.aiA, 0) == 1) e.aiA = -e.aiA;
    if (t % 30 == 0) {
        boss::play(sndEBom);
        const boss::Point at = {e.x, e.y};
        switch (f.bombs) {
        case BombVolley::DROP:
            e.spawnShot(e.power, at.x, at.y, 1.57079632675, BOMB);
            break;
        case BombVolley::RING:
            boss::ring(e, 16, [](int i) { return i * 3.1415926535 / 8; }, e.power, at, FIRE);
            break;
        case BombVolley::MIXED_RING:
            for (int i = 0; i < 20; ++i)
                e.spawnShot(e.power / 2, at.x, at.y, i * 3.1415926535 / 10, i % 2 == 0 ? FIRE : EARTH);
            break;
        }
    }
    if (t >= 241) boss::endMove(e);
}

void spray(ENEMY& e, deer& player, const Form& f) {
    casting(e, f);
    const int t = ++e.stateTimer;
    if (t % f.sprayEvery == 0) {
        boss::play(sndShika09);
        const boss::Point at = front(e);
        const int damage = e.power / f.sprayPowerDiv;
        if (f.sprayPair) {
            // Aimed from the shot's centre to the player's.
            const double a = std::atan2(static_cast<double>(player.centerY() - (at.y + 15)),
                                        static_cast<double>(player.centerX() - (at.x + 15)));
            const int r = sysRand(100);
            const double angle = r * 3.1415926535 / f.sprayDiv - f.sprayHalf + a;
            e.spawnShot(damage, at.x, at.y, angle, FIRE);
            e.spawnShot(damage, at.x, at.y, angle, WIND);
        } else {
            // Aimed corner to corner.
            const double a = std::atan2(static_cast<double>(player.y - e.y), static_cast<double>(player.x - e.x));
            const int r = sysRand(100);
            e.spawnShot(damage, at.x, at.y, r * 3.1415926535 / f.sprayDiv - f.sprayHalf + a, WIND);
        }
    }
    if (t >= f.sprayEnd) boss::endMove(e);
}

void twinSpirals(ENEMY& e, deer& player, const Form& f) {
    if (f.spiralMoves && e.stateTimer == 0) e.aiA = 2 * sysRand(1) - 1;
    casting(e, f);
    const int t = ++e.stateTimer;
    if (f.spiralMoves) {
        e.move(0, -2);
        if (e.move(e.aiA, 0) == 1) e.aiA = -e.aiA;
    }
    if (t % f.spiralEvery == 0) {
        boss::play(sndShika09);
        e.spawnShot(e.power, e.x + e.width - 30, e.y, t * 6.283185307 / f.spiralPeriod, EARTH);
        e.spawnShot(e.power, e.x, e.y, 3.1415926535 - t * 6.283185307 / f.spiralPeriod, EARTH);
    }
    if (f.spiralAimed && t % 30 == 0) {
        const boss::Point c = boss::centred(e, 15);
        e.spawnShot(e.power, c.x, c.y, e.aimFromCenter(player), FIRE);
    }
    if (t >= 151) boss::endMove(e);
}

void waves(ENEMY& e, const Form& f) {
    casting(e, f);
    if (e.stateTimer == 0) boss::play(sndShika08);
    const int t = ++e.stateTimer;
    for (int i = 0; i < f.strideCount; ++i) {
        const Stride& s = f.strides[i];
        if (t < s.from || t > s.to) continue;
        e.move(s.dx, 0);
        if (s.dy != 0) e.move(0, s.dy);
    }
    for (int i = 0; i < f.waveCount; ++i) {
        const Wave& w = f.waves[i];
        if (t != w.t) continue;
        if (w.right) e.spawnShot(e.power * 3, e.x + e.width - 300, e.y, 1.0, WAVE);
        else e.spawnShot(e.power * 3, e.x, e.y, 0.0, WAVE);
    }
    if (t >= f.wavesEnd) boss::endMove(e);
}

// The frame of the three small fights after the dying check (and gorozo3's
// phase step). True when the frame ran the bounce branch.
bool sorcererFrame(ENEMY& e, deer& player, const Form& f, int dyingPicture) {
    switch (e.state) {
    case 0:
        launch(e, player, f.sheet);
        break;
    case 1:
        if (bounce(e, f.sheet, f.clock)) e.state = 2 + sysRand(4);
        return true;
    case 2:
        burst(e, f);
        break;
    case 3:
        walkingBombs(e, f);
        break;
    case 4:
        spray(e, player, f);
        break;
    case 5:
        twinSpirals(e, player, f);
        break;
    case 6:
        waves(e, f);
        break;
    case STATE_DYING:
        boss::dying(e, boss::NO_SOUND, 28, [&](int) { return dyingPicture; });
        break;
    default:
        break;
    }
    return false;
}

// gorozo2's last phase: the cut-in, a glide to (300, 300) that sets the
// position directly, then balls rolling in from either side and half rings
// dropped from above, for good.
void catastrophe(ENEMY& e) {
    e.image = imgGorozo01[CAST];
    e.stateTimer = e.stateTimer == 6000 ? 60 : e.stateTimer + 1;
    const int t = e.stateTimer;
    if (t == 1) {
        e.cutIn(CATASTROPHE);
        e.aiA = e.x;
        e.aiB = e.y;
        boss::play(sndShika08);
        return;
    }
    if (t <= 5) {
        e.x = (e.aiA * (6 - t) + 300 * (t - 1)) / 5;
        e.y = (e.aiB * (6 - t) + 300 * (t - 1)) / 5;
        return;
    }
    if (t == 6) {
        e.x = 300;
        e.y = 300;
        return;
    }
    if (t % 120 == 0) e.spawnShot(e.power, e.centerX() - 300, e.y, 1.0, BALL);
    if (t % 120 == 60) e.spawnShot(e.power, e.centerX() + 270, e.y, 0.0, BALL);
    if (t % 300 == 0)
        boss::ring(e, 11, [](int i) { return i * 3.1415926535 / 10; }, e.power, {e.centerX() - 15, e.centerY() - 215},
                   FIRE);
}

// gorozo3's phases in animCounter: 0, then 1..499 from 1000 hit points,
// then 500..1000 from 500, when only light and universal hits hurt.
void phaseStep(ENEMY& e) {
    const int b = e.animCounter;
    if (b > 0 && b < 500) {
        e.animCounter = b == 499 ? 1 : b + 1;
        if (e.hp <= 500) {
            e.cutIn(DARK_FIELD);
            e.animCounter = 500;
            for (int& rate : e.attributeRate) rate = RATE_IMMUNE;
            e.attributeRate[ATTR_LIGHT] = RATE_NORMAL;
            e.attributeRate[ATTR_UNIVERSAL] = RATE_NORMAL;
        }
    } else if (b >= 500) {
        e.animCounter = b == 1000 ? 500 : b + 1;
    }
    if (e.animCounter == 0 && e.hp <= 1000) {
        e.cutIn(LIVING_DEATH);
        e.animCounter = 1;
    }
}

void build(ENEMY& e, int maxHp, int width, int height, int power, int shots) {
    e.maxHp = maxHp;
    e.width = width;
    e.height = height;
    e.power = power;
    e.floating = 1;
    e.hasBodyBox = 0;
    e.aiA = 0;
    e.aiB = 0;
    e.setShotCount(shots);
}

// ---- gorozo4 ----

constexpr int GIANT_HEIGHT = 600;  // while it thinks
constexpr int HIT_HEIGHT = 200;    // between its thinks: only the top is hit

boss::Point giantOrigin(const ENEMY& e) { return {e.centerX() + 50, e.centerY() + 50}; }
int giantFrame(int t) { return imgGorozo03[(t / 3) % 2]; }

void endGiantMove(ENEMY& e, int t, int limit, int next = 0) {
    if (t > limit) boss::endMove(e, next);
}

void giantSpiral(ENEMY& e) {
    e.image = giantFrame(e.stateTimer);
    const int t = e.stateTimer += 3;
    if (t % 12 == 0) {
        boss::play(sndShika09);
        const double d = t * 3.1415926535 / 500 - 1.57079632675;
        const boss::Point o = giantOrigin(e);
        boss::fan(e, {d, 3.1415926535 - d}, e.power, o, FIRE);
    }
    endGiantMove(e, t, 400, 6);
}

void quadSpray(ENEMY& e, deer& player) {
    e.image = giantFrame(e.stateTimer);
    const int t = ++e.stateTimer;
    if (t % 20 == 0) {
        boss::play(sndShika09);
        const double a = t * 6.283185307 / 200;
        boss::fan(e, {a + 0, a + 0.094247779605, a + 0.18849555921, a + 0.28274333881499997}, e.power,
                  giantOrigin(e), EARTH);
    }
    if (t % 60 == 0) e.spawnShot(e.power, e.centerX() - 50, e.centerY() - 50, e.aimFromCenter(player), BURST);
    endGiantMove(e, t, 400);
}

void scatter(ENEMY& e) {
    e.image = giantFrame(e.stateTimer);
    const int t = ++e.stateTimer;
    if (t % 10 == 0) {
        boss::play(sndShika09);
        for (int kind : {EARTH, WIND, FIRE}) {
            const double angle = sysRand(300) * 6.283185307 / 300;
            const int dy = sysRand(100);
            const int dx = sysRand(100);
            e.spawnShot(e.power, e.centerX() + 50 - dx, e.y + e.height / 4 + 50 - dy, angle, kind);
        }
    }
    endGiantMove(e, t, 400);
}

void greatFan(ENEMY& e) {
    e.image = giantFrame(e.stateTimer);
    const int t = ++e.stateTimer;
    if (t == 200) {
        const boss::Point o = giantOrigin(e);
        for (int i = 0; i < 60; ++i) {
            boss::play(sndShika09);
            e.spawnShot(e.power, o.x, o.y, i * 3.1415926535 / 50 - 0.31415926535, WATER);
        }
    }
    endGiantMove(e, t, 500);
}

}  // namespace

gorozo1::gorozo1() {
    build(*this, 500, 100, 100, 30, 200);
    gorozo1::reset();
}

void gorozo1::think(deer& player) {
    enterDyingWhenDead();
    sorcererFrame(*this, player, FORM1, imgGorozo01[CAST]);
}

gorozo2::gorozo2() {
    build(*this, 750, 100, 100, 40, 200);
    gorozo2::reset();
}

// The last phase begins only at the end of a bounce frame - an attack in
// progress runs to its end first; on the frame whose bounce drew an attack,
// the phase takes its place.
void gorozo2::think(deer& player) {
    enterDyingWhenDead();
    if (state == FINAL_PHASE) {
        catastrophe(*this);
        return;
    }
    if (sorcererFrame(*this, player, FORM2, imgBlank) && hp <= 300) {
        animCounter = 0;
        boss::endMove(*this, FINAL_PHASE);
    }
}

gorozo3::gorozo3() {
    build(*this, 2000, 100, 100, 30, 200);
    gorozo3::reset();
}

// The phase step runs in every state, dying included: a kill from above
// 1000 in one hit still plays both cut-ins while the body vanishes.
void gorozo3::think(deer& player) {
    enterDyingWhenDead();
    phaseStep(*this);
    sorcererFrame(*this, player, FORM3, imgBlank);
}

gorozo4::gorozo4() {
    build(*this, 2000, 600, HIT_HEIGHT, 15, 500);
    gorozo4::reset();
}

void gorozo4::think(deer& player) {
    enterDyingWhenDead();
    height = GIANT_HEIGHT;
    switch (state) {
    case 0:
        launchAt(*this, sysRand(400) * 3.1415926535 / 200);
        image = imgGorozo03[0];
        break;
    case 1:
        if (bounce(*this, imgGorozo03, true)) state = 3 + sysRand(2);
        break;
    case 3:
        giantSpiral(*this);
        break;
    case 4:
        quadSpray(*this, player);
        break;
    case 5:
        scatter(*this);
        break;
    case 6:
        greatFan(*this);
        break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 28, [](int) { return imgGorozo03[1]; });
        break;
    default:
        break;
    }
    height = HIT_HEIGHT;
}
