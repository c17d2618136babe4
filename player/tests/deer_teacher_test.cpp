// The teacher: free flight, the stream of shots upwards and his four mana
// weapons, S・フォース's 54 light columns among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "player/tests/deer_mari_fixture.h"

namespace {

constexpr double STRAIGHT_UP = 4.71238898025;

class Teacher : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        fresh();
    }

    // The teacher at a stage start, hovering at (300, 200).
    void fresh(int x = 300, int y = 200) {
        start(CHARACTER_SENSEI, x);
        d.y = y;
        step();  // the stage start left vy 0: the first frame sinks a pixel
        d.y = y;
    }

    // The sorted positions of a unit's shots of the kind.
    static std::vector<std::pair<double, double>> positions(const deer& unit, int kind) {
        std::vector<std::pair<double, double>> out;
        for (const Shot& s : unit.shots) {
            if (s.kind == kind) out.emplace_back(s.x, s.y);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    void equip(int slot, int id) {
        d.senseiSet[slot] = id;
        d.selectedSlot = slot;
    }
};

}  // namespace

TEST_F(Teacher, FliesInFourDirectionsAndNeverFalls) {
    struct Case {
        std::vector<int> keys;
        int accelerate;
        int y;
        int dx, dy;
        int frames = 3;
    };
    const Case cases[] = {
        {{}, 0, 200, 0, 0},
        {{KEY_RIGHT}, 0, 200, 4, 0},
        {{KEY_LEFT}, 0, 200, -4, 0},
        {{KEY_UP}, 0, 200, 0, -4},
        {{KEY_DOWN}, 0, 200, 0, 4},
        {{KEY_RIGHT, KEY_UP}, 0, 200, 4, -4},
        {{KEY_RIGHT, KEY_LEFT}, 0, 200, 4, 0},
        {{KEY_UP, KEY_DOWN}, 0, 200, 0, -4},
        {{KEY_RIGHT, KEY_JUMP}, 0, 200, 2, 0},          // slow, precise flight
        {{KEY_RIGHT, KEY_ACTION}, 1, 200, 8, 0},
        {{KEY_RIGHT, KEY_ACTION}, 0, 200, 4, 0},
        {{KEY_RIGHT, KEY_ACTION, KEY_JUMP}, 1, 200, 2, 0},  // Jump slows also the accelerated flight
        {{KEY_DOWN, KEY_ACTION, KEY_JUMP}, 1, 200, 0, 2},
        {{KEY_UP}, 0, 0, 0, 0},                          // at the top Up does nothing
        {{KEY_UP, KEY_DOWN}, 0, 0, 0, 4, 1},             // ... and Down still works
    };
    for (const Case& c : cases) {
        fresh(300, c.y);
        d.setSkill(SKILL_ACCELERATE, c.accelerate);
        for (int f = 1; f <= c.frames; ++f) {
            step(c.keys);
            EXPECT_EQ(d.x, 300 + c.dx * f) << c.keys.size() << " " << c.dx;
            EXPECT_EQ(d.y, c.y + c.dy * f) << c.keys.size() << " " << c.dy;
            EXPECT_EQ(d.facing, 1);
            EXPECT_EQ(d.image, imgShikasensei[0]);
        }
    }
}

TEST_F(Teacher, FliesWhateverTheStateHolds) {
    d.state = 14;
    step({KEY_RIGHT});
    EXPECT_EQ(d.x, 304);
}

TEST_F(Teacher, HoldingAttackFiresEveryTenFrames) {
    std::vector<int> fired;
    for (int f = 0; f < 30; ++f) {
        step({KEY_ATTACK});
        for (const Shot& s : takeShots(5)) {
            fired.push_back(f);
            EXPECT_EQ(s.damage, 10);
            EXPECT_EQ(s.angle, STRAIGHT_UP);
            // Started at (x + 3, y) and moved 8 pixels up in the same frame.
            EXPECT_NEAR(s.x, d.x + 3, 1e-6);
            EXPECT_NEAR(s.y, d.y - 8, 1e-6);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 10, 20}));
    // Released, the delay runs out: the next press fires at once.
    idle(10);
    step({KEY_ATTACK});
    EXPECT_EQ(count(5), 1);
}

TEST_F(Teacher, TheFirstThreeWeaponsFireAtOnceWithoutMp) {
    struct Case {
        int id;
        int kind;
        std::vector<double> angles;
        int damage;
        int cooldown;
    };
    const Case cases[] = {
        {0, 40, {STRAIGHT_UP}, 100, 750},
        {1, 46, {3.665191429083334, 5.759586531416667}, 150, 600},  // both in the same frame
        {2, 111, {0}, 200, 500},
    };
    for (const Case& c : cases) {
        for (int slot : {0, 1}) {
            fresh();
            d.mp = 0;
            equip(slot, c.id);
            EXPECT_TRUE(d.canUseSenseiWeapon(slot));
            step({KEY_MANA_WEAPON_USE, KEY_RIGHT});
            EXPECT_EQ(d.x, 304) << "he keeps flying";
            std::vector<double> angles;
            for (const Shot& s : takeShots(c.kind)) {
                angles.push_back(s.angle);
                EXPECT_EQ(s.damage, c.damage);
            }
            std::sort(angles.begin(), angles.end());
            EXPECT_EQ(angles, c.angles) << c.id;
            EXPECT_EQ(d.mp, 0);
            EXPECT_EQ(d.cooldownLength[slot], c.cooldown);
            EXPECT_EQ(d.cooldown[slot], c.cooldown - 1);  // the frame ran it once
            EXPECT_NE(d.state, PLAYER_WEAPON);
            EXPECT_FALSE(d.canUseSenseiWeapon(slot));

            // The cooldown holds the next press back until it has run out.
            for (int f = 1; f < c.cooldown; ++f) step(f % 2 == 1 ? std::vector<int>{KEY_MANA_WEAPON_USE} : std::vector<int>{});
            EXPECT_EQ(takeShots(c.kind).size(), 0u) << c.id;
            EXPECT_EQ(d.cooldown[slot], 0);
            step();
            step({KEY_MANA_WEAPON_USE});
            EXPECT_EQ(takeShots(c.kind).size(), c.angles.size()) << c.id;
        }
    }
}

TEST_F(Teacher, EachWeaponStartsItsShotsAtItsPoint) {
    // A shot moves in the frame that starts it, so each is compared with a
    // shot of the same kind started at the rule's point and moved once.
    struct Start {
        double dx, dy;  // from his top-left corner
        double angle;
    };
    struct Case {
        int id;
        int kind;
        std::vector<Start> starts;
    };
    const Case cases[] = {
        {0, 40, {{-35, -35, STRAIGHT_UP}}},
        {1, 46, {{-10, -10, 3.665191429083334}, {-10, -10, 5.759586531416667}}},
        {2, 111, {{15 - 100, 15 - 100, 0}}},  // a 200-pixel box centred on him
    };
    for (const Case& c : cases) {
        fresh(300, 200);
        equip(0, c.id);
        step({KEY_MANA_WEAPON_USE});
        deer probe;
        for (const Start& s : c.starts) probe.spawnShot(1, d.x + s.dx, d.y + s.dy, s.angle, c.kind);
        probe.updateShots();
        EXPECT_EQ(positions(d, c.kind), positions(probe, c.kind)) << c.id;
    }
}

TEST_F(Teacher, SForceRaisesFiftyFourLightColumnsAcrossTheMapStart) {
    // High above the floor all three rows start on the map (400 pixels
    // high); lower down the kind lifts the columns below its bottom to it.
    for (auto [x, y] : {std::pair{300, 200}, std::pair{700, -200}}) {
        fresh(x, y);
        equip(0, 3);
        step({KEY_MANA_WEAPON_USE});
        EXPECT_EQ(d.mp, 30);
        EXPECT_EQ(d.cooldownLength[0], 30);
        EXPECT_EQ(d.cooldown[0], 29);
        EXPECT_EQ(d.blinkTimer, 120);
        EXPECT_EQ(d.shotClearTimer, 60);

        // Three rows of 18, told apart by their rising speed; each row spans
        // 680 pixels in steps of 40 whatever his x, the middle row 20 pixels
        // to the left of the others.
        std::map<int, std::vector<double>> rows;
        for (const Shot* s : shotsOf(56)) {
            EXPECT_EQ(s->damage, 300);
            EXPECT_EQ(s->angle, 0);
            EXPECT_GT(s->y, d.y + 150) << "they rise from below him";
            rows[s->extra].push_back(s->x);
        }
        ASSERT_EQ(rows.size(), 3u);
        for (auto& [extra, xs] : rows) {
            ASSERT_EQ(xs.size(), 18u) << extra;
            std::sort(xs.begin(), xs.end());
            for (size_t i = 1; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 40) << extra;
        }
        for (size_t i = 0; i < 18; ++i) {
            EXPECT_DOUBLE_EQ(rows[16][i] - rows[14][i], -20);
            EXPECT_DOUBLE_EQ(rows[18][i], rows[14][i]);
        }
        EXPECT_LE(rows[14][0], 4);
        EXPECT_GE(rows[14][0], 0);
        // Three rows at y + 440, + 500 and + 560 from 40 i (the middle one
        // from 40 i - 20), each moved once by its kind.
        deer probe;
        for (int i = 0; i < 18; ++i) {
            probe.spawnShotEx(1, 40 * i, d.y + 440, 0, 56, 14);
            probe.spawnShotEx(1, 40 * i - 20, d.y + 500, 0, 56, 16);
            probe.spawnShotEx(1, 40 * i, d.y + 560, 0, 56, 18);
        }
        probe.updateShots();
        EXPECT_EQ(positions(d, 56), positions(probe, 56)) << x;
    }
}

TEST_F(Teacher, SForceNeedsNinetyMp) {
    equip(0, 3);
    d.mp = 89;
    EXPECT_FALSE(d.canUseSenseiWeapon(0));
    step({KEY_MANA_WEAPON_USE});
    EXPECT_EQ(count(56), 0);
    EXPECT_EQ(d.mp, 89);
    EXPECT_EQ(d.cooldown[0], 0);
    EXPECT_EQ(d.shotClearTimer, 0);
    d.mp = 90;
    EXPECT_TRUE(d.canUseSenseiWeapon(0));
    idle(1);
    step({KEY_MANA_WEAPON_USE});
    EXPECT_EQ(count(56), 54);
    EXPECT_EQ(d.mp, 0);
}

TEST_F(Teacher, NothingFiresWithoutAUsableSlot) {
    struct Case {
        int selected;
        int id;
        int length;
    };
    const Case cases[] = {
        {-1, 0, 1},  // no slot selected
        {0, -1, 1},  // empty slot
        {0, 7, 1},   // no such weapon
        {0, 4, 1},   // the first id past his four
        {0, 0, 0},   // a blocked slot
    };
    for (const Case& c : cases) {
        fresh();
        d.senseiSet[0] = c.id;
        d.senseiSet[1] = 0;
        d.selectedSlot = c.selected;
        d.cooldownLength[0] = c.length;
        step({KEY_MANA_WEAPON_USE});
        EXPECT_EQ(count(40), 0) << c.selected << " " << c.id;
        EXPECT_EQ(d.cooldown[1], 0);
        EXPECT_FALSE(d.canUseSenseiWeapon(c.selected < 0 ? -1 : 0));
    }
    EXPECT_FALSE(d.canUseSenseiWeapon(3));
}
