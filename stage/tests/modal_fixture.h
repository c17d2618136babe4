// The modal windows on the headless platform with the stand-in asset pack:
// input scripted by flip, sounds read back from the log, and solid pictures
// in place of the window parts where a test reads pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/resources.h"
#include "engine/tests/scoped_workdir.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"

// Pad bits of the default key assignment.
inline constexpr unsigned PAD_ATTACK = padButton(0);
inline constexpr unsigned PAD_ACTION = padButton(2);
inline constexpr unsigned PAD_WEAPON_CHANGE = padButton(3);

class ModalTest : public ::testing::Test {
protected:
    static constexpr int SAFETY_FLIPS = 2000;  // a loop that never ends closes the window here

    void SetUp() override {
        for (const char* folder : {"Image", "Sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / folder, folder);
        headless::Config config;
        config.flipLimit = SAFETY_FLIPS;
        headless::use(config);
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        createFonts();
        loadSounds();
        input = InputState();
        currentStage = &stage;
        stage.noFrameSkip = 0;
        player.state = STATE_GROUNDED;
    }
    void TearDown() override {
        headless::setFlipHook(nullptr);
        currentStage = nullptr;
        input = InputState();
        sysEnd();
    }

    // Keys held from `after` flips from now on, each line until the next.
    struct Keys {
        int after;
        unsigned pad;
        bool escape = false;
        bool close = false;
    };
    void script(std::initializer_list<Keys> lines) {
        const int now = headless::flipCount();
        std::vector<headless::InputLine> out;
        for (const Keys& k : lines) out.push_back({now + k.after, k.pad, k.escape, k.close});
        headless::setInputScript(out);
    }

    // Each key of the list pressed for one flip and released for the next,
    // starting `first` flips from now; nothing held after the last.
    void taps(const std::vector<unsigned>& keys, int first = 1) {
        const int now = headless::flipCount();
        std::vector<headless::InputLine> out{{now, 0, false, false}};
        int at = now + first;
        for (unsigned pad : keys) {
            out.push_back({at, pad, false, false});
            out.push_back({at + 1, 0, false, false});
            at += 2;
        }
        headless::setInputScript(out);
    }

    // The sound effects whose path holds `name` played since `mark`.
    static int sounds(size_t mark, const std::string& name) {
        const auto& log = headless::soundLog();
        int n = 0;
        for (size_t i = mark; i < log.size(); ++i)
            if (log[i].path.find(name) != std::string::npos) ++n;
        return n;
    }

    // A solid opaque w x h picture.
    static int solid(int w, int h, int r, int g, int b) {
        const int image = gfxMakeImage(w, h);
        gfxSetDrawTarget(image);
        gfxDrawBox(0, 0, w, h, gfxGetColor(r, g, b), 1);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        return image;
    }

    // Shows a frame of one colour.
    static void showColour(int r, int g, int b) {
        gfxClear();
        gfxDrawBox(0, 0, 640, 480, gfxGetColor(r, g, b), 1);
        gfxFlip();
    }

    ScopedWorkdir workdir;
    STAGE stage;
    deer player;
};
