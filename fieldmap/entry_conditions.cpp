// Which stages wait for which others. The refusal texts are written out as
// they stand: they name stages in words of their own, not by their titles.
#include "fieldmap/fieldmap.h"

#include "player/deer.h"

namespace {

// The two values of Need.great: CLEARED accepts a cell that is cleared or great, GREAT accepts
// only a great cell.
constexpr bool CLEARED = false;
constexpr bool GREAT = true;

// One row per stage id, where the id is 10 * column + row (id 25 is column 2, row 5). Only the
// first needCount entries of needs are read, so one-need rows leave the second entry unused. The
// first row with a matching id wins. The row for 55 has no text, so a refused entry there only
// plays the error sound. Refusal texts take up to four lines, and unused lines are empty strings.
constexpr EntryCondition CONDITIONS[] = {
    {5, {{33, GREAT}, {22, CLEARED}}, 2, {"魔術師ゴロゾ①クリア　かつ", "セントラル町でグレートをとらないと", "入れない！", ""}},
    {7, {{61, CLEARED}}, 1, {"ウペペ族のアジト④をクリアしないと入れない！", "", "", ""}},
    {16, {{15, CLEARED}}, 1, {"タワー君のお願い①をクリアしないと入れない！", "", "", ""}},
    {25, {{32, CLEARED}, {61, CLEARED}}, 2, {"戦士ネトロ①", "ウペペ族のアジト④", "をクリアしないと入れない！", ""}},
    {36, {{88, CLEARED}}, 1, {"鬼神", "をクリアしないと入れない！", "", ""}},
    {37, {{27, CLEARED}}, 1, {"地獄の穴①", "をクリアしないと入れない！", "", ""}},
    {45, {{23, CLEARED}}, 1, {"プルチン①をクリアしないと入れない！", "", "", ""}},
    {47, {{46, CLEARED}}, 1, {"マトス城をクリアしないと入れない！", "", "", ""}},
    {50, {{53, CLEARED}}, 1, {"マリ①をクリアしないと入れない！", "", "", ""}},
    {51, {{50, GREAT}}, 1, {"ニンゲンムラでグレートをとらないと入れない！", "", "", ""}},
    {52, {{51, CLEARED}}, 1, {"ウペペ族のアジト①をクリアしないと入れない！", "", "", ""}},
    {55, {{56, CLEARED}}, 1, {nullptr, nullptr, nullptr, nullptr}},
    {56, {{57, CLEARED}}, 1, {"城下町マロをクリアしないと入れない！", "", "", ""}},
    {57, {{47, CLEARED}}, 1, {"村喰いのマトスをクリアしないと入れない！", "", "", ""}},
    {61, {{62, CLEARED}}, 1, {"ウペペ族のアジト③をクリアしないと入れない！", "", "", ""}},
    {62, {{52, CLEARED}}, 1, {"ウペペ族のアジト②をクリアしないと入れない！", "", "", ""}},
    {64, {{77, CLEARED}}, 1, {"終結", "をクリアしないと入れない！", "", ""}},
    {65, {{55, CLEARED}}, 1, {"残影のシラムをクリアしないと入れない！", "", "", ""}},
    {66, {{76, CLEARED}}, 1, {"ゴロゾ③", "をクリアしないと入れない！", "", ""}},
    {67, {{66, CLEARED}}, 1, {"突入！ニンゲン城", "をクリアしないと入れない！", "", ""}},
    {70, {{7, CLEARED}}, 1, {"マリ②をクリアしないと入れない！", "", "", ""}},
    {71, {{70, GREAT}}, 1, {"辺境の村でグレートを取らないと入れない！", "", "", ""}},
    {72, {{71, CLEARED}}, 1, {"潜入！盗賊団のアジト①", "をクリアしないと入れない！", "", ""}},
    {74, {{45, CLEARED}}, 1, {"プルチン②", "をクリアしないと入れない！", "", ""}},
    {75, {{65, CLEARED}}, 1, {"戦場を鎮圧せよ", "をクリアしないと入れない！", "", ""}},
    {76, {{75, CLEARED}}, 1, {"戦士ネトロ③", "をクリアしないと入れない！", "", ""}},
    {77, {{67, CLEARED}}, 1, {"マリ③", "をクリアしないと入れない！", "", ""}},
    {88, {{78, CLEARED}}, 1, {"神の座", "をクリアしないと入れない！", "", ""}},
};

// An id outside 0 .. STAGE_ENTRIES - 1 reads as CELL_HIDDEN instead of indexing cellState, so it
// counts as neither cleared nor great. For example, id -1 blocks any stage that needs it.
int stateOf(const deer& player, int id) {
    return id >= 0 && id < deer::STAGE_ENTRIES ? player.cellState[id] : CELL_HIDDEN;
}

}  // namespace

// A linear search of CONDITIONS; nullptr means the id has no condition.
const EntryCondition* entryConditionOf(int id) {
    for (const EntryCondition& c : CONDITIONS)
        if (c.id == id) return &c;
    return nullptr;
}

// CELL_OPEN and CELL_REVEALING do not count, so a cell still blinking after a reveal blocks its
// dependants.
bool cellCleared(const deer& player, int id) {
    const int s = stateOf(player, id);
    return s == CELL_CLEARED || s == CELL_GREAT;
}

bool cellGreat(const deer& player, int id) { return stateOf(player, id) == CELL_GREAT; }

// Stops at the first unmet need. For (2, 5), id 25 needs both 32 and 61 cleared, so clearing only
// 32 still returns 0.
int FieldMap::canEnter(int column, int row, const deer& player) const {
    const EntryCondition* condition = entryConditionOf(10 * column + row);
    if (condition == nullptr) return 1;
    for (int i = 0; i < condition->needCount; ++i) {
        const EntryCondition::Need& need = condition->needs[i];
        if (!(need.great ? cellGreat(player, need.id) : cellCleared(player, need.id))) return 0;
    }
    return 1;
}
