/*
 * Tests InputState against the headless pad and clock: each update takes a pad bitmask after some
 * elapsed time and yields per-key held and pressed flags plus a direction history matched against
 * a command table. Button assignment comes from KeyConfig.ini, read when an InputState is
 * constructed, and the tests check both the resulting button numbers and what is printed to
 * standard error for lines and files it rejects. The direction tests pin down the timing of the
 * history: the merge window, the expiry, and which row wins a match.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/tests/scoped_workdir.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
    }
    void TearDown() override { sysEnd(); }

    // One update with `pad` held, `ms` milliseconds after the previous one.
    int step(InputState& in, int ms, unsigned pad)
    {
        headless::addWorkMicros(int64_t{ms} * 1000);
        headless::setPad(pad);
        in.update();
        return in.command;
    }

    ScopedWorkdir workdir;  // no KeyConfig.ini unless a test writes one
};

TEST_F(InputTest, PressedOnlyOnTheFirstFrameHeldWhileDown)
{
    InputState in;
    const unsigned attack = padButton(0);
    struct Frame { unsigned pad; int pressed; int held; };
    // pressed is 1 only on the frame the button goes down; a release and a new press give pressed
    // again.
    const Frame frames[] = {{0, 0, 0}, {attack, 1, 1}, {attack, 0, 1}, {attack, 0, 1}, {0, 0, 0}, {attack, 1, 1}};
    for (const Frame& f : frames) {
        step(in, 16, f.pad);
        EXPECT_EQ(in.pressed[KEY_ATTACK], f.pressed);
        EXPECT_EQ(in.held[KEY_ATTACK], f.held);
    }
}

TEST_F(InputTest, DefaultAssignmentDrivesEachKey)
{
    // With no file, buttons 0 to 5 go to the six keys in the order of the default list.
    const std::pair<unsigned, InputKey> cases[] = {
        {PAD_LEFT, KEY_LEFT},       {PAD_RIGHT, KEY_RIGHT},
        {PAD_DOWN, KEY_DOWN},       {PAD_UP, KEY_UP},
        {padButton(0), KEY_ATTACK}, {padButton(1), KEY_JUMP},
        {padButton(2), KEY_ACTION}, {padButton(3), KEY_MANA_WEAPON_CHANGE},
        {padButton(4), KEY_MANA_WEAPON_USE}, {padButton(5), KEY_PAUSE},
    };
    for (const auto& [pad, key] : cases) {
        // A fresh state per case, so no key is already held from the previous case and pressed can
        // still fire.
        InputState in;
        step(in, 16, pad);
        for (int k = 0; k < KEY_COUNT; ++k) {
            EXPECT_EQ(in.held[k], k == key ? 1 : 0) << "pad " << pad << " key " << k;
            EXPECT_EQ(in.pressed[k], k == key ? 1 : 0) << "pad " << pad << " key " << k;
        }
    }
}

TEST_F(InputTest, KeyConfigLines)
{
    struct Case {
        const char* file;
        std::vector<int> expected;  // Attack, Jump, Action, ManaWeaponChange, ManaWeaponUse, Pause
    };
    // Rejected and left at the default: 40 and -1 (out of range), both overflowing numbers (not
    // wrapped), a lower-case key, a leading space, a missing colon, an empty value, and x6.
    // Accepted: a space after the colon, a leading +, trailing text, and a last line without a
    // line end.
    const Case cases[] = {
        {nullptr, {0, 1, 2, 3, 4, 5}},
        {"", {0, 1, 2, 3, 4, 5}},
        {"Attack: 7\n", {7, 1, 2, 3, 4, 5}},
        {"Attack:40\n", {0, 1, 2, 3, 4, 5}},
        {"Attack:-1\nJump:28\nAction:27\n", {0, 1, 27, 3, 4, 5}},
        {"Jump:9\nJump:8\n", {0, 8, 2, 3, 4, 5}},                        // the later line wins
        {"Jump:9\nJump:99999999999\n", {0, 9, 2, 3, 4, 5}},              // overflow changes nothing
        {"Jump:9\nJump:4294967305\n", {0, 9, 2, 3, 4, 5}},               // would wrap to 9 + 0 in 32 bits
        {"Pause:12\r\nAction:11\r\n", {0, 1, 11, 3, 4, 12}},              // CRLF
        {"ManaWeaponChange:20\nManaWeaponUse:21\n", {0, 1, 2, 20, 21, 5}},
        {"attack:6\n Attack:6\nAttack 6\nAttack:\nAttack:x6\n", {0, 1, 2, 3, 4, 5}},
        {"Attack:+6 trailing\n", {6, 1, 2, 3, 4, 5}},
        {"Attack:6", {6, 1, 2, 3, 4, 5}},                                 // no line end at all
    };
    for (const Case& c : cases) {
        // Written or removed before construction, because the constructor reads the file.
        if (c.file) ScopedWorkdir::write("KeyConfig.ini", c.file);
        else std::remove("KeyConfig.ini");
        InputState in;
        EXPECT_EQ(std::vector<int>(in.buttonIndex, in.buttonIndex + BUTTON_COUNT), c.expected)
            << (c.file ? c.file : "(no file)");
    }
}

TEST_F(InputTest, KeyConfigLinesThatSetNothingAreNamedByTheirNumber)
{
    struct Case {
        std::string file;
        std::vector<int> expected;  // Attack, Jump, Action, ManaWeaponChange, ManaWeaponUse, Pause
        std::string printed;
    };
    // Appended only when the whole file is rejected.
    const std::string defaults = "; using the default buttons\n";
    // Blank lines are silent; line numbers count from 1 and include blank lines; a 150-character
    // line is told once with its first 99 characters; a tab is shown as ?; a binary file yields no
    // button and falls back to the defaults.
    const Case cases[] = {
        {"Attack:7\nJump:8\n", {7, 8, 2, 3, 4, 5}, ""},
        {"", {0, 1, 2, 3, 4, 5}, ""},
        {"\n  \r\n", {0, 1, 2, 3, 4, 5}, ""},
        {"Jump:3\nfire\n\nAttack: 7\nPause=2\n", {7, 3, 2, 3, 4, 5},
         "morvela: KeyConfig.ini line 2 ignored: fire\nmorvela: KeyConfig.ini line 5 ignored: Pause=2\n"},
        {"Attack:40\n", {0, 1, 2, 3, 4, 5},
         "morvela: KeyConfig.ini line 1: Attack:40 is not a button (0 to 27); Attack stays on button 0\n"},
        // The last line of a key counts: an earlier good one does not come back.
        {"Pause:7\r\nJump:2\r\nPause:-1\r\n", {0, 2, 2, 3, 4, 5},
         "morvela: KeyConfig.ini line 3: Pause:-1 is not a button (0 to 27); Pause stays on button 5\n"},
        // A line longer than a line of the file is read in pieces, and told once.
        {std::string(150, 'x') + "\nAction:9\nx\tz\n", {0, 1, 9, 3, 4, 5},
         "morvela: KeyConfig.ini line 1 ignored: " + std::string(99, 'x') +
             "\nmorvela: KeyConfig.ini line 3 ignored: x?z\n"},
        {std::string("\x7f" "ELF\x02\x01\0\0\n\xff\xfe", 12), {0, 1, 2, 3, 4, 5},
         "morvela: KeyConfig.ini could not be loaded (no button in it)" + defaults},
    };
    for (const Case& c : cases) {
        ScopedWorkdir::write("KeyConfig.ini", c.file);
        // Messages are printed while the constructor loads, so capturing brackets the
        // construction.
        testing::internal::CaptureStderr();
        InputState in;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << c.file;
        EXPECT_EQ(std::vector<int>(in.buttonIndex, in.buttonIndex + BUTTON_COUNT), c.expected) << c.file;
    }

    std::remove("KeyConfig.ini");
    // A directory of that name makes the read itself fail, and the system's reason appears in the
    // message.
    std::filesystem::create_directory("KeyConfig.ini");
    testing::internal::CaptureStderr();
    InputState in;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvela: KeyConfig.ini could not be loaded (read error: Is a directory)" + defaults);
}

TEST_F(InputTest, ManaKeysFollowTheirNamesNotTheFileOrder)
{
    ScopedWorkdir::write("KeyConfig.ini", "ManaWeaponChange:9\nManaWeaponUse:6\n");
    InputState in;
    // Button 9 was given to ManaWeaponChange by name, although ManaWeaponUse comes second in the
    // file.
    step(in, 16, padButton(9));
    EXPECT_EQ(in.held[KEY_MANA_WEAPON_CHANGE], 1);
    EXPECT_EQ(in.held[KEY_MANA_WEAPON_USE], 0);
    step(in, 16, padButton(6));
    EXPECT_EQ(in.held[KEY_MANA_WEAPON_CHANGE], 0);
    EXPECT_EQ(in.held[KEY_MANA_WEAPON_USE], 1);
}

TEST_F(InputTest, TopButtonUsesTheHighBit)
{
    ScopedWorkdir::write("KeyConfig.ini", "Pause:27\n");
    InputState in;
    // Button 27 is bit 31, so the mask needs an unsigned value.
    EXPECT_EQ(in.buttonMask[27], 0x80000000u);
    step(in, 16, 0x80000000u);
    EXPECT_EQ(in.pressed[KEY_PAUSE], 1);
}

// Each step: milliseconds since the previous update, the pad, the command
// expected at that update.
struct CommandStep { int ms; unsigned pad; int command; };
struct CommandCase { const char* name; std::vector<CommandStep> steps; };

TEST_F(InputTest, DirectionCommands)
{
    const unsigned R = PAD_RIGHT, L = PAD_LEFT, D = PAD_DOWN, U = PAD_UP;
    // RR: holding R for three updates is one entry; the second press comes 200 ms after the first.
    // DD then DDD: the history is kept after a match, so a third D makes the longer row win.
    // Merging: 10 + 19 = 29 ms joins the first entry, 10 + 20 = 30 starts a new one. Expiry: 16 +
    // 285 = 301 ms after the entry empties the history, 16 + 284 = 300 does not, and even 400 ms
    // later a press in that same update still matches first.
    const CommandCase cases[] = {
        {"RR 200 ms apart", {{16, R, -1}, {16, R, -1}, {50, 0, -1}, {134, R, COMMAND_RR}, {16, R, -1}, {16, 0, -1}}},
        {"LL", {{16, L, -1}, {16, 0, -1}, {16, L, COMMAND_LL}}},
        {"UU", {{16, U, -1}, {16, 0, -1}, {16, U, COMMAND_UU}}},
        {"DD then DDD wins", {{16, D, -1}, {16, 0, -1}, {100, D, COMMAND_DD}, {16, 0, -1}, {100, D, COMMAND_DDD}}},
        {"DUD", {{16, D, -1}, {50, U, -1}, {50, D, COMMAND_DUD}}},
        {"LRL", {{16, L, -1}, {50, R, -1}, {50, L, COMMAND_LRL}}},
        {"RLR", {{16, R, -1}, {50, L, -1}, {50, R, COMMAND_RLR}}},
        // A second press within 29 ms of an entry joins that entry.
        {"29 ms merges", {{16, R, -1}, {10, 0, -1}, {19, R, -1}}},
        {"30 ms is a new entry", {{16, R, -1}, {10, 0, -1}, {20, R, COMMAND_RR}}},
        // More than 300 ms after the last entry the history empties.
        {"301 ms expires", {{16, R, -1}, {16, 0, -1}, {285, 0, -1}, {1, R, -1}}},
        {"300 ms still counts", {{16, R, -1}, {16, 0, -1}, {284, 0, -1}, {1, R, COMMAND_RR}}},
        // The expiry test runs after the match of the same update.
        {"late press on the expiry update", {{16, R, -1}, {16, 0, -1}, {400, R, COMMAND_RR}}},
        {"holding does not repeat", {{16, R, -1}, {16, R, -1}, {16, R, -1}, {16, R, -1}}},
        {"release does not add", {{16, D, -1}, {16, 0, -1}, {16, 0, -1}, {16, D, COMMAND_DD}}},
    };
    for (const CommandCase& c : cases) {
        InputState in;
        step(in, 1000, 0);  // start with an empty history
        int n = 0;
        for (const CommandStep& s : c.steps) {
            EXPECT_EQ(step(in, s.ms, s.pad), s.command) << c.name << ", step " << n;
            ++n;
        }
    }
}

TEST_F(InputTest, DiagonalPressedTenMsApartIsOneEntry)
{
    InputState in;
    step(in, 1000, 0);
    step(in, 16, PAD_DOWN);
    step(in, 10, PAD_DOWN | PAD_RIGHT);
    // The newest entry sits at index 4; the merged press overwrote it with the combined set rather
    // than adding a second entry, so index 3 stays empty.
    EXPECT_EQ(in.history[4], 5);
    EXPECT_EQ(in.history[3], 0);
    EXPECT_EQ(in.command, -1);
}

TEST_F(InputTest, EveryChangeToAnotherHeldSetIsAnEntry)
{
    InputState in;
    step(in, 1000, 0);
    step(in, 50, PAD_RIGHT);
    step(in, 50, PAD_RIGHT | PAD_DOWN);
    step(in, 50, PAD_RIGHT | PAD_DOWN);
    step(in, 50, PAD_RIGHT);
    // The history shifts left, oldest first: a held set or a release adds nothing, while each
    // change to another non-empty set, back to a previous one included, adds one.
    EXPECT_EQ(std::vector<int>(in.history, in.history + 5), (std::vector<int>{0, 0, 4, 5, 4}));
}

TEST_F(InputTest, LongerRowWinsAndTiesGoToTheEarlierRow)
{
    InputState in;
    const int d = PAD_DOWN, u = PAD_UP;
    const int histories[][5] = {{0, 0, d, d, d}, {0, 0, 0, d, d}, {0, 0, d, u, d}, {0, 0, 0, 0, d}};
    const int expected[] = {COMMAND_DDD, COMMAND_DD, COMMAND_DUD, COMMAND_NONE};
    for (int i = 0; i < 4; ++i) {
        // Written straight into the history so that matchCommand is tested without timing; DD
        // picks the DD row, not the longer DDD, and a single D matches nothing.
        for (int k = 0; k < 5; ++k) in.history[k] = histories[i][k];
        EXPECT_EQ(in.matchCommand(), expected[i]) << i;
    }
    // A table whose two rows match equally long: the first one wins.
    in.commandTable[0][0] = d; in.commandTable[0][1] = d; in.commandTable[0][2] = -1;
    in.commandTable[1][0] = d; in.commandTable[1][1] = d; in.commandTable[1][2] = -1;
    for (int k = 0; k < 5; ++k) in.history[k] = histories[1][k];
    EXPECT_EQ(in.matchCommand(), 0);
}

}  // namespace
