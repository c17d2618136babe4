/*
 * Stores a talk's pages and runs them as a modal window inside one stage frame. init clears every
 * face and side and starts one page; addPage and addPageText append pages up to MAX_PAGES.
 * activate captures the shown screen, then for each page runs an opening and a reading loop that
 * draw and flip by themselves, and finally redraws the capture. openFrame is shared by both
 * phases: it is the opening step, then it is reset and becomes the marker's blink counter.
 */
#include "stage/messenger.h"

#include "engine/cp932.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/modal.h"
#include "stage/stage.h"
#include "units/unit.h"

namespace {

constexpr int OPEN_DONE = 10;       // openFrame that ends the opening
constexpr int FACE_IN_FRAMES = 5;   // the face slides in over these, then the bubble grows
constexpr int MARKER_CYCLE = 30;    // the "next" marker's counter runs 0..30
constexpr int MARKER_SHOWN = 15;    // and shows while below this
constexpr int FACE_SIZE = 90;

}  // namespace

void Messenger::setLines(int page, const char* line1, const char* line2, const char* line3, const char* line4) {
    const char* lines[LINES] = {line1, line2, line3, line4};
    // A null line is stored as empty, and each line is cut to LINE_BYTES code-page-932 bytes.
    for (int k = 0; k < LINES; ++k) pages[page][k] = cp932Cut(lines[k] != nullptr ? lines[k] : "", LINE_BYTES);
}

void Messenger::init(int newX, int newY, int newKind, const char* line1, const char* line2, const char* line3,
                     const char* line4) {
    x = newX;
    y = newY;
    kind = newKind;
    width = height = 50;
    // A kind outside 0..17 gets no picture (-1).
    image = newKind >= 0 && newKind < KINDS ? imgMesse[newKind] : -1;
    pageCount = 1;
    openFrame = 0;
    active = 1;
    setLines(0, line1, line2, line3, line4);
    // All twenty slots are cleared, so pages later added with addPageText have no face.
    for (int i = 0; i < MAX_PAGES; ++i) faces[i] = sides[i] = 0;
}

void Messenger::initWithFace(int newX, int newY, int newKind, const char* line1, const char* line2,
                             const char* line3, const char* line4, int face, int side) {
    init(newX, newY, newKind, line1, line2, line3, line4);
    faces[0] = face;
    sides[0] = side;
}

void Messenger::addPage(const char* line1, const char* line2, const char* line3, const char* line4, int face,
                        int side) {
    // The face and side are stored at index pageCount before addPageText fills that page and
    // raises the count.
    if (pageCount < 0 || pageCount >= MAX_PAGES) return;
    faces[pageCount] = face;
    sides[pageCount] = side;
    addPageText(line1, line2, line3, line4);
}

void Messenger::addPageText(const char* line1, const char* line2, const char* line3, const char* line4) {
    if (pageCount < 0 || pageCount >= MAX_PAGES) return;
    setLines(pageCount, line1, line2, line3, line4);
    pageCount += 1;
}

int Messenger::update(deer& player) {
    // When OBJECT_WINDOW is returned, activate has already run the whole window.
    if (overlaps(player) == 1 && input.pressed[KEY_UP] && player.state == STATE_GROUNDED) {
        activate(player);
        return OBJECT_WINDOW;
    }
    return OBJECT_NOTHING;
}

int Messenger::faceImage(int page) const {
    const int face = faces[page];
    // Face k in 1..30 maps to frame k - 1; any other value gives -1.
    return face >= 1 && face <= FACES ? imgFace[face - 1] : -1;
}

void Messenger::drawOpening(int capture, int page, int f) const {
    gfxClear();
    gfxDrawImage(0, 0, capture, 0);
    const int face = faceImage(page);
    if (!hasFace(page)) {
        // With no face, the window grows from y 120 by 16 pixels per step. At step 5 it spans
        // 40,40..600,200, which is the size the reading loop draws.
        gfxDrawImageStretched(40, 120 - 16 * f, 600, 120 + 16 * f, imgMessewindow, 1);
    } else if (!onRight(page)) {
        if (f < FACE_IN_FRAMES) {
            // The face slides in 22 pixels per step: at step 1 it is at x -68, at step 4 at x -2,
            // and from step 5 on it stays at x 20.
            gfxDrawImage(22 * f - FACE_SIZE, 20, face, 1);
        } else {
            gfxDrawImage(20, 20, face, 1);
            // At step 5 the bubble's far corner is at 120,30, so it has no size. At step 10 the
            // corner is at 610,190, its full size.
            gfxDrawImageStretched(120, 30, 98 * f - 370, 32 * f - 130, imgHukidasi, 1);
        }
    } else {
        if (f < FACE_IN_FRAMES) {
            drawTurnRightAligned(640 - 22 * f, 20, face, FACE_SIZE);
        } else {
            drawTurnRightAligned(530, 20, face, FACE_SIZE);
            // Corners given right to left: the bubble is drawn mirrored and
            // grows to the left.
            gfxDrawImageStretched(520, 30, 1010 - 98 * f, 32 * f - 130, imgHukidasi, 1);
        }
    }
    gfxFlip();
}

void Messenger::drawReading(int page) const {
    const bool face = hasFace(page);
    const bool right = onRight(page);
    const unsigned colour = face ? gfxGetColor(0, 0, 0) : gfxGetColor(255, 255, 255);
    // Text starts at x 60 with no face, 50 with a face on the right and 150 with a face on the
    // left.
    const int textX = !face ? 60 : right ? 50 : 150;
    const int textY = face ? 45 : 50;
    for (int k = 0; k < LINES; ++k) fntDrawFormatted(textX, textY + 40 * k, colour, "%s", pages[page][k].c_str());
    // The marker shows for 15 of the 31 counts of its cycle.
    if (openFrame < MARKER_SHOWN) {
        if (!face) gfxDrawImage(565, 175, imgNextmenu[0], 1);
        else gfxDrawImage(right ? 470 : 575, 170, imgNextmenu[1], 1);
    }
    if (face) {
        if (right) drawTurnRightAligned(530, 20, faceImage(page), FACE_SIZE);
        else gfxDrawImage(20, 20, faceImage(page), 1);
    }
}

void Messenger::activate(deer&) {
    if (modalWindowClosed()) return;
    if (watch) watch(*this);
    int capture = captureShownScreen();
    // The count is capped at MAX_PAGES, so a larger pageCount never indexes past the arrays.
    const int count = pageCount < MAX_PAGES ? pageCount : MAX_PAGES;
    for (int i = 0; i < count; ++i) {
        if (modalWindowClosed()) {
            quitFromModal(capture);
            return;
        }
        input.update();

        // Opening: a face slides in, then the bubble grows; a page with the
        // same face on the same side as the one before only reopens its bubble.
        const bool sameFace = i > 0 && faces[i] == faces[i - 1] && sides[i] == sides[i - 1];
        while (openFrame < OPEN_DONE) {
            if (modalWindowClosed()) {
                quitFromModal(capture);
                return;
            }
            openFrame += 1;
            // For the same face on the same side, the opening jumps to step 5: the face is not
            // slid in again and only the bubble regrows.
            if (openFrame < FACE_IN_FRAMES && sameFace) openFrame = FACE_IN_FRAMES;
            const int f = openFrame;
            drawOpening(capture, i, f);
            // A faceless window is full size at step 5, so its opening ends there instead of at
            // step 10.
            if (!hasFace(i) && f == FACE_IN_FRAMES) openFrame = OPEN_DONE;
        }
        // The reset makes the marker's cycle start at 0 on each page.
        openFrame = 0;

        // Reading: the end is tested before each pass with the input of the
        // previous update, so Action and Down held together turn the page as
        // soon as it has opened; Down alone needs a new press.
        for (;;) {
            if (modalWindowClosed()) {
                quitFromModal(capture);
                return;
            }
            if ((input.held[KEY_ACTION] && input.held[KEY_DOWN]) || input.pressed[KEY_DOWN]) break;
            openFrame = openFrame >= MARKER_CYCLE ? 0 : openFrame + 1;
            input.update();
            gfxClear();
            gfxDrawImage(0, 0, capture, 0);
            if (!hasFace(i)) gfxDrawImage(40, 40, imgMessewindow, 1);
            else if (!onRight(i)) gfxDrawImage(120, 30, imgHukidasi, 1);
            else drawTurnRightAligned(30, 30, imgHukidasi, 490);
            // Escape is checked after this frame's backdrop is drawn, and the window quits without
            // flipping it.
            if (inpCheckKey(SCAN_CODE_ESCAPE)) {
                quitFromModal(capture);
                return;
            }
            drawReading(i);
            gfxFlip();
        }
        // The reset lets the next page's opening start from step 0.
        openFrame = 0;
        sndPlay(sndPage, 1, 1);
    }
    // The captured scene is put back and shown before the capture image is deleted.
    gfxDrawImage(0, 0, capture, 1);
    gfxFlip();
    gfxDeleteImage(capture);
    if (currentStage != nullptr) currentStage->setNoFrameSkip();
}
