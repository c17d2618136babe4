#include "bosses/agra.h"

#include <cmath>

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
    CHOOSE = 0,
    TELEPORT = 1,
    RING = 2,
    CIRCUIT = 3,
    PILLARS = 4,
    BURST = 5,
};

enum : int {
    KIND_LIGHT = 44,    // 4 px a frame along its angle
    KIND_HANGING = 18,  // hangs, then flies ever faster
    KIND_PILLAR = 48,   // hangs, then falls
};

constexpr int SHOWN = 200;  // the alpha of the body fully shown
constexpr int HALF = 450;   // at most this: the stronger attacks

void show(ENEMY& e, int frame) { e.image = sheetFrame(imgMother, frame); }

bool weakened(const ENEMY& e) { return e.hp <= HALF; }

// Frame 3 up to t `holdUntil`, then frames 2, 1 and 0 for five frames each.
void settle(ENEMY& e, int t, int holdUntil) {
    if (t <= holdUntil) {
        show(e, 3);
        return;
    }
    const int frame = 2 - (t - holdUntil - 1) / 5;
    show(e, frame < 0 ? 0 : frame);
}

// Its centre on a circle round the player's bottom-right corner (remembered
// or not): `corner` is that corner.
void jumpTo(ENEMY& e, double a, int radius, int cornerX, int cornerY) {
    e.x = static_cast<int>(std::cos(a) * radius + cornerX - e.width / 2);
    e.y = static_cast<int>(std::sin(a) * radius + cornerY - e.height / 2);
}

// The angle from its centre to where the player's centre was.
double aimAtRemembered(const ENEMY& e, const deer& player) {
    const int rx = e.aiA + player.width / 2;
    const int ry = e.aiB + player.height / 2;
    return std::atan2(static_cast<double>(ry - e.centerY()), static_cast<double>(rx - e.centerX()));
}

void hangingShot(ENEMY& e, double angle) {
    e.spawnShot(e.power, e.centerX() - 10, e.centerY() - 10, angle, KIND_HANGING);
}

void choose(ENEMY& e) {
    e.facing = SHOWN;
    e.aux = sysRand(800);
    boss::endMove(e, boss::pick(e.aux, {{400, TELEPORT}, {500, RING}, {600, CIRCUIT}, {700, PILLARS}, {801, BURST}}));
}

// Out, across to a point 200 px above the player's bottom-right corner (kept
// inside the map), in, and an attack.
void teleport(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    show(e, (t / 4) % 2);
    if (t < 30) {
        e.facing = SHOWN - 6 * t;
    } else if (t == 30) {
        boss::play(sndEAgra2);
        const double w = sysRand(400) * PI / 400 + PI;
        jumpTo(e, w, 200, player.x + player.width, player.y + player.height);
        if (e.x < 0) e.x = 0;
        if (e.y < 0) e.y = 0;
        const TileMap& map = currentStage->tileMap;
        if (e.x + e.width > map.widthPx) e.x = map.widthPx - e.width;
        if (e.y + e.height > map.heightPx) e.y = map.heightPx - e.height;
    } else if (t < 50) {
        e.facing = 4 * t;
    } else {
        e.facing = SHOWN;
        e.aux = sysRand(400);
        boss::endMove(e, boss::pick(e.aux, {{100, RING}, {200, CIRCUIT}, {300, PILLARS}, {401, BURST}}));
    }
}

void ring(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    e.move(0, 1);
    settle(e, t, 34);
    if (t == 30) {
        boss::play(sndEShot);
        const double aim = e.aimFromCenter(player);
        const boss::Point at = boss::centred(e, 15);
        if (weakened(e)) {
            boss::ring(e, 9, [&](int k) { return aim + k * 0.6981317007777778; }, e.power, at, KIND_LIGHT);
        } else {
            boss::ring(e, 7, [&](int k) { return aim + k * 0.897597901; }, e.power, at, KIND_LIGHT);
        }
    }
    if (t == 50) boss::endMove(e, CHOOSE);
}

// Eight jumps 45 degrees apart, clockwise from above where the player's
// bottom-right corner was, each after a shot at where his centre was; at
// half or less a ninth jump to the top and a fan of seven.
void circuit(ENEMY& e, const deer& player) {
    if (e.stateTimer == 0) boss::play(sndEAgra1);
    const int t = ++e.stateTimer;
    e.move(0, 1);
    const int cornerX = e.aiA + player.width;
    const int cornerY = e.aiB + player.height;
    if (t < 5) {
        show(e, 0);
    } else if (t < 20) {
        show(e, 1 + (t - 5) / 5);
    }
    if (t == 59) {
        e.aiA = player.x;
        e.aiB = player.y;
    }
    if (t >= 60 && t <= 99) {
        e.record(5, t - 60, 5, e.x, e.y, e.image, 1);
        if (t % 5 == 0) {
            boss::play(sndEAgra2);
            jumpTo(e, (t - 70) / 5 * PI / 4, 210, cornerX, cornerY);
        }
        if (t % 5 == 4) hangingShot(e, aimAtRemembered(e, player));
    }
    if (!weakened(e)) {
        if (t >= 100) settle(e, t, 104);
        if (t == 120) boss::endMove(e, TELEPORT);
        return;
    }
    if (t == 105) {
        show(e, 3);
        boss::play(sndEAgra2);
        jumpTo(e, 4.71238898025, 210, cornerX, cornerY);
    }
    if (t == 110) {
        const double b = aimAtRemembered(e, player);
        for (double d : {0.0, 0.26179938779166667, 0.5235987755833333, 0.785398163375, -0.26179938779166667,
                         -0.5235987755833333, -0.785398163375})
            hangingShot(e, b + d);
    }
    if (t >= 100) settle(e, t, 114);
    if (t == 130) boss::endMove(e, TELEPORT);
}

// A pillar over the player where he stands now; at half or less a second.
void pillars(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    const bool weak = weakened(e);
    settle(e, t, weak ? 59 : 34);
    if (t == 30 || (weak && t == 55)) {
        boss::play(sndEShot);
        e.spawnShot(e.power * 2, player.x - 10, player.y - 300, 1.0, KIND_PILLAR);
    }
    if (t == (weak ? 75 : 50)) boss::endMove(e, CHOOSE);
}

// Twenty shots scattered within 50 px of its centre, flying at the player,
// spread at half or less.
void burst(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    e.move(0, 1);
    settle(e, t, 34);
    if (t == 30) {
        boss::play(sndEShot);
        const double aim = e.aimFromCenter(player);
        for (int i = 0; i < 20; ++i) {
            const double a = sysRand(100) / 50.0 * PI;
            const int d = sysRand(50);
            const double angle = weakened(e) ? aim + sysRand(100) * PI / 600 - 0.26179938779166667 : aim;
            e.spawnShot(e.power, static_cast<int>(std::cos(a) * d + e.centerX() - 15),
                        static_cast<int>(std::sin(a) * d + e.centerY() - 15), angle, KIND_LIGHT);
        }
    }
    if (t == 50) boss::endMove(e, CHOOSE);
}

}  // namespace

agra::agra() {
    maxHp = 900;
    width = 100;
    height = 100;
    power = 30;
    floating = 1;
    hasBodyBox = 0;
    setShotCount(200);
    agra::reset();
}

void agra::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case CHOOSE: choose(*this); break;
    case TELEPORT: teleport(*this, player); break;
    case RING: ring(*this, player); break;
    case CIRCUIT: circuit(*this, player); break;
    case PILLARS: pillars(*this, player); break;
    case BURST: burst(*this, player); break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 28, [](int t) { return sheetFrame(imgMother, t / 10); });
        break;
    default: break;
    }
}

void agra::draw() {
    Czanzou::draw(110);
    if (!blinkHidden()) drawCameraAlpha(x, y, 1, image, facing);
    UNIT::drawShots();
}
