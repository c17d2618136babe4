// The skill and weapon texts: the empty entries, the indexes outside the
// tables and the hidden-technique lines by progress flag.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "engine/cp932.h"
#include "player/deer.h"
#include "stage/texts.h"

namespace {

struct WeaponTexts {
    std::string name = "?", description = "?", cost = "?", technique1 = "?", technique2 = "?";
};

using WeaponFn = void (*)(int, std::string&, std::string&, std::string&, std::string&, std::string&);

// Calls one of the weapon-text functions into a fresh WeaponTexts; any field the call skips keeps
// its "?".
WeaponTexts weapon(WeaponFn fn, int i) {
    WeaponTexts t;
    fn(i, t.name, t.description, t.cost, t.technique1, t.technique2);
    return t;
}

// Fills the deer hero's table texts, then lets techniqueTexts overlay the lines this player has
// learned, so name, description and cost always come from the table.
WeaponTexts learned(int i, const deer& player) {
    WeaponTexts t = weapon(deerWeaponTexts, i);
    techniqueTexts(i, t.name, t.description, t.cost, t.technique1, t.technique2, player);
    return t;
}

// True when every character of the text has a code-page-932 form.
bool convertsToCp932(const std::string& text) {
    // A CP932 character takes one or two bytes and is never longer than its UTF-8 form, so the
    // doubled buffer cannot run out.
    iconv_t converter = iconv_open("CP932", "UTF-8");
    // If the converter cannot be opened, the text is reported as not converting, which fails the
    // test instead of crashing.
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = text;
    std::vector<char> out(text.size() * 2 + 1);
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    // iconv fails on a character with no CP932 form; inLeft must also reach 0 so that all of the
    // text was converted.
    const bool ok = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    return ok;
}

}  // namespace

TEST(Texts, EveryTextHasACodePage932FormThatFitsItsRow) {
    std::vector<std::string> all;
    for (int i = 0; i < SKILL_TEXT_COUNT; ++i) {
        std::string a, b, c;
        skillTexts(i, a, b, c);
        all.insert(all.end(), {a, b, c});
    }
    struct Table {
        WeaponFn fn;
        int count;
    };
    for (Table t : {Table{deerWeaponTexts, DEER_WEAPON_TEXT_COUNT}, Table{mariWeaponTexts, MARI_WEAPON_TEXT_COUNT},
                    Table{senseiWeaponTexts, SENSEI_WEAPON_TEXT_COUNT}}) {
        for (int i = 0; i < t.count; ++i) {
            const WeaponTexts w = weapon(t.fn, i);
            all.insert(all.end(), {w.name, w.description, w.cost, w.technique1, w.technique2});
        }
    }
    // Setting flags 1 to 5 learns every hidden technique, so each replaced line is also checked.
    deer everything;
    for (int flag = 1; flag <= 5; ++flag) everything.progressFlags[flag] = 1;
    for (int i = 0; i < DEER_WEAPON_TEXT_COUNT; ++i) {
        const WeaponTexts w = learned(i, everything);
        all.insert(all.end(), {w.technique1, w.technique2});
    }
    // 32 skills × 3 + 28 weapons × 5 + 17 learned deer weapons × 2 = 96 + 140 + 34 = 270 texts.
    EXPECT_EQ(all.size(), 32u * 3 + (17 + 7 + 4) * 5 + 17 * 2);
    for (const std::string& text : all) {
        EXPECT_TRUE(convertsToCp932(text)) << text;
        EXPECT_LE(cp932Length(text), 60) << text;
    }
    // The learned Knife Rain line of weapon 0 reaches the 60-byte limit exactly.
    EXPECT_EQ(cp932Length(learned(0, everything).technique2), 60);  // fills its row exactly
}

TEST(Texts, EmptyEntriesStayEmpty) {
    // description and command start as "?", so the empty results below prove they were written as
    // empty rather than left alone.
    std::string name, description = "?", command = "?";
    skillTexts(19, name, description, command);
    EXPECT_EQ(name, "低速移動");
    EXPECT_EQ(description, "");
    EXPECT_EQ(command, "↓ホールドしながら(←or→)");
    for (int i = 20; i <= 29; ++i) {
        // Reset on every pass so each index has to write its own empty command.
        command = "?";
        skillTexts(i, name, description, command);
        EXPECT_EQ(command, "") << i;
        EXPECT_NE(description, "") << i;
    }
    // Weapon 15's second line is empty, unlike the "-" placeholder of the other rows.
    EXPECT_EQ(weapon(deerWeaponTexts, 15).technique2, "");
    EXPECT_EQ(weapon(deerWeaponTexts, 15).technique1, "「２連投」| コマンド：武武 | 威力：8×2");
    EXPECT_EQ(weapon(senseiWeaponTexts, 2).cost, "");
    EXPECT_EQ(weapon(senseiWeaponTexts, 2).technique1, "-");
}

TEST(Texts, TheLastEntryOfEachTableAndNothingOutside) {
    std::string name = "?", description = "?", command = "?";
    skillTexts(31, name, description, command);
    EXPECT_EQ(name, "マリチャージ");
    skillTexts(30, name, description, command);
    EXPECT_EQ(name, "デスラッシュ");
    // SKILL_TEXT_COUNT, 32, is the first index past the table; out-of-range calls must leave all
    // three strings untouched.
    for (int i : {-1, SKILL_TEXT_COUNT, 1000}) {
        name = description = command = "untouched";
        skillTexts(i, name, description, command);
        EXPECT_EQ(name + description + command, "untoucheduntoucheduntouched") << i;
    }
    EXPECT_EQ(weapon(deerWeaponTexts, 16).name, "エナジーレイピア");
    EXPECT_EQ(weapon(mariWeaponTexts, 6).name, "ジェットキック");
    EXPECT_EQ(weapon(senseiWeaponTexts, 3).name, "S・フォース");
    struct Case {
        WeaponFn fn;
        int index;
    };
    // For each table, -1 and its count (17, 7 or 4) are the nearest indexes outside it.
    for (Case c : {Case{deerWeaponTexts, -1}, Case{deerWeaponTexts, 17}, Case{mariWeaponTexts, -1},
                   Case{mariWeaponTexts, 7}, Case{senseiWeaponTexts, -1}, Case{senseiWeaponTexts, 4}}) {
        WeaponTexts t = weapon(c.fn, c.index);
        EXPECT_EQ(t.name + t.description + t.cost + t.technique1 + t.technique2, "?????") << c.index;
    }
}

TEST(Texts, HiddenTechniquesReplaceTheirLineOnlyOnceLearned) {
    struct Case {
        int weapon;
        int flag;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {0, 4, 2, "「ナイフレイン」 | コマンド：(空中で)↓＋武武武 | 威力：1×6"},
        {2, 1, 1, "「上投げ」 | コマンド：↑＋武 | 威力：3"},
        {5, 2, 1, "「無影斬」 | コマンド：↑＋武 | 威力：7"},
        {9, 5, 2, "「ライトアロー」 | コマンド：↓＋武 | 威力：4×4"},
        {10, 3, 2, "「ヒール」 | コマンド：↑＋武 | 回復量：2"},
    };
    deer nothingLearned;
    // Runs one past the table to index 17, where both calls write nothing and every field stays
    // "?".
    for (int i = 0; i < DEER_WEAPON_TEXT_COUNT + 1; ++i) {
        const WeaponTexts before = weapon(deerWeaponTexts, i);
        const WeaponTexts after = learned(i, nothingLearned);
        EXPECT_EQ(after.technique1, before.technique1) << i;
        EXPECT_EQ(after.technique2, before.technique2) << i;
    }
    EXPECT_EQ(learned(0, nothingLearned).technique2, "-");

    for (const Case& c : cases) {
        deer player;
        // A fresh player with only this case's flag set to 1.
        player.progressFlags[c.flag] = 1;
        const WeaponTexts plain = weapon(deerWeaponTexts, c.weapon);
        const WeaponTexts t = learned(c.weapon, player);
        EXPECT_EQ(c.line == 1 ? t.technique1 : t.technique2, c.text) << c.weapon;
        // The line the technique does not replace stays as in the table.
        EXPECT_EQ(c.line == 1 ? t.technique2 : t.technique1, c.line == 1 ? plain.technique2 : plain.technique1);
        EXPECT_EQ(t.name, plain.name);
        EXPECT_EQ(t.cost, plain.cost);
        // The flag teaches only its own weapon.
        for (const Case& other : cases) {
            // The weapon taught by this flag is skipped; every other weapon must keep its table
            // lines.
            if (other.weapon == c.weapon) continue;
            const WeaponTexts o = learned(other.weapon, player);
            const WeaponTexts op = weapon(deerWeaponTexts, other.weapon);
            EXPECT_EQ(o.technique1, op.technique1);
            EXPECT_EQ(o.technique2, op.technique2);
        }
    }
}
