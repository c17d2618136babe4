// The fire demon: its chooser, each attack's shots, its rates, a still drift
// and its dying.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "bosses/backf.h"
#include "bosses/tests/boss_rig.h"
#include "engine/resources.h"

namespace {

constexpr double PI_B = 3.1415926535;

class Backf : public BossRig<backf> {
protected:
    void SetUp() override {
        BossRig::SetUp();
        place(100, 60, 1);
    }
    // Thinks alone (no stage movement), with every spawn since logged.
    std::vector<UNIT::SpawnCall> think(int frames) {
        allMade.clear();
        for (int i = 0; i < frames; ++i) boss().think(player);
        return allMade;
    }
    void startAttack(int state, int t = 0) {
        boss().state = state;
        boss().stateTimer = t;
    }
    static std::vector<UNIT::SpawnCall> ofKind(const std::vector<UNIT::SpawnCall>& calls, int kind) {
        std::vector<UNIT::SpawnCall> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [&](const UNIT::SpawnCall& c) { return c.kind == kind; });
        return out;
    }
};

}  // namespace

// The roll falls through the rules instead of repeating the last attack.
TEST_F(Backf, ChooserNeverRepeatsTheLastAttack) {
    const std::vector<std::tuple<int, int, int>> rows = {
        // aiB (last attack), r, next state
        {0, 0, 2}, {0, 4, 2}, {0, 5, 3}, {0, 6, 3}, {0, 7, 4}, {0, 8, 4}, {0, 9, 5}, {0, 10, 5},
        {2, 0, 3}, {2, 4, 3}, {3, 5, 4}, {4, 7, 5}, {4, 0, 2}, {5, 9, 2}, {5, 10, 2}, {5, 8, 4},
    };
    for (auto [last, r, next] : rows) {
        backf& e = boss();
        e.aiB = last;
        e.aiA = 0;
        startAttack(1, 80);
        headless::scriptRand({r});
        think(1);
        EXPECT_EQ(e.state, next) << "aiB " << last << " r " << r;
        EXPECT_EQ(e.stateTimer, 0);
        EXPECT_EQ(e.aiB, last) << "aiB is written when an attack ends";
    }
}

// A drift with speed 0 stands still for all its 81 frames.
TEST_F(Backf, StillDriftLastsEightyOneFrames) {
    backf& e = boss();
    const int x0 = e.x;
    headless::scriptRand({4, 0});
    e.image = imgBackf[4];
    think(1);  // state 0: aiA = 4 - 4
    ASSERT_EQ(e.state, 1);
    EXPECT_EQ(e.aiA, 0);
    EXPECT_EQ(e.image, imgBackf[0]) << "a new drift starts on frame 0";
    int frames = 0;
    std::vector<int> pictures;
    while (e.state == 1 && frames < 200) {
        think(1);
        pictures.push_back(e.image);
        ++frames;
        EXPECT_EQ(e.x, x0);
    }
    EXPECT_EQ(frames, 81);
    // Frames 0 to 7 five frames each by the counter before it advances; it
    // wraps at 40. Every attack shows frame 0.
    for (auto [frame, picture] : {std::pair{0, 0}, {4, 0}, {5, 1}, {39, 7}, {40, 0}, {45, 1}, {79, 7}})
        EXPECT_EQ(pictures[static_cast<size_t>(frame)], imgBackf[picture]) << "frame " << frame;
    for (int attack = 2; attack <= 5; ++attack) {
        e.state = attack;
        e.stateTimer = 5;
        e.image = imgBackf[4];
        think(1);
        EXPECT_EQ(e.image, imgBackf[0]) << "state " << attack;
    }
}

// The rain: 30 fireballs 20 px apart along the top edge on the 31st frame,
// each angle from a quarter to three quarters of pi; the attack ends there.
TEST_F(Backf, RainAlongTheTopEdge) {
    backf& e = boss();
    startAttack(2);
    std::vector<int> rolls(30);
    for (int i = 0; i < 30; ++i) rolls[static_cast<size_t>(i)] = i % 2 == 0 ? 0 : 100;
    headless::scriptRand(rolls);
    const auto first30 = think(30);
    EXPECT_TRUE(first30.empty());
    const auto rain = think(1);
    ASSERT_EQ(rain.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const auto& s = rain[static_cast<size_t>(i)];
        EXPECT_EQ(s.kind, 26);
        EXPECT_EQ(s.x, e.x + 20 * i);
        EXPECT_EQ(s.y, e.y);
        EXPECT_NEAR(s.angle, i % 2 == 0 ? PI_B / 4 : 3 * PI_B / 4, 1e-9);
        EXPECT_EQ(s.damage, 45);
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.aiB, 2);
}

// Rings: nine big fireballs every 20 frames from 20 to 160 (none at 180),
// the ring turned by r/30 of its step; the attack ends on the 181st frame.
TEST_F(Backf, RingsOfNineTurnedByTheRoll) {
    backf& e = boss();
    startAttack(3);
    headless::scriptRand({0, 15, 29, 0, 0, 0, 0, 0});
    std::vector<int> volleyFrames;
    std::vector<UNIT::SpawnCall> all;
    for (int f = 1; f <= 181; ++f) {
        const auto made = think(1);
        if (!made.empty()) volleyFrames.push_back(f);
        all.insert(all.end(), made.begin(), made.end());
        if (f < 181) {
            ASSERT_EQ(e.state, 3) << f;
        }
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160}));
    ASSERT_EQ(all.size(), 72u);
    for (const auto& s : all) {
        EXPECT_EQ(s.kind, 4);
        EXPECT_EQ(s.x, e.x + 300 - 50);
        EXPECT_EQ(s.y, e.y - 50);
    }
    const double step = 2 * PI_B / 9;
    EXPECT_NEAR(all[1].angle, step, 1e-9);
    EXPECT_NEAR(all[9].angle, step / 2, 1e-9) << "r 15 turns the ring by half a step";
    EXPECT_NEAR(all[18 + 8].angle, 8 * step + 29.0 / 30 * step, 1e-9);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.aiB, 3);
}

// Curtains: 16 fireballs each, three adjacent gaps (the first within 2..13,
// the later ones within -1..15), the outer positions -2 and 16 always
// filled, the fourth on the ending frame.
TEST_F(Backf, CurtainsWithTheirGaps) {
    backf& e = boss();
    for (auto [firstRoll, laterRoll] : std::vector<std::pair<int, int>>{{0, 0}, {9, 14}}) {
        startAttack(4);
        headless::scriptRand({firstRoll, laterRoll, laterRoll, laterRoll});
        std::vector<std::vector<int>> curtains;  // positions filled, per curtain
        std::vector<int> frames;
        for (int f = 1; f <= 210; ++f) {
            const auto made = think(1);
            if (made.empty()) continue;
            frames.push_back(f);
            std::vector<int> positions;
            for (const auto& s : made) {
                EXPECT_EQ(s.kind, 26);
                EXPECT_NEAR(s.angle, 1.57079632675, 1e-12);
                positions.push_back((s.x - e.x + 80) / 40 - 2);
            }
            curtains.push_back(positions);
        }
        EXPECT_EQ(frames, (std::vector<int>{30, 90, 150, 210}));
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(e.aiB, 4);
        ASSERT_EQ(curtains.size(), 4u);
        for (size_t c = 0; c < curtains.size(); ++c) {
            SCOPED_TRACE(c);
            const int gap = c == 0 ? firstRoll + 2 : laterRoll - 1;
            ASSERT_EQ(curtains[c].size(), 16u);
            for (int p = -2; p <= 16; ++p) {
                const bool filled = std::find(curtains[c].begin(), curtains[c].end(), p) != curtains[c].end();
                EXPECT_EQ(filled, p < gap || p > gap + 2) << "position " << p;
            }
        }
    }
}

// Aimed fireballs from the middle of the top edge on frames 1 and 60, and
// nine five-shot spiral bursts per window from the flanks in turn.
TEST_F(Backf, AimedFireballsAndSpirals) {
    backf& e = boss();
    player.x = e.x + 300 - player.width / 2;  // straight below the top edge's middle
    player.y = 500;
    startAttack(5);
    std::vector<UNIT::SpawnCall> all;
    std::vector<int> bigFrames;
    std::vector<std::pair<int, int>> bursts;  // frame, x of the burst
    for (int f = 1; f <= 151; ++f) {
        const auto made = think(1);
        for (const auto& s : made) {
            if (s.kind == 4) {
                bigFrames.push_back(f);
                EXPECT_EQ(s.x, e.x + 250);
                EXPECT_EQ(s.y, e.y - 50);
                EXPECT_NEAR(s.angle, PI_B / 2, 1e-9);
            }
        }
        const auto small = ofKind(made, 26);
        if (!small.empty()) {
            ASSERT_EQ(small.size(), 5u);
            bursts.push_back({f, small[0].x});
            // Five spokes a fifth of a turn apart, turned by the window's offset.
            const double offset = f < 30 || (f > 60 && f < 90) ? f * PI_B / 100
                                  : f < 60                        ? -f * PI_B / 100
                                                                  : -(f - 15) * PI_B / 100;
            for (int i = 0; i < 5; ++i)
                EXPECT_NEAR(small[static_cast<size_t>(i)].angle, (2 * i * PI_B) / 5 + offset, 1e-9) << f;
        }
    }
    EXPECT_EQ(bigFrames, (std::vector<int>{1, 60}));
    ASSERT_EQ(bursts.size(), 36u);
    for (size_t i = 0; i < bursts.size(); ++i) {
        const int window = static_cast<int>(i) / 9;
        EXPECT_EQ(bursts[i].first, 3 + 30 * window + 3 * (static_cast<int>(i) % 9)) << i;
        EXPECT_EQ(bursts[i].second, window % 2 == 0 ? e.x + 10 : e.x + 590) << i;
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.aiB, 5);
}

// Water hurts it half as much again (rounded up), fire half (rounded down).
TEST_F(Backf, WaterAndFireRates) {
    backf& e = boss();
    for (auto [attribute, taken] : std::vector<std::pair<int, int>>{{ATTR_WATER, 68}, {ATTR_FIRE, 22}, {ATTR_SLASH, 45}}) {
        e.hp = 3000;
        e.blinkTimer = 0;
        hit(45, attribute);
        EXPECT_EQ(3000 - e.hp, taken) << attribute;
    }
}

// Dying: the sound on its first frame, frame 2 of the sheet, alive 0 after 29 frames;
// the killing hit counted once.
TEST_F(Backf, DiesInTwentyNineFrames) {
    backf& e = boss();
    e.hp = 10;
    hit(45);
    EXPECT_EQ(kills(), 1);
    int frames = 0;  // the dying check comes on the next think
    while (e.alive == 1 && frames < 100) {
        step();
        ++frames;
        if (e.alive == 1) {
            EXPECT_EQ(e.state, STATE_DYING);
            EXPECT_EQ(e.image, imgBackf[2]);
        }
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(kills(), 1);
}
