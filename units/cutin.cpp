// The special-move cut-ins. The game stops for 80 flips: the last shown
// frame zooms toward the unit, a portrait slides in over a darkened screen
// with the move's name under it, and the view zooms back. Each runs its own
// draw-and-flip loop inside one frame of the main loop; the stage then draws
// its next frame even when late.
#include <cstring>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "stage/stage.h"
#include "units/unit.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int ZOOM_FRAMES = 5;
constexpr int SHOW_FRAMES = 70;
constexpr double ZOOM_STEP = 0.3;

constexpr int CUT_IN_COUNT = 28;
const char* const MOVE_NAMES[CUT_IN_COUNT] = {
    "「レインボーバリア」",
    "「マナの木」",
    "「オーバードライブ」",
    "「スピードスター」",
    "「シャイニング・プラネット」",
    "「殺陣　サドン・デス 」",
    "「殺陣　デッドリー・テイル」",
    "「アイアン・エグゼキューション」",
    "「カタストロフィ」",
    "「スピリット・フォース」",
    "「サイクル」",
    "「エターナル・ライト」",
    "「エターナル・ダーク」",
    "「デスラッシュ」",
    "「ダークフィールド」",
    "「混沌双手」",
    "「混沌の放出」",
    "「サイクロンエッジ」",
    "「アイスシールド」",
    "「フレイムバースト」",
    "「ライフフォール」",
    "「くるくる暴風刃」",
    "「光剣ハイリゲヒルシュ」",
    "「リビング・デス」",
    "「光剣ハイリゲヒルシュ」",
    "「ヴィヴィッド・バレット」",
    "「エターナルフォースブリザード」",
    "「ゴッズサンクチュアリ」",
};

constexpr int CENTERED_COUNT = 2;
const char* const CENTERED_NAMES[CENTERED_COUNT] = {
    "「カオス」",
    "「ホーリー・ブレイブ」",
};

unsigned white() { return gfxGetColor(255, 255, 255); }

// The unit's margins to the screen edges, each at least 0.
struct Margins {
    int left, right, top, bottom;
};

Margins marginsOf(const UNIT& u) {
    auto atLeast0 = [](int v) { return v < 0 ? 0 : v; };
    return {atLeast0(u.x - cameraX), atLeast0(cameraX + SCREEN_W - u.width - u.x), atLeast0(u.y - cameraY),
            atLeast0(cameraY + SCREEN_H - u.height - u.y)};
}

// The capture stretched so that zoom step k pushes every edge away from the
// unit; the unit's box stays where it was.
void drawZoomed(int capture, const Margins& m, int k) {
    const double f = ZOOM_STEP * k;
    gfxClear();
    gfxDrawImageStretched(static_cast<int>(-f * m.left), static_cast<int>(-f * m.top),
                          static_cast<int>(SCREEN_W + f * m.right), static_cast<int>(SCREEN_H + f * m.bottom),
                          capture, 0);
}

int veilAlpha(int f) {
    if (f < 10) return 8 * f;
    if (f < 60) return 80;
    return 80 - 8 * (f - 60);
}

// The shared frame of both cut-ins; drawOverlay draws the picture and the
// name of animation frame f over the veil.
template <typename Overlay>
void runCutIn(const UNIT& unit, Overlay drawOverlay) {
    const int capture = gfxMakeImage(SCREEN_W, SCREEN_H);
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    gfxCaptureScreen(0, 0, SCREEN_W, SCREEN_H, capture, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    const Margins m = marginsOf(unit);

    for (int k = 0; k < ZOOM_FRAMES; ++k) {
        drawZoomed(capture, m, k);
        gfxFlip();
    }
    sndPlay(sndECutin, 1, 1);
    for (int f = 0; f < SHOW_FRAMES; ++f) {
        if (sysPumpMessages() != 0) break;  // window closed: straight to the zoom out
        drawZoomed(capture, m, ZOOM_FRAMES);
        drawExtendAlpha(0, 0, SCREEN_W, SCREEN_H, imgBlackdot, 0, veilAlpha(f));
        drawOverlay(f);
        gfxFlip();
    }
    for (int k = ZOOM_FRAMES; k >= 1; --k) {
        drawZoomed(capture, m, k);
        gfxFlip();
    }
    if (currentStage != nullptr) currentStage->setNoFrameSkip();
    gfxDeleteImage(capture);
}

int textWidth(const char* text, int font) {
    return fntTextWidth(text, static_cast<int>(std::strlen(text)), font);
}

}  // namespace

int UNIT::cutIn(int index) {
    if (index < 0 || index >= CUT_IN_COUNT) return 0;
    if (cutInWatch) cutInWatch(*this, CUT_IN_SLIDE, index);
    const char* name = MOVE_NAMES[index];
    const int portrait = imgCutin[index];
    const int w = textWidth(name, fontHandle20) / 2;
    const bool right = facing == 1;
    runCutIn(*this, [&](int f) {
        // The portrait glides in from the unit's back, rests, then glides on
        // while fading out.
        int px, alpha, nx;
        if (f < 20) {
            px = right ? 6 * f : 190 - 6 * f;
            alpha = 12 * f;
            nx = right ? 225 + 6 * f - w : 415 - 6 * f - w;
        } else if (f < 60) {
            px = right ? 120 : 70;
            alpha = 240;
            nx = right ? 345 - w : 295 - w;
        } else {
            px = right ? 13 * f - 660 : 850 - 13 * f;
            alpha = 960 - 12 * f;
            nx = right ? 13 * f - 435 - w : 1075 - 13 * f - w;
        }
        drawImageAlpha(px, 100, right ? 1 : 0, portrait, alpha);
        fntDrawFormattedWith(nx, 250, white(), fontHandle20, "%s", name);
    });
    return 0;
}

int UNIT::cutInCentered(int index) {
    if (index < 0 || index >= CENTERED_COUNT) return 0;
    if (cutInWatch) cutInWatch(*this, CUT_IN_CENTERED, index);
    const char* name = CENTERED_NAMES[index];
    const int picture = index == 0 ? imgScutin0 : imgScutin1;
    const int w = textWidth(name, fontHandle29) / 2;
    runCutIn(*this, [&](int f) {
        double scale = 1.0;
        int alpha = f < 20 ? 20 * f : 240;
        if (f >= 60) {
            scale = 1.0 + (f - 60) / 10.0;
            alpha = 840 - 10 * f;
        }
        drawRotaAlpha(320, 220, scale, 0.0, picture, alpha);
        if (f < 60) fntDrawFormattedWith(320 - w, 420, white(), fontHandle29, "%s", name);
    });
    return 0;
}
