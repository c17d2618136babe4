// hari3 and hari4 in the boss rig: their patrols from wall to wall, and that
// nothing the player throws at them counts.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "boss_rig.h"
#include "bosses/hari3.h"
#include "bosses/hari4.h"
#include "engine/resources.h"

namespace {

// The corners a patrol passes through, frame by frame.
template <class Rig>
std::vector<int> track(Rig& rig, int frames, int (*coordinate)(const ENEMY&)) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        rig.step();
        out.push_back(coordinate(rig.boss()));
    }
    return out;
}

class Hari3 : public BossRig<hari3> {
public:
    using BossRig<hari3>::boss;
    using BossRig<hari3>::step;
    using BossRig<hari3>::place;
    using BossRig<hari3>::hit;
    using BossRig<hari3>::kills;
};
class Hari4 : public BossRig<hari4> {
public:
    using BossRig<hari4>::boss;
    using BossRig<hari4>::step;
    using BossRig<hari4>::place;
    using BossRig<hari4>::hit;
    using BossRig<hari4>::kills;
};

TEST_F(Hari3, PatrolsTheFloorAt3PxTurningAtTheWalls) {
    place(600, ARENA_FLOOR_Y - 50, 1);
    EXPECT_EQ(boss().image, imgHari);
    step();  // lands
    ASSERT_EQ(boss().state, STATE_GROUNDED);
    const std::vector<int> xs = track(*this, 400, [](const ENEMY& e) { return e.x; });
    // Right: 3 px a frame to 699, then 1 px to the wall at 700 (the step is
    // blocked there and it turns), then left from the next frame.
    EXPECT_EQ(xs[0], 603);
    EXPECT_EQ(xs[32], 699);
    EXPECT_EQ(xs[33], 700);
    EXPECT_EQ(boss().y, ARENA_FLOOR_Y - 50);
    EXPECT_EQ(xs[34], 697);
    int low = 1000;
    size_t lowAt = 0;
    for (size_t i = 0; i < xs.size(); ++i)
        if (xs[i] < low) low = xs[i], lowAt = i;
    EXPECT_EQ(low, 50);
    EXPECT_EQ(xs[lowAt + 1], 53);
    for (size_t i = 1; i < xs.size(); ++i) ASSERT_LE(std::abs(xs[i] - xs[i - 1]), 3);
}

TEST_F(Hari4, PatrolsUpAndDownAt4PxTurningAtFloorAndCeiling) {
    place(400, 300, 1);
    EXPECT_EQ(boss().image, imgHari2);
    const std::vector<int> ys = track(*this, 300, [](const ENEMY& e) { return e.y; });
    EXPECT_EQ(ys[0], 304);  // facing 1 goes down
    int low = 1000, high = -1000;
    for (size_t i = 0; i < ys.size(); ++i) {
        low = std::min(low, ys[i]);
        high = std::max(high, ys[i]);
        if (i > 0) { ASSERT_LE(std::abs(ys[i] - ys[i - 1]), 4); }
    }
    EXPECT_EQ(high, ARENA_FLOOR_Y - 50);
    EXPECT_EQ(low, 50);
    EXPECT_EQ(boss().state, 0);
    EXPECT_EQ(boss().x, 400);
}

// Both: no player shot lands, the body box hurts with 6000 piercing damage
// and lets the player be hurt again after two frames.
template <class Rig>
void checkUnhittable(Rig& rig) {
    rig.place(400, ARENA_FLOOR_Y - 50, 1);
    for (int i = 0; i < 20; ++i) {
        rig.hit(1000000, ATTR_LIGHT, 1);
        const ENEMY& e = rig.boss();
        ASSERT_EQ(e.hp, 9999);
        ASSERT_EQ(e.alive, 1);
        ASSERT_EQ(e.shots[0].kind, SHOT_KIND_BODY);
        ASSERT_EQ(e.shots[0].blinkFrames, 2);
        ASSERT_EQ(e.shots[0].damage, 6000);
        ASSERT_EQ(e.shots[0].attribute, ATTR_THRUST);
        ASSERT_EQ(e.shots[0].hitActive, 1.0);
    }
    EXPECT_EQ(rig.kills(), 0);
}

TEST_F(Hari3, CannotBeHit) { checkUnhittable(*this); }
TEST_F(Hari4, CannotBeHit) { checkUnhittable(*this); }

}  // namespace
