// Stage titles and goals, the cell a stage id is played from and the
// character who plays it.
#include "stage/stage_info.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cp932.h"
#include "player/deer.h"

namespace {

// Whether every character of the text has a code in code page 932.
bool inCp932(const std::string& text)
{
    // Converts the text from UTF-8 to CP932 with iconv; if the converter cannot be opened, the
    // text counts as not fitting. The output buffer holds twice the input bytes plus four. A CP932
    // character takes at most two bytes, so the conversion never runs out of room, and a failure
    // can only mean a character CP932 lacks or an invalid sequence.
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // iconv takes non-const char pointers, so the input is copied into a writable string first.
    std::string in = text;
    std::vector<char> out(text.size() * 2 + 4);
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    // iconv returns (size_t)-1 on failure and otherwise a count of irreversible conversions, so
    // only the -1 case is treated as not fitting.
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return done != static_cast<size_t>(-1);
}

// Every field starts as "?", so a field that stageInfo writes can be told from one it leaves
// alone.
struct Texts {
    std::string title = "?", day = "?", goal1 = "?", goal2 = "?";
};

// The Texts argument is taken by value, so a test can pre-fill the fields and then see which ones
// stageInfo overwrote.
Texts info(int id, Texts t = {})
{
    stageInfo(id, t.title, t.day, t.goal1, t.goal2);
    return t;
}

}  // namespace

TEST(StageInfo, EveryCellAndTheOpeningHaveTextsThatFitTheirRows)
{
    int stages = 0, longestTitle = 0, longestDay = 0, longestGoal = 0;
    // The scan runs past both ends of the used ids; an empty title is how stageInfo marks an id
    // without a stage.
    for (int id = -10; id <= 300; ++id) {
        const Texts t = info(id);
        if (t.title.empty()) continue;
        ++stages;
        EXPECT_TRUE(isCellId(id) || id == OPENING_STAGE_ID) << id;
        for (const std::string* text : {&t.title, &t.day, &t.goal1, &t.goal2}) {
            EXPECT_TRUE(inCp932(*text)) << id << " " << *text;
            // Each of the four texts must convert to CP932 and measure at most 59 by cp932Length.
            EXPECT_LE(cp932Length(*text), 59) << id << " " << *text;
        }
        longestTitle = std::max(longestTitle, cp932Length(t.title));
        longestDay = std::max(longestDay, cp932Length(t.day));
        longestGoal = std::max({longestGoal, cp932Length(t.goal1), cp932Length(t.goal2)});
        // The opening's two goals are empty strings, so calling back() on them here would be
        // invalid.
        if (id != OPENING_STAGE_ID) {
            // Every goal ends with its reward in parentheses.
            EXPECT_NE(t.goal1.find("(報酬："), std::string::npos) << id;
            EXPECT_EQ(t.goal2.back(), ')') << id;
        }
    }
    // Exactly 82 ids in the scan have a title, and the maxima pin the widest title, day and goal,
    // so any change to a text's width makes this test fail.
    EXPECT_EQ(stages, 82);
    EXPECT_EQ(longestTitle, 22);
    EXPECT_EQ(longestDay, 10);
    EXPECT_EQ(longestGoal, 30);
}

TEST(StageInfo, ExactTextsWithTheirSpaces)
{
    const Texts opening = info(OPENING_STAGE_ID);
    EXPECT_EQ(opening.title, "王の間");
    EXPECT_EQ(opening.day, "ＯＰ");
    EXPECT_EQ(opening.goal1, "");
    EXPECT_EQ(opening.goal2, "");

    const Texts t48 = info(48);
    EXPECT_EQ(t48.title, "真・魔光のザナサル");
    EXPECT_EQ(t48.goal1, "シラムを倒す　(報酬：☆×４)");

    // An ordinary space before a full-width one, as the game lines them up.
    const Texts t0 = info(0);
    EXPECT_EQ(t0.goal1, "ゴールする \xE3\x80\x80(報酬：☆×１)");
    EXPECT_EQ(info(72).goal1, "ヘイトスを倒す (報酬：スキル)");
    EXPECT_EQ(info(88).title, "鬼神");
    EXPECT_EQ(info(36).day, "六日目");
}

TEST(StageInfo, IdsWithoutAStageEmptyTheTitleAndKeepTheRest)
{
    // For these ids, stageInfo clears only the title and leaves the day and goals as they were
    // passed in, so callers must check the title before using the other fields.
    for (int id : {9, 19, 89, 99, 100, 105, 143, 144, 199, 201, -1}) {
        Texts before;
        before.title = "old title";
        before.day = "old day";
        before.goal1 = "old goal 1";
        before.goal2 = "old goal 2";
        const Texts t = info(id, before);
        EXPECT_EQ(t.title, "") << id;
        EXPECT_EQ(t.day, "old day") << id;
        EXPECT_EQ(t.goal1, "old goal 1") << id;
        EXPECT_EQ(t.goal2, "old goal 2") << id;
    }
}

TEST(StageInfo, CellOfAStageAndTheCharacterWhoPlaysIt)
{
    struct Case {
        int id;
        int cell;
        int character;
    };
    // Stage ids up to 88 map to their own cell, ids from 100 map to some cell, and ids with no
    // cell give -1; characterForStage follows the cell's character.
    const Case cases[] = {
        {0, 0, CHARACTER_DEER},      {15, 15, CHARACTER_DEER},    {17, 17, CHARACTER_DEER},
        {18, 18, CHARACTER_SENSEI},  {8, 8, CHARACTER_SENSEI},    {78, 78, CHARACTER_SENSEI},
        {55, 55, CHARACTER_MARI},    {56, 56, CHARACTER_SENSEI},  {57, 57, CHARACTER_DEER},
        {65, 65, CHARACTER_DEER},    {80, 80, CHARACTER_MARI},    {88, 88, CHARACTER_MARI},
        {84, 84, CHARACTER_MARI},    {38, 38, CHARACTER_SENSEI},  {68, 68, CHARACTER_SENSEI},
        // Rooms keep their cell's character.
        {100, 3, CHARACTER_DEER},    {125, 80, CHARACTER_MARI},   {139, 85, CHARACTER_MARI},
        {143, 36, CHARACTER_DEER},   {122, 66, CHARACTER_DEER},   {137, 2, CHARACTER_DEER},
        // The opening and ids without a cell: the deer hero.
        {200, -1, CHARACTER_DEER},   {9, -1, CHARACTER_DEER},     {89, -1, CHARACTER_DEER},
        {99, -1, CHARACTER_DEER},    {144, -1, CHARACTER_DEER},   {-1, -1, CHARACTER_DEER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellOfStage(c.id), c.cell) << c.id;
        EXPECT_EQ(characterForStage(c.id), c.character) << c.id;
    }
    // Ids that are not cells, including the opening, fall back to the deer hero.
    for (int id : {9, 90, 99, -10, 100, 200})
        EXPECT_EQ(characterForCell(id), CHARACTER_DEER) << id;
}
