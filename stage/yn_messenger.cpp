/*
 * Runs a yes/no sign. init stores four question lines, the first yes page and the no page, each
 * cut to LINE_BYTES. addYesPage appends further yes pages. When the grounded player presses Up
 * over it, update calls ask. ask captures the shown screen and redraws the question over it each
 * pass until Attack picks an answer. It then shows the no page, or every yes page in order, over
 * the capture. Escape or a closed window at any point answers no.
 */
#include "stage/yn_messenger.h"

#include "engine/cp932.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/modal.h"
#include "units/unit.h"

namespace {

// A null line pointer becomes an empty line, so callers may pass fewer than four lines.
void copyLines(std::string (&out)[YNMessenger::LINES], const char* l1, const char* l2, const char* l3,
               const char* l4) {
    const char* lines[YNMessenger::LINES] = {l1, l2, l3, l4};
    for (int k = 0; k < YNMessenger::LINES; ++k)
        out[k] = cp932Cut(lines[k] != nullptr ? lines[k] : "", YNMessenger::LINE_BYTES);
}

// The frame of the message-object sheet each kind shows; -1 for none (kind 8
// names a picture that is never loaded).
constexpr int KIND_FRAMES[] = {0, 1, 4, 6, 7, 9, 10, 11, -1, 12, 13, 14, 15, 16};
// Gives 14 kinds, 0 to 13.
constexpr int KIND_COUNT = static_cast<int>(sizeof KIND_FRAMES / sizeof KIND_FRAMES[0]);

}  // namespace

void YNMessenger::init(int newX, int newY, int newKind, const char* q1, const char* q2, const char* q3,
                       const char* q4, const char* yes1, const char* yes2, const char* yes3, const char* yes4,
                       const char* no1, const char* no2, const char* no3, const char* no4) {
    // Resetting to one page drops any yes pages added before a re-init, keeping only the one init
    // copies in.
    yesPageCount = 1;
    x = newX;
    y = newY;
    kind = newKind;
    active = 1;
    width = height = 50;
    // A kind outside 0 to 13 leaves image as it was; kind 8 gives -1, no picture.
    if (newKind >= 0 && newKind < KIND_COUNT) image = KIND_FRAMES[newKind] >= 0 ? imgMesse[KIND_FRAMES[newKind]] : -1;
    copyLines(question, q1, q2, q3, q4);
    copyLines(yesPages[0], yes1, yes2, yes3, yes4);
    copyLines(noPage, no1, no2, no3, no4);
}

int YNMessenger::addYesPage(const char* line1, const char* line2, const char* line3, const char* line4) {
    // Once MAX_YES_PAGES pages exist the new page is dropped and the unchanged count returned, so
    // a caller can tell nothing was added.
    if (yesPageCount < 0 || yesPageCount >= MAX_YES_PAGES) return yesPageCount;
    copyLines(yesPages[yesPageCount], line1, line2, line3, line4);
    yesPageCount += 1;
    return yesPageCount;
}

int YNMessenger::update(deer& player) {
    if (overlaps(player) == 1 && input.pressed[KEY_UP] && player.state == STATE_GROUNDED)
        return ask(player) == ANSWER_YES ? OBJECT_WINDOW : OBJECT_ANSWER_NO;
    return OBJECT_NOTHING;
}

void YNMessenger::drawQuestion(int capture, int answer) const {
    const unsigned white = gfxGetColor(255, 255, 255);
    const unsigned fill = gfxGetColor(100, 100, 255);
    gfxClear();
    gfxDrawImage(0, 0, capture, 0);
    drawWindowBox(400, 250, 520, 340, fill, 190);
    drawWindowBox(40, 40, 600, 200, fill, 190);
    for (int i = 0; i < LINES; ++i) fntDrawFormatted(60, 50 + 40 * i, white, "%s", question[i].c_str());
    fntDrawFormatted(570, 170, white, "%s", "↓");
    fntDrawFormatted(450, 260, white, "%s", "はい");
    fntDrawFormatted(450, 310, white, "%s", "いいえ");
    gfxDrawImage(410, answer == ANSWER_YES ? 260 : 310, imgStetusCursor, 1);
    gfxFlip();
}

int YNMessenger::ask(deer&) {
    if (modalWindowClosed()) return ANSWER_NO;
    int capture = captureShownScreen();
    int answer = ANSWER_YES;
    // Each pass reads input once and draws one frame. Attack is tested before Down and Up, so an
    // Attack pressed together with Down keeps the answer already chosen, which starts as yes.
    for (;;) {
        if (modalWindowClosed() || inpCheckKey(SCAN_CODE_ESCAPE)) {
            // Escape leaves through quitFromModal with the capture, skipping the pages; the caller
            // sees no.
            quitFromModal(capture);
            return ANSWER_NO;
        }
        input.update();
        if (input.pressed[KEY_ATTACK]) break;
        if (input.pressed[KEY_DOWN]) answer = ANSWER_NO;
        if (input.pressed[KEY_UP]) answer = ANSWER_YES;
        drawQuestion(capture, answer);
    }
    if (answer == ANSWER_NO) {
        if (!showNoticeUntilDown(capture, noPage, LINES)) return ANSWER_NO;
    } else {
        // Clamped again so a count outside the page array can never index past it.
        const int count = yesPageCount < MAX_YES_PAGES ? yesPageCount : MAX_YES_PAGES;
        for (int i = 0; i < count; ++i) {
            if (!showNoticeUntilDown(capture, yesPages[i], LINES)) return ANSWER_NO;
        }
    }
    // Showing the capture once more leaves the screen as it was before the window opened.
    gfxDrawImage(0, 0, capture, 1);
    gfxFlip();
    gfxDeleteImage(capture);
    return answer;
}
