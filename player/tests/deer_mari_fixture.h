// The teacher's and Mari's tests: the player on a small stage with the
// stand-in pictures and sounds loaded, driven frame by frame with keys held.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "units/tests/units_fixture.h"

class PlayerTest : public ::testing::Test {
protected:
    static constexpr int FLOOR_Y = 320;  // y of a 30-pixel body standing on the floor

    void SetUp() override {
        std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(MORVELA_GAME_DIR);
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        loadSounds();
        std::filesystem::current_path(previous);
        cameraX = 0;
        cameraY = 0;
        headless::clearLogs();
    }

    void TearDown() override {
        releaseKeys();
        input.command = COMMAND_NONE;
        cameraX = 0;
        cameraY = 0;
        sysEnd();
    }

    // A new game and a stage start for the character, standing on the floor
    // at x, with nothing held and the sound log empty.
    void start(int character, int x = 100) {
        d = deer();
        headless::clearLogs();
        d.startStage(character);
        d.selectFirstEquippedSlot();
        d.resetForRoom();
        d.x = x;
        d.y = FLOOR_Y;
        releaseKeys();
    }

    // Held keys for the next frame step: a key counts as pressed on the frame
    // it goes down. The command is that frame's direction command.
    void keys(const std::vector<int>& down, int command = COMMAND_NONE) {
        bool now[KEY_COUNT] = {};
        for (int k : down) now[k] = true;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && input.held[k] == 0 ? 1 : 0;
            input.held[k] = now[k] ? 1 : 0;
        }
        input.command = command;
    }

    void releaseKeys() {
        for (int k = 0; k < KEY_COUNT; ++k) input.held[k] = input.pressed[k] = 0;
        input.command = COMMAND_NONE;
    }

    // One frame step with these keys held.
    void step(const std::vector<int>& down = {}, int command = COMMAND_NONE) {
        keys(down, command);
        d.frameStep();
    }

    void idle(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }

    int count(int kind) const {
        int n = 0;
        for (const Shot& s : d.shots) n += s.kind == kind ? 1 : 0;
        return n;
    }

    std::vector<const Shot*> shotsOf(int kind) const {
        std::vector<const Shot*> out;
        for (const Shot& s : d.shots) {
            if (s.kind == kind) out.push_back(&s);
        }
        return out;
    }

    // Frees every shot of the kind and returns what they were, so a test can
    // see each new one as it starts.
    std::vector<Shot> takeShots(int kind) {
        std::vector<Shot> out;
        for (Shot& s : d.shots) {
            if (s.kind != kind) continue;
            out.push_back(s);
            s.reset();
        }
        return out;
    }

    int sounds(int handle) const {
        int n = 0;
        for (const headless::SoundEvent& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
        return n;
    }

    // 20 x 8 cells (1000 x 400 pixels): a floor whose top is at y = 350 and a
    // pillar over cells 17..18 of the three rows above it (x 850..949).
    StageScope scope{
        "....................",
        "....................",
        "....................",
        "....................",
        ".................11.",
        ".................11.",
        ".................11.",
        "11111111111111111111",
    };
    deer d;
};
