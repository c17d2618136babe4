// The yes/no window with the pages of each answer, and the treasure box.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "stage/tests/modal_fixture.h"
#include "stage/treasure.h"
#include "stage/yn_messenger.h"

namespace {

class YesNoTest : public ModalTest {
protected:
    void SetUp() override {
        ModalTest::SetUp();
        box.init(0, 0, 0, "q1", "q2", "q3", "q4", "y1", "", "", "", "n1", "", "", "");
        box.addYesPage("y2", "", "", "");
    }
    // The flips the question and its pages take, and the answer.
    int ask(int& flips) {
        const int before = headless::flipCount();
        const int answer = box.ask(player);
        flips = headless::flipCount() - before;
        return answer;
    }

    YNMessenger box;
};

TEST_F(YesNoTest, EachAnswerShowsItsPages) {
    struct Case {
        std::vector<unsigned> keys;
        int answer;
        int flips;
    };
    // Yes: Attack at once, then one Down per yes page. No: Down, Attack, Down.
    // Every pass that reads no ending key draws a frame; one more frame shows
    // the frozen picture again.
    for (const Case& c : {Case{{PAD_ATTACK, PAD_DOWN, PAD_DOWN}, ANSWER_YES, 1 + 2 + 2 + 1},
                          Case{{PAD_UP, PAD_DOWN, PAD_UP, PAD_ATTACK, PAD_DOWN, PAD_DOWN}, ANSWER_YES, 7 + 2 + 2 + 1},
                          Case{{PAD_DOWN, PAD_ATTACK, PAD_DOWN}, ANSWER_NO, 3 + 2 + 1}}) {
        taps(c.keys);
        int flips = 0;
        EXPECT_EQ(ask(flips), c.answer);
        EXPECT_EQ(flips, c.flips);
        EXPECT_EQ(sysQuitRequested(), 0);
    }
}

TEST_F(YesNoTest, UpdateReportsTheAnswerAndEscapeAnswersNo) {
    player.width = player.height = 30;
    player.x = box.x;
    player.y = box.y;
    const std::pair<std::vector<unsigned>, int> cases[] = {{{PAD_ATTACK, PAD_DOWN, PAD_DOWN}, OBJECT_WINDOW},
                                                           {{PAD_DOWN, PAD_ATTACK, PAD_DOWN}, OBJECT_ANSWER_NO}};
    for (const auto& [keys, result] : cases) {
        input = InputState();
        input.pressed[KEY_UP] = 1;
        taps(keys);
        EXPECT_EQ(box.update(player), result);
    }
    // Escape on the question, and on the second yes page: nothing is drawn
    // after it.
    for (bool onQuestion : {true, false}) {
        ASSERT_EQ(sysInit(), 0);
        if (onQuestion) script({{0, 0}, {2, 0, true}});
        else script({{0, 0}, {1, PAD_ATTACK}, {2, 0}, {3, PAD_DOWN}, {4, 0}, {6, 0, true}});
        int flips = 0;
        EXPECT_EQ(ask(flips), ANSWER_NO) << onQuestion;
        EXPECT_EQ(flips, onQuestion ? 2 : 6);
        EXPECT_EQ(sysQuitRequested(), 1);
        EXPECT_EQ(ask(flips), ANSWER_NO);
        EXPECT_EQ(flips, 0);
        sysEnd();
        headless::use();
    }
}

TEST_F(YesNoTest, PicturesByKindAndAtMostEightYesPages) {
    const int frames[] = {0, 1, 4, 6, 7, 9, 10, 11, -1, 12, 13, 14, 15, 16};
    for (int kind = 0; kind < 14; ++kind) {
        box.init(0, 0, kind, "", "", "", "", "", "", "", "", "", "", "", "");
        EXPECT_EQ(box.image, frames[kind] < 0 ? -1 : imgMesse[frames[kind]]) << kind;
    }
    box.init(0, 0, 20, "", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_EQ(box.image, imgMesse[16]);  // an unknown kind keeps the picture
    EXPECT_EQ(box.yesPageCount, 1);
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(box.addYesPage(std::to_string(i).c_str(), "", "", ""), i);
    EXPECT_EQ(box.addYesPage("9", "", "", ""), 8);
    EXPECT_EQ(box.yesPages[7][0], "8");
}

class TreasureTest : public ModalTest {
protected:
    void SetUp() override {
        ModalTest::SetUp();
        chest.init(100, 100, 3, 33);
        chest.setName("薬草");
        player.width = player.height = 30;
        player.x = 110;
        player.y = 110;
    }
    int openWith(unsigned pad) {
        input = InputState();
        input.pressed[KEY_UP] = pad != 0;
        taps({PAD_DOWN});
        return chest.update(player);
    }

    TreasureObject chest;
};

TEST_F(TreasureTest, GivenOnceThenInactive) {
    EXPECT_EQ(chest.image, imgTreasure);
    EXPECT_EQ(openWith(0), OBJECT_NOTHING);
    EXPECT_EQ(openWith(PAD_UP), OBJECT_WINDOW);
    EXPECT_EQ(player.getItemCount(3), 1);
    EXPECT_EQ(player.getSkill(33), 1);
    EXPECT_EQ(chest.active, 0);
    chest.active = 1;  // even if a stage shows it again, its flag empties it
    EXPECT_EQ(openWith(PAD_UP), OBJECT_NOTHING);
    EXPECT_EQ(chest.active, 0);
    EXPECT_EQ(player.getItemCount(3), 1);
}

TEST_F(TreasureTest, RefusedAtSevenItemsAndStays) {
    player.addItemCount(3, 7);
    EXPECT_EQ(openWith(PAD_UP), OBJECT_WINDOW);
    EXPECT_EQ(player.getItemCount(3), 7);
    EXPECT_EQ(player.getSkill(33), 0);
    EXPECT_EQ(chest.active, 1);
}

TEST_F(TreasureTest, OutOfRangeItemOrFlagIsHarmless) {
    chest.init(100, 100, 500, 1000);
    EXPECT_EQ(openWith(PAD_UP), OBJECT_WINDOW);
    EXPECT_EQ(chest.active, 0);
    std::string name;
    for (int i = 0; i < 30; ++i) name += "宝";
    chest.setName(name.c_str());
    EXPECT_EQ(chest.name.size(), 22u * 3);  // 44 bytes: its lines keep within 60
}

}  // namespace
