// The chargers, the ground turret and the worms on a small stage.
#include <cmath>

#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/tests/field_fixture.h"
#include "enemies/tintara.h"
#include "units/angles.h"

using namespace fieldtest;

namespace {

// A floor from x 0 to 600 with a wall at its left end; the right part is a pit.
class ChargerField : public EnemyField {
protected:
    ChargerField()
        : EnemyField({"1...............", "1...............", "1...............", "1...............",
                      "1...............", "111111111111...."}) {}
    explicit ChargerField(std::initializer_list<const char*> rows) : EnemyField(rows) {}

    template <class E, std::size_t N>
    E& standing(E (&pool)[N], int x, int y, int facing) {
        E& e = spawn(pool, x, y, facing);
        frame();
        EXPECT_EQ(e.state, STATE_GROUNDED);
        return e;
    }
};

// The floor ends at x 600; a one-cell gap, then a wall from x 650 that
// stops a dash with the whole body over the gap.
class ChargerAtAWallPastAGap : public ChargerField {
protected:
    ChargerAtAWallPastAGap()
        : ChargerField({"1...............", "1...............", "1............1..", "1............1..",
                        "1............1..", "111111111111...."}) {}
};

}  // namespace

// ---- tintara ----------------------------------------------------------------------------

TEST_F(ChargerField, DashLasts21FramesThenRests60) {
    tintara1 pool[1];
    tintara1& c = standing(pool, 100, 150, 1);
    frames(21);
    EXPECT_EQ(c.x, 100 + 21 * 7);
    EXPECT_EQ(c.state, 2);
    frames(59);
    EXPECT_EQ(c.state, 2);
    frame();
    EXPECT_EQ(c.state, 1);
    EXPECT_EQ(c.x, 247);
    frame();
    EXPECT_EQ(c.x, 254);
}

TEST_F(ChargerField, AtAWallItTurnsAtOnceAndRests59) {
    tintara1 pool[1];
    tintara1& c = standing(pool, 50, 150, 0);  // against the left wall
    frame();
    EXPECT_EQ(c.facing, 1);
    EXPECT_EQ(c.state, 2);
    EXPECT_EQ(c.x, 50);
    frames(58);
    EXPECT_EQ(c.state, 2);
    frame();
    EXPECT_EQ(c.state, 1);
    frame();
    EXPECT_EQ(c.x, 57);
}

TEST_F(ChargerField, Tintara2TurnsAtALedgeAndKeepsDashing) {
    tintara2 pool[1];
    tintara2& c = standing(pool, 500, 150, 1);
    // 7 px steps: 507, 514, 521, 528, 535, 542, 549, then 556 is wholly over the
    // pit (556 + 49 < 600 fails? the floor ends at 600: off once x >= 600).
    int turnedAt = -1;
    for (int i = 1; i <= 21 && turnedAt < 0; ++i) {
        frame();
        if (c.facing == 0) turnedAt = c.x;
    }
    EXPECT_EQ(turnedAt, 598);
    EXPECT_EQ(c.state, 1);
    frame();
    EXPECT_EQ(c.x, 591);
    EXPECT_EQ(c.state, 1);
    EXPECT_EQ(c.y, 150);
}

// Steps from x 500: ... 591, 598, then the wall stops the next at 600, the
// body wholly over the gap. The careful charger feels for the floor after
// that step as after any other and steps back onto it; the plain one falls.
TEST_F(ChargerAtAWallPastAGap, OnlyTheCarefulOneStaysOnTheFloor) {
    tintara2 careful[1];
    tintara2& c = standing(careful, 500, 150, 1);
    frames(15);
    EXPECT_EQ(c.x, 593);
    EXPECT_EQ(c.facing, 0);
    EXPECT_EQ(c.state, 2);  // the wall's rest
    frames(30);
    EXPECT_EQ(c.y, 150);
    EXPECT_EQ(c.state, 2);

    tintara1 plain[1];
    tintara1& p = standing(plain, 500, 150, 1);
    frames(15);
    EXPECT_EQ(p.x, 600);
    frames(30);
    EXPECT_GT(p.y, 150);
}

TEST_F(ChargerField, Tintara1RunsOffALedge) {
    tintara1 pool[1];
    tintara1& c = standing(pool, 500, 150, 1);
    frames(21);
    EXPECT_GT(c.y, 150);  // it fell into the pit
}

// ---- mentai1 ----------------------------------------------------------------------------

TEST_F(ChargerField, MentaiFiresNothingUntilItLandsThenThreeVolleysAndAPause) {
    mentai1 pool[1];
    mentai1& m = spawn(pool, 200, 0, 1);
    placePlayer(500, 220);
    int landedAfter = 0;
    while (m.state == STATE_AIRBORNE && landedAfter < 100) {
        frame();
        ++landedAfter;
        if (m.state == STATE_AIRBORNE) {
            ASSERT_EQ(countShots(m, 9), 0);
        }
    }
    ASSERT_EQ(m.state, 1);
    EXPECT_EQ(countShots(m, 9), 0);
    frame();  // a = 0: the first volley
    auto volley = shotsOf(m, 9);
    ASSERT_EQ(volley.size(), 4u);
    const double angles[4] = {PI / 4, 3 * PI / 4, 5 * PI / 4, 7 * PI / 4};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(volley[i]->angle, angles[i]);
    EXPECT_EQ(volley[0]->damage, 50);
    EXPECT_EQ(m.image, frameId(22, 0));
}

TEST_F(ChargerField, MentaiFiresThreeVolleys10FramesApartThenPauses90) {
    mentai1 pool[1];
    mentai1& m = standing(pool, 200, 150, 1);
    std::vector<int> volleyFrames;
    int before = 0;
    for (int i = 1; i <= 130; ++i) {
        frame();
        int now = countShots(m, 9);
        if (now > before) {
            volleyFrames.push_back(i);
            EXPECT_EQ(now - before, 4);
        }
        before = now;
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{1, 11, 21, 121}));
}

TEST_F(ChargerField, MentaiDiesShowingFrame1WithoutBlinking) {
    mentai1 pool[1];
    mentai1& m = standing(pool, 200, 150, 1);
    m.hp = 0;
    for (int t = 0; t < 28; ++t) {
        frame();
        ASSERT_EQ(m.image, frameId(22, 1)) << t;
        ASSERT_EQ(m.alive, 1);
    }
    frame();
    EXPECT_EQ(m.alive, 0);
    EXPECT_EQ(plays(sndNochi00), 1);
}

// ---- worms ------------------------------------------------------------------------------

namespace {

// A floor with walls at both ends (x 50 and 750).
class WormField : public EnemyField {
protected:
    WormField()
        : EnemyField({"1..............1", "1..............1", "1..............1", "1..............1",
                      "1..............1", "1111111111111111"}) {}

    // Lands a worm (state 0 -> 1 -> 3: crawling).
    template <class E, std::size_t N>
    E& crawling(E (&pool)[N], int x, int facing) {
        E& e = spawn(pool, x, 200, facing);
        frames(2);
        EXPECT_EQ(e.state, 3);
        return e;
    }
};

}  // namespace

TEST_F(WormField, CrawlsAgainstAWallWithoutTurningThenLeapsTowardThePlayer) {
    mimizu1 pool[1];
    mimizu1& w = crawling(pool, 640, 1);  // 10 px from the right wall
    placePlayer(100, 220);
    frames(119);
    EXPECT_EQ(w.x, 650);
    EXPECT_EQ(w.facing, 1);
    EXPECT_EQ(w.state, 3);
    frame();  // t = 120
    EXPECT_EQ(w.state, 4);
    frame();  // the leap
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.facing, 0);
    EXPECT_LT(w.y, 200);
}

TEST_F(WormField, VolleysAreAimedFromTheMuzzleAtThePlayersCorner) {
    struct Case {
        int count;
        double offsets[5];
    };
    mimizu1 pool1[1];
    mimizu2 pool2[1];
    mimizu3 pool3[1];
    placePlayer(600, 100);
    const Case cases[3] = {
        {1, {0}},
        {3, {0, 0.5235987755833333, -0.5235987755833333}},
        {5, {0, 0.10471975511666667, -0.10471975511666667, 0.20943951023333335, -0.20943951023333335}},
    };
    for (int k = 0; k < 3; ++k) {
        ENEMY* w = k == 0   ? static_cast<ENEMY*>(&crawling(pool1, 300, 1))
                   : k == 1 ? static_cast<ENEMY*>(&crawling(pool2, 300, 1))
                            : static_cast<ENEMY*>(&crawling(pool3, 300, 1));
        w->stateTimer = 119;  // the leap is next
        frames(2);
        ASSERT_EQ(w->state, 2);
        frames(38);
        EXPECT_EQ(countShots(*w, 3), 0);
        int x = w->x;
        int y = w->y;
        frame();  // t = 39
        auto shots = shotsOf(*w, 3);
        ASSERT_EQ(static_cast<int>(shots.size()), cases[k].count) << k;
        double aimed = std::atan2(100 - y, 600 - (x + 100));  // facing right: the top right corner
        for (int i = 0; i < cases[k].count; ++i) EXPECT_DOUBLE_EQ(shots[i]->angle, aimed + cases[k].offsets[i]);
        EXPECT_EQ(shots[0]->damage, 30);
        w->alive = 0;
    }
}

TEST_F(WormField, FacingLeftTheMuzzleIs30PxLeftOfTheBody) {
    mimizu1 pool[1];
    mimizu1& w = crawling(pool, 400, 0);
    placePlayer(100, 100);
    w.stateTimer = 119;
    frames(2 + 38);
    int x = w.x;
    int y = w.y;
    frame();
    ASSERT_EQ(countShots(w, 3), 1);
    EXPECT_DOUBLE_EQ(shotsOf(w, 3)[0]->angle, std::atan2(100 - y, 100 - (x - 30)));
}

TEST_F(WormField, AWormThatLandsEarlyStillFiresAt39) {
    // A ceiling 60 px above the floor: the leap ends at once.
    loadGrid(stage.tileMap, {"1..............1", "1..............1", "1..............1", "1111111111111111",
                             "1..............1", "1111111111111111"});
    mimizu1 pool[1];
    mimizu1& w = crawling(pool, 300, 1);
    placePlayer(600, 220);
    w.stateTimer = 119;
    frames(3);
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.landed, 1);
    frames(37);
    EXPECT_EQ(countShots(w, 3), 0);
    frame();
    EXPECT_EQ(countShots(w, 3), 1);
    EXPECT_EQ(w.state, STATE_GROUNDED);  // state 0, and gravity finds the floor
}

TEST_F(WormField, DiesOverFramesFourToSevenIn28) {
    mimizu3 pool[1];
    mimizu3& w = crawling(pool, 300, 1);
    w.hp = 0;
    std::vector<int> seen;
    for (int t = 0; t < 28; ++t) {
        frame();
        seen.push_back(w.image);
    }
    EXPECT_EQ(seen[0], frameId(25, 4));
    EXPECT_EQ(seen[7], frameId(25, 5));
    EXPECT_EQ(seen[27], frameId(25, 7));
    EXPECT_EQ(w.alive, 1);
    frame();
    EXPECT_EQ(w.alive, 0);
}
