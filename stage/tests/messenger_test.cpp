// The message window: how many frames each page takes to open, how pages are
// turned, the quit on Escape or a closed window, and the limits of its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources.h"
#include "stage/messenger.h"
#include "stage/tests/modal_fixture.h"

namespace {

class MessengerTest : public ModalTest {
protected:
    // Flips the window takes.
    int run() {
        const int before = headless::flipCount();
        box.activate(player);
        return headless::flipCount() - before;
    }

    Messenger box;
};

TEST_F(MessengerTest, AFacelessPageOpensInFiveFramesAndAFacePageInTen) {
    struct Case {
        int face;
        int side;
        int opening;
    };
    for (Case c : {Case{0, 0, 5}, Case{7, 0, 10}, Case{7, 1, 10}, Case{31, 0, 10}, Case{-2, 3, 10}}) {
        SCOPED_TRACE(c.face);
        // Down pressed as the window starts: the page turns as soon as it has
        // opened, and one more flip shows the frozen picture again.
        box.initWithFace(0, 0, 0, "a", "b", "c", "d", c.face, c.side);
        script({{0, PAD_DOWN}});
        EXPECT_EQ(run(), c.opening + 1);
        script({{0, 0}});
        gfxFlip();
        input.update();
    }
}

TEST_F(MessengerTest, APageClosesOnTheNextDownPressAndPlaysThePageSound) {
    box.init(0, 0, 0, "line", "", "", "");
    const size_t mark = headless::soundLog().size();
    script({{0, 0}, {9, PAD_DOWN}});
    // Opening on flips 1-5; the passes that read the input of flips 5..9
    // draw flips 6-10, the press is seen after the last of them.
    EXPECT_EQ(run(), 5 + 5 + 1);
    EXPECT_EQ(sounds(mark, "page"), 1);
    EXPECT_EQ(stage.noFrameSkip, 1);
}

TEST_F(MessengerTest, OnlyAChangeOfFaceOrSideSlidesTheFaceInAgain) {
    box.initWithFace(0, 0, 0, "", "", "", "", 3, FACE_LEFT);
    box.addPage("", "", "", "", 3, FACE_LEFT);    // same: the bubble reopens, frames 5..10
    box.addPage("", "", "", "", 3, FACE_RIGHT);   // other side: 10
    box.addPage("", "", "", "", 4, FACE_RIGHT);   // other face: 10
    box.addPage("", "", "", "", 0, 0);            // faceless after a face: 5
    box.addPageText("", "", "", "");              // faceless again: 1
    const size_t mark = headless::soundLog().size();
    script({{0, PAD_ACTION | PAD_DOWN}});  // Action + Down turns every page once open
    EXPECT_EQ(run(), 10 + 6 + 10 + 10 + 5 + 1 + 1);
    EXPECT_EQ(sounds(mark, "page"), 6);
}

TEST_F(MessengerTest, DownHeldAloneNeverTurnsAPage) {
    box.init(0, 0, 0, "", "", "", "");
    box.addPageText("", "", "", "");
    script({{0, PAD_DOWN}});
    input.update();  // Down is already held when the window opens
    const size_t mark = headless::soundLog().size();
    std::vector<int> pageSounds;  // page sounds seen after each flip
    headless::setFlipHook([&](int) { pageSounds.push_back(sounds(mark, "page")); });
    script({{0, PAD_DOWN}, {40, 0}, {42, PAD_DOWN}, {60, 0}, {70, PAD_DOWN}});
    const int flips = run();
    headless::setFlipHook(nullptr);
    // Page 1 turns on the press read on flip 42, page 2 opens in one frame
    // and waits for the press read on flip 70.
    EXPECT_EQ(flips, 71 + 1);
    ASSERT_EQ(pageSounds.size(), 72u);
    EXPECT_EQ(pageSounds[42], 0);  // after flip 43, the pass that saw the press
    EXPECT_EQ(pageSounds[43], 1);  // flip 44 is the second page's opening
    EXPECT_EQ(pageSounds[70], 1);
    EXPECT_EQ(pageSounds[71], 2);
}

TEST_F(MessengerTest, WindowPartsAndTheFrozenPicture) {
    imgMessewindow = solid(560, 150, 255, 0, 0);
    imgHukidasi = solid(490, 160, 0, 255, 0);
    imgFace[2] = solid(90, 90, 0, 0, 255);
    imgNextmenu[0] = solid(20, 20, 255, 255, 0);
    showColour(40, 40, 40);  // the frame last shown
    gfxClear();
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(200, 0, 200), 1);  // drawn but never shown

    box.initWithFace(0, 0, 0, "", "", "", "", 3, FACE_LEFT);
    box.addPage("", "", "", "", 3, FACE_RIGHT);
    box.addPage("", "", "", "", 0, 0);
    std::vector<std::vector<uint32_t>> frames;
    auto at = [&](size_t flip, int x, int y) { return frames.at(flip - 1)[static_cast<size_t>(y * 640 + x)]; };
    headless::setFlipHook([&](int) { frames.push_back(headless::frontPixels()); });
    script({{0, 0}, {12, PAD_DOWN}, {13, 0}, {30, PAD_DOWN}, {31, 0}, {70, PAD_DOWN}});
    run();
    headless::setFlipHook(nullptr);

    // First page, face on the left: it slides in by 22 pixels a frame, then
    // rests at (20, 20) and the bubble grows from (120, 30).
    EXPECT_EQ(at(1, 25, 40), 0x282828u);  // frozen picture around the face
    EXPECT_EQ(at(1, 638, 470), 0x282828u);
    EXPECT_EQ(at(1, 21, 40), 0x0000FFu);   // face's right edge at 22 - 90 + 90
    EXPECT_EQ(at(1, 22, 40), 0x282828u);
    EXPECT_EQ(at(5, 20, 40), 0x0000FFu);
    EXPECT_EQ(at(5, 130, 40), 0x282828u);  // the bubble is still empty at f 5
    EXPECT_EQ(at(10, 600, 180), 0x00FF00u);
    EXPECT_EQ(at(12, 125, 35), 0x00FF00u);  // reading
    // Second page, on the right: the face slides in from the right edge.
    const size_t second = 14;  // the first opening flip of page 2
    EXPECT_EQ(at(second, 618, 40), 0x0000FFu);
    EXPECT_EQ(at(second, 617, 40), 0x282828u);
    EXPECT_EQ(at(second + 9, 530, 40), 0x0000FFu);
    EXPECT_EQ(at(second + 9, 35, 40), 0x00FF00u);  // the bubble has grown leftwards
    // Third page: faceless after a face, the plain window and its marker.
    const size_t third = 32;
    EXPECT_EQ(at(third + 4, 100, 100), 0xFF0000u);
    EXPECT_EQ(at(third + 4, 20, 40), 0x282828u);  // no face left over
    int markerShown = 0;
    for (size_t flip = third + 5; flip < third + 5 + 31; ++flip) markerShown += at(flip, 570, 180) == 0xFFFF00u;
    EXPECT_EQ(markerShown, 15);
    // The last flip shows the frozen picture again.
    EXPECT_EQ(headless::frontPixel(300, 100), 0x282828u);
}

TEST_F(MessengerTest, EscapeOrAClosedWindowOnlyRequestsTheEnd) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        ASSERT_EQ(sysInit(), 0);
        box.init(0, 0, 0, "", "", "", "");
        box.addPageText("", "", "", "");
        const int marker = gfxMakeImage(1, 1);  // the capture takes the next handle
        const size_t mark = headless::soundLog().size();
        stage.noFrameSkip = 0;
        script({{0, 0}, {8, 0, escape, !escape}});
        const int flips = run();
        // Opening 5, passes on flips 5..7 drawn; the pass reading flip 8 ends it.
        EXPECT_EQ(flips, 8);
        EXPECT_EQ(sysQuitRequested(), 1);
        EXPECT_NE(sysPumpMessages(), 0);
        EXPECT_EQ(gfxImageIsValid(marker + 1), 0);
        EXPECT_EQ(sounds(mark, "page"), 0);
        // A window opened while the request stands returns at once.
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(gfxImageIsValid(marker + 2), 0);
        sysEnd();
        headless::use();
    }
}

TEST_F(MessengerTest, UpOpensTheWindowOnlyForAStandingPlayerOverTheBox) {
    struct Case {
        int x;
        bool up;
        int state;
        int result;
    };
    player.width = player.height = 30;
    player.x = 100;
    player.y = 100;
    for (Case c : {Case{90, true, STATE_GROUNDED, OBJECT_WINDOW}, Case{200, true, STATE_GROUNDED, OBJECT_NOTHING},
                   Case{90, false, STATE_GROUNDED, OBJECT_NOTHING}, Case{90, true, STATE_AIRBORNE, OBJECT_NOTHING},
                   Case{90, true, 2, OBJECT_NOTHING}}) {
        box.init(c.x, 80, 2, "", "", "", "");
        input = InputState();
        input.pressed[KEY_UP] = c.up ? 1 : 0;
        player.state = c.state;
        script({{0, PAD_DOWN}});
        const int before = headless::flipCount();
        const int y = box.y;
        EXPECT_EQ(box.update(player), c.result);
        EXPECT_EQ(headless::flipCount() - before, c.result == OBJECT_WINDOW ? 6 : 0);
        EXPECT_EQ(box.y, y);  // it does not fall
    }
}

TEST_F(MessengerTest, PicturesPagesAndLinesStayInTheirLimits) {
    box.init(5, 6, 17, "", "", "", "");
    EXPECT_EQ(box.image, imgMesse[17]);
    EXPECT_EQ(box.width, 50);
    EXPECT_EQ(box.active, 1);
    for (int kind : {-1, 18}) {
        box.init(0, 0, kind, "", "", "", "");
        EXPECT_EQ(box.image, -1) << kind;
    }

    box.initWithFace(0, 0, 0, "p0", "", "", "", 5, 1);
    for (int i = 1; i < 25; ++i) box.addPage(("p" + std::to_string(i)).c_str(), "", "", "", 6, 0);
    EXPECT_EQ(box.pageCount, Messenger::MAX_PAGES);
    EXPECT_EQ(box.pages[19][0], "p19");
    box.addPageText("late", "", "", "");
    EXPECT_EQ(box.pageCount, Messenger::MAX_PAGES);
    EXPECT_EQ(box.pages[19][0], "p19");
    // init starts over: one page, no faces left from before.
    box.init(0, 0, 0, "", "", "", "");
    box.addPageText("", "", "", "");
    EXPECT_EQ(box.faces[1], 0);
    EXPECT_EQ(box.sides[1], 0);

    // 61 bytes: the 60-byte cut would fall inside the last character.
    std::string line = "a";
    for (int i = 0; i < 30; ++i) line += "あ";
    const std::string sixty = "ab" + std::string(58, 'c');
    box.init(0, 0, 0, line.c_str(), sixty.c_str(), nullptr, "");
    EXPECT_EQ(box.pages[0][0], line.substr(0, line.size() - 3));
    EXPECT_EQ(box.pages[0][1], sixty);
    EXPECT_EQ(box.pages[0][2], "");
}

}  // namespace
