// The stage factory's table: every stage id with a class of its own, the
// class's name and its maker.
#include "stage/stage_factory.h"

#include <iterator>

#include "stage/stage_info.h"
#include "stages/stage00.h"
#include "stages/stage00B.h"
#include "stages/stage00C.h"
#include "stages/stage01.h"
#include "stages/stage02.h"
#include "stages/stage03.h"
#include "stages/stage04.h"
#include "stages/stage05.h"
#include "stages/stage06.h"
#include "stages/stage07.h"
#include "stages/stage08.h"
#include "stages/stage10.h"
#include "stages/stage11.h"
#include "stages/stage12.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage15.h"
#include "stages/stage16.h"
#include "stages/stage17.h"
#include "stages/stage18.h"
#include "stages/stage20.h"
#include "stages/stage21.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/stage26.h"
#include "stages/stage27.h"
#include "stages/stage28.h"
#include "stages/stage30.h"
#include "stages/stage31.h"
#include "stages/stage32.h"
#include "stages/stage33.h"
#include "stages/stage34.h"
#include "stages/stage35.h"
#include "stages/stage36.h"
#include "stages/stage37.h"
#include "stages/stage38.h"
#include "stages/stage40.h"
#include "stages/stage41.h"
#include "stages/stage42.h"
#include "stages/stage43.h"
#include "stages/stage44.h"
#include "stages/stage45.h"
#include "stages/stage46.h"
#include "stages/stage47.h"
#include "stages/stage48.h"
#include "stages/stage50.h"
#include "stages/stage51.h"
#include "stages/stage52.h"
#include "stages/stage53.h"
#include "stages/stage54.h"
#include "stages/stage55.h"
#include "stages/stage56.h"
#include "stages/stage57.h"
#include "stages/stage58.h"
#include "stages/stage60.h"
#include "stages/stage80.h"
#include "stages/stage61.h"
#include "stages/stage62.h"
#include "stages/stage63.h"
#include "stages/stage64.h"
#include "stages/stage65.h"
#include "stages/stage66.h"
#include "stages/stage67.h"
#include "stages/stage68.h"
#include "stages/stage70.h"
#include "stages/stage71.h"
#include "stages/stage72.h"
#include "stages/stage73.h"
#include "stages/stage74.h"
#include "stages/stage75.h"
#include "stages/stage76.h"
#include "stages/stage77.h"
#include "stages/stage78.h"
#include "stages/stage81.h"
#include "stages/stage82.h"
#include "stages/stage83.h"
#include "stages/stage84.h"
#include "stages/stage86.h"
#include "stages/stage87.h"
#include "stages/stage88.h"
#include "stages/stage85.h"

namespace {

// One row of the stage table: an id, the name of the class its maker builds, and the maker itself.
// The walk test compares `className` with the demangled type of the built stage, so the string
// must spell the class exactly as declared.
struct FactoryRow {
    // Ids need not be contiguous: ids 9, 19 and 99 have no row. If two rows share an id, `rowOf`
    // returns the earlier one.
    int id;
    const char* className;
    // A plain function pointer, not a lambda with captures, so every row can sit in the
    // `constexpr` table.
    STAGE* (*make)();
};

// One instantiation per stage class gives each row its own maker without writing a function by
// hand for each class.
template <class Stage>
STAGE* make()
{
    // Each call builds a fresh stage on the heap, and the caller owns it. The stage's own
    // constructor does the setup; `stage88`'s, for example, calls `build()`.
    return new Stage();
}

// clang-format off
constexpr FactoryRow TABLE[] = {
    {0, "stage00", make<stage00>},
    {1, "stage01", make<stage01>},
    {2, "stage02", make<stage02>},
    {3, "stage03", make<stage03>},
    {4, "stage04", make<stage04>},
    {5, "stage05", make<stage05>},
    {6, "stage06", make<stage06>},
    {7, "stage07", make<stage07>},
    {8, "stage08", make<stage08>},
    {10, "stage10", make<stage10>},
    {11, "stage11", make<stage11>},
    {12, "stage12", make<stage12>},
    {13, "stage13", make<stage13>},
    {14, "stage14", make<stage14>},
    {15, "stage15", make<stage15>},
    {16, "stage16", make<stage16>},
    {17, "stage17", make<stage17>},
    {18, "stage18", make<stage18>},
    {20, "stage20", make<stage20>},
    {21, "stage21", make<stage21>},
    {22, "stage22", make<stage22>},
    {23, "stage23", make<stage23>},
    {24, "stage24", make<stage24>},
    {25, "stage25", make<stage25>},
    {26, "stage26", make<stage26>},
    {27, "stage27", make<stage27>},
    {28, "stage28", make<stage28>},
    {30, "stage30", make<stage30>},
    {31, "stage31", make<stage31>},
    {32, "stage32", make<stage32>},
    {33, "stage33", make<stage33>},
    {34, "stage34", make<stage34>},
    {35, "stage35", make<stage35>},
    {36, "stage36", make<stage36>},
    {37, "stage37", make<stage37>},
    {38, "stage38", make<stage38>},
    {40, "stage40", make<stage40>},
    {41, "stage41", make<stage41>},
    {42, "stage42", make<stage42>},
    {43, "stage43", make<stage43>},
    {44, "stage44", make<stage44>},
    {45, "stage45", make<stage45>},
    {46, "stage46", make<stage46>},
    {47, "stage47", make<stage47>},
    {48, "stage48", make<stage48>},
    {50, "stage50", make<stage50>},
    {51, "stage51", make<stage51>},
    {52, "stage52", make<stage52>},
    {53, "stage53", make<stage53>},
    {54, "stage54", make<stage54>},
    {55, "stage55", make<stage55>},
    {56, "stage56", make<stage56>},
    {57, "stage57", make<stage57>},
    {58, "stage58", make<stage58>},
    {60, "stage60", make<stage60>},
    {61, "stage61", make<stage61>},
    {62, "stage62", make<stage62>},
    {63, "stage63", make<stage63>},
    {64, "stage64", make<stage64>},
    {65, "stage65", make<stage65>},
    {66, "stage66", make<stage66>},
    {67, "stage67", make<stage67>},
    {68, "stage68", make<stage68>},
    {70, "stage70", make<stage70>},
    {71, "stage71", make<stage71>},
    {72, "stage72", make<stage72>},
    {73, "stage73", make<stage73>},
    {74, "stage74", make<stage74>},
    {75, "stage75", make<stage75>},
    {76, "stage76", make<stage76>},
    {77, "stage77", make<stage77>},
    {78, "stage78", make<stage78>},
    {80, "stage80", make<stage80>},
    {81, "stage81", make<stage81>},
    {82, "stage82", make<stage82>},
    {83, "stage83", make<stage83>},
    {84, "stage84", make<stage84>},
    {85, "stage85", make<stage85>},
    {86, "stage86", make<stage86>},
    {87, "stage87", make<stage87>},
    {88, "stage88", make<stage88>},
    {100, "stage03B", make<stage03B>},
    {101, "stage20B", make<stage20B>},
    {102, "stage00B", make<stage00B>},
    {103, "stage33B", make<stage33B>},
    {104, "stage43B", make<stage43B>},
    {105, "stage04B", make<stage04B>},
    {106, "stage44B", make<stage44B>},
    {107, "stage50B", make<stage50B>},
    {108, "stage15B", make<stage15B>},
    {109, "stage70B", make<stage70B>},
    {110, "stage71B", make<stage71B>},
    {111, "stage27B", make<stage27B>},
    {112, "stage27C", make<stage27C>},
    {113, "stage37B", make<stage37B>},
    {114, "stage46B", make<stage46B>},
    {115, "stage46C", make<stage46C>},
    {116, "stage46D", make<stage46D>},
    {117, "stage57B", make<stage57B>},
    {118, "stage65B", make<stage65B>},
    {119, "stage65C", make<stage65C>},
    {120, "stage76B", make<stage76B>},
    {121, "stage66B", make<stage66B>},
    {122, "stage66C", make<stage66C>},
    {123, "stage66D", make<stage66D>},
    {124, "stage66E", make<stage66E>},
    {125, "stage80B", make<stage80B>},
    {126, "stage80C", make<stage80C>},
    {127, "stage81B", make<stage81B>},
    {128, "stage82B", make<stage82B>},
    {129, "stage82C", make<stage82C>},
    {130, "stage82D", make<stage82D>},
    {131, "stage83B", make<stage83B>},
    {132, "stage87B", make<stage87B>},
    {133, "stage87C", make<stage87C>},
    {134, "stage87D", make<stage87D>},
    {135, "stage87E", make<stage87E>},
    {136, "stage44C", make<stage44C>},
    {137, "stage02B", make<stage02B>},
    {138, "stage10B", make<stage10B>},
    {139, "stage85B", make<stage85B>},
    {140, "stage36B", make<stage36B>},
    {141, "stage36C", make<stage36C>},
    {142, "stage36D", make<stage36D>},
    {143, "stage36E", make<stage36E>},
    {OPENING_STAGE_ID, "stage00C", make<stage00C>},
};
// clang-format on

static_assert(std::size(TABLE) == 81 + 44 + 1);

// The row of `id`; the row of stage00 for every id without one.
const FactoryRow& rowOf(int id)
{
    // A linear scan over the table's 126 rows, in table order. The table is small and the search
    // runs only when a stage is made or named.
    for (const FactoryRow& row : TABLE)
        if (row.id == id) return row;
    // Any id without a row falls back to the first row, stage00. For example, id 144 or -1 yields
    // stage00 here, so callers never receive a null row or a null maker.
    return TABLE[0];
}

}  // namespace

// The class name for `id`, under the same fallback: `stageClassName(9)` gives "stage00". The
// returned pointer refers to a string literal in the table, so it stays valid for the whole
// program.
const char* stageClassName(int id)
{
    return rowOf(id).className;
}

// Builds the stage for `id` through its row's maker, or stage00 for an unknown id, and hands
// ownership of the new object to the caller. The walk test, for instance, wraps the result in a
// `unique_ptr`.
STAGE* makeTableStage(int id)
{
    const FactoryRow& row = rowOf(id);
    // The row is looked up once and its maker called once, so the name from `stageClassName(id)`
    // and the object built here always come from the same row.
    return row.make();
}
