// Each class's own dying form, as one table: how many updates from the one
// that finds hp at 0 until the element is free, and whether the death sound
// plays.
#include <functional>
#include <memory>

#include "enemies/akusan.h"
#include "enemies/canon.h"
#include "enemies/laly.h"
#include "enemies/majin.h"
#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/monban.h"
#include "enemies/nukenuke.h"
#include "enemies/spirits.h"
#include "enemies/tests/field_fixture.h"
#include "enemies/tintara.h"
#include "enemies/tower.h"

using namespace fieldtest;

namespace {

class DyingForms : public EnemyField {
protected:
    struct Row {
        const char* name;
        std::function<ENEMY&(DyingForms&)> make;
        int updates;  // until alive is 0, the first dying update included
        int sounds;   // plays of the death sound
    };

    template <class E>
    static std::function<ENEMY&(DyingForms&)> maker() {
        return [](DyingForms& f) -> ENEMY& {
            static E pool[1];  // one element per class, reused by each run
            pool[0].alive = 0;
            return f.spawn(pool, 300, 100, 1);
        };
    }
};

}  // namespace

TEST_F(DyingForms, EachClassDiesInItsOwnTime) {
    const Row rows[] = {
        {"laly", maker<laly>(), 31, 1},         {"laly2", maker<laly2>(), 31, 1},
        {"laly3", maker<laly3>(), 31, 1},       {"laly4", maker<laly4>(), 31, 1},
        {"laly5", maker<laly5>(), 31, 1},       {"nukenuke", maker<nukenuke>(), 31, 1},
        {"nukenuke2", maker<nukenuke2>(), 31, 1}, {"nukezonbi", maker<nukezonbi>(), 31, 1},
        {"akusan", maker<akusan>(), 31, 1},     {"akusan2", maker<akusan2>(), 31, 1},
        {"akusan3", maker<akusan3>(), 31, 1},   {"akusan4", maker<akusan4>(), 31, 1},
        {"tintara1", maker<tintara1>(), 31, 1}, {"tintara2", maker<tintara2>(), 31, 1},
        {"mentai1", maker<mentai1>(), 29, 1},   {"mimizu1", maker<mimizu1>(), 29, 1},
        {"mimizu2", maker<mimizu2>(), 29, 1},   {"mimizu3", maker<mimizu3>(), 29, 1},
        {"hono1", maker<hono1>(), 29, 1},       {"wota1", maker<wota1>(), 29, 1},
        {"wind1", maker<wind1>(), 29, 1},       {"earth1", maker<earth1>(), 29, 1},
        {"majin2", maker<majin2>(), 29, 1},     {"majin3", maker<majin3>(), 29, 1},
        {"monban", maker<monban>(), 31, 1},     {"barumu", maker<barumu>(), 29, 0},
        {"canon1", maker<canon1>(), 1, 0},      {"tower1", maker<tower1>(), 1, 0},
        {"tower2", maker<tower2>(), 1, 0},      {"tower3", maker<tower3>(), 1, 0},
        {"tower4", maker<tower4>(), 1, 0},      {"tower5", maker<tower5>(), 1, 0},
    };
    for (const Row& row : rows) {
        ENEMY& e = row.make(*this);
        e.aiA = 1;  // a nukezonbi that has risen
        e.hp = 0;
        headless::clearLogs();
        int updates = 0;
        while (e.alive == 1 && updates < 100) {
            frame();
            ++updates;
            if (updates == 1 && e.hasBodyBox == 1) {
                EXPECT_EQ(e.shots[0].hitActive, 0.0) << row.name;  // the body stops hurting at once
            }
        }
        EXPECT_EQ(updates, row.updates) << row.name;
        EXPECT_EQ(plays(sndNochi00), row.sounds) << row.name;
    }
}
