// How each crawler, flier and turning walker dies: the pictures frame by
// frame, when it is removed, and whether its body still hurts.

#include <functional>

#include "enemies/birds.h"
#include "enemies/crawlers.h"
#include "enemies/himoq.h"
#include "enemies/tests/hunt_fixture.h"
#include "enemies/turning_walkers.h"

using namespace hunttest;

namespace {

const std::initializer_list<const char*> FLOOR = {
    "1..................1", "1..................1", "1..................1", "1..................1",
    "1..................1", "1..................1", "1..................1", "11111111111111111111",
};

template <class E>
void withEnemy(const std::function<void(ENEMY&)>& f) {
    E e;
    f(e);
}

struct Dying {
    const char* name;
    void (*with)(const std::function<void(ENEMY&)>&);
    int x, y;        // where it stands (or hangs)
    // The picture after the dying frame of t: -1 the last picture stays;
    // otherwise frame f of the sheet.
    int sheet;
    int atStart;     // t = 0
    int early[3];    // t = 2, 6, 12: the blink frame, or a strip shown up to t 14
    int blink;       // even t from 16 on
    int removedAt;   // t of the frame that frees it
    bool bodyHurts;  // the body box stays on while it dies
    bool hangs;      // no gravity while it dies
};

const Dying CASES[] = {
    {"gaburahamu", withEnemy<gaburahamu>, 400, 300, GABURAHAMU, -1, {1, 1, 1}, 1, 30, false, false},
    {"gaburahamu2", withEnemy<gaburahamu2>, 400, 300, GABURAHAMU2, -1, {1, 1, 1}, 1, 30, false, false},
    {"torisu1", withEnemy<torisu1>, 400, 100, TORISU01, 2, {2, 2, 2}, 2, 30, false, true},
    {"torisu2", withEnemy<torisu2>, 400, 100, TORISU02, 2, {2, 2, 2}, 2, 30, false, true},
    {"torisu3", withEnemy<torisu3>, 400, 100, TORISU03, 2, {2, 2, 2}, 2, 30, false, true},
    {"himoq", withEnemy<himoq>, 400, 100, HIMOQ, 0, {0, 0, 0}, 0, 28, true, true},
    {"himoq2", withEnemy<himoq2>, 400, 10, HIMOQ, 0, {0, 0, 0}, 0, 28, true, true},
    {"uranochi", withEnemy<uranochi>, 400, 300, NOCHI09, 2, {2, 3, 4}, 4, 30, false, false},
    {"mekani1", withEnemy<mekani1>, 400, 300, MEKANI01, -1, {2, 2, 2}, 2, 30, false, false},
    {"meka1", withEnemy<meka1>, 400, 250, MEKA1, -1, {2, 2, 2}, 2, 30, false, false},
    {"speedkani", withEnemy<speedkani>, 400, 300, MEKANI02, -1, {2, 2, 2}, 2, 30, false, false},
    {"daban", withEnemy<daban>, 400, 250, DABAN, -1, {2, 2, 2}, 2, 30, false, false},
    {"banuan", withEnemy<banuan>, 400, 300, BANUAN, 1, {1, 1, 1}, 1, 30, false, false},
    {"banuan2", withEnemy<banuan2>, 400, 300, BANUAN2, 1, {1, 1, 1}, 1, 30, false, false},
};

class DyingTest : public HuntRoom {};

TEST_F(DyingTest, EachClassDiesByItsOwnSequence) {
    for (const Dying& c : CASES) {
        SCOPED_TRACE(c.name);
        room(FLOOR);
        c.with([&](ENEMY& e) {
            place(e, c.x, c.y, 1);
            player.x = 600;
            player.y = 100;
            step(e, 2);
            const int lastPicture = e.image;
            const int x = e.x, y = e.y;
            headless::clearLogs();
            e.hp = 0;
            for (int t = 0; t <= c.removedAt; ++t) {
                SCOPED_TRACE(testing::Message() << "t " << t);
                ASSERT_EQ(e.alive, 1);
                step(e);
                EXPECT_EQ(e.state, STATE_DYING);
                if (t == 0) {
                    EXPECT_EQ(plays(sndNochi00), 1);
                    EXPECT_EQ(e.image, c.atStart < 0 ? lastPicture : frame(c.sheet, c.atStart));
                } else if (t == c.removedAt) {
                    EXPECT_EQ(e.alive, 0);
                } else if (c.removedAt == 28) {
                    EXPECT_EQ(e.image, frame(c.sheet, 0)) << "no blinking";
                } else if (t % 2 == 1 && (t >= 15 || c.early[0] == c.blink)) {
                    EXPECT_EQ(e.image, BLANK_IMAGE);
                } else if (t == 2 || t == 6 || t == 12 || t == 7) {
                    if (t == 7) {
                        EXPECT_EQ(e.image, frame(c.sheet, c.early[1])) << "the strip, not blinking";
                        continue;
                    }
                    EXPECT_EQ(e.image, frame(c.sheet, c.early[t == 2 ? 0 : t == 6 ? 1 : 2]));
                } else if (t >= 16) {
                    EXPECT_EQ(e.image, frame(c.sheet, c.blink));
                }
                if (e.hasBodyBox == 1) {
                    EXPECT_EQ(e.shots[0].hitActive, c.bodyHurts ? 1.0 : 0.0);
                    EXPECT_EQ(e.shots[0].x, x) << "the box stays where the body died";
                }
                if (c.hangs) {
                    EXPECT_EQ(e.y, y);
                }
            }
            EXPECT_EQ(plays(sndNochi00), 1);
        });
    }
}

}  // namespace
