#include "game/game.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "fieldmap/fieldmap.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "game/pause_menu.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "stage/gameflow.h"
#include "stage/hud.h"
#include "stage/stage.h"
#include "player/deer.h"
#include "player/savefile.h"

int pausedFrameCounter = 0;
GameHooks gameHooks;

namespace {

constexpr int PLAYER_DEATH_FINISHED = 40;

// Gives a run-long global a freshly constructed value, in the order the
// caller chooses (static initialisation order across files is not defined).
template <class T>
void constructGlobal(T& global)
{
    std::destroy_at(&global);
    std::construct_at(&global);
}

// The counter's step outside the stage's play: it runs and wraps, and no
// wrap counts a block of stage time.
void advanceCounter()
{
    frameCounter = frameCounter >= GAME_COUNTER_WRAP ? 0 : frameCounter + 1;
}

bool anyButtonPressed()
{
    for (int key : {KEY_ATTACK, KEY_JUMP, KEY_ACTION, KEY_MANA_WEAPON_CHANGE, KEY_MANA_WEAPON_USE, KEY_PAUSE})
        if (input.pressed[key]) return true;
    return false;
}

}  // namespace

// ---- Frame timing ------------------------------------------------------------

void FrameTiming::start()
{
    frameAccumulator = 0;
    lastMicros = timNowMicros();
}

bool FrameTiming::skipFrame(bool drawRequired)
{
    const int64_t now = timNowMicros();
    frameAccumulator += static_cast<double>(std::min(now - lastMicros, MAX_FRAME_CREDIT_MICROS));
    lastMicros = now;
    if (frameAccumulator > FRAME_MICROSECONDS && !drawRequired) {
        frameAccumulator -= FRAME_MICROSECONDS;
        return true;
    }
    return false;
}

void FrameTiming::waitForFrame()
{
    const bool late = frameAccumulator > FRAME_MICROSECONDS;
    timWaitMs(static_cast<int>((FRAME_MICROSECONDS - frameAccumulator) / 1000.0));
    const int64_t now = timNowMicros();
    // The wait stops short by the milliseconds' fraction (or runs over): that
    // difference stays on the accumulator, so the next slot starts exactly
    // one frame after this one did.
    frameAccumulator = late ? 0.0 : frameAccumulator + static_cast<double>(now - lastMicros) - FRAME_MICROSECONDS;
    lastMicros = now;
}

// ---- Game --------------------------------------------------------------------

Game::Game() = default;
Game::~Game() = default;

int Game::startUp()
{
    sysSetLogEnabled(0);
    setDefaultSettings();
    loadSettings();
    if (settings.screen == 1) sysSetWindowMode(1);
    sysSetWindowIcon(101);
    sysSetWindowTitle("モルベラ");
    if (sysInit() == -1) return CANNOT_START_STATUS;

    arcSetEnabled(1);
    arcSetExtension("hal");
    arcSetKeyString(arcConfiguredKeyString());
    // Without its pictures or its sounds the game would be a black, silent
    // screen, as if broken: it says what it looked for, and where, and how to
    // start it where they are, and stops.
    if (const std::string missing = missingAssetFolders(); !missing.empty()) {
        sysEnd();
        platform::reportFatal(missing + "; start the game with ./run.sh, or start it in the folder that holds "
                                        "Image/ and Sound/ or their .hal archives");
        return CANNOT_START_STATUS;
    }
    gfxSetDrawTarget(GFX_SCREEN_BACK);

    loadImages();
    // The title's pictures first, in the order it draws them, then its iris.
    for (int image : {imgTitle3, imgTitle2, imgTitle1, imgTitle4, imgTitle5, imgBlackdot}) gfxPrepareImage(image);
    createFonts();
    loadSounds();
    setSoundVolume(settings.soundVol);

    player = std::make_unique<deer>();
    saveNotLoaded = loadSaveFile(*player) == SaveLoad::Damaged;
    pauseMenu = std::make_unique<PauseMenu>();
    gameFlow = std::make_unique<GameFlow>(*player);

    forceDraw = 1;
    timing.start();

    fieldMap.activate();
    frameCounter = 0;
    paused = false;
    irisStep = 0;
    playBgm(TITLE_MUSIC);
    return 0;
}

bool Game::maySkip() const
{
    return gameFlow->getStageChanged() == 0 && (currentStage == nullptr || currentStage->getNoFrameSkip() == 0) &&
           forceDraw == 0 && settings.frameSkip != 0;
}

template <class Draw>
void Game::finishFrame(Draw draw)
{
    if (timing.skipFrame(!maySkip())) return;
    timing.waitForFrame();
    gfxClear();
    draw();
    gfxFlip();
    forceDraw = 0;
}

void Game::drawTitle() const
{
    gfxDrawImage(frameCounter / 2, 0, imgTitle3, 1);
    gfxDrawImage(frameCounter / 2 - 640, 0, imgTitle3, 1);
    gfxDrawImage(0, 0, imgTitle2, 1);
    gfxDrawImage(0, 0, imgTitle1, 1);
    if ((frameCounter / 10) % 2 == 0) gfxDrawImage(0, 0, imgTitle4, 1);
}

// Under the picture, on a dark box in the style of the game's windows.
void Game::drawSaveNotLoaded() const
{
    const int w = fntTextWidthDefault(SAVE_NOT_LOADED_TEXT, static_cast<int>(std::strlen(SAVE_NOT_LOADED_TEXT)));
    drawWindowBox(308 - w / 2, 432, 332 + w / 2, 468, gfxGetColor(0, 0, 0), 170);
    fntDrawFormatted(320 - w / 2, 442, gfxGetColor(255, 255, 255), "%s", SAVE_NOT_LOADED_TEXT);
}

// A ring closing on the centre; for the last five steps black bars close in
// from the edges until they meet.
void Game::drawIris() const
{
    const int f = irisStep;
    drawRotaAlpha(320, 240, (IRIS_STEPS - f) / 5.0, 0.0, imgTitle5, 255);
    if (f > 25) {
        drawExtendAlpha(0, 0, 640, 48 * f - 1200, imgBlackdot, 1, 255);
        drawExtendAlpha(0, 0, 64 * f - 1600, 480, imgBlackdot, 1, 255);
        drawExtendAlpha(2240 - 64 * f, 0, 640, 480, imgBlackdot, 1, 255);
        drawExtendAlpha(0, 1680 - 48 * f, 640, 480, imgBlackdot, 1, 255);
    }
}

bool Game::titleLoop()
{
    for (;;) {
        if (sysPumpMessages() != 0) return true;
        if (inpCheckKey(SCAN_ESCAPE)) return false;
        input.update();
        frameCounter = frameCounter >= TITLE_COUNTER_WRAP ? 0 : frameCounter + 1;
        if (anyButtonPressed()) {
            playBgm(MUSIC_OFF);
            return true;
        }
        finishFrame([this] {
            drawTitle();
            if (saveNotLoaded) drawSaveNotLoaded();
        });
        if (gameHooks.titleFrameEnded && gameHooks.titleFrameEnded(*this)) {
            playBgm(MUSIC_OFF);
            return true;
        }
    }
}

bool Game::irisClose()
{
    sndPlay(sndEnter, 1, 1);
    for (;;) {
        if (sysPumpMessages() != 0) return true;
        if (inpCheckKey(SCAN_ESCAPE)) return false;
        if (irisStep >= IRIS_STEPS) return true;
        ++irisStep;
        input.update();
        finishFrame([this] {
            drawTitle();
            drawIris();
        });
    }
}

bool Game::pauseMenuCanOpen() const
{
    switch (fieldMap.getMode()) {
    case FM_MODE_MAP:
        return true;
    case FM_MODE_IN_STAGE:
        return currentStage != nullptr &&
               (currentStage->clearState == 0 || (currentStage->clearState == 1 && player->hp <= 0));
    default:
        return false;
    }
}

void Game::closePauseMenu()
{
    frameCounter = pausedFrameCounter;
    forceDraw = 1;
    paused = false;
}

bool Game::mainLoopStep()
{
    if (sysPumpMessages() != 0 || inpCheckKey(SCAN_ESCAPE)) return false;
    if (irisStep > 0) --irisStep;
    running = true;
    ++mainLoopUpdates;
    input.update();
    fieldMap.countDownSaveNotice();

    if (!paused && input.pressed[KEY_PAUSE] && pauseMenuCanOpen()) {
        pausedFrameCounter = frameCounter;
        paused = true;
    }

    const int mode = fieldMap.getMode();
    if (mode == FM_MODE_MAP) {
        advanceCounter();
        if (paused) {
            const int r = pauseMenu->update(PAUSE_ON_MAP, *player);
            if (r != PAUSE_OPEN) {
                closePauseMenu();
                if (r == PAUSE_QUIT) running = false;
            }
        } else {
            fieldMap.update(*player);
        }
    } else {
        // Time in the pause menu is not play: the counter is set back when the
        // menu closes, so a wrap while it is open must not book a block of
        // stage time on top.
        if (paused) advanceCounter();
        else countStageFrame();
        if (mode == FM_MODE_STAGE_CHOSEN) {
            fieldMap.setMode(FM_MODE_IN_STAGE);
            gameFlow->startStage(*player, fieldMap.stageToStart);
            currentStage->update(*player);
        } else if (mode == FM_MODE_IN_STAGE) {
            const int clearState = currentStage->clearState;
            const bool clearing = clearState == 1 && player->hp > 0;
            if (clearState == 2) {
                fieldMap.setMode(FM_MODE_MAP);
                fieldMap.setState(FM_AFTER_CLEAR);
            } else if (paused && !clearing) {
                if (clearState == 0 || clearState == 1) {
                    const int r = pauseMenu->update(PAUSE_IN_STAGE, *player);
                    if (r != PAUSE_OPEN) {
                        closePauseMenu();
                        if (r == PAUSE_GIVE_UP) player->hp = 0;
                    }
                }
            } else {
                gameFlow->stageFrame(*player);
            }
            if (player->state == PLAYER_DEATH_FINISHED) {
                fieldMap.setMode(FM_MODE_MAP);
                fieldMap.setState(FM_CURSOR);
            }
        }
    }

    finishFrame([this] {
        const int drawMode = fieldMap.getMode();
        if (!(paused && drawMode != FM_MODE_MAP)) {
            if (drawMode == FM_MODE_IN_STAGE) currentStage->draw(*player, hud);
            else fieldMap.draw(*player);
        }
        fieldMap.drawSaveNotice();
        if (paused) pauseMenu->draw();
        if (irisStep > 0) drawIris();
    });
    return running;
}

void Game::shutdown()
{
    sysEnd();
    gameFlow.reset();
    player.reset();
    pauseMenu.reset();
}

int Game::run()
{
    if (const int status = startUp(); status != 0) return status;
    if (gameHooks.skipTitle || (titleLoop() && irisClose())) {
        frameCounter = 0;
        if (gameHooks.beforeMainLoop) gameHooks.beforeMainLoop(*this);
        while (mainLoopStep()) {
            if (gameHooks.frameEnded) gameHooks.frameEnded(*this);
            if (gameHooks.runEnds && gameHooks.runEnds(*this)) break;
        }
    }
    if (gameHooks.loopsEnded) gameHooks.loopsEnded(*this);
    shutdown();
    return 0;
}

int WinMain()
{
    Game game;
    return game.run();
}

int gameEntry()
{
    constructGlobal(input);
    constructGlobal(hud);
    constructGlobal(fieldMap);
    return WinMain();
}
