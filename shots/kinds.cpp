/*
 * Builds the per-kind operation table once, on first use, and returns a kind's entry, or an empty
 * one for any kind outside the table.
 */
#include "shots/shot.h"

namespace {

struct ShotKindTable {
    ShotKindOps ops[SHOT_KIND_COUNT];

    ShotKindTable() {
        fillShotKinds1to55(ops);
        fillShotKinds56to115(ops);
        // Cleared after both fills, so these two kinds stay empty whatever the fills wrote.
        ops[SHOT_KIND_FREE] = ShotKindOps{};
        ops[SHOT_KIND_BODY] = ShotKindOps{};  // the body box neither moves nor draws
    }
};

}  // namespace

const ShotKindOps& shotKindOps(int kind) {
    static const ShotKindTable table;
    static const ShotKindOps none;
    if (kind < 0 || kind >= SHOT_KIND_COUNT) return none;
    return table.ops[kind];
}
