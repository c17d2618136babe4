// Where the deer hero's mana weapons put their shots, facing right and
// facing left, and which picture the hero shows while each one runs. The
// weapon steps run alone, so every shot stands where the weapon put it.
//
// The hero stands at (100, 170) with a 30 x 30 body (centre (115, 185))
// unless a row moves him first.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "player/tests/deer_hero_fixture.h"
#include "engine/resources.h"
#include "player/tests/shot_placement.h"

namespace {

using shot_placement::NO_ANGLE;

// One table row: a weapon started under the given facing, keys and flag, then read after a number
// of steps for one of its shots.
struct Placement {
    const char* name;
    int weapon;
    int facing;
    std::vector<int> keys;     // held from the start to the end
    std::vector<int> presses;  // steps (1 = the first) with ManaWeaponUse pressed
    // Set before the weapon starts: 1 for the upward wood block, 2 for the shadowless slash, 3 for
    // the healing light, 4 for the knife rain and 5 for the downward arrow.
    int flag;                  // progressFlags entry set, -1 none
    bool air;                  // started in the air
    int startX;
    // Step n reads the weapon after n calls, so a "tN" row uses N + 1 steps; the bow's t0, t8 and
    // t20 rows use 1, 9 and 21.
    int steps;                 // weapon steps run before reading
    // The kind passed to shotsOfKind; index counts only busy shots of this kind.
    int kind;
    int index;                 // which busy shot of the kind, in slot order
    // Expected top-left position. For the tonfa at t4, the angle is 80 degrees from ahead on a
    // radius of 15 + 30 = 45. That adds 45·cos 80° ≈ 7.81 and 45·sin 80° ≈ 44.32 to (85, 155),
    // which is the body centre less 30, giving (92.81, 199.32); the left row subtracts the x part
    // instead, giving 77.19.
    double x, y;
    // Several kinds expect 1.0 facing right and 0.0 facing left, which is the facing value.
    // Directional shots expect radians, e.g. π for the left knife, or -π/4 then -π/8 as the right
    // bow is drawn.
    double angle;
    int damage;                // -1: not checked
};

// Lets gtest print a failing row by its name instead of as raw bytes.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

// Where each weapon puts its shots for the hero at (startX, 170).
const Placement PLACEMENTS[] = {
    // knife: one at y - 10, the second throw at y, the third at y + 10 and y - 10
    {"knife_right", 0, 1, {}, {}, -1, false, 100, 1, 34, 0, 100, 160, 0.0, 10},
    {"knife_left", 0, 0, {}, {}, -1, false, 100, 1, 34, 0, 100, 160, 3.1415926535, 10},
    {"knife_second_throw", 0, 1, {}, {3, 20}, -1, false, 100, 33, 34, 1, 100, 170, 0.0, 10},
    {"knife_third_throw_low", 0, 0, {}, {3, 20}, -1, false, 100, 33, 34, 2, 100, 180, 3.1415926535, 10},
    {"knife_third_throw_high", 0, 1, {}, {3, 20}, -1, false, 100, 33, 34, 3, 100, 160, 0.0, 10},
    {"knife_rain_left", 0, 0, {KEY_DOWN}, {}, 4, true, 100, 1, 34, 0, 100, 170, 2.356194490125, 10},
    {"knife_rain_left_upper", 0, 0, {KEY_DOWN}, {}, 4, true, 100, 1, 34, 1, 100, 150, 2.356194490125, 10},
    // iron ball and boomerang: up and left of the body's corner
    {"iron_ball_right", 1, 1, {}, {}, -1, false, 100, 1, 52, 0, 98, 168, 1.0, 30},
    {"iron_ball_left", 1, 0, {}, {}, -1, false, 100, 1, 52, 0, 98, 168, 0.0, 30},
    {"boomerang_right", 4, 1, {}, {}, -1, false, 100, 1, 35, 0, 95, 165, 1.0, 40},
    {"boomerang_left", 4, 0, {}, {}, -1, false, 100, 1, 35, 0, 95, 165, 0.0, 40},
    // wood block: straight down, straight up with the hidden technique
    {"wood_down", 2, 1, {}, {}, -1, false, 100, 1, 73, 0, 100, 170, 1.57079632675, 30},
    {"wood_up", 2, 0, {KEY_UP}, {}, 1, false, 100, 1, 73, 0, 100, 170, 4.71238898025, 30},
    {"wood_up_without_technique", 2, 1, {KEY_UP}, {}, -1, false, 100, 1, 73, 0, 100, 170, 1.57079632675, 30},
    // life stone: at the body centre while it lasts
    {"life_stone", 3, 0, {}, {}, -1, false, 100, 1, 114, 0, 115, 185, 0.0, 30},
    {"life_stone_held", 3, 1, {}, {}, -1, false, 100, 20, 114, 0, 115, 185, NO_ANGLE, -1},
    // light sword: raised, the sweep, lowered
    {"sword_raised_right", 5, 1, {}, {}, -1, false, 100, 1, 19, 0, 120, 70, 1.0, 40},
    {"sword_raised_left", 5, 0, {}, {}, -1, false, 100, 1, 19, 0, 10, 70, 0.0, 40},
    {"sword_sweep_right", 5, 1, {}, {}, -1, false, 100, 11, 19, 0, 126, 79, NO_ANGLE, -1},
    {"sword_sweep_left", 5, 0, {}, {}, -1, false, 100, 11, 19, 0, 4, 79, NO_ANGLE, -1},
    {"sword_lowered_right", 5, 1, {}, {}, -1, false, 100, 21, 19, 0, 140, 100, NO_ANGLE, -1},
    {"sword_lowered_left", 5, 0, {}, {}, -1, false, 100, 21, 19, 0, -10, 100, NO_ANGLE, -1},
    // shadowless slash from x 500: 80 forward in the roll, the blade at 30,
    // 10 a frame for 30..36 and 4 a frame from 37
    {"slash_blade_right", 5, 1, {KEY_UP}, {}, 2, false, 500, 31, 19, 0, 600, 70, 1.0, 70},
    {"slash_blade_left", 5, 0, {KEY_UP}, {}, 2, false, 500, 31, 19, 0, 330, 70, 0.0, 70},
    {"slash_sweep_right", 5, 1, {KEY_UP}, {}, 2, false, 500, 41, 19, 0, 688, 79, NO_ANGLE, -1},
    {"slash_sweep_left", 5, 0, {KEY_UP}, {}, 2, false, 500, 41, 19, 0, 242, 79, NO_ANGLE, -1},
    {"slash_lowered_right", 5, 1, {KEY_UP}, {}, 2, false, 500, 51, 19, 0, 734, 100, NO_ANGLE, -1},
    // star bow: the bow at x + (width + 45) facing - 23, drawn over 16 frames
    {"bow_forward_right_t0", 9, 1, {}, {}, -1, false, 100, 1, 11, 0, 152, 145, -0.785398163375, 0},
    {"bow_forward_left_t0", 9, 0, {}, {}, -1, false, 100, 1, 11, 0, 77, 145, 3.926990816875, 0},
    {"bow_forward_right_t8", 9, 1, {}, {}, -1, false, 100, 9, 11, 0, 152, 161, -0.3926990816875, -1},
    {"bow_forward_left_t8", 9, 0, {}, {}, -1, false, 100, 9, 11, 0, 77, 161, 3.5342917351875, -1},
    {"bow_forward_right_t20", 9, 1, {}, {}, -1, false, 100, 21, 11, 0, 152, 177, 0.0, -1},
    {"bow_up_right_t0", 9, 1, {KEY_UP}, {}, -1, false, 100, 1, 11, 0, 152, 177, 0.0, -1},
    {"bow_up_left_t8", 9, 0, {KEY_UP}, {}, -1, false, 100, 9, 11, 0, 77, 161, 3.5342917351875, -1},
    {"bow_up_right_t20", 9, 1, {KEY_UP}, {}, -1, false, 100, 21, 11, 0, 152, 145, -0.785398163375, -1},
    {"arrow_forward_right", 9, 1, {}, {}, -1, false, 100, 25, 75, 0, 130, 155, 0.0, 70},
    {"arrow_forward_left", 9, 0, {}, {}, -1, false, 100, 25, 75, 0, 55, 155, 3.1415926535, 70},
    {"arrow_up_right", 9, 1, {KEY_UP}, {}, -1, false, 100, 25, 75, 0, 130, 123, 5.4977871436250005, 70},
    {"arrow_up_left", 9, 0, {KEY_UP}, {}, -1, false, 100, 25, 75, 0, 55, 123, 3.926990816875, 70},
    {"arrow_down_left", 9, 0, {KEY_DOWN}, {}, 5, false, 100, 25, 115, 0, 55, 123, 0.0, 40},
    // gleam staff on a circle of 40 around the centre, a 40 x 40 box
    {"staff_top_right", 10, 1, {}, {}, -1, false, 100, 1, 22, 0, 95, 125, 1.0, 20},
    {"staff_top_left", 10, 0, {}, {}, -1, false, 100, 1, 22, 0, 95, 125, -1.0, 20},
    {"staff_ahead_right", 10, 1, {}, {}, -1, false, 100, 7, 22, 0, 135, 165, NO_ANGLE, -1},
    {"staff_ahead_left", 10, 0, {}, {}, -1, false, 100, 7, 22, 0, 55, 165, NO_ANGLE, -1},
    {"staff_second_bottom", 10, 1, {}, {2}, -1, false, 100, 14, 22, 0, 95, 205, 2.0, 20},
    {"staff_second_right", 10, 1, {}, {2}, -1, false, 100, 20, 22, 0, 135, 165, 2.0, 20},
    {"staff_second_left", 10, 0, {}, {2}, -1, false, 100, 20, 22, 0, 55, 165, -2.0, 20},
    {"staff_third_right", 10, 1, {}, {2, 4}, -1, false, 100, 33, 22, 1, 135, 165, 1.0, 20},
    {"staff_third_left", 10, 0, {}, {2, 4}, -1, false, 100, 33, 22, 1, 55, 165, -1.0, 20},
    {"healing_light_right", 10, 1, {KEY_UP}, {}, 3, false, 100, 5, 113, 0, 150, 165, 1.0, 0},
    {"healing_light_left", 10, 0, {KEY_UP}, {}, 3, false, 100, 5, 113, 0, 80, 165, 0.0, 0},
    // sonic spear at height y, x by the phase
    {"spear_start", 11, 1, {}, {}, -1, false, 100, 1, 33, 0, 40, 170, 1.0, 90},
    {"spear_drawn_back_right", 11, 1, {}, {}, -1, false, 100, 3, 33, 0, 30, 170, NO_ANGLE, -1},
    {"spear_drawn_back_left", 11, 0, {}, {}, -1, false, 100, 3, 33, 0, 50, 170, 0.0, 90},
    {"spear_held_right", 11, 1, {}, {}, -1, false, 100, 6, 33, 0, 25, 170, NO_ANGLE, -1},
    {"spear_held_left", 11, 0, {}, {}, -1, false, 100, 6, 33, 0, 55, 170, NO_ANGLE, -1},
    {"spear_thrust_right", 11, 1, {}, {}, -1, false, 100, 16, 33, 0, 85, 170, NO_ANGLE, -1},
    {"spear_thrust_left", 11, 0, {}, {}, -1, false, 100, 16, 33, 0, -5, 170, NO_ANGLE, -1},
    {"spear_out_right", 11, 1, {}, {}, -1, false, 100, 23, 33, 0, 145, 170, NO_ANGLE, -1},
    {"spear_out_left", 11, 0, {}, {}, -1, false, 100, 23, 33, 0, -65, 170, NO_ANGLE, -1},
    // tonfa on a circle of half body + 30: ahead at 0, 80 degrees on at 4
    {"tonfa_start_right", 12, 1, {}, {}, -1, false, 100, 1, 62, 0, 130, 155, 1.0, 20},
    {"tonfa_start_left", 12, 0, {}, {}, -1, false, 100, 1, 62, 0, 40, 155, 0.0, 20},
    {"tonfa_t4_right", 12, 1, {}, {}, -1, false, 100, 5, 62, 0, 92.8141679947, 199.3163488855, NO_ANGLE, -1},
    {"tonfa_t4_left", 12, 0, {}, {}, -1, false, 100, 5, 62, 0, 77.1858320053, 199.3163488855, NO_ANGLE, -1},
    // flying blade: the hero rose 150, the blade 287 behind his box's far edge
    {"flying_blade_right", 13, 1, {}, {}, -1, false, 100, 16, 91, 0, 130, 19, 1.0, 110},
    {"flying_blade_left", 13, 0, {}, {}, -1, false, 500, 16, 91, 0, 213, 19, 0.0, 110},
    // Thor hammer on a circle of half body + 75: overhead, swung, ahead
    {"hammer_overhead_right", 14, 1, {}, {}, -1, false, 100, 1, 49, 0, 40, 20, 1.0, 110},
    {"hammer_overhead_left", 14, 0, {}, {}, -1, false, 100, 1, 49, 0, 40, 20, 0.0, 110},
    {"hammer_swing_right", 14, 1, {}, {}, -1, false, 100, 18, 49, 0, 112.8115294937, 57.099327294, NO_ANGLE, -1},
    {"hammer_swing_left", 14, 0, {}, {}, -1, false, 100, 18, 49, 0, -32.8115294937, 57.099327294, NO_ANGLE, -1},
    {"hammer_ahead_right", 14, 1, {}, {}, -1, false, 100, 25, 49, 0, 130, 110, NO_ANGLE, -1},
    {"hammer_ahead_left", 14, 0, {}, {}, -1, false, 100, 25, 49, 0, -50, 110, NO_ANGLE, -1},
    {"hammer_flash", 14, 1, {KEY_MANA_WEAPON_USE}, {}, -1, false, 100, 40, 92, 0, 115, 55, 0.0, 110},
    {"hammer_second_flash", 14, 0, {KEY_MANA_WEAPON_USE}, {}, -1, false, 100, 90, 92, 1, 115, 55, 1.0, 110},
    {"hammer_spin_right", 14, 1, {KEY_MANA_WEAPON_USE}, {}, -1, false, 100, 106, 49, 0, 112.8115294937, 57.099327294,
     NO_ANGLE, 330},
    {"hammer_spin_left", 14, 0, {KEY_MANA_WEAPON_USE}, {}, -1, false, 100, 106, 49, 0, -32.8115294937, 57.099327294,
     NO_ANGLE, 330},
    // stroll saw: y - 10, then y
    {"saw_first", 15, 0, {}, {}, -1, false, 100, 1, 69, 0, 100, 160, 0.0, 80},
    {"saw_second", 15, 1, {}, {3}, -1, false, 100, 21, 69, 1, 100, 170, 1.0, 80},
    // energy rapier: held back, thrust out, the ki thrust and the finisher
    {"rapier_held", 16, 0, {}, {}, -1, false, 100, 1, 94, 0, 80, 173, 0.0, 60},
    {"rapier_thrust_right", 16, 1, {}, {}, -1, false, 100, 16, 94, 0, 115, 173, NO_ANGLE, -1},
    {"rapier_thrust_left", 16, 0, {}, {}, -1, false, 100, 16, 94, 0, 45, 173, NO_ANGLE, -1},
    {"rapier_ki_right", 16, 1, {KEY_UP}, {}, -1, false, 100, 1, 94, 0, 129, 150, 2.0, 60},
    {"rapier_ki_left", 16, 0, {KEY_UP}, {}, -1, false, 100, 1, 94, 0, 101, 150, 2.0, 60},
    {"rapier_ki_flash_right", 16, 1, {KEY_UP}, {}, -1, false, 100, 1, 92, 0, 129, 120, 2.0, 0},
    {"rapier_ki_flash_left", 16, 0, {KEY_UP}, {}, -1, false, 100, 1, 92, 0, 101, 120, 2.0, 0},
    {"rapier_finisher", 16, 1, {KEY_UP}, {}, -1, false, 100, 21, 94, 1, 80, 173, 1.0, 60},
    {"rapier_wave_right", 16, 1, {KEY_UP}, {}, -1, false, 100, 21, 100, 0, 25, 155, 1.0, 60},
    {"rapier_wave_left", 16, 0, {KEY_UP}, {}, -1, false, 100, 21, 100, 0, -35, 155, 0.0, 60},
};

class WeaponPlacement : public HeroTest, public ::testing::WithParamInterface<Placement> {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        settle();
    }

    // Edge detection: a key counts as pressed only on the call where it goes from up to down. held
    // keeps the current set, so a key listed on consecutive calls is pressed only on the first of
    // them.
    void keysFor(std::vector<int> down) {
        int now[KEY_COUNT] = {};
        for (int k : down) now[k] = 1;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
            input.held[k] = now[k];
        }
    }

    // Starts the row's weapon and runs its steps alone (no gravity, no shot
    // moves), pressing ManaWeaponUse on the listed steps.
    void run(const Placement& p) {
        // The position, facing, flag and air state are set before the weapon starts.
        hero.x = p.startX;
        hero.facing = p.facing;
        if (p.flag >= 0) hero.progressFlags[p.flag] = 1;
        // landed = 0 puts the hero in the air for the knife rain rows.
        if (p.air) hero.landed = 0;
        equip(p.weapon);
        // Keys listed in the row count as pressed on the start call and only as held on the steps
        // that follow.
        keysFor(p.keys);
        // The start's result is stored as the game would store it. The ASSERT stops the row if the
        // start returned a different weapon, because the shots read afterwards would not belong to
        // this weapon.
        hero.weaponInUse = hero.startDeerWeapon();
        ASSERT_EQ(hero.weaponInUse, p.weapon);
        // Steps are counted from 1 so they match the numbering in presses.
        for (int n = 1; n <= p.steps; ++n) {
            std::vector<int> down = p.keys;
            for (int s : p.presses) {
                if (s == n) down.push_back(KEY_MANA_WEAPON_USE);
            }
            keysFor(down);
            hero.deerWeapon();
        }
    }
};

TEST_P(WeaponPlacement, ShotStandsWhereTheWeaponPutsIt) {
    const Placement& p = GetParam();
    run(p);
    // expectShotAt already reports a row with too few shots, so its return value is not needed
    // here.
    shot_placement::expectShotAt(shotsOfKind(p.kind), p.kind, p.index, p.x, p.y, p.angle, p.damage);
}

// Test names come from the row names, so the names must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Hero, WeaponPlacement, ::testing::ValuesIn(PLACEMENTS),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// ---- The hero's picture while a weapon runs -------------------------------------

enum Sheet : int { SHIKA01, SHIKA02, SHIKA03, BLANK };

// One picture check: the weapon, keys, presses, flag and step count as in Placement, then the
// expected sheet and frame.
struct Pose {
    const char* name;
    int weapon;
    std::vector<int> keys;
    std::vector<int> presses;
    int flag;
    int steps;
    Sheet sheet;
    int frame;
};

// The hero stays at the fixture's start and faces his default way. For example, the bow shows
// frame 0 of the second sheet after 1 and 15 steps, frame 1 at 20, frame 2 at 24 and 31, and frame
// 3 at 33.
const Pose POSES[] = {
    {"knife_first_throw", 0, {}, {}, -1, 7, SHIKA02, 1},
    {"knife_third_throw_spins", 0, {}, {3, 20}, -1, 37, SHIKA03, 6},
    {"knife_ends_standing", 0, {}, {}, -1, 16, SHIKA01, 0},
    {"iron_ball", 1, {}, {}, -1, 17, SHIKA02, 2},
    {"wood_block", 2, {}, {}, -1, 13, SHIKA02, 2},
    {"life_stone_wraps", 3, {}, {}, -1, 13, SHIKA02, 0},
    {"life_stone", 3, {}, {}, -1, 10, SHIKA02, 3},
    {"boomerang", 4, {}, {}, -1, 25, SHIKA02, 3},
    {"light_sword_early", 5, {}, {}, -1, 21, SHIKA02, 1},
    {"light_sword", 5, {}, {}, -1, 23, SHIKA02, 2},
    {"slash_roll", 5, {KEY_UP}, {}, 2, 5, SHIKA03, 5},
    {"slash_pause", 5, {KEY_UP}, {}, 2, 20, SHIKA02, 3},
    {"slash_stroke", 5, {KEY_UP}, {}, 2, 45, SHIKA02, 1},
    {"shield", 7, {}, {}, -1, 2, SHIKA02, 3},
    {"bow_raised", 9, {}, {}, -1, 1, SHIKA02, 0},
    {"bow_still_raised", 9, {}, {}, -1, 15, SHIKA02, 0},
    {"bow_drawn", 9, {}, {}, -1, 20, SHIKA02, 1},
    {"bow_loosed", 9, {}, {}, -1, 24, SHIKA02, 2},
    {"bow_loosed_held", 9, {}, {}, -1, 31, SHIKA02, 2},
    {"bow_lowered", 9, {}, {}, -1, 33, SHIKA02, 3},
    {"staff_first_swing_start", 10, {}, {}, -1, 1, SHIKA02, 3},
    {"staff_first_swing_mid", 10, {}, {}, -1, 6, SHIKA02, 2},
    {"staff_first_swing_end", 10, {}, {}, -1, 10, SHIKA02, 1},
    {"staff_second_swing_start", 10, {}, {2}, -1, 15, SHIKA02, 1},
    {"staff_second_swing_end", 10, {}, {2}, -1, 23, SHIKA02, 3},
    {"staff_third_swing_start", 10, {}, {2, 4}, -1, 27, SHIKA02, 3},
    {"staff_third_swing", 10, {}, {2, 4}, -1, 31, SHIKA02, 2},
    {"healing_staff", 10, {KEY_UP}, {}, 3, 3, SHIKA02, 2},
    {"spear", 11, {}, {}, -1, 9, SHIKA02, 1},
    {"tonfa", 12, {}, {}, -1, 6, SHIKA03, 3},
    {"tonfa_wraps", 12, {}, {}, -1, 18, SHIKA03, 1},
    {"flying_blade_crouch", 13, {}, {}, -1, 1, SHIKA02, 3},
    {"flying_blade_vanished", 13, {}, {}, -1, 12, BLANK, 0},
    {"flying_blade_strike", 13, {}, {}, -1, 16, SHIKA02, 1},
    {"hammer_raised", 14, {KEY_MANA_WEAPON_USE}, {}, -1, 30, SHIKA02, 3},
    {"hammer_swung", 14, {}, {}, -1, 18, SHIKA02, 2},
    {"hammer_spin", 14, {KEY_MANA_WEAPON_USE}, {}, -1, 106, SHIKA03, 8},
    {"saw", 15, {}, {}, -1, 15, SHIKA02, 2},
    {"rapier", 16, {}, {}, -1, 15, SHIKA02, 2},
    {"rapier_ki_thrust", 16, {KEY_UP}, {}, -1, 5, SHIKA02, 3},
};

class WeaponPose : public HeroTest, public ::testing::WithParamInterface<Pose> {
protected:
    // Distinct stand-in handles for every frame, put back afterwards.
    void SetUp() override {
        HeroTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            saved01[i] = imgShika01[i];
            saved02[i] = imgShika02[i];
            // The handles differ between sheets and frames, so hero.image identifies both: SHIKA03
            // frame 6 is 9306 and the blank picture is 9400. The image arrays are shared across
            // tests, so their originals are saved here.
            imgShika01[i] = 9100 + i;
            imgShika02[i] = 9200 + i;
        }
        for (int i = 0; i < 9; ++i) {
            saved03[i] = imgShika03[i];
            imgShika03[i] = 9300 + i;
        }
        savedBlank = imgBlank;
        imgBlank = 9400;
        settle();
    }
    void TearDown() override {
        // The real handles are restored before the base fixture's teardown runs.
        for (int i = 0; i < 4; ++i) {
            imgShika01[i] = saved01[i];
            imgShika02[i] = saved02[i];
        }
        for (int i = 0; i < 9; ++i) imgShika03[i] = saved03[i];
        imgBlank = savedBlank;
        HeroTest::TearDown();
    }
    // Maps a row's sheet and frame to the handle set in SetUp. The final return is reached only
    // for a value outside the enum.
    static int handle(Sheet sheet, int frame) {
        switch (sheet) {
            case SHIKA01: return imgShika01[frame];
            case SHIKA02: return imgShika02[frame];
            case SHIKA03: return imgShika03[frame];
            case BLANK: return imgBlank;
        }
        return -1;
    }
    // The sizes match the loops: four frames each for the first two sheets and nine for the third.
    int saved01[4] = {}, saved02[4] = {}, saved03[9] = {}, savedBlank = -1;
};

TEST_P(WeaponPose, ShowsTheWeaponsFrame) {
    const Pose& p = GetParam();
    // Unlike run, this sets no position, facing or air state. Listed keys are marked held, but
    // never pressed, before the start.
    if (p.flag >= 0) hero.progressFlags[p.flag] = 1;
    equip(p.weapon);
    for (int k : p.keys) input.held[k] = 1;
    hero.weaponInUse = hero.startDeerWeapon();
    ASSERT_EQ(hero.weaponInUse, p.weapon);
    // Uses the same edge logic as keysFor: ManaWeaponUse is pressed only on the listed steps, and
    // other keys stay held throughout.
    for (int n = 1; n <= p.steps; ++n) {
        int now[KEY_COUNT] = {};
        for (int k : p.keys) now[k] = 1;
        for (int s : p.presses) {
            if (s == n) now[KEY_MANA_WEAPON_USE] = 1;
        }
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
            input.held[k] = now[k];
        }
        hero.deerWeapon();
    }
    EXPECT_EQ(hero.image, handle(p.sheet, p.frame));
}

INSTANTIATE_TEST_SUITE_P(Hero, WeaponPose, ::testing::ValuesIn(POSES),
                         [](const ::testing::TestParamInfo<Pose>& info) { return std::string(info.param.name); });

// ---- The attack, the circling slash and the super move -------------------------------
// The state steps run alone, as the weapons above; the first call has Attack
// pressed (it confirms the super move).

struct AttackCase {
    // One attack check: which state step to call, how many times, the expected shot position, and
    // the hero's picture afterwards.
    const char* name;
    int state;  // 2 attack, 7 slash, 14 super move
    int facing;
    int calls;
    int kind;
    // NO_ANGLE in x marks a row that checks only the picture and skips the shot's position and
    // angle.
    double x, y;
    Sheet sheet;
    int frame;
};

// The slash uses radius 15 + 50 = 65 around (65, 135), which is the centre less 50. Ahead gives
// 130 or 0. At t4, 80 degrees on gives 65 ± 65·cos 80° ≈ 65 ± 11.29 and y = 135 + 65·sin 80° ≈
// 199.01. The super move's y is 185 - 120 = 65, and its left x is 115 - 600 = -485.
const AttackCase ATTACKS[] = {
    // the attack at the front edge; the pose turns every 8 frames
    {"attack_right", 2, 1, 17, 1, 130, 170, SHIKA02, 2},
    {"attack_left", 2, 0, 1, 1, 100, 170, SHIKA02, 0},
    {"attack_pose", 2, 0, 16, 1, NO_ANGLE, NO_ANGLE, SHIKA02, 1},
    // the slash on a circle of half body + 50, a 100 x 100 box
    {"slash_right", 7, 1, 1, 54, 130, 135, SHIKA03, 1},
    {"slash_left", 7, 0, 1, 54, 0, 135, SHIKA03, 1},
    {"slash_t4_right", 7, 1, 5, 54, 76.2871315483, 199.0125039457, SHIKA03, 3},
    {"slash_t4_left", 7, 0, 5, 54, 53.7128684517, 199.0125039457, SHIKA03, 3},
    {"slash_t17", 7, 0, 18, 54, NO_ANGLE, NO_ANGLE, SHIKA03, 1},
    // the holy sword 120 above the centre, reaching 600 ahead
    {"super_right", 14, 1, 3, 106, 115, 65, SHIKA02, 1},
    {"super_left", 14, 0, 3, 106, -485, 65, SHIKA02, 1},
};

// Only the second and third sheets are swapped here, after settle, and restored in TearDown.
class AttackPlacement : public HeroTest, public ::testing::WithParamInterface<AttackCase> {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        settle();
        for (int i = 0; i < 4; ++i) {
            saved02[i] = imgShika02[i];
            imgShika02[i] = 9200 + i;
        }
        for (int i = 0; i < 9; ++i) {
            saved03[i] = imgShika03[i];
            imgShika03[i] = 9300 + i;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i) imgShika02[i] = saved02[i];
        for (int i = 0; i < 9; ++i) imgShika03[i] = saved03[i];
        HeroTest::TearDown();
    }
    int saved02[4] = {}, saved03[9] = {};
};

TEST_P(AttackPlacement, ShotAndPoseOnEitherSide) {
    const AttackCase& c = GetParam();
    // The state is set directly with its timer at 0, so each run begins at the state's first
    // frame, with 30 mana and a full charge.
    learn({SKILL_SLASH, SKILL_HOLY_SWORD});
    hero.facing = c.facing;
    hero.mp = 30;
    hero.charge = deer::CHARGE_MAX;
    hero.state = c.state;
    hero.stateTimer = 0;
    for (int n = 0; n < c.calls; ++n) {
        input.pressed[KEY_ATTACK] = n == 0 ? 1 : 0;
        if (c.state == 2) {
            hero.deerAttack();
        } else if (c.state == 7) {
            hero.deerSlash();
        } else {
            hero.deerSuperMove();
        }
    }
    // The Attack press is cleared so that it does not carry into later checks.
    input.pressed[KEY_ATTACK] = 0;
    const std::vector<const Shot*> shots = shotsOfKind(c.kind);
    // Exactly one shot of the kind must exist after the calls.
    ASSERT_EQ(shots.size(), 1u);
    if (c.x != NO_ANGLE) {
        EXPECT_NEAR(shots[0]->x, c.x, 1e-6);
        EXPECT_NEAR(shots[0]->y, c.y, 1e-6);
        // The shot's angle equals the facing, 1 or 0, rather than a direction in radians.
        EXPECT_DOUBLE_EQ(shots[0]->angle, c.facing);
    }
    // Rows use only the second and third sheets, so a two-way choice is enough.
    EXPECT_EQ(hero.image, c.sheet == SHIKA02 ? imgShika02[c.frame] : imgShika03[c.frame]);
}

INSTANTIATE_TEST_SUITE_P(Hero, AttackPlacement, ::testing::ValuesIn(ATTACKS),
                         [](const ::testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

}  // namespace
