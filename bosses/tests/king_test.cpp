// The king's three forms: the walk's length by health, the reply orb, the
// held and released orbs, the stage's cue, the long death, and the three
// forms fought in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/king.h"
#include "bosses/tests/mage_rig.h"
#include "bosses/tests/volley_log.h"
#include "engine/resources.h"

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
        EXPECT_EQ(e.vy, hp <= 500 ? 30 : 0) << hp;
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
    for (int i = 0; i < 300; ++i) step();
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

// The stage places each form once the one before is gone.
TEST_F(King1, ThreeFormsInTurn) {
    fightToTheEnd(31);
    TestStage<ningenking2, 1, ProbeEnemy, 1> second(1, KING_ROOM);
    ASSERT_EQ(second.spawnEnemy(second.poolA, 450, 50, 0), 0);
    int frames = 0;
    while (second.poolA[0].alive == 1 && frames < 20000) {
        player.blinkTimer = 1000;
        second.update(player);
        if (++frames % 50 == 0) second.poolA[0].hp -= 300;
    }
    EXPECT_EQ(second.poolA[0].alive, 0);
    TestStage<ningenking3, 1, ProbeEnemy, 1> third(1, KING_ROOM);
    ASSERT_EQ(third.spawnEnemy(third.poolA, 125, 50, 0), 0);
    frames = 0;
    while (third.poolA[0].alive == 1 && frames < 20000) {
        player.blinkTimer = 1000;
        third.update(player);
        if (++frames % 50 == 0) third.poolA[0].hp -= 300;
    }
    EXPECT_EQ(third.poolA[0].alive, 0);
}
