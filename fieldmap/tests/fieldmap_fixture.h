// The field map on the headless platform with the stand-in assets loaded, a
// player record set by hand and keys fed straight into the input record.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "fieldmap/fieldmap.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"

// A stage that records the reward calls the booking makes, in order.
class RewardStage : public STAGE {
public:
    explicit RewardStage(std::vector<std::string>* log) : log_(log) {}
    void giveClearReward(deer& player) override {
        log_->push_back("clear:" + std::to_string(player.cellState[10 * player.mapColumn + player.mapRow]));
    }
    void giveGreatReward(deer& player) override {
        log_->push_back("great:" + std::to_string(player.cellState[10 * player.mapColumn + player.mapRow]));
    }

private:
    std::vector<std::string>* log_;
};

class FieldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        createFonts();
        loadSounds();
        input = InputState();
        settings = Settings();
        std::destroy_at(&fieldMap);
        std::construct_at(&fieldMap);
        player.progressFlags[0] = 1;  // the opening has been seen
        headless::clearLogs();
    }
    void TearDown() override {
        if (currentStage == &stage) currentStage = nullptr;
        sysEnd();
    }

    // One map update with these keys held; presses are the keys not held the
    // frame before.
    void frame(std::initializer_list<int> keys = {}) {
        int now[KEY_COUNT] = {};
        for (int k : keys) now[k] = 1;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
            input.held[k] = now[k];
        }
        fieldMap.update(player);
    }
    void frames(int n, std::initializer_list<int> keys = {}) {
        for (int i = 0; i < n; ++i) frame(keys);
    }
    int sounds(const std::string& name) const { return soundsPlayedSince(0, name); }
    void setCell(int id, int state) { player.cellState[id] = state; }
    void cursorTo(int column, int row) {
        player.mapColumn = column;
        player.mapRow = row;
    }

    GameFolder folder;
    deer player;
    std::vector<std::string> rewards;
    RewardStage stage{&rewards};
};
