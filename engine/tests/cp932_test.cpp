// Code-page-932 byte counts of UTF-8 texts, and cuts at character boundaries.
#include <gtest/gtest.h>

#include <string>

#include "engine/cp932.h"

namespace {

TEST(Cp932, CountsBytesAsTheCodePageStoresThem) {
    struct Case {
        const char* text;
        int bytes;
    };
    const Case cases[] = {
        {"", 0},
        {"ABC 123", 7},
        {"モルベラ", 8},
        {"ｶﾀｶﾅ", 4},            // half-width katakana: one byte each
        {"①②③④", 8},          // the code page's own circled digits
        {"☆1をゲット！", 13},
        {"Lv.3 剣", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(cp932Length(c.text), c.bytes) << c.text;
}

TEST(Cp932, CutsNeverSplitACharacter) {
    struct Case {
        const char* text;
        int maxBytes;
        const char* kept;
    };
    const Case cases[] = {
        {"モルベラ", 8, "モルベラ"},
        {"モルベラ", 7, "モルベ"},  // the fourth would need bytes 7 and 8
        {"aモ", 2, "a"},
        {"ｱｲｳ", 2, "ｱｲ"},
        {"①②", 3, "①"},
        {"abc", 0, ""},
        {"abc", -5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cp932Cut(c.text, c.maxBytes), c.kept) << c.text << " " << c.maxBytes;
}

TEST(Cp932, BrokenUtf8AndUnknownCharactersStillCount) {
    EXPECT_EQ(cp932Length("\xE3\x83"), 2);  // a cut-off sequence: each byte alone
    EXPECT_EQ(cp932Length("\xF0\x9F\x98\x80"), 2);  // outside the code page
}

}  // namespace
