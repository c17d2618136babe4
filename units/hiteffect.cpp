#include "units/hiteffect.h"

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"

namespace {

double randomAngle() { return sysRand(100) * 6.2831853 / 100; }

// Frames a mark lasts; a spark's length depends on its kind.
constexpr int MARK_FRAMES = 20;

}  // namespace

HitEffect::HitEffect() : counter(0), kind(0), x(0), y(0), angle(0.0), state(EFFECT_FREE), image(-1) {}

namespace {

// Length of each spark in frames, by kind; 0 for a kind that has none.
int sparkFrames(int kind) {
    switch (kind) {
    case 1: case 2: return 16;
    case 9: return 30;
    default: return kind >= 0 && kind <= 8 ? 15 : 0;
    }
}

}  // namespace

void HitEffect::update() {
    const int c = counter;  // frame index: the counter before it advances
    const int frames = state == EFFECT_SPARK ? sparkFrames(kind)
                       : state >= EFFECT_WEAK && state <= EFFECT_IMMUNE ? MARK_FRAMES
                                                                        : 0;
    if (c < 0 || c >= frames) {
        free();  // unknown style, or a counter that cannot belong to it
        return;
    }
    switch (state) {
    case EFFECT_SPARK: {
        int sound = -1;
        bool spins = false;
        switch (kind) {
        case 0:  // strike
            sound = sndHitMu;
            image = imgHit02[c <= 5 ? 0 : c <= 8 ? 1 : c <= 11 ? 2 : 3];
            break;
        case 1:  // slash
            sound = sndHitZangeki;
            image = imgHit01[c / 2];
            spins = true;
            break;
        case 2:  // thrust
            sound = sndHitTsuki;
            image = imgHit09[c / 2];
            spins = true;
            break;
        case 3:  // fire
            sound = sndHitHi;
            image = imgHit03[(c % 6) / 3];
            break;
        case 4:  // water
            sound = sndHitWo;
            image = imgHit05[(c % 6) / 3];
            break;
        case 5:  // wind
            sound = sndHitWi;
            image = imgHit06[c / 3];
            spins = true;
            break;
        case 6:  // earth
            sound = sndHitSo;
            image = imgHit04[(c % 6) / 3];
            break;
        case 7:  // light
            sound = sndHitLi;
            image = imgHit07[c / 3];
            spins = true;
            break;
        case 8:  // dark
            sound = sndHitDark;
            image = imgHit08[(c % 6) / 3];
            break;
        default:  // 9, universal
            sound = sndEBom2;
            image = imgHit10[c / 6];
            break;
        }
        if (c == 0) {
            sndPlay(sound, 1, 1);
            angle = spins ? randomAngle() : 0.0;
        }
        if (kind == 2) angle += 0.196349540625;  // the thrust spark keeps turning
        break;
    }
    case EFFECT_WEAK:
        image = imgWeakpoint[(c / 2) % 3];
        angle = 0.0;
        break;
    default:  // resist and immune marks
        image = state == EFFECT_RESIST ? imgResistpoint : imgBlockpoint;
        angle = 0.0;
        if (c > 5) y += 1;  // sinks
        break;
    }
    if (c == frames - 1) {
        free();
        return;
    }
    counter = c + 1;
}

void HitEffect::draw() const {
    const int c = counter;
    switch (state) {
    case EFFECT_WEAK:
        if (c <= 14) {
            int jx = sysRand(6) - 3;  // x first, then y
            int jy = sysRand(6) - 3;
            drawCameraRota(x + jx, y + jy, 1.0, angle, image, 190);
        } else {
            drawCameraRota(x, y, 1.0, angle, image, 650 - 30 * c);
        }
        break;
    case EFFECT_RESIST:
    case EFFECT_IMMUNE:
        drawCameraRota(x, y, 1.0, angle, image, c <= 9 ? 190 : 360 - 16 * c);
        break;
    case EFFECT_SPARK: {
        // A widening glow: the image, then ten larger and fainter copies.
        const double d = c * c / 60.0 + 1;
        const double scale = c / 10.0 + 1;
        drawCameraRota(x, y, scale, angle, image, static_cast<int>(80 / d));
        for (int b = 1; b <= 10; ++b) {
            int n = 80 - 7 * b;
            drawCameraRota(x, y, scale + b / 20.0, angle, image, static_cast<int>(n / d));
        }
        break;
    }
    default:
        break;
    }
}
