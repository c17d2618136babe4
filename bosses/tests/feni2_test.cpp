// feni2 in the boss rig: the draws that hold it at a station or send it on,
// its travel between the stations, and its three volleys frame by frame.
#include <cmath>
#include <vector>

#include "boss_rig.h"
#include "bosses/feni2.h"
#include "engine/resources.h"
#include "unplaced_marks.h"

namespace {

constexpr int EARTH = 3, FIRE = 5;
constexpr int X0 = 300, Y0 = 100;  // the upper station, where the rig places it

class Feni2 : public BossRig<feni2> {
protected:
    unplaced::Marks marks;

    void SetUp() override {
        BossRig<feni2>::SetUp();
        place(X0, Y0);
    }
    // One frame at a station on the draw r.
    void draw(int r) {
        headless::scriptRand({r});
        step();
    }
    // From the upper station to station s (1 or 2), by travel.
    void goToStation(int s) {
        draw(s == 1 ? 0 : 150);
        steps(10);
        ASSERT_EQ(boss().state, s);
    }
    int soundsOf(int handle) {
        int n = 0;
        for (const auto& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
        return n;
    }
};

TEST_F(Feni2, AStationsDrawStartsAMoveOrWaitsForTheNextFrame) {
    struct Case {
        int station, r, next;
    };
    const std::vector<Case> cases = {
        {0, 0, 5},   {0, 149, 5}, {0, 150, 6}, {0, 299, 6}, {0, 300, 7},   {0, 399, 7},  {0, 400, 8},
        {0, 449, 8}, {0, 450, 9}, {0, 549, 9}, {0, 550, 0}, {0, 1000, 0},  {1, 149, 3},  {1, 150, 7},
        {1, 249, 7}, {1, 250, 8}, {1, 299, 8}, {1, 300, 1}, {1, 1000, 1},  {2, 0, 4},    {2, 149, 4},
        {2, 150, 7}, {2, 250, 8}, {2, 299, 8}, {2, 300, 2}, {2, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "station " << c.station << " r " << c.r);
        place(X0, Y0);
        if (c.station != 0) goToStation(c.station);
        boss().aiA = 7;  // not a station: shows who set it
        const int x = boss().x, y = boss().y;
        draw(c.r);
        EXPECT_EQ(boss().state, c.next);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().aux, c.r);
        EXPECT_EQ(boss().aiA, c.next >= 7 ? c.station : 7);
        EXPECT_EQ(boss().x, x);
        EXPECT_EQ(boss().y, y);
        if (c.next == c.station) {
            const size_t before = headless::randLog().size();
            draw(0);  // a waiting station draws again on the next frame
            EXPECT_EQ(draws(1000, before), 1);
            EXPECT_NE(boss().state, c.station);
        }
    }
}

TEST_F(Feni2, TravelsBetweenTheStationsAndBack) {
    using unplaced::MARK_FENI2;
    struct Leg {
        int r;          // the draw at the station it leaves
        int frames;     // of travel
        int station;    // where it arrives
        int x, y;       // and its corner there
    };
    // Upper -> lower left -> upper -> lower right -> upper.
    for (const Leg& leg : {Leg{0, 10, 1, X0 - 200, Y0 + 100}, Leg{0, 20, 0, X0, Y0},
                           Leg{150, 10, 2, X0 + 200, Y0 + 100}, Leg{0, 20, 0, X0, Y0}}) {
        draw(leg.r);
        for (int t = 1; t <= leg.frames; ++t) {
            step();
            if (t < leg.frames) {
                ASSERT_EQ(boss().image, MARK_FENI2 + (t % 6) / 3) << "t " << t;
                ASSERT_NE(boss().state, leg.station);
            }
        }
        EXPECT_EQ(boss().state, leg.station);
        EXPECT_EQ(boss().x, leg.x);
        EXPECT_EQ(boss().y, leg.y);
    }
}

TEST_F(Feni2, ATravelStoppedSidewaysDoesNotMoveDownEither) {
    // Placed 50 px from the left wall: two full steps of (-20, 10), then the
    // third reaches the wall and goes no lower, nor do the seven after it.
    place(100, Y0);
    draw(0);
    steps(10);
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().x, 50);
    EXPECT_EQ(boss().y, Y0 + 20);
}

TEST_F(Feni2, TwinShotsWhileBobbing) {
    draw(300);
    ASSERT_EQ(boss().state, 7);
    const int sounds = soundsOf(sndFeni01);
    for (int t = 1; t <= 50; ++t) {
        step();
        // Up 3 px on the frames that start at an even t, back on the others.
        ASSERT_EQ(boss().y, Y0 + (t % 2 == 1 ? 3 : 0)) << "t " << t;
        ASSERT_EQ(boss().image, unplaced::MARK_FENI2 + 2);
        if (t == 5) { EXPECT_EQ(soundsOf(sndFeni01), sounds + 1); }
        if (t >= 30 && t % 5 == 0) {
            ASSERT_EQ(made.size(), 2u) << "t " << t;
            const int cx = X0 + 100, cy = boss().y + 100;
            EXPECT_EQ(made[0].x, cx + 15);
            EXPECT_EQ(made[0].y, cy);
            EXPECT_EQ(made[0].angle, 0.785398163375);
            EXPECT_EQ(made[1].x, cx - 15);
            EXPECT_EQ(made[1].y, cy);
            EXPECT_EQ(made[1].angle, 2.356194490125);
            for (const auto& s : made) {
                EXPECT_EQ(s.kind, FIRE);
                EXPECT_EQ(s.damage, 30);
            }
        } else {
            ASSERT_TRUE(made.empty()) << "t " << t;
        }
    }
    EXPECT_EQ(boss().state, 0);  // back at the station it left
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_EQ(soundsOf(sndFeni01), sounds + 1);
}

TEST_F(Feni2, AnAimedOctetFromALowerStation) {
    playerX = 600;
    place(X0, Y0);
    goToStation(2);  // lower right: corner (500, 200)
    draw(250);
    ASSERT_EQ(boss().state, 8);
    ASSERT_EQ(boss().aiA, 2);
    const int sounds = soundsOf(sndFeni02);
    for (int t = 1; t <= 30; ++t) {
        step();
        if (t < 30) { ASSERT_EQ(boss().image, unplaced::MARK_FENI2 + 2) << "casting, t " << t; }
        if (t == 5) { EXPECT_EQ(soundsOf(sndFeni02), sounds + 1); }
        if (t != 20) {
            ASSERT_TRUE(made.empty()) << "t " << t;
            continue;
        }
        ASSERT_EQ(made.size(), 8u);
        const int cx = 600, cy = 300;
        // At the player's top-left corner, not its centre.
        const double a = std::atan2(double(player.y - cy), double(player.x - cx));
        const int dx[] = {-15, 0, 15, 30, 15, 0, -15, -30};
        const int dy[] = {-15, -30, 15, 0, -15, 30, 15, 0};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(made[i].x, cx + dx[i]) << i;
            EXPECT_EQ(made[i].y, cy + dy[i]) << i;
            EXPECT_EQ(made[i].angle, a);
            EXPECT_EQ(made[i].kind, EARTH);
            EXPECT_EQ(made[i].damage, 30);
        }
    }
    EXPECT_EQ(boss().state, 2);
}

TEST_F(Feni2, SweepingRainFromTheUpperStation) {
    const int sounds = soundsOf(sndFeni00);
    draw(450);
    ASSERT_EQ(boss().state, 9);
    struct Sway {
        int t, x;  // the corner after the frame that starts at t
    };
    const std::vector<Sway> sways = {{59, X0},        {60, X0 - 4},  {89, X0 - 120}, {90, X0 - 116},
                                     {149, X0 + 120}, {209, X0 - 120}, {269, X0 + 120}, {299, X0},
                                     {389, X0}};
    size_t next = 0;
    int volleys = 0;
    for (int t = 0; t < 390; ++t) {
        step();
        ASSERT_EQ(boss().image, unplaced::MARK_FENI2 + 2) << "casting, t " << t;
        if (t == 0) { EXPECT_EQ(soundsOf(sndFeni00), sounds + 1); }
        if (next < sways.size() && sways[next].t == t) {
            EXPECT_EQ(boss().x, sways[next].x) << "t " << t;
            ++next;
        }
        if (t % 8 == 0 && t > 80 && t < 330) {
            ASSERT_EQ(made.size(), 14u) << "t " << t;
            ++volleys;
            const int cx = boss().x + 100, cy = Y0 + 100;
            const double left[] = {1.57079632675, 1.77079632675, 1.97079632675, 2.17079632675,
                                   2.37079632675, 2.57079632675, 0.77079632675};
            const double right[] = {1.57079632675, 1.37079632675, 1.1707963267500001, 0.97079632675,
                                    0.77079632675, 0.57079632675, 2.37079632675};
            for (size_t i = 0; i < 7; ++i) {
                EXPECT_EQ(made[i].x, cx - 100);
                EXPECT_EQ(made[i].angle, left[i]);
                EXPECT_EQ(made[i + 7].x, cx + 100);
                EXPECT_EQ(made[i + 7].angle, right[i]);
            }
            for (const auto& s : made) {
                EXPECT_EQ(s.y, cy);
                EXPECT_EQ(s.kind, FIRE);
                EXPECT_EQ(s.damage, 30);
            }
        } else {
            ASSERT_TRUE(made.empty()) << "t " << t;
        }
    }
    EXPECT_EQ(volleys, 31);  // t 88 to 328
    EXPECT_EQ(next, sways.size());
    EXPECT_EQ(boss().state, 9);
    const size_t before = headless::randLog().size();
    step();  // t 390: back to the station, and nothing else that frame
    EXPECT_EQ(boss().state, 0);
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_EQ(draws(1000, before), 0);
    EXPECT_EQ(soundsOf(sndFeni00), sounds + 1);
}

TEST_F(Feni2, DiesFromIts14000HitPoints) {
    hit(13999);
    EXPECT_EQ(boss().hp, 1);
    EXPECT_EQ(kills(), 0);
    steps(12);  // past the hit's blink
    hit(5);
    EXPECT_EQ(kills(), 1);
    ASSERT_TRUE(stepUntil([&] { return boss().alive == 0; }, 40));
    EXPECT_EQ(boss().stateTimer, 29);  // gone at t 28
}

}  // namespace
