// The headless platform rasterizes a frame only when something reads it. A
// busy stage played twice by the same seeded input, once drawn at once and
// once deferred, must show the same pixels in every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/headless_options.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Every frame shown in the runner's enemy room with the named enemy, as a
// hash of its pixels.
std::vector<uint64_t> playFrames(bool eager, const std::string& enemy, int flips, uint64_t inputSeed)
{
    GameFolder folder;
    headless::Config config;
    config.seed = 3;
    config.flipLimit = flips;
    config.eagerDrawing = eager;
    headless::use(config);
    headless::setInputScript(headless::randomInputScript(inputSeed, flips));
    const platform::RunnerExtension extension = gameRunnerExtension();
    for (const platform::RunnerOption& option : extension.options) {
        std::string error;
        if (option.name == "--enemy") {
            EXPECT_TRUE(option.parse(enemy, error)) << error;
        }
    }
    std::vector<uint64_t> frames;
    headless::setFlipHook([&frames](int) { frames.push_back(headless::frontHash()); });
    gameEntry();
    headless::setFlipHook(nullptr);
    gameHooks = GameHooks();
    headless::release();
    return frames;
}

}  // namespace

TEST(DeferredDrawingInPlay, EveryFrameOfABusyFightEqualsTheEagerlyDrawnOne)
{
    // A boss of many shots, blending and turned pictures, the status bar's
    // texts, the player blinking after his hits, and the pause menu twice
    // (the input of seed 23 presses D at flips 91 and 293): its capture of
    // the moment, darkened under the menu.
    constexpr int kFlips = 420;
    const std::vector<uint64_t> eager = playFrames(true, "matosu", kFlips, 23);
    const std::vector<uint64_t> deferred = playFrames(false, "matosu", kFlips, 23);
    ASSERT_EQ(eager.size(), size_t(kFlips - 30)) << "the input's last 30 flips hold Escape";
    ASSERT_EQ(deferred.size(), eager.size());
    for (size_t i = 0; i < eager.size(); ++i) EXPECT_EQ(deferred[i], eager[i]) << "flip " << i + 1;
    EXPECT_GT(std::set<uint64_t>(eager.begin(), eager.end()).size(), 200u) << "the frames change as play goes on";
}
