// The village-eater: the walk that draws the next attack, the rocks, the
// remembered fan, the rise and spread, and its dying without a touch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/matosu.h"
#include "bosses/tests/volley_log.h"
#include "units/angles.h"

namespace {

// 20 x 14 cells (1000 x 700 px), a floor whose top is at y 650.
const std::vector<std::string> TALL = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "11111111111111111111",
};
// The floor row is the last of fourteen 50 px rows, so its top is 13 × 50 = 650, and TALL_FLOOR -
// 400 puts the giant's corner at y 250.
constexpr int TALL_FLOOR = 650;

class Matosu : public StageRigTest {
protected:
    // Spawns the giant in slot 0 at (600, 250) and forces the given state with its timer at 0, so
    // each behaviour starts on its first frame; nothing here lets it land, and the fan test relies
    // on y still being 250.
    matosu& standing(ClassStage<matosu>& stage, int state) {
        matosu& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 600, TALL_FLOOR - 400, 0);
        e.state = state;
        e.stateTimer = 0;
        return e;
    }
};

}  // namespace

// After 30 frames of walking at 4 px a frame, the draw on the 31st frame picks the attack. With
// the player above, r below 25 gives the rocks (2), r below 65 the fan (3), and anything higher
// the rise (4). With the player below or level, each bound is 10 higher, so r 34 still gives rocks
// there while 25 already gives the fan above.
TEST_F(Matosu, TheWalkDrawsTheNextAttackByThePlayersHeight) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = standing(stage, 1);
    struct Row {
        int playerY;  // above or level with the lower body
        int r;
        int next;
    };
    const int above = TALL_FLOOR - 400;
    const int below = TALL_FLOOR - 30;
    const int level = e.centerY() - player.height / 2;  // centres level: counted as below
    e.state = 0;  // falling: frame 2 as while walking
    e.think(player);
    EXPECT_EQ(e.image, imgMatosu[2]);
    for (Row row : {Row{above, 24, 2}, Row{above, 25, 3}, Row{above, 64, 3}, Row{above, 65, 4}, Row{below, 34, 2},
                    Row{below, 35, 3}, Row{below, 74, 3}, Row{below, 75, 4}, Row{level, 34, 2}, Row{level, 35, 3}}) {
        // Each row resets the state, timer and x, because the previous row's 31st frame left the
        // giant in another state and 120 px further left.
        e.state = 1;
        e.stateTimer = 0;
        e.x = 300;
        player.y = row.playerY;
        for (int i = 0; i < 30; ++i) e.think(player);
        EXPECT_EQ(e.state, 1);
        EXPECT_EQ(e.image, imgMatosu[2]) << "the walking frame";
        EXPECT_EQ(e.x, 300 - 30 * 4) << "4 px a frame";
        // Seeds the draw so that the 31st frame's pick comes out as r out of 100.
        seedGiving(100, row.r);
        e.think(player);  // the 31st frame
        EXPECT_EQ(e.state, row.next) << "r " << row.r << " player y " << row.playerY;
        EXPECT_EQ(e.stateTimer, 0);
    }
}

// 22 pairs leave 3 frames apart, t 30 to 30 + 3 × 21 = 93, each pair 15 px lower than the last,
// from 35 to 35 + 15 × 21 = 350 below the corner. Each pair plays the sound once, and by 121
// frames the giant is walking again.
TEST_F(Matosu, RocksLeaveInPairsFromEverLowerPoints) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = standing(stage, 2);
    headless::clearLogs();
    std::vector<Fired> fired = thinkFrames(e, player, 121);
    EXPECT_EQ(e.state, 1);
    ASSERT_EQ(fired.size(), 44u);
    EXPECT_EQ(sounds(sndShika09), 22);
    for (std::size_t i = 0; i < fired.size(); i += 2) {
        EXPECT_EQ(fired[i].x, e.x + 95);
        EXPECT_EQ(fired[i].y, fired[i + 1].y);
        EXPECT_EQ(fired[i].angle, 0.0);
        EXPECT_EQ(fired[i + 1].angle, 1.0);
        EXPECT_EQ(fired[i].kind, 13);
    }
    EXPECT_EQ(fired.front().y - e.y, 35);
    EXPECT_EQ(fired.back().y - e.y, 350);
    EXPECT_EQ(fired.front().t, 30);
    EXPECT_EQ(fired.back().t, 93);
    // Attacking, frames 0 and 1 by turns, five frames each by t before it
    // counts.
    for (auto [t, frame] : {std::pair{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 0}}) {
        // Each row forces state 2 and a timer, then reads the picture after a single think.
        e.state = 2;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgMatosu[frame]) << "t " << t;
    }
}

// The aim is taken from the player's centre (115, 415) to (700, 350), giving dx -585 and dy 65.
// The player moves after 60 frames, yet the second and third shots at t 79 and 99 keep the first
// shot's aim, so the aim is held from t 59 on.
TEST_F(Matosu, TheFanFollowsTheAimRememberedAtSixty) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = standing(stage, 3);
    player.x = 100;
    player.y = 400;
    ASSERT_EQ(e.x, 600);
    ASSERT_EQ(e.y, 250);
    // The player's centre (115, 415) seen from 100 px above the giant's
    // centre (700, 350); the three leave at minus pi/8, the aim and plus pi/8.
    const double aim = std::atan2(65.0, -585.0);
    const double angles[3] = {aim - 0.3926990816875, aim, aim + 0.3926990816875};
    // These 60 frames cover t 0 to 59, the frame the first shot leaves.
    std::vector<Fired> fired = thinkFrames(e, player, 60);
    player.x = 900;  // too late to change the aim
    std::vector<Fired> rest = thinkFrames(e, player, 140);
    fired.insert(fired.end(), rest.begin(), rest.end());
    EXPECT_EQ(e.state, 1);
    ASSERT_EQ(fired.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Fired& f = fired[static_cast<size_t>(i)];
        EXPECT_EQ(f.t, 59 + 20 * i);
        EXPECT_EQ(f.kind, 93);
        EXPECT_EQ(f.x, 600);
        EXPECT_EQ(f.y, 250);
        EXPECT_DOUBLE_EQ(f.angle, angles[i]);
    }
    EXPECT_EQ(e.facing, 1) << "turned toward the player";
}

// The giant floats for 240 frames, rising at most 87 px and coming back to the y it stood at, then
// lands on the 241st think and walks again. It makes 14 fireballs, the first two straight up at
// 3π/2 because y grows downward.
TEST_F(Matosu, ItRisesSpreadsFourteenFireballsAndSinks) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = standing(stage, 4);
    const int y0 = e.y;
    std::vector<Fired> fired;
    int top = y0;
    // The run goes one frame at a time so the highest point, the smallest y, is caught between
    // frames.
    for (int i = 0; i < 241; ++i) {
        std::vector<Fired> one = thinkFrames(e, player, 1);
        fired.insert(fired.end(), one.begin(), one.end());
        top = std::min(top, e.y);
        if (i < 240) {
            EXPECT_EQ(e.floating, 1);
        }
    }
    EXPECT_EQ(y0 - top, 87);
    EXPECT_EQ(e.y, y0);
    EXPECT_EQ(e.floating, 0);
    EXPECT_EQ(e.state, 1);
    ASSERT_EQ(fired.size(), 14u);
    EXPECT_EQ(fired[0].angle, THREE_HALF_PI);
    EXPECT_EQ(fired[1].angle, THREE_HALF_PI);
    EXPECT_DOUBLE_EQ(fired[12].angle, 7.068583470375);  // 3pi/4 to either side of straight up
    EXPECT_DOUBLE_EQ(fired[13].angle, 2.356194490125);
}

// Once hit for 5000, the giant is dying. The player is put inside its lower body every frame with
// its blink cleared, so any live touch would cost hp, yet none does over the 31 frames until it is
// gone.
TEST_F(Matosu, ItsTouchStopsOnTheFirstDyingFrameAndAKillInTheAirStaysUp) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = standing(stage, 1);
    toughPlayer(e, player);
    stageFrame(stage, player);
    probeShot(player, 0, e.x, e.y, 10, 10, 5000, ATTR_FIRE);
    stageFrame(stage, player);
    // Clears the probe so it lands only once.
    player.shots[0].reset();
    int hurt = 0;
    int frames = 0;
    while (e.alive == 1 && frames < 100) {
        player.x = e.x + 50;
        player.y = e.y + 300;
        player.blinkTimer = 0;
        const int before = player.hp;
        stageFrame(stage, player);
        hurt += player.hp < before ? 1 : 0;
        frames += 1;
    }
    EXPECT_EQ(hurt, 0);
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(stage.killCount, 1);

    // Killed while risen: it flickers out in the air.
    ClassStage<matosu> stage2(2, TALL);
    matosu& f = stage2.poolA[0];
    stage2.spawnEnemy(stage2.poolA, 600, TALL_FLOOR - 400, 0);
    f.state = 4;
    // Fifty frames of the rise reach its 87 px peak, which is asserted next.
    for (int i = 0; i < 50; ++i) stageFrame(stage2, player);
    const int risenY = f.y;
    ASSERT_EQ(risenY, TALL_FLOOR - 400 - 87);
    probeShot(player, 0, f.x, f.y, 10, 10, 5000, ATTR_FIRE);
    stageFrame(stage2, player);
    player.shots[0].reset();
    for (int i = 0; i < 20; ++i) stageFrame(stage2, player);
    EXPECT_EQ(f.state, STATE_DYING);
    EXPECT_EQ(f.y, risenY);
}

// The giant is spawned at y 100 so it falls in first. A 40-damage strike every 15 frames, with the
// player's hp refilled each frame, carries the fight until it dies within 5000 frames.
TEST_F(Matosu, TheGiantIsFoughtToTheEnd) {
    ClassStage<matosu> stage(2, TALL);
    matosu& e = stage.poolA[0];
    // spawnEnemy returns the slot it used, slot 0 here, which e already names.
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 600, 100, 0), 0);
    toughPlayer(e, player);
    player.y = TALL_FLOOR - player.height;
    int frames = 0;
    while (e.alive == 1 && frames < 5000) {
        if (frames % 15 == 0 && e.state != STATE_DYING) probeShot(player, 0, e.x, e.y, 10, 10, 40, ATTR_STRIKE);
        stageFrame(stage, player);
        player.shots[0].reset();
        player.hp = player.maxHp;
        frames += 1;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(stage.killCount, 1);
}
