// The "stage clear" presentation that runs in place of the level once its
// goal is met, and the base rewards the field map pays on a first clear.
//
// The last picture of the level stays frozen under a white veil while the
// fanfare plays; the two title pictures fade in, the "great" picture blinks
// when the great goal was met too, and black squares wipe the screen.
#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/modal.h"
#include "stage/stage.h"

namespace {

constexpr int CLEAR_STEPS = 270;
constexpr int GREAT_EXTRA_STEPS = 60;
constexpr int VEIL_MAX_ALPHA = 60;
constexpr int WIPE_START = 180;
constexpr int WIPE_SQUARE = 80;
constexpr int WIPE_COLUMNS = 8;
constexpr int WIPE_FADE_STEPS = 10;  // a new square darkens over this many frames

// A title picture that fades in over the 25 frames after `start` and then
// stays opaque; nothing before.
void drawFadingIn(int x, int y, int image, int f, int start) {
    if (f > start + 25) gfxDrawImage(x, y, image, 1);
    else if (f > start) drawImageAlpha(x, y, 1, image, 10 * f - 10 * start);
}

}  // namespace

void STAGE::runClearSequence() {
    if (clearFrame == 0) {
        clearCapture = captureShownScreen();
        sndStopMusic();
        sndPlay(sndFanfa, 1, 1);
    }
    clearFrame += 1;
    if (clearFrame == CLEAR_STEPS + GREAT_EXTRA_STEPS * greatAchieved) {
        gfxDeleteImage(clearCapture);
        clearState = 2;
    }
}

void STAGE::drawClearSequence() {
    const int f = clearFrame;
    if (clearState == 1) gfxDrawImage(0, 0, clearCapture, 0);
    drawExtendAlpha(0, 0, 640, 480, imgWhitedot, 1, f < VEIL_MAX_ALPHA ? f : VEIL_MAX_ALPHA);
    drawFadingIn(0, 150, imgStageclear[0], f, 65);
    drawFadingIn(320, 150, imgStageclear[1], f, 95);
    if (f > WIPE_START && greatAchieved == 1) gfxDrawImage(170, 220, imgStageclear[2 + (f / 2) % 2], 1);

    const int n = f - WIPE_START - GREAT_EXTRA_STEPS * greatAchieved;
    const unsigned black = gfxGetColor(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const int x = WIPE_SQUARE * (i % WIPE_COLUMNS);
        const int y = WIPE_SQUARE * (i / WIPE_COLUMNS);
        const bool fading = n - i < WIPE_FADE_STEPS;
        if (fading) gfxSetBlendMode(1, 25 * (n - i));
        gfxDrawBox(x, y, x + WIPE_SQUARE, y + WIPE_SQUARE, black, 1);
        if (fading) gfxSetBlendMode(0, 0);
    }
}

void STAGE::giveClearReward(deer& player) {
    rewardMessenger.init(-10000, -10000, 0, "クリア得点", "☆1をゲット！", "", "");
    rewardMessenger.activate(player);
    player.addStars(1);
}

void STAGE::giveGreatReward(deer& player) {
    rewardMessenger.init(-10000, -10000, 0, "グレート得点！", "☆×1をゲット！", "", "");
    rewardMessenger.activate(player);
    player.addStars(1);
}
