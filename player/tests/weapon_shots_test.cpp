// Where Mari's and the teacher's attacks and mana weapons put their shots,
// facing right and facing left. The steps run alone (the frame step would
// move the shots on), so every shot stands where the attack put it.
//
// The player stands at (300, 320) (the teacher hovers at (300, 200)) with a
// 30 x 30 body.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "player/tests/deer_mari_fixture.h"
#include "engine/resources.h"
#include "player/tests/shot_placement.h"

namespace {

using shot_placement::NO_ANGLE;

struct Placement {
    const char* name;
    int character;  // CHARACTER_MARI: weapon steps; CHARACTER_SENSEI: his frame steps
    int weapon;     // -1 with the teacher: no weapon, Attack held
    int facing;
    int steps;
    int kind;
    int index;  // which busy shot of the kind, in slot order
    double x, y;
    double angle;
    int damage;
    int extra;  // -1: not checked
};

void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

const Placement PLACEMENTS[] = {
    // "地獄の罠": blades from the front edge at her height
    {"trap_right", CHARACTER_MARI, 0, 1, 6, 31, 0, 330, 320, 1.2566370614, 60, -1},
    {"trap_left", CHARACTER_MARI, 0, 0, 6, 31, 0, 300, 320, 1.8849555921, 60, -1},
    // "マリアッパー": flames 20 up and back from the front edge
    {"upper_right", CHARACTER_MARI, 1, 1, 4, 71, 0, 310, 300, NO_ANGLE, 260, -1},
    {"upper_left", CHARACTER_MARI, 1, 0, 4, 71, 0, 280, 300, NO_ANGLE, 260, -1},
    // "ウェッジブルーム": a blade where she is on the half circle over the start
    {"broom_first_right", CHARACTER_MARI, 2, 1, 11, 83, 0, 180, 320, 3.1415926535, 30, -1},
    {"broom_first_left", CHARACTER_MARI, 2, 0, 11, 83, 0, 420, 320, 0.0, 30, -1},
    {"broom_second_right", CHARACTER_MARI, 2, 1, 14, 83, 1, 185, 282, 3.45575191885, 30, -1},
    {"broom_second_left", CHARACTER_MARI, 2, 0, 14, 83, 1, 414, 282, -0.31415926535, 30, -1},
    // "再生法": the heal flash at the body centre
    {"regeneration", CHARACTER_MARI, 3, 0, 1, 98, 0, 315, 335, 0.0, 90, -1},
    // "破壊の鎌": on a circle of half body + 75, behind her facing left
    {"scythe_start_left", CHARACTER_MARI, 4, 0, 4, 37, 0, 150, 260, 0.0, 300, -1},
    {"scythe_t8_right", CHARACTER_MARI, 4, 1, 8, 37, 0, 255.62833599, 348.632697771, NO_ANGLE, 300, -1},
    {"scythe_t8_left", CHARACTER_MARI, 4, 0, 8, 37, 0, 224.37166401, 348.632697771, NO_ANGLE, 300, -1},
    // "ブラッディクロウ": claws from the front edge
    {"claw_right", CHARACTER_MARI, 5, 1, 16, 7, 0, 330, 320, 0.0, 100, -1},
    {"claw_left", CHARACTER_MARI, 5, 0, 16, 7, 0, 300, 320, 3.1415926535, 100, -1},
    // "ジェットキック": 20 forward, then a flame out of her back
    {"jet_kick_right", CHARACTER_MARI, 6, 1, 1, 71, 0, 330, 325, NO_ANGLE, 220, -1},
    {"jet_kick_left", CHARACTER_MARI, 6, 0, 1, 71, 0, 260, 325, NO_ANGLE, 220, -1},
    // the teacher: the stream and the first three weapons
    {"teacher_stream", CHARACTER_SENSEI, -1, 1, 1, 5, 0, 303, 200, 4.71238898025, 10, -1},
    {"teacher_aqua", CHARACTER_SENSEI, 0, 1, 1, 40, 0, 265, 165, 4.71238898025, 100, -1},
    {"teacher_wind_left", CHARACTER_SENSEI, 1, 1, 1, 46, 0, 290, 190, 3.665191429083334, 150, -1},
    {"teacher_wind_right", CHARACTER_SENSEI, 1, 1, 1, 46, 1, 290, 190, 5.759586531416667, 150, -1},
    {"teacher_earth", CHARACTER_SENSEI, 2, 1, 1, 111, 0, 215, 115, 0.0, 200, -1},
    // S・フォース: the first column of each row, then the next of the first row
    {"s_force_row1", CHARACTER_SENSEI, 3, 1, 1, 56, 0, 0, 640, 0.0, 300, 14},
    {"s_force_row2", CHARACTER_SENSEI, 3, 1, 1, 56, 1, -20, 700, 0.0, 300, 16},
    {"s_force_row3", CHARACTER_SENSEI, 3, 1, 1, 56, 2, 0, 760, 0.0, 300, 18},
    {"s_force_row1_next", CHARACTER_SENSEI, 3, 1, 1, 56, 3, 40, 640, 0.0, 300, 14},
};

class OtherCharacterPlacement : public PlayerTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(OtherCharacterPlacement, ShotStandsWhereTheWeaponPutsIt) {
    const Placement& p = GetParam();
    start(p.character, 300);
    d.facing = p.facing;
    d.mp = 120;
    d.selectedSlot = 0;
    d.cooldown[0] = 0;
    d.cooldownLength[0] = 1;
    if (p.character == CHARACTER_MARI) {
        d.y = FLOOR_Y;
        d.mariSet[0] = p.weapon;
        d.weaponInUse = d.startMariWeapon();
        ASSERT_EQ(d.weaponInUse, p.weapon);
        for (int n = 0; n < p.steps; ++n) d.mariWeapon();
    } else {
        d.y = 200;
        d.senseiSet[0] = p.weapon < 0 ? 0 : p.weapon;
        keys(p.weapon < 0 ? std::vector<int>{KEY_ATTACK} : std::vector<int>{KEY_MANA_WEAPON_USE});
        for (int n = 0; n < p.steps; ++n) d.senseiStep();
    }
    const Shot* s = shot_placement::expectShotAt(shotsOf(p.kind), p.kind, p.index, p.x, p.y, p.angle, p.damage);
    if (s && p.extra >= 0) {
        EXPECT_EQ(s->extra, p.extra);
    }
}

INSTANTIATE_TEST_SUITE_P(MariAndTeacher, OtherCharacterPlacement, ::testing::ValuesIn(PLACEMENTS),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// Mari's picture (a frame m0..m20 of her sheet) while a weapon runs; weapon
// -1 is the charged swing.
struct Pose {
    const char* name;
    int weapon;
    int steps;
    int frame;
};

const Pose POSES[] = {
    {"broom_takes_off", 2, 1, 14},   {"broom_flies", 2, 11, 2},      {"broom_releases", 2, 48, 14},
    {"regeneration", 3, 2, 14},      {"scythe", 4, 4, 14},           {"claw_ready", 5, 10, 0},
    {"claw_strikes", 5, 16, 17},     {"claw_draws_back", 5, 25, 8},  {"claw_winds_up", 5, 32, 16},
    {"claw_raises", 5, 41, 6},       {"claw_lifts", 5, 42, 7},       {"claw_lowers", 5, 58, 7},
    {"claw_last_lower", 5, 59, 6},   {"jet_kick", 6, 1, 18},         {"charged_swing_start", -1, 1, 6},
    {"charged_swing_lift", -1, 3, 7}, {"charged_swing_raised", -1, 10, 8}, {"charged_swing_falls", -1, 17, 7},
};

class MariPose : public PlayerTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(MariPose, ShowsTheWeaponsFrame) {
    const Pose& p = GetParam();
    start(CHARACTER_MARI, 300);
    d.mp = 120;
    d.selectedSlot = 0;
    d.cooldown[0] = 0;
    d.cooldownLength[0] = 1;
    d.image = imgBlank;
    if (p.weapon < 0) {
        d.state = 15;
        d.stateTimer = 0;
        for (int n = 0; n < p.steps; ++n) d.mariChargedSwing();
    } else {
        d.mariSet[0] = p.weapon;
        d.weaponInUse = d.startMariWeapon();
        ASSERT_EQ(d.weaponInUse, p.weapon);
        for (int n = 0; n < p.steps; ++n) d.mariWeapon();
    }
    ASSERT_NE(imgMari01[p.frame], imgMari01[p.frame == 0 ? 1 : 0]) << "the sheet's frames are told apart";
    EXPECT_EQ(d.image, imgMari01[p.frame]);
}

INSTANTIATE_TEST_SUITE_P(Mari, MariPose, ::testing::ValuesIn(POSES),
                         [](const ::testing::TestParamInfo<Pose>& info) { return std::string(info.param.name); });

// Mari's scythe swing stays at the scythe's edge: her front edge, which facing
// left is her own x; the charged swing's flash rises 18 above her centre.
class MariSwing : public PlayerTest {};

TEST_F(MariSwing, TheSwingIsHeldAtTheEdgeOnEitherSide) {
    for (int facing : {1, 0}) {
        start(CHARACTER_MARI, 300);
        d.facing = facing;
        d.state = 2;
        d.stateTimer = 0;
        for (int f = 0; f <= 15; ++f) d.mariCombo();
        ASSERT_EQ(d.state, 2);
        const Shot& swing = d.shots[static_cast<size_t>(d.weaponInUse)];
        ASSERT_EQ(swing.kind, 30);
        EXPECT_EQ(swing.x, facing == 1 ? d.x + 30 : d.x) << facing;
        EXPECT_EQ(swing.y, d.y - 25) << facing;
    }
}

TEST_F(MariSwing, TheChargedSwingFlashesAboveHerCentre) {
    for (int facing : {1, 0}) {
        start(CHARACTER_MARI, 300);
        d.facing = facing;
        d.state = 15;
        d.stateTimer = 0;
        d.mariChargedSwing();
        const std::vector<const Shot*> flashes = shotsOf(92);
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_EQ(flashes[0]->x, 315);
        EXPECT_EQ(flashes[0]->y, FLOOR_Y + 15 - 18);
        EXPECT_DOUBLE_EQ(flashes[0]->angle, 3.0);
        for (int t = 1; t <= 18; ++t) d.mariChargedSwing();
        const std::vector<const Shot*> swings = shotsOf(30);
        ASSERT_EQ(swings.size(), 1u);
        EXPECT_EQ(swings[0]->x, facing == 1 ? 330 : 300) << facing;
        EXPECT_EQ(swings[0]->y, FLOOR_Y - 25);
        EXPECT_DOUBLE_EQ(swings[0]->angle, facing);
    }
}

}  // namespace
