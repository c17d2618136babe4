// Drawing of units and of shots without a kind drawing of their own.
#include <gtest/gtest.h>

#include <vector>

#include "units/unit.h"
#include "units/tests/units_fixture.h"

namespace {

class UnitDrawing : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        body = markerImage(10, 10, 0, 0, 255, 255, 255);
        shotImage = markerImage(10, 10, 0, 0, 0, 255, 0);
    }
    int body = -1;
    int shotImage = -1;
};

}  // namespace

TEST_F(UnitDrawing, BlinkingHidesTheBodyTwoFramesInFour) {
    StageScope scope({"....", "1111"});
    UNIT u;
    u.width = 30;
    u.height = 30;
    u.x = 10;
    u.y = 20;  // standing on the ground
    u.hp = 5;
    u.image = body;
    u.blinkTimer = 6;
    std::vector<int> shown;
    for (int frame = 0; frame < 6; ++frame) {
        u.frameStep();  // blinkTimer 5, 4, 3, 2, 1, 0
        gfxClear();
        u.draw();
        shown.push_back(headless::backPixel(10, 20) != 0 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0, 1, 1}));
}

TEST_F(UnitDrawing, FacingLeftMirrorsTheImageAgainstTheBoxRightEdge) {
    UNIT u;
    u.width = 30;
    u.height = 30;
    u.x = 100;
    u.y = 50;
    u.image = body;
    u.facing = 0;
    cameraX = 20;
    cameraY = 10;
    u.draw();
    EXPECT_EQ(headless::backPixel(109, 40), 0xFFFFFFu);  // box right edge 130, image 10 wide
    u.facing = 1;
    gfxClear();
    u.draw();
    EXPECT_EQ(headless::backPixel(80, 40), 0xFFFFFFu);
}

TEST_F(UnitDrawing, ShotsAreDrawnAfterTheBodyWithTheDefaultDrawing) {
    UNIT u;
    u.width = 10;
    u.height = 10;
    u.x = 300;
    u.y = 300;
    u.image = body;
    u.setShotCount(4);
    // Kinds beyond the table use the default drawing: alpha 190, mirrored
    // when the angle is 0.
    int right = u.spawnShot(1, 100, 50, 1.0, 116);
    int left = u.spawnShot(1, 200, 50, 0.0, 116);
    int bodyBox = u.spawnShot(1, 300, 300, 1.0, SHOT_KIND_BODY);
    u.shots[right].image = shotImage;
    u.shots[left].image = shotImage;
    u.shots[bodyBox].image = shotImage;
    u.shots[3].image = shotImage;  // free: not drawn
    u.shots[3].x = 400;
    u.shots[3].y = 50;

    u.draw();
    EXPECT_NEAR(green(headless::backPixel(100, 50)), 190, 1);
    EXPECT_NEAR(green(headless::backPixel(209, 50)), 190, 1);
    EXPECT_EQ(headless::backPixel(200, 50), 0u);
    EXPECT_EQ(headless::backPixel(400, 50), 0u);
    EXPECT_EQ(headless::backPixel(300, 300), 0xFFFFFFu);  // the body box draws nothing over the body

    gfxClear();
    u.drawShots();
    EXPECT_EQ(headless::backPixel(300, 300), 0u);  // shots only
    EXPECT_NEAR(green(headless::backPixel(100, 50)), 190, 1);
}
