/*
 * Runs the chaos god's head and its two hands. The head's think() steps one attack function chosen
 * by state; each function dips or climbs by stateTimer and returns to the dip through
 * boss::endMove. The head's life thresholds pick stronger volleys and, below a third, the last
 * phase, and draw() uses the same thresholds to tint and spin its picture. The hands share
 * handThink and handDraw, and differ in picture sheet, cycle length and the volley passed in.
 */
#include "bosses/dshika.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

constexpr double PI_C = dshika2::PI_CHAOS;

constexpr int PILLAR = 79;       // falls straight down
constexpr int MOTE = 81;
constexpr int HEAD_LAST_FRAME = 48;
constexpr int HAND_LAST_FRAME = 28;

enum : int {
    DIP = 0,
    FAN_ROWS = 2,
    WALKING_PILLARS = 3,
    TURNING_FANS = 4,
    LAST_PHASE = 5,
};

// Pillars hit at one and a half times the power.
void pillar(ENEMY& e, int x, int y) {
    e.spawnShot(static_cast<int>(e.power * 1.5), x, y, 1.0, PILLAR);
}

// Thresholds of the head's life: the stronger volleys below two thirds,
// the last phase below a third.
bool belowTwoThirds(const ENEMY& e) { return e.hp < e.maxHp * 2 / 3; }
bool belowThird(const ENEMY& e) { return e.hp < e.maxHp / 3; }

// The climb that closes each attack: 50 px in ten frames, undoing the dip.
void rise(ENEMY& e, int t, int from) {
    // Ten frames of -5 px climb the 50 px that the dip's frames 10 to 19 lowered, so each attack
    // ends at the height it started from.
    if (t >= from && t < from + 10) e.move(0, -5);
}

void dip(dshika2& e, deer& player) {
    int& t = e.stateTimer;
    t += 1;
    e.image = imgDshika[(t % 20) / 10];
    if (t >= 10 && t < 20) e.move(0, 5);
    // The choice is made at t 30; below a third of its life the head climbs its 50 px at once and
    // opens the last phase.
    if (t == 30) {
        e.image = imgDshika[1];
        if (belowThird(e)) {
            e.move(0, -50);
            e.cutInCentered(0);
            boss::endMove(e, LAST_PHASE);
        } else {
            const int r = sysRand(100);
            if (r < 25) {
                // The stomp: the head stays in its dip.
                pillar(e, e.x + 50, e.y - 100);
                pillar(e, e.x + 100, e.y - 100);
                pillar(e, e.x, e.y - 100);
                pillar(e, e.x + 150, e.y - 100);
                // The stomp drops four pillars, 50 px apart, from 100 px above the head; below two
                // thirds a ring of 16 bullets PI/8 apart follows, aimed at the player.
                if (belowTwoThirds(e)) {
                    const double a = e.aimFromCenter(player);
                    for (int i = 0; i < 16; ++i) boss::darkBullet(e, a + i * PI_C / 8, 3);
                }
            } else {
                // The stomp takes draws under 25, so the remaining bands are 25..49 fan rows,
                // 50..74 walking pillars and the rest turning fans.
                boss::endMove(e, boss::pick(r, {{50, FAN_ROWS}, {75, WALKING_PILLARS}, {101, TURNING_FANS}}));
            }
        }
    }
    rise(e, t, 40);
    if (t == 205) t = 0;
}

void fanRows(dshika2& e, deer& player) {
    int& t = e.stateTimer;
    // A volley every 20 frames up to t 160, nine in all, of one bullet or a three-way fan PI/6
    // apart; rows of five pillars fall at t 40, 100 and 160.
    if (t < 180 && t % 20 == 0) {
        boss::play(sndEFwave);
        const double a = e.aimFromCenter(player);
        boss::darkBullet(e, a, 4);
        if (belowTwoThirds(e)) {
            boss::darkBullet(e, a + 0.5235987700833333, 4);
            boss::darkBullet(e, a - 0.5235987700833333, 4);
        }
        if (t % 60 == 40)
            for (int px : {0, 142, 284, 426, 570}) pillar(e, px, e.y - 200);
    }
    rise(e, t, 180);
    t += 1;
    if (t == 200) boss::endMove(e, DIP);
}

void walkingPillars(dshika2& e) {
    int& t = e.stateTimer;
    if (t < 130) {
        // aiA holds one drawn offset for the whole attack, shifting every row of pillars alike.
        if (t == 0) e.aiA = sysRand(30);
        if (t % 15 == 0) {
            boss::play(sndEFwave);
            // k runs 0 to 8 over nine rows. Each row steps 85 px left of the last, or, below two
            // thirds, 135 px with a second pillar 50 px behind it.
            const int k = t / 15;
            if (belowTwoThirds(e)) {
                pillar(e, e.x + 400 - 135 * k - e.aiA, e.y - 200);
                pillar(e, e.x + 350 - 135 * k - e.aiA, e.y - 200);
            } else {
                pillar(e, e.x + 400 - 85 * k - e.aiA, e.y - 200);
            }
        }
    }
    rise(e, t, 130);
    t += 1;
    if (t == 150) boss::endMove(e, DIP);
}

void turningFans(dshika2& e, deer& player) {
    int& t = e.stateTimer;
    if (t < 300) {
        if (t == 0) {
            boss::play(sndEBorn);
            // The vector to the player is fixed at t 0, so the fans turn from where the player
            // stood then.
            e.aiA = player.centerX() - e.centerX();
            e.aiB = player.centerY() - e.centerY();
        }
        // Twenty volleys, from t 0 to 228, of eleven bullets PI/8 apart.
        if (t % 12 == 0 && t < 240) {
            // The fan turns by a fifth of a half turn each volley.
            const double d = (t / 3.0) * PI_C / 20 + std::atan2(static_cast<double>(e.aiB), static_cast<double>(e.aiA));
            boss::darkBullet(e, d, 2);
            for (int i = 1; i <= 5; ++i) {
                boss::darkBullet(e, d + i * PI_C / 8, 2);
                boss::darkBullet(e, d - i * PI_C / 8, 2);
            }
        }
    }
    rise(e, t, 300);
    t += 1;
    if (t == 330) boss::endMove(e, DIP);
}

// The kinds a wall strike sprays, by a draw of 0..5.
constexpr int SPRAY_KINDS[] = {76, 26, 3, 20, 61, 61};

void lastPhase(dshika2& e, deer& player) {
    int& t = e.stateTimer;
    e.aiA = 0;
    // move returns 1 when the sweep is blocked: a wall strike turns the head, changes the
    // background and sprays six shots of one kind drawn from SPRAY_KINDS.
    if (e.move(e.facing * 10 - 5, 0) == 1) {
        e.aiA = 1;
        e.facing = 1 - e.facing;
        if (currentStage != nullptr) currentStage->setBackground(sysRand(11) + 1);
        e.aiA = player.centerX() - e.centerX();
        e.aiB = player.centerY() - e.centerY();
        const double a = std::atan2(static_cast<double>(e.aiB), static_cast<double>(e.aiA));
        const int kind = SPRAY_KINDS[sysRand(5)];
        for (int i = 0; i < 6; ++i) {
            // Spread over i thirds of the aim: the further round the player
            // stands, the wider the spray.
            const double angle = i * a / 3;
            if (kind == 20 || kind == 61) {
                const boss::Point at = boss::centred(e, 15);
                // Kinds 20 and 61 are spawned with an extra value of 3 and centred on 15 px; the
                // others are centred on 50 px.
                e.spawnShotEx(e.power, at.x, at.y, angle, kind, 3);
            } else {
                const boss::Point at = boss::centred(e, 50);
                e.spawnShot(e.power, at.x, at.y, angle, kind);
            }
        }
    }
    if (t % 30 == 0) {
        const int mx = e.centerX() - 15;
        const int my = e.centerY() - 115;
        // Every 30 frames a ring of 30 motes, PI/15 apart, fires; its start angle grows with t, so
        // successive rings come out turned.
        for (int i = 0; i < 30; ++i) e.spawnShot(e.power, mx, my, i * PI_C / 15 + t * 0.13089969252083333 / 80, MOTE);
    }
    if (t < 320) {
        t += 1;
    } else {
        t = 0;
    }
}

void headDying(dshika2& e) {
    const int t = e.stateTimer;
    if (t == 0) {
        boss::play(sndNochi00);
        e.shots[0].hitActive = 0;
    }
    if (t < 28) e.image = imgDshika[t % 2];
    if (t == 28) boss::play(sndEBom2);
    // After 28 blinking frames the explosion sheet plays frames 0 to 4 at four frames each, and
    // the head is removed at t 48.
    if (t >= 28 && t < HEAD_LAST_FRAME) e.image = imgEfect35[(t - 28) / 4];
    if (t == HEAD_LAST_FRAME) e.alive = 0;
    e.stateTimer = t + 1;
}

// ---- The hands ----------------------------------------------------------------

void buildHand(ENEMY& e) {
    e.maxHp = 800;
    e.width = 100;
    e.height = 100;
    e.power = 45;
    e.powerAttribute = ATTR_DARK;
    e.attributeRate[ATTR_DARK] = RATE_RESIST;
    e.floating = 1;
    e.hasBodyBox = 1;
    e.setShotCount(50);
}

// One think of a hand: the spin-in countdown, the dying rule, the bob with
// its volley at t 30 and its own cycle length.
template <class Volley>
void handThink(ENEMY& e, const int* sheet, int cycle, Volley volley) {
    // aiA, the spin-in countdown, drops by one each think and stops at 0.
    if (e.aiA > 0) e.aiA -= 1;
    e.enterDyingWhenDead();
    int& t = e.stateTimer;
    switch (e.state) {
    case 0:
        t += 1;
        e.image = sheet[(t % 20) / 10];
        if (t >= 10 && t < 20) e.move(0, 5);
        if (t == 30) {
            e.image = sheet[0];
            volley();
        }
        rise(e, t, 40);
        // The cycle length, 200 for the left hand and 210 for the right, lets the two hands drift
        // out of step.
        if (t == cycle) t = 0;
        break;
    case STATE_DYING:
        if (t == 0) e.shots[0].hitActive = 0;
        boss::dying(e, sndNochi00, HAND_LAST_FRAME, [&](int f) { return sheet[f % 2]; });
        break;
    default:
        break;
    }
}

// While it spins in, a hand grows from nothing, turned and mirrored by its
// facing whatever its blink; afterwards it is drawn as any enemy.
void handDraw(ENEMY& e) {
    e.Czanzou::draw(110);
    if (e.aiA < 1) {
        e.drawBody();
    } else {
        // At aiA 60 the hand is drawn at scale 0 turned a full turn, and at aiA 30 at half size
        // turned half a turn; a negative scale mirrors it for facing 1.
        const double grown = 1 - e.aiA / 60.0;
        drawCameraRotaTurn(e.centerX(), e.centerY(), e.facing == 1 ? -grown : grown, e.aiA * PI_C / 30, e.image, 255,
                           e.facing != 1 ? 1 : 0);
    }
    e.drawShots();
}

}  // namespace

dshika2::dshika2() {
    maxHp = 7000;
    width = 200;
    height = 200;
    power = 30;
    powerAttribute = ATTR_DARK;
    attributeRate[ATTR_LIGHT] = RATE_WEAK;
    attributeRate[ATTR_DARK] = RATE_RESIST;
    floating = 1;
    hasBodyBox = 1;
    setShotCount(1000);
    dshika2::reset();
}

void dshika2::think(deer& player) {
    enterDyingWhenDead();
    animCounter = animCounter < 100 ? animCounter + 1 : 0;
    switch (state) {
    case DIP:
        dip(*this, player);
        break;
    case FAN_ROWS:
        fanRows(*this, player);
        break;
    case WALKING_PILLARS:
        walkingPillars(*this);
        break;
    case TURNING_FANS:
        turningFans(*this, player);
        break;
    case LAST_PHASE:
        lastPhase(*this, player);
        break;
    case STATE_DYING:
        headDying(*this);
        break;
    default:
        break;
    }
}

void dshika2::draw() {
    if (!blinkHidden()) {
        // Below a third the head is drawn red and turned by animCounter, one full turn per 100
        // counts; below two thirds it is only tinted.
        if (belowThird(*this)) {
            gfxSetBright(255, 100, 100);
            drawCameraRota(centerX(), centerY(), 1.0, animCounter * 6.283185241 / 100, image, 250);
            gfxSetBright(255, 255, 255);
        } else {
            const bool tinted = belowTwoThirds(*this);
            if (tinted) gfxSetBright(255, 100, 100);
            drawFacing();
            if (tinted) gfxSetBright(255, 255, 255);
        }
    }
    Czanzou::draw(110);
    drawShots();
}

dshika_l::dshika_l() {
    buildHand(*this);
    dshika_l::reset();
}

void dshika_l::think(deer& player) {
    handThink(*this, imgDshikaL, 200, [&] {
        const double a = aimFromCenter(player);
        // Eight bullets a quarter of a half turn apart, a full ring around the aim.
        static constexpr double RING[] = {0,          0.785398155125,     1.57079631025, 2.356194465375,
                                          3.1415926205, 3.9269907756249998, 4.71238893075, 5.497787085875};
        for (double offset : RING) boss::darkBullet(*this, a + offset, 3);
    });
}

void dshika_l::draw() { handDraw(*this); }

dshika_r::dshika_r() {
    buildHand(*this);
    dshika_r::reset();
}

void dshika_r::think(deer& player) {
    // The right hand fires one dark orb at the player at t 30 of each 210-frame cycle.
    handThink(*this, imgDshikaR, 210, [&] { boss::darkOrb(*this, aimFromCenter(player), 4); });
}

void dshika_r::draw() { handDraw(*this); }
