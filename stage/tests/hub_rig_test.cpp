// A stage built like a town hub, with a weapon shop and a yes/no box among
// its objects: the stage's own update opens them on Up, and a weapon is
// bought through scripted keys.
#include <gtest/gtest.h>

#include <vector>

#include "stage/skillshop.h"
#include "stage/tests/stage_rig.h"
#include "stage/yn_messenger.h"

namespace {

constexpr unsigned PAD_ATTACK_KEY = padButton(0);
constexpr unsigned PAD_CHANGE_KEY = padButton(3);

class HubRig : public TestStage<> {
public:
    skillshop shop;
    YNMessenger question;

    HubRig() : TestStage<>(0) {
        shop.init(300, 200, 0, "武器屋", 0, 2, 9, 14, CHARACTER_DEER);
        question.init(600, 300, 3, "武器を見ていく？", "", "", "", "どうぞ。", "", "", "", "またね。", "", "", "");
        objects[0] = &shop;
        objects[1] = &question;
    }
};

class HubRigTest : public StageRigTest {
protected:
    // Each key pressed for one flip and released for the next, from the
    // next flip on.
    static void taps(std::initializer_list<unsigned> pads) {
        std::vector<headless::InputLine> lines{{headless::flipCount(), 0, false, false}};
        int at = headless::flipCount() + 1;
        for (unsigned pad : pads) {
            lines.push_back({at, pad, false, false});
            lines.push_back({at + 1, 0, false, false});
            at += 2;
        }
        headless::setInputScript(lines);
    }
    // One stage frame; Up pressed when asked.
    void frame(bool up) {
        keys(up ? std::vector<int>{KEY_UP} : std::vector<int>{});
        stage.noFrameSkip = 0;
        stage.update(player);
    }

    HubRig stage;
};

TEST_F(HubRigTest, UpInFrontOfTheShopBuysAWeaponAndTheQuestionAnswers) {
    player.addStars(5);
    for (int i = 0; i < 40; ++i) frame(false);  // the shopkeeper lands on the floor
    EXPECT_EQ(stage.shop.y, RIG_FLOOR_Y - 50);
    EXPECT_EQ(stage.noFrameSkip, 0);

    player.x = 310;
    taps({PAD_ATTACK_KEY, PAD_CHANGE_KEY});  // buy the knife, leave
    const int before = headless::flipCount();
    frame(true);
    EXPECT_EQ(headless::flipCount() - before, 3);
    EXPECT_EQ(player.deerWeaponsOwned[0], 1);
    EXPECT_EQ(player.getStars(), 1);
    EXPECT_EQ(stage.noFrameSkip, 1);  // the shop was shown: the next frame is drawn

    player.x = 610;
    taps({PAD_DOWN, PAD_ATTACK_KEY, PAD_DOWN});  // no, then its page
    frame(true);
    EXPECT_EQ(stage.noFrameSkip, 0);  // a no answer asks for nothing
    taps({PAD_ATTACK_KEY, PAD_DOWN});
    frame(true);
    EXPECT_EQ(stage.noFrameSkip, 1);
    EXPECT_EQ(player.getStars(), 1);
}

}  // namespace
