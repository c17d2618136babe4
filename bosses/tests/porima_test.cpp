// porima in the boss rig: it drops to the floor, then fires a beam every 190
// frames, low or high by a draw, with its two pictures while it fires.
#include <vector>

#include "boss_rig.h"
#include "bosses/porima.h"
#include "engine/resources.h"
#include "unplaced_marks.h"

namespace {

constexpr int BEAM = 21;

class Porima : public BossRig<porima> {
protected:
    unplaced::Marks marks;

    int soundsSince(size_t from, int handle) {
        int n = 0;
        const auto& log = headless::soundLog();
        for (size_t i = from; i < log.size(); ++i) n += log[i].handle == handle ? 1 : 0;
        return n;
    }
};

TEST_F(Porima, LandsThenFiresABeamEvery190FramesAtTheDrawnHeight) {
    using unplaced::MARK_PORIMA;
    place(200, 150);
    step();
    EXPECT_EQ(boss().image, MARK_PORIMA + 0) << "falling in";
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1; }, 200));
    const int y = boss().y;
    EXPECT_EQ(y, ARENA_FLOOR_Y - 200);

    struct Case {
        int r;
        int sound;
        int dy;  // the beam's top from the body's
    };
    for (const Case c : {Case{1, sndPorima1, 100}, Case{0, sndPorima2, -50}, Case{0, sndPorima2, -50},
                         Case{1, sndPorima1, 100}}) {
        SCOPED_TRACE(c.r);
        headless::scriptRand({c.r});
        const size_t sounds = headless::soundLog().size();
        for (int k = 0; k < 190; ++k) {
            step();
            if (k == 0) {
                ASSERT_EQ(made.size(), 1u);
                EXPECT_EQ(made[0].kind, BEAM);
                EXPECT_EQ(made[0].damage, 5000);
                EXPECT_EQ(made[0].x, 200);
                EXPECT_EQ(made[0].y, y + c.dy);
                EXPECT_EQ(made[0].angle, 0.0);
                EXPECT_EQ(soundsSince(sounds, c.sound), 1);
                EXPECT_EQ(soundsSince(sounds, c.sound == sndPorima1 ? sndPorima2 : sndPorima1), 0);
            } else {
                ASSERT_TRUE(made.empty()) << "frame " << k;
            }
            // Firing: the two pictures by turns, six frames each; resting: the first.
            const int picture = k < 70 ? MARK_PORIMA + (k / 6) % 2 : MARK_PORIMA;
            ASSERT_EQ(boss().image, picture) << "frame " << k;
            EXPECT_EQ(boss().state, k < 69 || k == 189 ? 1 : 2) << "frame " << k;
        }
    }
    EXPECT_EQ(draws(1), 4);
    EXPECT_EQ(boss().y, y);
}

TEST_F(Porima, ThreeHitPointsWeakToEarthResistingWind) {
    place(200, 150);
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1; }, 200));
    hit(5, ATTR_WIND);  // halved, truncated: 2
    EXPECT_EQ(boss().hp, 1);
    steps(10);
    place(200, 150);
    hit(2, ATTR_EARTH);  // half as much again: 3
    EXPECT_EQ(boss().hp, 0);
    EXPECT_EQ(kills(), 1);
    ASSERT_TRUE(stepUntil([&] { return boss().alive == 0; }, 40));
}

}  // namespace
