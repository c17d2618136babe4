// Marks on the picture tables of the boss-class enemies no stage places: for
// the life of a Marks, entry i of a table holds base + i (picPorima
// -110000 +, picFeni2 -120000 +, ...), so a test reads back which picture a
// class showed; the tables hold 0 again afterwards. The platform never gives
// out a negative handle and draws nothing for one it does not know.
#pragma once

#include <initializer_list>
#include <utility>

#include "bosses/unplaced.h"

namespace unplaced {

constexpr int MARK_PORIMA = -110000, MARK_FENI2 = -120000, MARK_BOMMER = -130000,
              MARK_VASK = -140000, MARK_DANDY = -150000, MARK_DRAGON = -160000,
              MARK_PELUNDOR = -170000, MARK_ROLU = -180000, MARK_CHAOS = -190000;

class Marks {
public:
    Marks() { fill(true); }
    ~Marks() { fill(false); }
    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;

private:
    template <int N>
    static void mark(int (&table)[N], int base, bool on) {
        for (int i = 0; i < N; ++i) table[i] = on ? base + i : 0;
    }
    static void fill(bool on) {
        mark(picPorima, MARK_PORIMA, on);
        mark(picFeni2, MARK_FENI2, on);
        mark(picBommer, MARK_BOMMER, on);
        mark(picVask, MARK_VASK, on);
        mark(picDandy, MARK_DANDY, on);
        mark(picDragon, MARK_DRAGON, on);
        mark(picPelundor, MARK_PELUNDOR, on);
        mark(picRolu, MARK_ROLU, on);
        mark(picChaos, MARK_CHAOS, on);
    }
};

}  // namespace unplaced
