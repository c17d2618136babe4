// Ending: the epilogue of the last stages. A text scrolls up over a black
// screen, then the credits roll in six sections, each over its own picture.
// One call of update plays all of it as a modal loop inside a single frame
// of the stage, drawing and flipping by itself.
//
// The stages that end the story own one as a member. It stays inactive and
// outside the stage's object list: only the owning stage's script runs it,
// once, and then meets its goal as usual, so the clear sequence and the
// booking on the field map follow as for any stage.
#pragma once

#include <string>

#include "stage/object.h"

class Ending : public OBJECT {
public:
    static constexpr int MAX_LINES = 100;
    static constexpr int LINE_BYTES = 60;     // code-page-932 bytes of a line's row, NUL included
    static constexpr int MAX_SECTIONS = 50;
    static constexpr int SECTION_NAMES = 5;
    static constexpr int NAME_BYTES = 30;     // code-page-932 bytes of a name's or title's row, NUL included
    static constexpr int LINE_SPACING = 60;   // pixels between epilogue lines
    static constexpr int SCROLL_TAIL = 580;   // scroll frames after the last line has entered
    static constexpr int SECTION_FRAMES = 180;
    static constexpr int TITLE_FONT_SIZE = 40;
    static constexpr int TITLE_FONT_THICKNESS = 3;
    static constexpr int NAME_FONT_SIZE = 20;
    static constexpr int NAME_FONT_THICKNESS = 2;

    // Epilogue texts for setText; any other value leaves the text as it is.
    enum : int {
        TEXT_TEACHER = 0,  // the teacher's epilogue
        TEXT_MARI = 1,     // Mari's epilogue
        TEXT_DEER = 2,     // the deer's farewell (no stage asks for it)
    };

    // UTF-8; an empty string is a blank line, which keeps its space.
    std::string lines[MAX_LINES];
    std::string creditNames[MAX_SECTIONS][SECTION_NAMES];
    int sectionCount = 0;
    int sectionImage[MAX_SECTIONS] = {};
    std::string sectionTitle[MAX_SECTIONS];
    int lineCount = 0;  // lines shown
    int counter = 0;    // scroll position, then the frame of the current section

    // The main story's epilogue with the first row of ending pictures. The
    // picture table must be loaded first.
    Ending();

    // Chooses the epilogue (TEXT_*) and, for the teacher's and Mari's, the
    // row of pictures. Lines past the new count keep their old text unseen.
    void setText(int type);

    // The whole scroll and credits; always 0. A closed window, or the
    // program's end asked for before or during it, ends the scroll and every
    // section at once without drawing. Afterwards the current stage draws
    // its next frame.
    int update(deer& player) override;

    // Flips the scroll takes from a counter of 0: until the last line has
    // left the screen at the top.
    int scrollFrames() const { return LINE_SPACING * lineCount + SCROLL_TAIL; }
    int creditFrames() const { return SECTION_FRAMES * sectionCount; }

    // Where the texts of a section stand on its frame c (0..179): the column
    // centre, then the tops of the title and of name 0 (name j is 50 pixels
    // below name j - 1).
    static int columnCentre(int section) { return section % 2 == 0 ? 170 : 470; }
    static int titleY(int c);
    static int firstNameY(int c);

private:
    void scroll();
    void drawSection(int section, int c, int titleFont, int nameFont) const;
};
