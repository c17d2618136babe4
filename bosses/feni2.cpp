#include "bosses/feni2.h"

#include <cmath>
#include <initializer_list>

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

constexpr int EARTH = 3;  // 30 x 30, 3 px a frame
constexpr int FIRE = 5;   // 25 x 25, 8 px a frame
constexpr int CASTING = 2;

using unplaced::picFeni2;

// A draw at a station, kept in aux: the move its row picks, or the station
// itself, which draws again next frame. The volleys come back to this
// station.
void leaveStation(ENEMY& e, int station, std::initializer_list<boss::Pick> rows) {
    e.aux = sysRand(1000);
    const int next = boss::pick(e.aux, rows);
    if (next == station) return;
    if (next >= 7) e.aiA = station;
    boss::endMove(e, next);
}

// Travel to a station: one move of (dx, dy); at t `frames` the station.
void travel(ENEMY& e, int dx, int dy, int frames, int station) {
    const int t = ++e.stateTimer;
    e.image = picFeni2[(t % 6) / 3];
    e.move(dx, dy);
    if (t == frames) boss::endMove(e, station);
}

// Two fire shots crossing downwards, five times, while it bobs.
void twinShots(ENEMY& e) {
    e.y += e.stateTimer % 2 == 0 ? 3 : -3;
    const int t = ++e.stateTimer;
    e.image = picFeni2[CASTING];
    if (t == 5) boss::play(sndFeni01);
    if (t >= 30 && t <= 50 && t % 5 == 0) {
        const int cx = e.centerX(), cy = e.centerY();
        e.spawnShot(e.power, cx + 15, cy, 0.785398163375, FIRE);
        e.spawnShot(e.power, cx - 15, cy, 2.356194490125, FIRE);
    }
    if (t == 50) boss::endMove(e, e.aiA);
}

// Eight earth shots in a ring around the centre, all at the player's corner.
void aimedOctet(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    e.image = picFeni2[CASTING];
    if (t == 5) boss::play(sndFeni02);
    if (t == 20) {
        const int cx = e.centerX(), cy = e.centerY();
        const double a = std::atan2(static_cast<double>(player.y - cy), static_cast<double>(player.x - cx));
        for (boss::Point d : {boss::Point{-15, -15}, {0, -30}, {15, 15}, {30, 0}, {15, -15}, {0, 30}, {-15, 15},
                              {-30, 0}})
            e.spawnShot(e.power, cx + d.x, cy + d.y, a, EARTH);
    }
    if (t == 30) boss::endMove(e, e.aiA);
}

// Swaying left and right while two fans of fire rain from either wing.
void sweepingRain(ENEMY& e) {
    const int t = e.stateTimer;
    e.image = picFeni2[CASTING];
    if (t == 0) boss::play(sndFeni00);
    if (t == 390) {
        boss::endMove(e, e.aiA);
        return;
    }
    if ((t >= 60 && t < 90) || (t >= 150 && t < 210) || (t >= 270 && t < 300))
        e.x -= 4;
    else if ((t >= 90 && t < 150) || (t >= 210 && t < 270))
        e.x += 4;
    if (t % 8 == 0 && t > 80 && t < 330) {
        const int cx = e.centerX(), cy = e.centerY();
        boss::fan(e,
                  {1.57079632675, 1.77079632675, 1.97079632675, 2.17079632675, 2.37079632675, 2.57079632675,
                   0.77079632675},
                  e.power, {cx - 100, cy}, FIRE);
        boss::fan(e,
                  {1.57079632675, 1.37079632675, 1.1707963267500001, 0.97079632675, 0.77079632675, 0.57079632675,
                   2.37079632675},
                  e.power, {cx + 100, cy}, FIRE);
    }
    e.stateTimer = t + 1;
}

}  // namespace

feni2::feni2() {
    maxHp = 14000;
    width = 200;
    height = 200;
    power = 30;
    floating = 1;
    hasBodyBox = 0;
    setShotCount(200);
    feni2::reset();
}

void feni2::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
        leaveStation(*this, 0, {{150, 5}, {300, 6}, {400, 7}, {450, 8}, {550, 9}, {1001, 0}});
        break;
    case 1:
        leaveStation(*this, 1, {{150, 3}, {250, 7}, {300, 8}, {1001, 1}});
        break;
    case 2:
        leaveStation(*this, 2, {{150, 4}, {250, 7}, {300, 8}, {1001, 2}});
        break;
    case 3:
        travel(*this, 10, -5, 20, 0);
        break;
    case 4:
        travel(*this, -10, -5, 20, 0);
        break;
    case 5:
        travel(*this, -20, 10, 10, 1);
        break;
    case 6:
        travel(*this, 20, 10, 10, 2);
        break;
    case 7:
        twinShots(*this);
        break;
    case 8:
        aimedOctet(*this, player);
        break;
    case 9:
        sweepingRain(*this);
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::feni2);
        break;
    }
}
