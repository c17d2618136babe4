// The bomb-thrower's four forms: their fixed cycles volley by volley, the
// reply to hits, dying with the body still hurting, and whole fights in the
// stage rig.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "bosses/purutin.h"
#include "bosses/tests/volley_log.h"
#include "stage/tests/draw_fixture.h"
#include "units/angles.h"

namespace {

// The fixture reuses StageRigTest's player; standing() serves every form, since each is placed
// through its own ClassStage.
class Purutin : public StageRigTest {
protected:
    // Placed on the rig's floor and landed, in state 1 at t 0.
    template <class E>
    E& standing(ClassStage<E>& stage, int x) {
        E& e = stage.poolA[0];
        // The corner's y is the rig floor less the body's height, so the body already rests on the
        // floor and no falling frames come before the test.
        stage.spawnEnemy(stage.poolA, x, RIG_FLOOR_Y - e.height, 0);
        e.state = STATE_GROUNDED;
        e.stateTimer = 0;
        return e;
    }
};

using Offsets = std::vector<std::tuple<int, int, int>>;  // t, dx, dy from the top-left corner

// Turns each shot into (t, dx, dy) from e's corner as it is at the call, so the tables hold for
// any spawn x; the offsets are right only while e has not moved since the shots left.
template <class E>
Offsets offsetsOf(const E& e, const std::vector<Fired>& fired) {
    Offsets out;
    for (const Fired& f : fired) out.emplace_back(f.t, f.x - e.x, f.y - e.y);
    return out;
}

// Starts each row's state in turn through stateLength and checks how many frames it lasts and
// which state follows. It also checks that the lengths sum to the whole cycle, e.g. 121 + 121 + 31
// + 151 + 31 + 161 = 616 for purutin.
template <class E>
void expectStateLengths(ClassStage<E>& stage, deer& player, const std::vector<std::tuple<int, int, int>>& rows,
                        int cycle) {
    E& e = stage.poolA[0];
    int total = 0;
    for (auto [state, frames, nextState] : rows) {
        auto [got, after] = stateLength(e, player, state);
        EXPECT_EQ(got, frames) << "state " << state;
        EXPECT_EQ(after, nextState) << "state " << state;
        total += got;
    }
    EXPECT_EQ(total, cycle);
}

}  // namespace

// The idle, breath and rest lengths are 121, 121 and 31 in every form but purutin3, whose breath
// takes 141. purutin2 and purutin3 stretch the bombs to 252, and only purutin3 adds the bomb wall
// (7) before going back to 1, 1228 frames in all.
TEST_F(Purutin, EachStandingFormRunsItsFixedCycle) {
    {
        ClassStage<purutin> stage;
        standing(stage, 600);
        expectStateLengths(stage, player, {{1, 121, 2}, {2, 121, 3}, {3, 31, 4}, {4, 151, 5}, {5, 31, 6}, {6, 161, 1}},
                           616);
    }
    {
        ClassStage<purutin2> stage;
        standing(stage, 600);
        expectStateLengths(stage, player, {{1, 121, 2}, {2, 121, 3}, {3, 31, 4}, {4, 252, 5}, {5, 31, 6}, {6, 181, 1}},
                           737);
    }
    {
        ClassStage<purutin3> stage;
        standing(stage, 600);
        expectStateLengths(
            stage, player,
            {{1, 121, 2}, {2, 141, 3}, {3, 31, 4}, {4, 252, 5}, {5, 31, 6}, {6, 361, 7}, {7, 291, 1}}, 1228);
    }
}

// Idle (1) and resting (3), frames 0 and 1 by turns every five frames by t
// before it counts; the attacks wind up and cast in frames 2 and 3.
TEST_F(Purutin, IdleFramesAlternateEveryFive) {
    ClassStage<purutin> stage;
    purutin& e = standing(stage, 600);
    for (auto [state, t, frame] :
         {std::tuple{0, 7, 0}, {1, 4, 0}, {1, 5, 1}, {1, 9, 1}, {1, 10, 0}, {3, 5, 1}, {3, 10, 0}}) {
        // State and timer are forced and the picture is read after one think; state 0 at t 7 shows
        // frame 0, and state 3 follows the same five-frame turns as state 1.
        e.state = state;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgPurutin[frame]) << "state " << state << " t " << t;
    }
    // The breath (2), the bombs (4) and the earth rain (6) wind up in frame 2
    // below t 20, then cast in frame 3.
    for (auto [state, t, frame] :
         {std::tuple{2, 0, 2}, {2, 19, 2}, {2, 20, 3}, {4, 19, 2}, {4, 20, 3}, {6, 19, 2}, {6, 20, 3}}) {
        e.state = state;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgPurutin[frame]) << "state " << state << " t " << t;
    }
    // purutin3's bomb wall (7) winds up in its frame 1, then casts in 2.
    ClassStage<purutin3> stage3;
    purutin3& e3 = standing(stage3, 450);
    // At t 250 the wall is still casting, in frame 2.
    for (auto [t, frame] : {std::pair{19, 1}, {20, 2}, {250, 2}}) {
        e3.state = 7;
        e3.stateTimer = t;
        e3.think(player);
        EXPECT_EQ(e3.image, imgPurutin3[frame]) << "wall t " << t;
    }
}

// Each form breathes 80 consecutive frames of waves at angle 0 and 4000 damage, a hundred times
// the bombs' 40. purutin and purutin2 start at t 20 and purutin3 at t 40, making 1, 2 and 5 waves
// a frame, with a single sound for the whole breath.
TEST_F(Purutin, TheBreathIsEightyFramesOfWavesAtAHundredTimesThePower) {
    struct Row {
        // Places the form, writes its corner into the two ints and returns what it fired, so each
        // wave's offset can be taken from that corner.
        std::function<std::vector<Fired>(int&, int&)> run;  // fills the body's corner
        int w;
        Offsets points;
    };
    // The closure holds the stage by reference; s1 to s3 are declared before rows and outlive it.
    // Placing happens only when run() is called, after the logs are cleared, so each row's sound
    // count starts from zero.
    auto breath = [this](auto& stage, int frames) {
        return [this, &stage, frames](int& x, int& y) {
            auto& e = standing(stage, 600);
            x = e.x;
            y = e.y;
            e.state = 2;
            std::vector<Fired> fired = thinkFrames(e, player, frames);
            EXPECT_EQ(e.state, 3);
            return fired;
        };
    };
    ClassStage<purutin> s1;
    ClassStage<purutin2> s2;
    ClassStage<purutin3> s3;
    const std::vector<Row> rows = {
        {breath(s1, 121), 20, {{0, -5, 10}}},
        {breath(s2, 121), 20, {{0, 10, 10}, {0, 10, 90}}},
        {breath(s3, 141), 40, {{0, 40, 10}, {0, 25, 50}, {0, 10, 90}, {0, 25, 130}, {0, 40, 170}}},
    };
    for (const Row& row : rows) {
        int x = 0;
        int y = 0;
        headless::clearLogs();
        std::vector<Fired> fired = row.run(x, y);
        std::vector<Fired> waves = ofKind(fired, 86);
        // Eighty volley times running from w to w + 79 mean a volley on every one of those frames.
        std::vector<int> times = volleyTimes(fired, 86);
        ASSERT_EQ(times.size(), 80u);
        EXPECT_EQ(times.front(), row.w);
        EXPECT_EQ(times.back(), row.w + 79);
        // e.g. purutin3 makes 80 frames × 5 = 400 waves.
        ASSERT_EQ(waves.size(), 80 * row.points.size());
        // Only the first frame's waves are checked against the points, in the order they were
        // made.
        for (std::size_t i = 0; i < row.points.size(); ++i) {
            const Fired& f = waves[i];
            EXPECT_EQ(f.x - x, std::get<1>(row.points[i]));
            EXPECT_EQ(f.y - y, std::get<2>(row.points[i]));
            EXPECT_EQ(f.damage, 4000);
            EXPECT_EQ(f.angle, 0.0);
        }
        EXPECT_EQ(fired.size(), waves.size()) << "nothing else in the breath";
        EXPECT_EQ(sounds(sndBmimi02), 1);
    }
}

// All bombs are kind 4, thrown left at π from 25 px left of the corner. purutin throws one every
// 40 frames at t 40, 80 and 120, and purutin2 one every 30 frames from t 40 to 250, its height
// stepping 0, -50, 0, 50. purutin3 alternates volleys of four and three, 28 bombs in eight
// volleys.
TEST_F(Purutin, BombVolleysFollowEachFormsSchedule) {
    {
        ClassStage<purutin> stage;
        purutin& e = standing(stage, 600);
        e.state = 4;
        // Cleared so the sound count below holds only this state's three bombs.
        headless::clearLogs();
        std::vector<Fired> fired = thinkFrames(e, player, 151);
        EXPECT_EQ(offsetsOf(e, fired), (Offsets{{40, -25, -25}, {80, -25, -25}, {120, -25, -25}}));
        for (const Fired& f : fired) {
            EXPECT_EQ(f.kind, 4);
            EXPECT_EQ(f.damage, 40);
            EXPECT_EQ(f.angle, PI);
        }
        EXPECT_EQ(sounds(sndEBom), 3);
    }
    {
        ClassStage<purutin2> stage;
        purutin2& e = standing(stage, 600);
        e.state = 4;
        std::vector<Fired> fired = thinkFrames(e, player, 252);
        EXPECT_EQ(offsetsOf(e, fired), (Offsets{{40, -25, 0},
                                                {70, -25, -50},
                                                {100, -25, 0},
                                                {130, -25, 50},
                                                {160, -25, 0},
                                                {190, -25, -50},
                                                {220, -25, 0},
                                                {250, -25, 50}}));
    }
    {
        // Four and three in turn, 30 frames apart, from t 40 to 250.
        ClassStage<purutin3> stage;
        purutin3& e = standing(stage, 600);
        e.state = 4;
        std::vector<Fired> fired = thinkFrames(e, player, 252);
        Offsets got = offsetsOf(e, fired);
        ASSERT_EQ(got.size(), 28u);
        // The four leave at 100, -100, -300 and -500 and the three at 0, -200 and -400, so the two
        // volleys interleave 100 px apart.
        EXPECT_EQ(Offsets(got.begin(), got.begin() + 7), (Offsets{{40, -25, 100},
                                                                   {40, -25, -100},
                                                                   {40, -25, -300},
                                                                   {40, -25, -500},
                                                                   {70, -25, 0},
                                                                   {70, -25, -200},
                                                                   {70, -25, -400}}));
        EXPECT_EQ(volleyTimes(fired, 4), (std::vector<int>{40, 70, 100, 130, 160, 190, 220, 250}));
    }
}

// purutin makes one drop every 20 frames from t 20 to 140, each 225 px above its corner. The nth
// drop is n × 75 px further left, so the seventh is at -450.
TEST_F(Purutin, TheEarthRainFallsAndRisesWhereEachFormPutsIt) {
    {
        // Seven drops marching 75 px further left each time.
        ClassStage<purutin> stage;
        purutin& e = standing(stage, 600);
        e.state = 6;
        std::vector<Fired> fired = thinkFrames(e, player, 161);
        EXPECT_EQ(offsetsOf(e, fired), (Offsets{{20, 0, -225},
                                                {40, -75, -225},
                                                {60, -150, -225},
                                                {80, -225, -225},
                                                {100, -300, -225},
                                                {120, -375, -225},
                                                {140, -450, -225}}));
        for (const Fired& f : fired) {
            EXPECT_EQ(f.kind, 10);
            EXPECT_EQ(f.angle, HALF_PI);
        }
    }
    {
        // Pairs falling and rising, then a closing bomb at 180.
        ClassStage<purutin2> stage;
        // Eight pairs leave every 20 frames from t 20 to 160, each a drop from 225 above and a
        // rise from 225 below at one x, the eighth at 7 × -75 = -525. A single bomb follows at t
        // 180, making 17 shots, and after 181 frames purutin2 is idle again.
        purutin2& e = standing(stage, 600);
        e.state = 6;
        std::vector<Fired> fired = thinkFrames(e, player, 181);
        ASSERT_EQ(fired.size(), 17u);
        EXPECT_EQ(offsetsOf(e, {fired[0], fired[1], fired[14], fired[15], fired[16]}),
                  (Offsets{{20, 0, -225}, {20, 0, 225}, {160, -525, -225}, {160, -525, 225}, {180, -25, 0}}));
        EXPECT_EQ(fired[1].angle, THREE_HALF_PI);
        EXPECT_EQ(fired[16].kind, 4);
        EXPECT_EQ(fired[16].angle, PI);
        EXPECT_EQ(e.state, 1);
    }
    {
        ClassStage<purutin3> stage;
        // Five volleys leave 60 frames apart, each of nine shots. Five drops fall from 225 above
        // at dx 100 down to -700 in steps of 200, and four rises come from 300 below at 0 to -600,
        // giving 5 × 9 = 45 shots.
        purutin3& e = standing(stage, 450);
        e.state = 6;
        std::vector<Fired> fired = thinkFrames(e, player, 361);
        EXPECT_EQ(volleyTimes(fired, 10), (std::vector<int>{60, 120, 180, 240, 300}));
        ASSERT_EQ(fired.size(), 45u);
        EXPECT_EQ(offsetsOf(e, std::vector<Fired>(fired.begin(), fired.begin() + 9)),
                  (Offsets{{60, 100, -225},
                           {60, -100, -225},
                           {60, -300, -225},
                           {60, -500, -225},
                           {60, -700, -225},
                           {60, 0, 300},
                           {60, -200, 300},
                           {60, -400, 300},
                           {60, -600, 300}}));
        EXPECT_EQ(fired[4].angle, HALF_PI);
        EXPECT_EQ(fired[5].angle, THREE_HALF_PI);
    }
}

// Six volleys of seven leave every 40 frames from t 40 to 240. Three bombs fly left from 25 px
// left of the corner, filling three of four slots 100 px apart that start 150 px above the corner.
// Four rises then come from 300 below. The empty slot steps 0, 1, 2, 3 and wraps to 0, 1.
TEST_F(Purutin, TheBombWallsGapMovesDownASlotEachVolley) {
    ClassStage<purutin3> stage;
    purutin3& e = standing(stage, 450);
    e.state = 7;
    std::vector<Fired> fired = thinkFrames(e, player, 291);
    EXPECT_EQ(volleyTimes(fired, 4), (std::vector<int>{40, 80, 120, 160, 200, 240}));
    ASSERT_EQ(fired.size(), 6u * 7u);
    const int gaps[6] = {0, 1, 2, 3, 0, 1};
    for (int v = 0; v < 6; ++v) {
        std::vector<Fired> volley(fired.begin() + v * 7, fired.begin() + v * 7 + 7);
        std::vector<int> slots;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(volley[static_cast<size_t>(i)].x, e.x - 25);
            EXPECT_EQ(volley[static_cast<size_t>(i)].angle, PI);
            // Gives a bomb's slot from its y, e.g. y = e.y + 50 gives (50 + 150) / 100 = 2.
            slots.push_back((volley[static_cast<size_t>(i)].y - (e.y - 150)) / 100);
        }
        // The expected slots are the four minus the gap, e.g. volley 1 with gap 1 gives {0, 2, 3}.
        std::vector<int> want;
        for (int i = 0; i < 4; ++i) {
            if (i != gaps[v]) want.push_back(i);
        }
        EXPECT_EQ(slots, want) << "volley " << v;
        EXPECT_EQ(offsetsOf(e, std::vector<Fired>(volley.begin() + 3, volley.end())),
                  (Offsets{{40 + 40 * v, 100, 300}, {40 + 40 * v, 0, 300}, {40 + 40 * v, -100, 300}, {40 + 40 * v, -200, 300}}));
        EXPECT_EQ(volley[3].angle, THREE_HALF_PI);
    }
    EXPECT_EQ(e.state, 1);
}

// Hit for 1, each form answers on the next frame with one volley of kind 3 shots at 40 damage,
// placed from the body's centre: one shot for purutin, three for purutin2 and five for purutin3. A
// hit that kills brings no volley.
TEST_F(Purutin, AHitIsAnsweredOnTheNextFrameButNotAKillingOne) {
    // Three classes, their reply points from the body centre.
    auto reply = [this](auto& stage, const Offsets& points) {
        auto& e = standing(stage, 600);
        toughPlayer(e, player);
        // This is the body's centre, which the points in each call are measured from.
        const int cx = e.x + e.width / 2;
        const int cy = e.y + e.height / 2;
        // One damage leaves the form alive to answer.
        probeShot(player, 0, e.x, e.y, 10, 10, 1);
        stageFrame(stage, player);  // think first, then the hit
        EXPECT_EQ(e.hp, e.maxHp - 1);
        player.shots[0].reset();
        EXPECT_TRUE(shotsOfKind(e, 3).empty());
        stageFrame(stage, player);
        std::vector<const Shot*> shots = shotsOfKind(e, 3);
        ASSERT_EQ(shots.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Each shot has made one step of 3 px to the left.
            EXPECT_EQ(static_cast<int>(std::lround(shots[i]->x)) + 3 - cx, std::get<1>(points[i]));
            EXPECT_EQ(static_cast<int>(std::lround(shots[i]->y)) - cy, std::get<2>(points[i]));
            EXPECT_EQ(shots[i]->damage, 40);
        }
        // A third frame with no new hit must leave the count unchanged.
        stageFrame(stage, player);
        EXPECT_EQ(shotsOfKind(e, 3).size(), points.size()) << "one volley per hit";
    };
    {
        ClassStage<purutin> stage;
        reply(stage, {{0, -15, -15}});
    }
    {
        ClassStage<purutin2> stage;
        reply(stage, {{0, -5, -50}, {0, -5, 20}, {0, -15, -15}});
    }
    {
        ClassStage<purutin3> stage;
        reply(stage, {{0, -5, -65}, {0, -5, -50}, {0, -5, 20}, {0, -5, 35}, {0, -15, -15}});
    }
    {
        ClassStage<purutin2> stage;
        purutin2& e = standing(stage, 600);
        // 5000 damage kills purutin2 at once, and the next frame shows it dying with no reply.
        probeShot(player, 0, e.x, e.y, 10, 10, 5000);
        stageFrame(stage, player);
        player.shots[0].reset();
        stageFrame(stage, player);
        EXPECT_EQ(e.state, STATE_DYING);
        EXPECT_TRUE(shotsOfKind(e, 3).empty());
        EXPECT_EQ(stage.killCount, 1);
        // Nor does a flag left set while dying bring one.
        e.aiB = 1;
        e.think(player);
        EXPECT_TRUE(shotsOfKind(e, 3).empty());
    }
}

// After a 5000-damage kill, the player stands in the body with its blink cleared each frame, so
// every frame the body still hurts costs hp, at least 30 in all. The pictures alternate frames 0
// and 1 for t 0 to 14. From t 15 they show frame 0 on even t and blank on odd, e.g. frame 0 at t
// 16 and nothing at t 17.
TEST_F(Purutin, DyingTakesThirtyFramesAndTheBodyStillHurts) {
    ClassStage<purutin> stage;
    purutin& e = standing(stage, 600);
    toughPlayer(e, player);
    probeShot(player, 0, e.x, e.y, 10, 10, 5000);
    stageFrame(stage, player);
    player.shots[0].reset();
    // Cleared so the dying sound is counted once from here.
    headless::clearLogs();
    std::vector<int> pictures;
    int hurt = 0;
    int frames = 0;
    while (e.alive == 1 && frames < 100) {
        // The player stands inside the body the whole time.
        player.x = e.x + 10;
        player.y = e.y + 10;
        player.blinkTimer = 0;
        const int before = player.hp;
        stageFrame(stage, player);
        hurt += player.hp < before ? 1 : 0;
        pictures.push_back(e.image);
        frames += 1;
    }
    EXPECT_EQ(frames, 31) << "t 0 to 29 shown, gone at t 30";
    EXPECT_EQ(sounds(sndNochi00), 1);
    EXPECT_EQ(stage.killCount, 1);
    for (int t = 0; t < 30; ++t) {
        int want = t < 15 ? imgPurutin[t % 2] : (t % 2 == 0 ? imgPurutin[0] : imgBlank);
        EXPECT_EQ(pictures[static_cast<size_t>(t)], want) << "t " << t;
    }
    EXPECT_GE(hurt, 30);
}

// Each form falls in from its spawn height. After frame 200, every 40th frame brings a 60-damage
// slash probe the size of the body while it is not dying. The player's hp is refilled each frame,
// until the form is gone within 5000 frames.
TEST_F(Purutin, EachStandingFormIsFoughtFromPlacementToTheEnd) {
    auto fight = [this](auto& stage, int x, int y, int facing) {
        auto& e = stage.poolA[0];
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, x, y, facing), 0);
        toughPlayer(e, player);
        player.x = 50;
        int frames = 0;
        while (e.alive == 1 && frames < 5000) {
            if (frames > 200 && frames % 40 == 0 && e.state != STATE_DYING) {
                probeShot(player, 0, e.x, e.y, e.width, e.height, 60, ATTR_SLASH);
            }
            stageFrame(stage, player);
            player.shots[0].reset();
            player.hp = player.maxHp;
            frames += 1;
        }
        EXPECT_EQ(e.alive, 0);
        EXPECT_EQ(stage.killCount, 1);
    };
    {
        ClassStage<purutin> stage;
        fight(stage, 600, 200, 1);
    }
    {
        ClassStage<purutin2> stage;
        fight(stage, 600, 150, 1);
    }
    {
        ClassStage<purutin3> stage;
        fight(stage, 450, 100, 0);
    }
}

// ---- purutin4 ----

TEST_F(Purutin, ThePhaseCounterAddsOneOrTwoBelowHalfAndWrapsAtSixHundred) {
    // In state 3 each think adds 1 to aiB, or 2 below half hp, where 2499 counts as below and 2500
    // adds 1. A counter already at 600 or more goes to 0 instead, so 599 + 1 reaches 600 and
    // resets on the next think, and 599 + 2 reaches 601 before the same reset. At 0 hp the counter
    // stays put.
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 250, 30, 1);
    EXPECT_EQ(e.image, imgPurutin4[0]);
    struct Row {
        int hp;
        int before;
        int after;
    };
    for (Row row : {Row{5000, 0, 1}, Row{2500, 10, 11}, Row{2499, 10, 12}, Row{5000, 599, 600}, Row{5000, 600, 0},
                    Row{2499, 599, 601}, Row{2499, 601, 0}, Row{1, 10, 12}, Row{0, 10, 10}}) {  // still at 0 hp
        e.hp = row.hp;
        e.aiB = row.before;
        e.state = 3;
        e.stateTimer = 0;
        e.think(player);
        EXPECT_EQ(e.aiB, row.after) << "hp " << row.hp << " from " << row.before;
    }
}

// purutin4 falls in from state 0 for 121 frames, then loops through states 2 to 7 and never
// returns to 1. Each round takes 541 + 31 + 252 + 31 + 361 + 541 = 1757 frames.
TEST_F(Purutin, ThePurutin4CycleAndItsVolleys) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 250, 30, 1);
    EXPECT_EQ(stateLength(e, player, 0), std::make_pair(121, 2));
    EXPECT_EQ(stateLength(e, player, 2), std::make_pair(541, 3));
    EXPECT_EQ(stateLength(e, player, 3), std::make_pair(31, 4));
    EXPECT_EQ(stateLength(e, player, 4), std::make_pair(252, 5));
    EXPECT_EQ(stateLength(e, player, 5), std::make_pair(31, 6));
    EXPECT_EQ(stateLength(e, player, 6), std::make_pair(361, 7));
    EXPECT_EQ(stateLength(e, player, 7), std::make_pair(541, 2));
}

// In state 2 the spiral fires on every frame from t 40 to 519, 480 frames, one shot a frame at
// full hp and two below half. Each is kind 61 with 60 damage and extra 3, from 10 px up and left
// of the centre at corner + 75.
TEST_F(Purutin, TheSpiralMakesOneShotAFrameTwoBelowHalfWithJitteredSteps) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 250, 30, 1);
    const int cx = e.x + 75;
    const int cy = e.y + 75;
    for (int hp : {5000, 2499}) {
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 0;
        std::vector<Fired> fired = thinkFrames(e, player, 541);
        const std::size_t perFrame = hp == 5000 ? 1 : 2;
        EXPECT_EQ(fired.size(), 480 * perFrame);
        EXPECT_EQ(volleyTimes(fired, 61).front(), 40);
        EXPECT_EQ(volleyTimes(fired, 61).back(), 519);
        for (const Fired& f : fired) {
            ASSERT_EQ(f.kind, 61);
            EXPECT_EQ(f.x, cx - 10);
            EXPECT_EQ(f.y, cy - 10);
            EXPECT_EQ(f.extra, 3);
            EXPECT_EQ(f.damage, 60);
        }
    }
    // Draws of 0, 1, 15, 29 and 30 at t 100: one step back, none, none, none,
    // one step on.
    e.hp = 5000;
    // At t 100 the spiral's step is 100 and its angle is step × 2π/25. A draw of 0 takes one step
    // back to 99, a draw of 30 one step on to 101, and draws of 1, 15 and 29 leave it at 100.
    e.state = 2;
    e.stateTimer = 100;
    std::vector<Fired> fired;
    for (int draw : {0, 1, 15, 29, 30}) {
        seedGiving(30, draw);
        // The timer goes back to 100 before each one-frame run, since the think advances it.
        e.stateTimer = 100;
        std::vector<Fired> one = thinkFrames(e, player, 1);
        fired.insert(fired.end(), one.begin(), one.end());
    }
    ASSERT_EQ(fired.size(), 5u);
    const int steps[5] = {99, 100, 100, 100, 101};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fired[static_cast<size_t>(i)].angle, steps[i] * TWO_PI / 25) << i;
}

// Eight rings of nine bombs leave 30 frames apart from t 40 to 250, from 25 px in from the corner.
// Bomb k leaves at k × 2π/9, and every second ring adds 0.349..., half of 2π/9 ≈ 0.698. e.g. shot
// 10 is ring 1, k 1, at 2π/9 plus that half step.
TEST_F(Purutin, RingsOfNineBombsTurnHalfAStepEveryOtherVolley) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 250, 30, 1);
    e.state = 4;
    std::vector<Fired> fired = thinkFrames(e, player, 252);
    EXPECT_EQ(volleyTimes(fired, 4), (std::vector<int>{40, 70, 100, 130, 160, 190, 220, 250}));
    ASSERT_EQ(fired.size(), 72u);
    for (std::size_t i = 0; i < fired.size(); ++i) {
        const int k = static_cast<int>(i % 9);
        const bool turned = (i / 9) % 2 == 1;
        EXPECT_EQ(fired[i].angle, k * TWO_PI / 9 + (turned ? 0.3490658503888889 : 0.0)) << i;
        EXPECT_EQ(fired[i].x, e.x + 25);
        EXPECT_EQ(fired[i].y, e.y + 25);
    }
}

// The player stays at x 500 throughout, so the aim and h are the same for every row, while each
// row resets e's state, timer and hp. Kind 61 also marks the spiral's shots, so state 2 is left
// out of the clusters.
TEST_F(Purutin, TheRainFallsOverThePlayerAndClustersComeOnlyWhereTheyBelong) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 250, 30, 1);
    player.x = 500;
    // The drops centre on the player's centre x less 50.
    const int h = 500 + player.width / 2 - 50;
    struct Row {
        int state;
        int hp;
        int frames;
        std::vector<int> clusterTimes;
        std::size_t clusterSize;
        int speed;
    };
    // At full hp state 6 brings no clusters, and below half it brings four every 60 frames from t
    // 30 at speed 4. State 7 brings clusters every 50 frames from t 50 to 500 at speed 5, four at
    // full hp and eight below half. States 2 and 4 bring none.
    const std::vector<Row> rows = {
        {6, 5000, 361, {}, 0, 0},
        {6, 2499, 361, {30, 90, 150, 210, 270, 330}, 4, 4},
        {7, 5000, 541, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500}, 4, 5},
        {7, 2499, 541, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500}, 8, 5},
        {2, 2499, 541, {}, 0, 0},
        {4, 2499, 252, {}, 0, 0},
    };
    // The angle runs from the body's centre at corner + 75 to the player's centre, and every
    // cluster shot flies at exactly this angle.
    const double aim = std::atan2(static_cast<double>(player.y + player.height / 2 - (e.y + 75)),
                                  static_cast<double>(player.x + player.width / 2 - (e.x + 75)));
    for (const Row& row : rows) {
        e.hp = row.hp;
        e.state = row.state;
        e.stateTimer = 0;
        std::vector<Fired> fired = thinkFrames(e, player, row.frames);
        std::vector<Fired> clusters;
        for (const Fired& f : fired) {
            if (f.kind == 61 && row.state != 2) clusters.push_back(f);
        }
        EXPECT_EQ(volleyTimes(clusters, 61), row.clusterTimes) << "state " << row.state << " hp " << row.hp;
        if (!row.clusterTimes.empty()) {
            ASSERT_EQ(clusters.size(), row.clusterTimes.size() * row.clusterSize);
            for (const Fired& f : clusters) {
                EXPECT_EQ(f.angle, aim);
                EXPECT_EQ(f.extra, row.speed);
            }
            // A cluster's first shot sits at (-10, -20) from the centre in fours and at (-10, -30)
            // in eights.
            EXPECT_EQ(std::make_pair(clusters[0].x - (e.x + 75), clusters[0].y - (e.y + 75)),
                      row.clusterSize == 4 ? std::make_pair(-10, -20) : std::make_pair(-10, -30));
        }
        // The rain falls in five volleys of seven balls at t 60 to 300, at h + 0, ±125 and ±250,
        // then 375 and -375. They start 225 px above the corner and fall at π/2.
        if (row.state == 6) {
            std::vector<Fired> balls = ofKind(fired, 10);
            EXPECT_EQ(volleyTimes(balls, 10), (std::vector<int>{60, 120, 180, 240, 300}));
            ASSERT_EQ(balls.size(), 35u);
            std::vector<int> xs;
            for (int i = 0; i < 7; ++i) xs.push_back(balls[static_cast<size_t>(i)].x - h);
            EXPECT_EQ(xs, (std::vector<int>{0, -125, 125, -250, 250, 375, -375}));
            EXPECT_EQ(balls[0].y, e.y - 225);
            EXPECT_EQ(balls[0].angle, HALF_PI);
        }
        // Orbs of kind 78 leave every 7 frames from t 42 to 518, (518 - 42) / 7 + 1 = 69 volleys.
        if (row.state == 7) {
            std::vector<Fired> orbs = ofKind(fired, 78);
            std::vector<int> times = volleyTimes(orbs, 78);
            ASSERT_FALSE(times.empty());
            EXPECT_EQ(times.front(), 42);
            EXPECT_EQ(times.back(), 518);
            EXPECT_EQ(times.size(), 69u);
            EXPECT_EQ(orbs[0].x, e.x + 25);
            EXPECT_EQ(orbs[0].extra, 3);
        }
    }
}

// Probes of 200 fire damage every 20 frames bring purutin4 down. While it is dying, the check
// reads stateTimer - 1: the body picture shows while that is below 15 and blank from 15 on.
TEST_F(Purutin, Purutin4DiesInThirtyFramesWithItsPortraitBlankFromFifteen) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 250, 30, 1), 0);
    toughPlayer(e, player);
    int frames = 0;
    while (e.alive == 1 && frames < 5000) {
        if (frames % 20 == 0 && e.state != STATE_DYING) probeShot(player, 0, e.x, e.y, 10, 10, 200, ATTR_FIRE);
        stageFrame(stage, player);
        player.shots[0].reset();
        player.hp = player.maxHp;
        if (e.state == STATE_DYING) {
            EXPECT_EQ(e.image, e.stateTimer - 1 >= 15 ? imgBlank : imgPurutin4[0]);
        }
        frames += 1;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(stage.killCount, 1);
}

// The image slots are swapped for solid test images. With an empty halo and a 150 px white body,
// the body drawn at twice size lights about 300 × 300 pixels, within 3%. A 300 × 10 red halo and a
// 2 × 2 black body then show the halo copies alone around the centre (320, 240).
TEST_F(Purutin, Purutin4DrawsTwoHaloCopiesFourBelowHalf) {
    ClassStage<purutin4> stage;
    purutin4& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 245, 165, 1);  // centre at (320, 240)
    // Saved so the shared image table is put back for later tests.
    const int savedHalo = imgPurutin4[1];
    const int savedBody = imgPurutin4[0];
    imgPurutin4[1] = solidImage(300, 10, 255, 0, 0);
    imgPurutin4[0] = solidImage(2, 2, 0, 0, 0);
    e.aiB = 0;  // the halo at angles 0 and a quarter turn
    // The body at twice its size about the centre (here 2 px across).
    e.hp = 5000;
    fillScreen(0, 0, 0);
    imgPurutin4[1] = gfxMakeImage(1, 1);
    imgPurutin4[0] = solidImage(150, 150, 255, 255, 255);
    e.draw();
    EXPECT_NEAR(litPixelsIn(0, 0, 640, 480), 300 * 300, 0.03 * 300 * 300);
    imgPurutin4[1] = solidImage(300, 10, 255, 0, 0);
    imgPurutin4[0] = solidImage(2, 2, 0, 0, 0);
    // Each probe box lies within 150 px of the centre, the halo's half length: right at x 440 to
    // 460, below at y 360 to 380, and diagonally about 85 px across and 85 px down. Only below
    // 2500 hp does the diagonal light, from the two extra copies.
    for (int hp : {5000, 2500, 2499}) {
        e.hp = hp;
        fillScreen(0, 0, 0);
        e.draw();
        EXPECT_GT(litPixelsIn(440, 235, 460, 245), 0);  // to the right
        EXPECT_GT(litPixelsIn(315, 360, 325, 380), 0);  // below
        const bool diagonal = litPixelsIn(400, 315, 410, 325) > 0;
        EXPECT_EQ(diagonal, hp < 2500) << "hp " << hp;
    }
    imgPurutin4[1] = savedHalo;
    imgPurutin4[0] = savedBody;
}
