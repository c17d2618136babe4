// The king's three forms: the walk's length by health, the reply orb, the
// held and released orbs, the stage's cue, the long death, and the three
// forms fought in turn.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bosses/king.h"
#include "bosses/tests/mage_rig.h"
#include "bosses/tests/volley_log.h"
#include "engine/resources.h"
#include "bosses/tests/boss_draw.h"
#include "stage/tests/draw_fixture.h"

namespace {

// The last room: 650 wide, the floor at 450.
const std::vector<std::string> KING_ROOM = {
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", "1111111111111",
};
constexpr int KING_FLOOR = 450;

class King1 : public MageRig<ningenking> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(KING_ROOM, 500, 300, KING_FLOOR, 100);
    }
};
class King2 : public MageRig<ningenking2> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(KING_ROOM, 450, 50, KING_FLOOR, 100);
    }
};
class King3 : public MageRig<ningenking3> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(KING_ROOM, 125, 50, KING_FLOOR, 100);
    }
};

}  // namespace

TEST_F(King1, LandsThenWalksShorterTheMoreItIsHurt) {
    ningenking& e = boss();
    step();
    EXPECT_EQ(e.image, imgNingenking[0]) << "falling";
    for (int i = 0; i < 200 && e.state == 0; ++i) step();
    ASSERT_EQ(e.state, 1);
    EXPECT_EQ(e.y + e.height, KING_FLOOR);
    for (auto [hp, frames] : std::vector<std::pair<int, int>>{{1200, 61}, {800, 48}, {1, 22}}) {
        e.hp = hp;
        e.state = 1;
        e.stateTimer = 0;
        int n = 0;
        while (e.state == 1 && n < 100) {
            e.think(player);
            ++n;
        }
        EXPECT_EQ(n, frames) << hp;
    }
    // Walking, frames 0 and 1 by turns, five frames each.
    for (auto [t, frame] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 0}}) {
        e.hp = 1200;
        e.state = 1;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgNingenking[frame]) << "t " << t;
    }
}

TEST_F(King1, SixVolleysAtExactly800AndOneAbove) {
    ningenking& e = boss();
    for (auto [hp, volleys] : std::vector<std::pair<int, int>>{{801, 1}, {800, 6}, {500, 6}}) {
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 0;
        e.x = 300;
        e.y = KING_FLOOR - e.height;
        const auto fired = thinkFrames(e, player, 400);
        int swords = 0;
        for (const Fired& f : fired) swords += f.state == 2 && f.kind == 53 ? 1 : 0;
        EXPECT_EQ(swords, volleys * 10) << hp;
    }
    // At 500 or less each volley opens with a hop on its t 2.
    for (auto [hp, vy] : std::vector<std::pair<int, int>>{{800, 0}, {501, 0}, {500, 10}}) {
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 0;
        e.vy = 0;
        thinkFrames(e, player, 3);  // t 0, 1, 2
        EXPECT_EQ(e.vy, vy) << hp;
        EXPECT_EQ(e.image, imgNingenking[2]) << "the throwing frame";
    }
}

TEST_F(King1, PlusesByBand) {
    ningenking& e = boss();
    for (auto [hp, pluses] : std::vector<std::pair<int, int>>{{801, 1}, {800, 5}, {501, 5}, {500, 3}}) {
        e.hp = hp;
        e.state = 3;
        e.stateTimer = 0;
        e.vy = 0;
        const auto fired = thinkFrames(e, player, 51);
        EXPECT_EQ(ofKind(fired, 65).size(), static_cast<size_t>(pluses * 9)) << hp;
        if (hp <= 500) EXPECT_EQ(volleyTimes(fired, 65), (std::vector<int>{0, 8, 20})) << "forward pluses";
        EXPECT_EQ(e.vy, hp <= 500 ? 30 : 0) << hp;
        EXPECT_EQ(e.image, imgNingenking[2]) << hp;
        EXPECT_EQ(e.state, 4);
    }
}

TEST_F(King1, DashHurtsWithItsBodyThenFreesRecordZero) {
    ningenking& e = boss();
    e.state = 4;
    e.stateTimer = 0;
    e.x = 500;
    e.shots[0].kind = 53;  // a sword sitting in record 0 is taken by the box
    for (int i = 0; i < 39; ++i) e.think(player);
    EXPECT_EQ(e.hasBodyBox, 0);
    e.think(player);  // t 40
    EXPECT_EQ(e.hasBodyBox, 1);
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(e.shots[0].attribute, ATTR_SLASH);
    while (e.state == 4) e.think(player);
    EXPECT_EQ(e.hasBodyBox, 0);
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_FREE);
}

// Every 30 frames of the walk it picks its side to keep about 200 px from
// the player: away when nearer, toward when farther.
TEST_F(King1, WalkKeepsAbout200PxFromThePlayer) {
    ningenking& e = boss();
    e.x = 300;
    e.y = KING_FLOOR - e.height;
    const int bossCx = e.x + e.width / 2;
    for (auto [d, facing] : std::vector<std::pair<int, int>>{{200, 1}, {201, 0}, {1, 1}, {-200, 0}, {-201, 1}, {0, 0}}) {
        player.x = bossCx - d - player.width / 2;
        e.state = 1;
        e.stateTimer = 0;
        e.facing = 1 - facing;
        e.think(player);
        EXPECT_EQ(e.facing, facing) << "d " << d;
        EXPECT_EQ(e.x, facing == 1 ? 303 : 297) << "d " << d;
        e.x = 300;
    }
}

// A ledge turns nothing but never lets the walker off: it stays with its
// body over the floor and at the floor's height.
TEST_F(King1, WalkNeverStepsOffALedge) {
    const std::vector<std::string> ledge = {
        ".............", ".............", ".............", ".............", ".............",
        ".............", ".............", ".............", ".............", "1111111......",
    };
    place(ledge, 260, 300, KING_FLOOR, 100);
    ningenking& e = boss();
    for (int i = 0; i < 200 && e.state == 0; ++i) step();
    ASSERT_EQ(e.state, 1);
    for (int i = 0; i < 60 && e.state == 1; ++i) {
        player.x = e.x - 150;  // near on the left: it walks away, toward the edge
        step();
        ASSERT_EQ(e.y + e.height, KING_FLOOR) << "frame " << i;
        ASSERT_LT(e.x, 350) << "off the ledge on frame " << i;
    }
    EXPECT_GE(e.x, 340) << "it never reached the edge";
}

// The cross: ten swords around the centre, thrown the way it faces.
TEST_F(King1, SwordCrossOrigins) {
    ningenking& e = boss();
    e.hp = 1200;
    e.x = 300;
    e.y = KING_FLOOR - e.height;
    player.x = 500;  // on the right: it faces right
    e.state = 2;
    e.stateTimer = 0;
    const auto fired = ofKind(thinkFrames(e, player, 11), 53);
    const int cx = e.x + e.width / 2, cy = e.y + e.height / 2;
    const std::vector<std::pair<int, int>> cross = {{-15, -60}, {-15, -40}, {-15, -20}, {-15, 0},  {-15, 20},
                                                    {-15, 40},  {-35, -30}, {5, -30},   {-55, -30}, {25, -30}};
    ASSERT_EQ(fired.size(), cross.size());
    for (size_t i = 0; i < cross.size(); ++i) {
        EXPECT_EQ(fired[i].t, 10);
        EXPECT_EQ(fired[i].x, cx + cross[i].first) << i;
        EXPECT_EQ(fired[i].y, cy + cross[i].second) << i;
        EXPECT_EQ(fired[i].angle, 1.0) << "the direction value is the facing";
        EXPECT_EQ(fired[i].damage, e.power);
    }
}

// The dash backs off 8 px a frame, waits, then charges 15 px a frame with its
// body box on frames 40-99; a wall ends the charge at once.
TEST_F(King1, DashFramesAndAWallCutTheChargeShort) {
    const std::vector<std::string> wide = {std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                           std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                           std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                           std::string(40, '1')};
    place(wide, 600, 300, KING_FLOOR, 1800);
    ningenking& e = boss();
    e.y = KING_FLOOR - e.height;
    e.state = 4;
    e.stateTimer = 0;
    std::vector<int> dx;
    std::vector<int> boxOn;
    std::vector<int> pictures;
    for (int i = 0; i < 120; ++i) {
        const int x0 = e.x;
        e.think(player);
        dx.push_back(e.x - x0);
        pictures.push_back(e.image);
        if (e.shots[0].kind == SHOT_KIND_BODY) boxOn.push_back(e.stateTimer);
    }
    EXPECT_EQ(e.state, 0);
    for (int t = 1; t <= 120; ++t) {
        const int expected = t < 30 ? -8 : (t >= 40 && t < 100 ? 15 : 0);
        EXPECT_EQ(dx[static_cast<size_t>(t - 1)], expected) << "t " << t;
    }
    // Frames 2, 3 and 4 by the new t: below 10, below 20, then on.
    for (auto [t, frame] : {std::pair{1, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 4}, {99, 4}})
        EXPECT_EQ(pictures[static_cast<size_t>(t - 1)], imgNingenking[frame]) << "t " << t;
    ASSERT_FALSE(boxOn.empty());
    EXPECT_EQ(boxOn.front(), 40);
    EXPECT_EQ(boxOn.back(), 119) << "the box stays until record 0 is freed";

    // Against the room's wall the charge stops and the dash ends 20 frames on.
    place(KING_ROOM, 450, 300, KING_FLOOR, 600);
    ningenking& f = boss();
    f.y = KING_FLOOR - f.height;
    f.state = 4;
    f.stateTimer = 0;
    int frames = 0;
    while (f.state == 4 && frames < 200) {
        f.think(player);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_GE(f.x + f.width, 600);
}

// r of the choice: 0-3 pick the four orb attacks.
TEST_F(King2, ChoiceByR) {
    ningenking2& e = boss();
    for (int r = 0; r <= 3; ++r) {
        headless::scriptRand({r});
        e.state = 1;
        e.stateTimer = 80;
        e.think(player);
        EXPECT_EQ(e.state, 2 + r) << r;
        EXPECT_EQ(e.stateTimer, 0);
    }
    // Waiting, frames 0 and 1 by turns, five frames each by the new t.
    for (auto [t, frame] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 0}}) {
        e.state = 1;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgNingenking2[frame]) << "t " << t;
    }
    // The opening (0) and the orb attacks (2 to 5) stand in frame 0.
    for (int state : {0, 2, 3, 4, 5}) {
        e.state = state;
        e.stateTimer = 3;
        e.image = imgNingenking2[1];
        e.think(player);
        EXPECT_EQ(e.image, imgNingenking2[0]) << "state " << state;
    }
    // t 80 is not yet past 80: no draw, still waiting.
    e.state = 1;
    e.stateTimer = 79;
    const size_t before = headless::randLog().size();
    e.think(player);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.stateTimer, 80);
    EXPECT_EQ(headless::randLog().size(), before);
}

// The body's colour by health: untinted above 2000, reddened at 2000 down to
// 1001, greened at 1000 and below; the third form always purple. The tint
// ends with the drawing: a picture drawn after it is white again.
template <class Form>
void expectTint(Form& e, const std::vector<std::array<int, 4>>& rows) {
    const int white = solidImage(e.width, e.height, 255, 255, 255);
    for (const auto& [hp, r, g, b] : rows) {
        SCOPED_TRACE(hp);
        e.hp = hp;
        e.image = white;
        e.aiA = 0;
        e.blinkTimer = 0;
        cameraX = e.x + e.width / 2 - 320;
        cameraY = e.y + e.height / 2 - 240;
        fillScreen(0, 0, 0);
        e.draw();
        const uint32_t centre = headless::backPixel(320, 240);
        EXPECT_NEAR(red(centre), r, 6);
        EXPECT_NEAR(green(centre), g, 6);
        EXPECT_NEAR(blue(centre), b, 6);
        drawCamera(cameraX, cameraY, white, 1);
        EXPECT_EQ(headless::backPixel(0, 0), rgbOf(255, 255, 255));
    }
}

TEST_F(King2, TintedByHealth) {
    expectTint(boss(), {{3000, 255, 255, 255}, {2001, 255, 255, 255}, {2000, 255, 120, 120}, {1001, 255, 120, 120},
                        {1000, 120, 255, 120}, {1, 120, 255, 120}});
}

TEST_F(King3, ShowsItsOnePicture) {
    for (int i = 0; i < 40; ++i) {
        step();
        ASSERT_EQ(boss().image, imgNingenking3) << "frame " << i;
    }
}

TEST_F(King3, AlwaysPurple) { expectTint(boss(), {{1600, 100, 50, 100}, {1, 100, 50, 100}}); }

// The aura: ten copies about the centre at scales (s - 1) x i / 4 + 1 with
// s = 1 + sin(aiA / 100 x pi) / 5; at aiA 50 the widest is 1.45 times the
// picture.
TEST_F(King2, AuraSwellsWithThePulse) {
    ningenking2& e = boss();
    e.image = solidImage(100, 100, 255, 255, 255);  // the body at its corner, clear of the centre row
    e.hp = 3000;
    e.blinkTimer = 0;
    for (auto [pulse, width] : {std::pair{0, 100}, {50, 145}}) {
        e.aiA = pulse;
        pixelAtCentre(e);
        EXPECT_NEAR(litPixelsIn(0, 240, 640, 241), width, 3) << "aiA " << pulse;
    }
}

// Facing left the aura's copies are turned over like the body: a picture
// lit on its left half shows its light right of the centre.
TEST_F(King2, AuraTurnedOverFacingLeft) {
    ningenking2& e = boss();
    const int half = halvesPicture(100, gfxGetColor(255, 255, 255), gfxGetColor(0, 0, 0));
    e.image = half;
    e.hp = 3000;
    e.blinkTimer = 0;
    e.aiA = 0;
    for (int facing : {1, 0}) {
        e.facing = facing;
        EXPECT_EQ(red(pixelAtCentre(e, -25)) > 0, facing == 1) << "facing " << facing;
        EXPECT_EQ(red(pixelAtCentre(e, 25)) > 0, facing == 0) << "facing " << facing;
    }
}

// Each orb attack's launches on the first pass and on the repeat pass:
// the frame, the origins relative to the form's corner and the angle.
TEST_F(King2, OrbLaunchesOnFirstAndRepeatPasses) {
    ningenking2& e = boss();
    e.x = 400;
    e.y = 50;
    constexpr double LEFT = 3.1415926535, DOWN = 1.57079632675;
    struct Launch {
        int state, aiB, t;
        std::vector<std::pair<int, int>> at;  // (dx, dy) from (x, y)
        double angle;
        std::vector<int> columns;  // room x of the ceiling columns
    };
    const std::vector<Launch> rows = {
        {2, 0, 30, {{150, 170}, {150, 220}, {150, 270}, {150, 320}, {150, 370}}, LEFT, {}},
        {2, 0, 58, {{150, -20}, {150, 30}, {150, 80}, {150, 130}, {150, 180}, {150, 230}}, LEFT, {}},
        {3, 0, 50, {{150, 0}, {150, 170}, {150, 190}, {150, 370}}, LEFT, {0, 200, 400, 600}},
        {3, 1, 50, {{50, 70}, {50, 120}, {50, 270}, {50, 320}}, LEFT, {100, 300, 500}},
        {5, 0, 30, {{150, -20}, {150, 30}, {150, 80}, {150, 280}, {150, 330}, {150, 380}}, LEFT, {}},
        {5, 1, 55, {{150, -20}, {150, 30}, {150, 80}, {150, 130}, {150, 180}, {150, 380}}, LEFT, {}},
    };
    for (const Launch& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " aiB " << row.aiB << " t " << row.t);
        e.hp = 1500;
        e.state = row.state;
        e.aiB = row.aiB;
        e.stateTimer = row.t;
        const auto fired = ofKind(thinkFrames(e, player, 1), 78);
        ASSERT_EQ(fired.size(), row.at.size() + row.columns.size());
        for (size_t i = 0; i < row.at.size(); ++i) {
            EXPECT_EQ(fired[i].x, e.x + row.at[i].first) << i;
            EXPECT_EQ(fired[i].y, e.y + row.at[i].second) << i;
            EXPECT_EQ(fired[i].angle, row.angle);
            EXPECT_EQ(fired[i].extra, 9);
        }
        for (size_t i = 0; i < row.columns.size(); ++i) {
            const Fired& c = fired[row.at.size() + i];
            EXPECT_EQ(c.x, row.columns[i]);
            EXPECT_EQ(c.y, 0);
            EXPECT_EQ(c.angle, DOWN);
        }
    }
    // The repeat comes at t 105 when its health allows it, and not otherwise.
    for (auto [state, hp, aiB, repeats] : std::vector<std::tuple<int, int, int, bool>>{
             {2, 2001, 0, false}, {2, 2000, 0, true}, {2, 2000, 1, false}, {2, 1000, 1, true}, {2, 1000, 2, false},
             {3, 2000, 0, true}, {3, 1000, 1, false}, {5, 2000, 0, true}, {5, 2001, 0, false}}) {
        e.hp = hp;
        e.state = state;
        e.aiB = aiB;
        e.stateTimer = 104;
        e.think(player);
        EXPECT_EQ(e.stateTimer, repeats ? 0 : 105) << state << " " << hp << " " << aiB;
        EXPECT_EQ(e.aiB, repeats ? aiB + 1 : aiB);
    }
}

// The fountain: an orb every 6 frames below 120 and, at 2000 hp or less,
// five rings of twelve dark shots in its first 30 frames; it holds its orbs
// at 150 and frees them at 190 at speed 8.
TEST_F(King2, FountainRingsByHealthThenHoldAndRelease) {
    ningenking2& e = boss();
    for (auto [hp, rings] : std::vector<std::pair<int, int>>{{2001, 0}, {2000, 5}}) {
        e.hp = hp;
        e.state = 4;
        e.stateTimer = 0;
        headless::scriptRand(std::vector<int>(20, 50));
        const auto fired = thinkFrames(e, player, 120);
        const auto orbs = ofKind(fired, 78);
        EXPECT_EQ(orbs.size(), 20u) << hp;
        for (const Fired& o : orbs) EXPECT_EQ(o.extra, 3);
        EXPECT_EQ(ofKind(fired, 61).size(), static_cast<size_t>(rings * 12)) << hp;
        EXPECT_EQ(volleyTimes(fired, 61), rings == 0 ? std::vector<int>{} : std::vector<int>({0, 6, 12, 18, 24}));
    }
    e.spawnShotEx(15, 100, 100, 0, 78, 3);
    e.stateTimer = 150;
    e.think(player);
    for (const Shot& s : e.shots) {
        if (s.kind == 78) {
            EXPECT_EQ(s.extra, 0);
        }
    }
    e.stateTimer = 190;
    e.think(player);
    for (const Shot& s : e.shots) {
        if (s.kind == 78) {
            EXPECT_EQ(s.extra, 8);
        }
    }
}

TEST_F(King2, ReplyOrbOnlyAtOrBelow1000WithTheFlag) {
    ningenking2& e = boss();
    for (auto [hp, flag, orbs] : std::vector<std::tuple<int, int, int>>{{1001, 199, 0}, {1000, 199, 1}, {1000, 200, 0}}) {
        e.hp = hp;
        e.width = flag;
        e.state = 1;
        e.stateTimer = 5;
        const auto fired = thinkFrames(e, player, 1);
        EXPECT_EQ(static_cast<int>(ofKind(fired, 78).size()), orbs) << hp << " " << flag;
        EXPECT_EQ(e.width, orbs == 1 ? 200 : flag);
    }
}

TEST_F(King2, OrbsOfEarlierAttacksAreHeldAndReleasedToo) {
    ningenking2& e = boss();
    e.spawnShotEx(15, 100, 100, 0, 78, 5);  // a reply orb still in flight
    e.state = 2;
    e.stateTimer = 0;
    for (int i = 0; i < 65; ++i) e.think(player);
    int held = 0;
    for (const Shot& s : e.shots) held += s.kind == 78 && s.extra == 0 ? 1 : 0;
    EXPECT_EQ(held, 1 + 5 + 6);
    for (int i = 0; i < 40; ++i) e.think(player);
    int freed = 0;
    for (const Shot& s : e.shots) freed += s.kind == 78 && s.extra == 9 ? 1 : 0;
    EXPECT_EQ(freed, 12);
    EXPECT_EQ(e.state, 2);
}

TEST_F(King3, FirstRainCutsInAndSignalsOnce) {
    ningenking3& e = boss();
    int seen = 0;
    room->scriptHook = [&](auto&, deer&) { seen += e.getAnimCounter(); };
    int i = 0;
    for (; i < 300 && !(e.state == 2 && e.stateTimer == 31); ++i) step();
    int orbs = 0;
    for (const Shot& s : e.shots) orbs += s.kind == 78 ? 1 : 0;
    EXPECT_EQ(orbs, 14) << "fourteen orbs at t 30";
    for (; i < 300; ++i) step();
    EXPECT_EQ(cutIns, std::vector<int>{16});
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(e.state, 3);
}

TEST_F(King3, DiesInEighteenHarmlessBlasts) {
    ningenking3& e = boss();
    e.hp = 0;
    e.think(player);
    ASSERT_EQ(e.state, STATE_DYING);
    const auto fired = thinkFrames(e, player, 400);
    const auto blasts = ofKind(fired, 36);
    EXPECT_EQ(blasts.size(), 18u);
    for (const Fired& f : blasts) EXPECT_EQ(f.extra, 1);
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(e.stateTimer, 181);
}

// Each form, in a room of its own at the place the final hall gives it, is
// brought down through the stage's own hit path, counts one kill and dies in
// its own number of frames. (The hall's hand-over from form to form is the
// hall's, and is played in its own test.)
namespace {

template <class Form>
void fightInRoom(deer& player, int x, int y, int dyingFrames) {
    SCOPED_TRACE(dyingFrames);
    TestStage<Form, 1, ProbeEnemy, 1> room(1, KING_ROOM);
    ASSERT_EQ(room.spawnEnemy(room.poolA, x, y, 0), 0);
    Form& e = room.poolA[0];
    Shot& s = player.shots[player.shots.size() - 1];
    int frames = 0;
    while (e.hp > 0 && frames < 20000) {
        player.blinkTimer = 1000;
        if (++frames % 50 == 0) {
            s.reset();
            s.kind = SHOT_KIND_BODY;
            s.x = e.x - 20;
            s.y = e.y - 20;
            s.width = e.width + 40;
            s.height = e.height + 40;
            s.damage = 300;
            s.attribute = ATTR_SLASH;
            s.hitActive = 1.0;
            s.blinkFrames = 1;
        }
        room.update(player);
        s.reset();
    }
    ASSERT_LE(e.hp, 0);
    int dying = 0;
    while (e.alive == 1 && dying < 400) {
        player.blinkTimer = 1000;
        room.update(player);
        ++dying;
    }
    EXPECT_EQ(dying, dyingFrames);
    EXPECT_EQ(room.killCount, 1);
}

}  // namespace

TEST_F(King1, EachFormFallsToHitsWithOneKill) {
    ASSERT_NO_FATAL_FAILURE(fightToTheEnd(31));
    ASSERT_NO_FATAL_FAILURE(fightInRoom<ningenking2>(player, 450, 50, 29));
    ASSERT_NO_FATAL_FAILURE(fightInRoom<ningenking3>(player, 125, 50, 181));
}
