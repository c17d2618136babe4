// The deer hero on a small tile map, driven frame by frame with scripted
// input: each frame names the keys held (presses are the keys that were not
// held the frame before) and the direction command recognised that frame.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "player/deer.h"
#include "units/tests/units_fixture.h"

// 20 cells wide (1000 px), 5 high; the ground's top is at y = 200.
inline const std::initializer_list<const char*> FLAT_GROUND = {
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
};

constexpr int GROUND_Y = 200 - 30;  // y of a 30 px body standing on the ground

class HeroTest : public ::testing::Test {
protected:
    explicit HeroTest(std::initializer_list<const char*> rows = FLAT_GROUND) : scope(rows) {}

    void SetUp() override {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        cameraX = cameraY = 0;
        hero.startStage(CHARACTER_DEER);
        hero.resetForRoom();
        hero.x = 100;
        hero.y = GROUND_Y;
        hero.selectedSlot = 0;
    }
    void TearDown() override {
        input.command = COMMAND_NONE;
        for (int k = 0; k < KEY_COUNT; ++k) input.held[k] = input.pressed[k] = 0;
        cameraX = cameraY = 0;
        sysEnd();
    }

    // One frame step with these keys held and this command.
    void frame(std::initializer_list<int> keys = {}, int command = COMMAND_NONE) {
        int now[KEY_COUNT] = {};
        for (int k : keys) now[k] = 1;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
            input.held[k] = now[k];
        }
        input.command = command;
        hero.frameStep();
    }
    void frames(int n, std::initializer_list<int> keys = {}) {
        for (int i = 0; i < n; ++i) frame(keys);
    }

    // Lets the hero land and stand (state 1) where he is.
    void settle() {
        for (int i = 0; i < 60 && !(hero.state == STATE_GROUNDED && hero.landed == 1); ++i) frame();
        ASSERT_EQ(hero.state, STATE_GROUNDED);
    }

    void learn(std::initializer_list<int> skills) {
        for (int s : skills) hero.setSkill(s, 1);
    }

    // Equips weapon id in slot 0 and selects it.
    void equip(int id) {
        hero.deerWeaponsOwned[id] = 1;
        hero.deerSet[0] = id;
        hero.selectedSlot = 0;
    }

    // Busy shots of a kind, in slot order.
    std::vector<const Shot*> shotsOfKind(int kind) const {
        std::vector<const Shot*> found;
        for (const Shot& s : hero.shots) {
            if (s.kind == kind) found.push_back(&s);
        }
        return found;
    }
    int busyShots() const {
        int n = 0;
        for (const Shot& s : hero.shots) n += s.kind != 0 ? 1 : 0;
        return n;
    }
    // Takes every shot slot, so that spawnShot finds none free.
    void fillAllShotSlots() {
        for (Shot& s : hero.shots) s.kind = SHOT_KIND_BODY;
    }

    StageScope scope;
    deer hero;
};
