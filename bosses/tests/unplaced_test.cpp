// The dying state shared by the boss-class enemies no stage places, run by a
// small boss that only dies: each class's pictures through its last frames,
// the frame at which it goes, its sound and what happens to shot record 0;
// and dandy and the dragon, the two that flicker out, killed as themselves.
#include <string>
#include <type_traits>
#include <vector>

#include "boss_rig.h"
#include "bosses/dandy.h"
#include "bosses/dragon.h"
#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "engine/resources.h"
#include "unplaced_marks.h"

namespace {

using unplaced::Kind;

class Dier : public ENEMY {
public:
    static inline Kind kind = Kind::porima;
    Dier() {
        maxHp = 100;
        width = 50;
        height = 50;
        power = 10;
        floating = 1;
        hasBodyBox = 1;
        setShotCount(2);
        Dier::reset();
    }
    void think(deer&) override {
        enterDyingWhenDead();
        if (state == STATE_DYING) unplaced::dying(*this, kind);
    }
};
static_assert(sizeof(Dier) == sizeof(ENEMY));

class UnplacedDying : public BossRig<Dier> {
protected:
    unplaced::Marks marks;
};

constexpr int LIVING = -99;  // the picture the body showed before the killing hit
constexpr int BLANK = -98;   // stands for imgBlank

struct Row {
    Kind kind;
    bool disarms;  // record 0 stops hurting at t 0
    int lastFrame; // alive drops at this t
    std::vector<std::pair<int, int>> pictures;  // (t, picture) in order of t
};

TEST_F(UnplacedDying, PicturesByClassAndTheFrameItGoes) {
    using namespace unplaced;
    const std::vector<Row> rows = {
        {Kind::porima, false, 28, {{0, MARK_PORIMA}, {27, MARK_PORIMA}}},
        {Kind::feni2, false, 28, {{0, MARK_FENI2}, {9, MARK_FENI2}, {10, MARK_FENI2 + 1}, {19, MARK_FENI2 + 1},
                                  {20, MARK_FENI2 + 2}, {27, MARK_FENI2 + 2}}},
        {Kind::bommer, true, 28, {{0, MARK_BOMMER + 4}, {27, MARK_BOMMER + 4}}},
        {Kind::vask, true, 28, {{0, MARK_VASK + 7}, {27, MARK_VASK + 7}}},
        {Kind::rolu, false, 28, {{0, MARK_ROLU + 4}, {6, MARK_ROLU + 4}, {7, MARK_ROLU + 5}, {14, MARK_ROLU + 6},
                                 {21, MARK_ROLU + 7}, {27, MARK_ROLU + 7}}},
        {Kind::dandy, true, 30, {{0, LIVING}, {1, BLANK}, {2, MARK_DANDY + 2}, {28, MARK_DANDY + 2}, {29, BLANK}}},
        {Kind::dragon, true, 30, {{0, LIVING}, {1, BLANK}, {2, MARK_DRAGON}, {28, MARK_DRAGON}, {29, BLANK}}},
        {Kind::pelundor, true, 30, {{0, MARK_PELUNDOR + 2}, {4, MARK_PELUNDOR + 2}, {5, MARK_PELUNDOR + 3},
                                    {10, MARK_PELUNDOR + 4}, {14, MARK_PELUNDOR + 4}, {15, BLANK},
                                    {16, MARK_PELUNDOR + 4}, {29, BLANK}}},
        {Kind::chaos, true, 30, {{0, MARK_CHAOS + 2}, {5, MARK_CHAOS + 3}, {14, MARK_CHAOS + 4}, {15, BLANK},
                                 {16, MARK_CHAOS + 4}, {29, BLANK}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Dier::kind = row.kind;
        place(300, 200);
        boss().image = LIVING;
        const size_t soundsBefore = headless::soundLog().size();
        hit(100);  // the hit lands after think: dying starts on the next frame
        ASSERT_EQ(kills(), 1);

        size_t next = 0;
        for (int t = 0; t < row.lastFrame; ++t) {
            step();
            ASSERT_EQ(boss().alive, 1) << "t " << t;
            if (t == 0) { EXPECT_EQ(boss().shots[0].hitActive == 0.0, row.disarms); }
            if (next < row.pictures.size() && row.pictures[next].first == t) {
                const int want = row.pictures[next].second == BLANK ? imgBlank : row.pictures[next].second;
                EXPECT_EQ(boss().image, want) << "t " << t;
                ++next;
            }
        }
        EXPECT_EQ(next, row.pictures.size());
        step();
        EXPECT_EQ(boss().alive, 0) << "gone at t " << row.lastFrame;
        EXPECT_EQ(unplaced::dyingFrames(row.kind), row.lastFrame);
        EXPECT_EQ(kills(), 1);

        int nochi = 0;
        const auto& log = headless::soundLog();
        for (size_t i = soundsBefore; i < log.size(); ++i) nochi += log[i].handle == sndNochi00 ? 1 : 0;
        EXPECT_EQ(nochi, 1);
    }
}

// The two that flicker out, as their own classes: brought to 1 hit point and
// killed through the stage's hit path, counted once, the living picture kept
// at t 0, then imgBlank on odd t and their dying picture on even t until
// alive drops at t 30.
struct Flicker {
    int maxHp;
    int height;
    int picture;  // shown on even t
    int facing, state;  // as it stands on the floor before the hits
};
template <class Boss>
Flicker flickerOf();
template <>
Flicker flickerOf<dandy>() {
    return {20000, 100, unplaced::MARK_DANDY + 2, 0, 1};  // walking (facing 0 walks right)
}
template <>
Flicker flickerOf<dragon>() {
    return {35000, 250, unplaced::MARK_DRAGON, 1, 1};  // choosing, far from its draw
}

template <class Boss>
class FlickeringDeath : public BossRig<Boss> {
protected:
    unplaced::Marks marks;
};
struct FlickerNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, dandy> ? "dandy" : "dragon";
    }
};
using Flickering = ::testing::Types<dandy, dragon>;
TYPED_TEST_SUITE(FlickeringDeath, Flickering, FlickerNames);

TYPED_TEST(FlickeringDeath, DiesToHitsAndFlickersOutAtThirty) {
    const Flicker f = flickerOf<TypeParam>();
    this->place();
    TypeParam& e = this->boss();
    e.x = 300;
    e.y = ARENA_FLOOR_Y - f.height;
    e.vy = 0;
    e.landed = 1;
    e.facing = f.facing;
    e.state = f.state;
    e.stateTimer = 0;
    e.animCounter = 0;
    this->hit(f.maxHp - 1);
    this->steps(10);  // the hit's blink
    EXPECT_EQ(this->kills(), 0);
    ASSERT_EQ(e.hp, 1);
    this->hit(1);
    EXPECT_EQ(this->kills(), 1);
    const int living = e.image;
    this->step();
    EXPECT_EQ(e.state, STATE_DYING);
    EXPECT_EQ(e.image, living) << "t 0 keeps the last picture";
    EXPECT_EQ(e.shots[0].hitActive, 0.0);
    for (int t = 1; t < 30; ++t) {
        this->step();
        EXPECT_EQ(e.image, t % 2 == 1 ? imgBlank : f.picture) << "t " << t;
        ASSERT_EQ(e.alive, 1) << "t " << t;
    }
    this->step();
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(this->kills(), 1);
}

}  // namespace
