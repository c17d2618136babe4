// YNMessenger: a character that asks a yes/no question in a modal window,
// then shows its pages for "はい" or its one page for "いいえ".
#pragma once

#include <string>

#include "stage/object.h"

enum : int {
    ANSWER_YES = 0,
    ANSWER_NO = 1,
};

class YNMessenger : public OBJECT {
public:
    static constexpr int MAX_YES_PAGES = 8;
    static constexpr int LINES = 4;
    static constexpr int LINE_BYTES = 60;  // code-page-932 bytes of a line

    int yesPageCount = 0;
    std::string question[LINES];  // UTF-8, each line cut to LINE_BYTES
    std::string noPage[LINES];
    std::string yesPages[MAX_YES_PAGES][LINES];

    YNMessenger() = default;

    // The question, the first yes page and the no page; the picture by kind
    // (kind 8 and unknown kinds show nothing).
    void init(int x, int y, int kind, const char* q1, const char* q2, const char* q3, const char* q4,
              const char* yes1, const char* yes2, const char* yes3, const char* yes4, const char* no1,
              const char* no2, const char* no3, const char* no4);
    // Adds a yes page; returns the yes-page count (unchanged once full).
    int addYesPage(const char* line1, const char* line2, const char* line3, const char* line4);
    // Asks when the standing player presses Up over the box: OBJECT_WINDOW for
    // yes, OBJECT_ANSWER_NO for no; OBJECT_NOTHING otherwise. It does not fall.
    int update(deer& player) override;
    // Runs the question and the pages of its answer: ANSWER_YES or ANSWER_NO.
    // A question ended by Escape or a closed window answers no.
    int ask(deer& player);

private:
    void drawQuestion(int capture, int answer) const;
};
