// Messenger: the talk box. A stage object (a villager, a sign, a board) that
// opens a modal message window when the player stands in front of it and
// presses Up; stage scripts also open it directly for talks, tutorials and
// reward notices. A window shows its pages one after another, each with four
// lines and either a face on the left or right with a speech bubble, or no
// face and a plain framed window.
#pragma once

#include <functional>
#include <string>

#include "stage/object.h"

enum : int {
    FACE_NONE = 0,   // faces 1..30 are frames 0..29 of the face sheet
    FACE_LEFT = 0,   // sides; any value but FACE_RIGHT is the left
    FACE_RIGHT = 1,
};

class Messenger : public OBJECT {
public:
    static constexpr int MAX_PAGES = 20;
    static constexpr int LINES = 4;
    static constexpr int LINE_BYTES = 60;  // code-page-932 bytes of a line
    static constexpr int FACES = 30;
    static constexpr int KINDS = 18;       // pictures of the message-object sheet

    int openFrame = 0;  // opening frame 1..10, then the "next" marker's cycle 0..30
    int pageCount = 0;
    int faces[MAX_PAGES] = {};
    int sides[MAX_PAGES] = {};
    std::string pages[MAX_PAGES][LINES];  // UTF-8, each cut to LINE_BYTES

    // Test seam: told of every window about to run, so a test can follow the
    // talks of a stage and page them. The game leaves it empty.
    static inline std::function<void(const Messenger&)> watch;

    Messenger() = default;

    // One page without a face; any earlier pages are dropped.
    void init(int x, int y, int kind, const char* line1, const char* line2, const char* line3, const char* line4);
    void initWithFace(int x, int y, int kind, const char* line1, const char* line2, const char* line3,
                      const char* line4, int face, int side);
    // Pages beyond MAX_PAGES are ignored.
    void addPage(const char* line1, const char* line2, const char* line3, const char* line4, int face, int side);
    // A page that keeps the face and side already stored for it (none after init).
    void addPageText(const char* line1, const char* line2, const char* line3, const char* line4);

    // Opens the window when the standing player presses Up over the box:
    // OBJECT_WINDOW then, OBJECT_NOTHING otherwise. It does not fall.
    int update(deer& player) override;
    // Runs the window until its last page is dismissed (or the program's end
    // is asked for); then the stage's next frame is drawn without skip.
    void activate(deer& player) override;

private:
    bool hasFace(int page) const { return faces[page] != FACE_NONE; }
    bool onRight(int page) const { return sides[page] == FACE_RIGHT; }
    int faceImage(int page) const;
    void setLines(int page, const char* line1, const char* line2, const char* line3, const char* line4);
    // Draws one frame of the opening of page i at step f, over the capture.
    void drawOpening(int capture, int page, int f) const;
    // The lines, the blinking "next" marker and the face of a page being read.
    void drawReading(int page) const;
};
