// The player's picture: the afterimage trail, the charge and shield rings, the
// super-mode aura, the hover wings, the body with its speed afterimage, the
// teacher's hit marker and the red dots of one death voice. The player's own
// shots are drawn later by UNIT::drawShots.
#include <cmath>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "units/angles.h"
#include "player/deer.h"

namespace {

constexpr double WING_TILT = 0.3926990816875;
constexpr int SECOND_DEATH_VOICE = 6;  // the voice without particle shots

int positiveMod(int v, int n) { return ((v % n) + n) % n; }

double ringScale(int phase) { return (std::sin(phase * TWO_PI / 60) + 8) / 9; }

// A ring at the body centre whose angle and scale follow two phases.
void ring(int cx, int cy, int anglePhase, int scalePhase, int period, int image, int alpha) {
    drawCameraRota(cx, cy, ringScale(scalePhase), anglePhase * TWO_PI / period, image, alpha);
}

// Three fading rings, the strike shield's layout: the last one turns with the
// second and pulses five frames behind it.
void shieldRings(int cx, int cy, int fc, int image) {
    ring(cx, cy, fc, fc, 180, image, 110);
    ring(cx, cy, fc - 5, fc - 5, 180, image, 70);
    ring(cx, cy, fc - 5, fc - 10, 180, image, 30);
}

void plainRings(int cx, int cy, int p1, int p2, int p3, int image) {
    ring(cx, cy, p1, p1, 180, image, 110);
    ring(cx, cy, p2, p2, 180, image, 70);
    ring(cx, cy, p3, p3, 180, image, 30);
}

bool hovering(const deer& d) {
    return (d.state == STATE_AIRBORNE || d.state == 5) && input.held[KEY_JUMP] && d.skillOn(SKILL_WING) && d.vy <= 0 &&
           !input.held[KEY_ACTION] && d.landed == 0;
}

void drawWings(const deer& d, int cx, int cy, int fc) {
    const int r = sysRand(5);
    const double flap = sin(fc * TWO_PI / 60) * PI * 0.125;
    const double flapBack = sin(-fc * TWO_PI / 60) * PI * 0.125;
    const bool right = d.facing == 1;
    const double tilt = right ? WING_TILT : -WING_TILT;
    for (int n = 4; n >= 0; --n) {
        const double scale = static_cast<double>(r) * n / 60 + 1;
        drawCameraRota2(cx, cy, right ? 99 : 0, 42, scale, flap + tilt, imgWing, 20, right ? 0 : 1);
        drawCameraRota2(cx, cy, right ? 99 : 0, 42, scale, flapBack + tilt, imgWing, 20, right ? 0 : 1);
    }
}

bool speedPose(int state) {
    return state == 0 || state == 1 || state == 4 || state == 5 || state == 8 || state == 9;
}

void drawDeerBody(const deer& d) {
    d.drawFacing();
    if (d.skillOn(SKILL_ACCELERATE) && input.held[KEY_ACTION] && speedPose(d.state)) {
        const int r = sysRand(4);
        gfxSetBright(100, 255, 100);
        for (int grow : {2 * r, r}) {
            int x1 = d.x - grow, x2 = d.x + d.width + grow;
            if (d.facing != 1) std::swap(x1, x2);  // exchanged corners mirror the picture
            drawCameraExtend(x1, d.y - grow, x2, d.y + d.height + grow, d.image, 1, 50);
        }
        gfxSetBright(255, 255, 255);
    }
}

void drawDeathDots(const deer& d, int cx, int cy) {
    const int alpha = 255 - 2 * d.stateTimer;
    for (int i = 0; i < 300; ++i) {
        const double a = sysRand(400) * 0.0157079632675;
        const int u = sysRand(d.stateTimer * 10);
        const int v = sysRand(d.stateTimer * 10);
        const int dx = static_cast<int>(std::cos(a) * 5 * std::sqrt(static_cast<double>(u)));
        const int dy = static_cast<int>(std::sin(a) * 5 * std::sqrt(static_cast<double>(v)));
        drawCameraAlpha(cx + dx, cy + dy, 1, imgReddot, alpha);
    }
}

}  // namespace

void deer::draw() {
    const int fc = frameCounter;
    const int cx = centerX();
    const int cy = centerY();

    gfxSetBright(100, 100, 255);
    Czanzou::draw(110);
    gfxSetBright(255, 255, 255);

    if (state != PLAYER_DYING) {
        if (charged == 1) {
            ring(cx, cy, fc + 10, fc + 10, 90, imgCharge[positiveMod((fc - 4) / 5, 2)], 50);
            ring(cx, cy, fc + 13, fc + 13, 90, imgCharge[positiveMod((fc - 2) / 5, 2)], 100);
            ring(cx, cy, fc + 16, fc + 16, 90, imgCharge[positiveMod(fc / 6, 2)], 150);
        }
        if (strikeShield == 1) shieldRings(cx, cy, fc, imgEfect57[0]);
        if (slashShield == 1) plainRings(cx, cy, fc + 20, fc + 15, fc + 10, imgEfect57[1]);
        if (magicShield == 1) plainRings(cx, cy, fc + 40, fc + 35, fc + 30, imgEfect57[2]);
        if (superTimer > 0) shieldRings(cx, cy, fc, imgEfect18[1]);
        if (hovering(*this)) drawWings(*this, cx, cy, fc);
    }

    // A blinking player flickers two frames on, two off.
    if (positiveMod(blinkTimer, 4) < 2) drawDeerBody(*this);

    if (character == CHARACTER_SENSEI && hp > 0) {
        static constexpr int MARKER_FRAMES[4] = {0, 1, 2, 1};
        drawCameraAlpha(cx - 4, cy - 4, 1, imgSenseihit[MARKER_FRAMES[positiveMod(fc / 5, 4)]], 150);
    }

    if (state == PLAYER_DYING && animCounter == SECOND_DEATH_VOICE) drawDeathDots(*this, cx, cy);
}
