/*
 * Plays the game's ending. The constructor loads the main epilogue and the credit sections, and
 * setText can swap in another epilogue and picture row. update first scrolls the epilogue lines up
 * over black until counter reaches scrollFrames(). It then shows each credit section for
 * SECTION_FRAMES frames: its picture, a fading shade, and a title and names that slide in, hold
 * and slide out. Both loops stop early when sysPumpMessages returns nonzero; the section loop then
 * moves on to the next section, which checks again.
 */
#include "stage/ending.h"

#include <algorithm>
#include <iterator>

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "stage/stage.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int STRIPE_W = 5;
// Vertical distance in pixels between successive names of one section.
constexpr int NAME_STEP = 50;

// The epilogues, one entry a line, "" for a blank line.
const char* const MAIN_STORY[] = {
    "ニンゲンの王は精霊と和平協定を結び",
    "戦争は終結した",
    "",
    "凶暴化していたニンゲンたちは",
    "王が倒されたと同時に",
    "皆、理性を取り戻した",
    "",
    "エレレレは戦争を終わらせた英雄として",
    "皆の記憶に残り続けるのであった",
    "",
    "",
    "完",
};

const char* const TEACHER[] = {
    "エレレレの師匠は",
    "世界を大体創った創造神ハローだった",
    "",
    "そして　戦争は",
    "悪しき精霊ケイオスによって",
    "意図的に起こされたものだった",
    "",
    "しかし　その野望は",
    "ハローによって打ち砕かれた",
    "",
    "二度とこのようなことが起こらないよう",
    "ハローは神の座を",
    "適当に見張ることにするのだった",
};

const char* const MARI[] = {
    "こうしてマリは神となった",
    "",
    "その場のノリで神になった",
    "",
    "",
    "マリは「神」という響きにハイテンションになりつつ",
    "",
    "最高の挑戦者の訪れを予感していた",
};

const char* const DEER[] = {
    "こうして世界に平和が訪れた",
    "",
    "鹿は森に帰った",
    "",
    "",
    "",
    "完",
    "",
    "",
    "",
    "",
    "これで鹿の伝説はお終いです",
    "Thank you for playing！",
};

// The same credits follow every epilogue.
struct Credit {
    const char* title;
    // Names not listed in an entry are null, and the constructor skips them.
    const char* names[Ending::SECTION_NAMES];
};
const Credit CREDITS[] = {
    {"Director", {"モルベラ制作班"}},
    {"STORY", {"シナリオ係"}},
    {"PROGRAM", {"プログラム係"}},
    {"GRAPHIC", {"ドット絵係", "背景係"}},
    {"MUSIC", {"サウンド係"}},
    {"SPECIAL THANKS", {"テストプレイの皆さん", "森の鹿たち", "遊んでくれたあなた"}},
};

template <size_t N>
int copyLines(std::string (&out)[Ending::MAX_LINES], const char* const (&text)[N]) {
    // Rejects, at compile time, an epilogue with more lines than the lines array holds.
    static_assert(N <= Ending::MAX_LINES);
    for (size_t i = 0; i < N; ++i) out[i] = text[i];
    return static_cast<int>(N);
}

// The row's pictures are decoded from now on, while the stage before the
// ending plays.
void useRow(int (&images)[Ending::MAX_SECTIONS], int row) {
    for (int s = 0; s < 6; ++s) {
        images[s] = imgEnding[row][s];
        gfxPrepareImage(images[s]);
    }
}

int textWidth(const std::string& text, int font) {
    return fntTextWidth(text.c_str(), static_cast<int>(text.size()), font);
}

// The darkening behind the texts: a veil over the whole picture, then 128
// stripes whose alpha falls off away from the text's side; `numerator` /
// `denominator` scales the stripes (0..1 as a section fades in and out).
void drawShade(bool textOnLeft, int veilAlpha, int numerator, int denominator) {
    drawExtendAlpha(0, 0, SCREEN_W, SCREEN_H, imgBlackdot, 0, veilAlpha);
    for (int x = 0; x < SCREEN_W; x += STRIPE_W) {
        // Alpha strength is highest on the text's side: with the text on the left, x = 0 gives 128
        // and x = 635 gives 1.
        const int strength = textOnLeft ? (SCREEN_W - x) / STRIPE_W : x / STRIPE_W;
        drawExtendAlpha(x, 0, x + STRIPE_W, SCREEN_H, imgBlackdot, 0, strength * numerator / denominator);
    }
}

}  // namespace

Ending::Ending() {
    lineCount = copyLines(lines, MAIN_STORY);
    sectionCount = static_cast<int>(std::size(CREDITS));
    for (int s = 0; s < sectionCount; ++s) {
        sectionTitle[s] = CREDITS[s].title;
        for (int j = 0; j < SECTION_NAMES; ++j)
            if (CREDITS[s].names[j] != nullptr) creditNames[s][j] = CREDITS[s].names[j];
    }
    useRow(sectionImage, 0);
}

void Ending::setText(int type) {
    switch (type) {
    case TEXT_TEACHER:
        lineCount = copyLines(lines, TEACHER);
        useRow(sectionImage, 1);
        break;
    case TEXT_MARI:
        lineCount = copyLines(lines, MARI);
        useRow(sectionImage, 2);
        break;
    case TEXT_DEER:
        lineCount = copyLines(lines, DEER);
        // Keeps whichever picture row was chosen before, either the constructor's row 0 or an
        // earlier call's row; an unknown type changes nothing.
        break;
    default:
        break;
    }
}

// The title moves down from -50 to 50 over the first 20 frames and holds until frame 160. It then
// rises 5 pixels a frame, e.g. c = 180 gives -50.
int Ending::titleY(int c) {
    if (c < 20) return 5 * c - 50;
    if (c < 160) return 50;
    return 850 - 5 * c;
}

// The first name rises from 480 to 160 over 20 frames (c = 20 gives 160) and holds. From frame 160
// it falls 16 pixels a frame, back to 480 at c = 180.
int Ending::firstNameY(int c) {
    if (c < 20) return 480 - 16 * c;
    if (c < 160) return 160;
    return 16 * c - 2400;
}

void Ending::scroll() {
    const unsigned white = gfxGetColor(255, 255, 255);
    const unsigned black = gfxGetColor(0, 0, 0);
    // Keeps the draw loop inside the lines array even if lineCount is out of range.
    const int shown = std::clamp(lineCount, 0, MAX_LINES);
    const int end = scrollFrames();
    for (;;) {
        if (sysPumpMessages() != 0) return;
        gfxDrawBox(0, 0, SCREEN_W, SCREEN_H, black, 1);
        for (int i = 0; i < shown; ++i) {
            const int width = fntTextWidthDefault(lines[i].c_str(), static_cast<int>(lines[i].size()));
            // Line i enters at the bottom once counter passes LINE_SPACING * i and rises one pixel
            // per frame.
            fntDrawFormatted(SCREEN_W / 2 - width / 2, SCREEN_H + LINE_SPACING * i - counter, white, "%s",
                             lines[i].c_str());
        }
        ++counter;
        gfxFlip();
        // The check comes after the flip, so at least one frame is always shown.
        if (counter >= end) return;
    }
}

void Ending::drawSection(int s, int c, int titleFont, int nameFont) const {
    const bool left = s % 2 == 0;
    gfxDrawImage(0, 0, sectionImage[s], 0);
    // Frames before 20 get no shade. From 20 to 39 the veil and stripes grow (c = 30 gives veil 20
    // and half-strength stripes). They hold at full until 160, then fade back out toward 180.
    if (c >= 160) drawShade(left, (180 - c) * 2, 180 - c, 20);
    else if (c >= 40) drawShade(left, 40, 1, 1);
    else if (c >= 20) drawShade(left, 2 * c - 40, c - 20, 20);

    const unsigned white = gfxGetColor(255, 255, 255);
    const int centre = columnCentre(s);
    fntDrawText(centre - textWidth(sectionTitle[s], titleFont) / 2, titleY(c), sectionTitle[s].c_str(), white,
                titleFont);
    for (int j = 0; j < SECTION_NAMES; ++j) {
        const std::string& name = creditNames[s][j];
        fntDrawText(centre - textWidth(name, nameFont) / 2, firstNameY(c) + NAME_STEP * j, name.c_str(), white,
                    nameFont);
    }
}

int Ending::update(deer&) {
    scroll();

    // Both fonts are shared by every section and deleted only after the last one.
    const int titleFont = fntCreate(nullptr, TITLE_FONT_SIZE, TITLE_FONT_THICKNESS);
    const int nameFont = fntCreate(nullptr, NAME_FONT_SIZE, NAME_FONT_THICKNESS);
    const int sections = std::clamp(sectionCount, 0, MAX_SECTIONS);
    for (int s = 0; s < sections; ++s) {
        counter = 0;
        while (counter < SECTION_FRAMES && sysPumpMessages() == 0) {
            drawSection(s, counter, titleFont, nameFont);
            ++counter;
            gfxFlip();
        }
    }
    fntDelete(titleFont);
    fntDelete(nameFont);

    // Only informs the stage when one is current.
    if (currentStage != nullptr) currentStage->setNoFrameSkip();
    return 0;
}
