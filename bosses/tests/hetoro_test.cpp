// The duelist's three fights: the weapons beside the body, keeping distance,
// the cycles of each class and the last stand.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "bosses/hetoro.h"
#include "bosses/tests/volley_log.h"
#include "units/angles.h"

namespace {

// Fixture for the duel tests; its teardown clears the cut-in watcher, because TheLastStand
// installs a lambda that captures a local counter by reference and would otherwise outlive that
// counter.
class Duel : public StageRigTest {
protected:
    void TearDown() override {
        UNIT::cutInWatch = nullptr;
        StageRigTest::TearDown();
    }
};

// Standing on the rig's floor at x, in `state` at t 0.
template <class E>
E& onFloor(ClassStage<E>& stage, int x, int facing, int state) {
    // The reference to slot 0 is taken before spawning, so the caller relies on spawnEnemy filling
    // poolA[0]; state, timer and landed are then overwritten so the first think runs that state
    // from t 0 as if on the ground.
    E& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, x, RIG_FLOOR_Y - 50, facing);
    e.state = state;
    e.stateTimer = 0;
    e.landed = 1;
    return e;
}

using Corners = std::vector<std::pair<int, int>>;

// The weapon's corner after each think of a strike, relative to the body.
template <class E>
Corners weaponPath(E& e, deer& player, int kind, int frames) {
    // One think per entry: the weapon is read from the shot slot held in aiB, its kind is checked
    // every frame, and its truncated corner is stored minus the body's corner, so body motion does
    // not show in the path.
    Corners path;
    for (int i = 0; i < frames; ++i) {
        e.think(player);
        const Shot& s = e.shots[static_cast<size_t>(e.aiB)];
        EXPECT_EQ(s.kind, kind);
        path.emplace_back(static_cast<int>(s.x) - e.x, static_cast<int>(s.y) - e.y);
    }
    return path;
}

}  // namespace

// Runs once facing right (1) and once facing left (0). The three sword phases join up: facing
// right at t 7, 50 + 14 - 24 = 40 and y -80 match the hold, and at t 17, 50 + 34 - 24 = 60 and 3 *
// 10 - 80 = -50 match the rest; facing left the same joins give -90 and -110.
TEST_F(Duel, TheSwordAndTheSpearArePlacedBesideTheBodyByTheStrikesTimer) {
    for (int facing : {1, 0}) {
        SCOPED_TRACE(facing);
        ClassStage<hetoro> stage;
        hetoro& e = onFloor(stage, 500, facing, 3);
        Corners sword = weaponPath(e, player, 19, 26);
        Corners want;
        for (int t = 0; t <= 22; ++t) {
            if (t <= 6) {
                want.emplace_back(facing == 1 ? 40 : -90, -80);
            } else if (t <= 17) {
                want.emplace_back(facing == 1 ? 50 + 2 * t - 24 : -2 * t - 76, 3 * (t - 7) - 80);
            } else {
                want.emplace_back(facing == 1 ? 60 : -110, -50);
            }
        }
        // The path has 26 entries but the formula covers t 0 to 22, so the last three repeat the
        // final corner.
        for (int t = 23; t < 26; ++t) want.push_back(want.back());  // left where it was
        EXPECT_EQ(sword, want);

        // The spear from the centre; on the ground the body steps 5 px forward
        // on the first four frames.
        ClassStage<hetoro2> stage2;
        hetoro2& s = onFloor(stage2, 500, facing, 3);
        Corners spear = weaponPath(s, player, 33, 25);
        // Four steps of 5 px take the body from 500 to 520 facing right, or to 480 facing left.
        EXPECT_EQ(s.x, facing == 1 ? 520 : 480);
        Corners spearWant;
        for (int t = 0; t <= 24; ++t) {
            int X;
            if (t <= 2) {
                X = facing == 1 ? -50 - 5 * t : -50 + 5 * t;
            } else if (t <= 9) {
                X = facing == 1 ? -65 : -35;
            } else if (t <= 19) {
                // The thrust starts from the hold: facing right at t 10, 25 + 120 - 210 = -65, and
                // facing left, 25 - 120 + 60 = -35.
                X = facing == 1 ? 25 + 12 * t - 210 : 25 - 12 * t + 60;
            } else {
                X = facing == 1 ? 55 : -155;
            }
            spearWant.emplace_back(X, 0);
        }
        EXPECT_EQ(spear, spearWant);
    }
}

// Counts stage updates from 1 and records each one on which the player lost hp; the sword must
// hurt on updates 7 to 22 and the spear on 11 to 25, with no gaps.
TEST_F(Duel, TheWeaponsHurtOnlyInTheirOwnFrames) {
    struct Row {
        int kind;
        int first;
        int last;
    };
    for (Row row : {Row{19, 7, 22}, Row{33, 11, 25}}) {
        ClassStage<hetoro> swordStage;
        ClassStage<hetoro2> spearStage;
        // Both stages are built, but only the one matching the row's weapon gets a spawned boss;
        // the cast lets one loop drive either class through the base type.
        ENEMY& e = row.kind == 19 ? static_cast<ENEMY&>(onFloor(swordStage, 500, 1, 3))
                                  : static_cast<ENEMY&>(onFloor(spearStage, 500, 1, 3));
        toughPlayer(e, player);
        std::vector<int> hurt;
        for (int frame = 1; frame <= 30; ++frame) {
            // A player as large as the reach of either weapon.
            player.x = e.x - 300;
            player.y = e.y - 300;
            player.width = 700;
            player.height = 400;
            player.blinkTimer = 0;
            const int before = player.hp;
            if (row.kind == 19) {
                swordStage.update(player);
            } else {
                spearStage.update(player);
            }
            if (player.hp < before) hurt.push_back(frame);
        }
        ASSERT_FALSE(hurt.empty()) << row.kind;
        EXPECT_EQ(hurt.front(), row.first) << row.kind;
        EXPECT_EQ(hurt.back(), row.last) << row.kind;
        // Matching the first, the last and the count proves the hurt frames form one unbroken run.
        EXPECT_EQ(hurt.size(), static_cast<size_t>(row.last - row.first + 1)) << row.kind;
    }
}

// Rows give the facing, the centre gap d, whether the boss is landed, and the expected one-think
// move. Facing left, a gap above 70 closes by 5, 65 to 70 holds, and 64 backs off by 2; facing
// right mirrors this, and a landed boss does not move even at a gap of 300.
TEST_F(Duel, AnAirborneStrikeKeepsItsDistanceOneOnTheGroundDoesNot) {
    struct Row {
        int facing;
        int d;  // boss centre minus player centre
        int landed;
        int dx;
    };
    const std::vector<Row> rows = {
        {0, 71, 0, -5}, {0, 70, 0, 0}, {0, 65, 0, 0}, {0, 64, 0, 2},   {1, -71, 0, 5},
        {1, -70, 0, 0}, {1, -65, 0, 0}, {1, -64, 0, -2}, {0, 300, 1, 0}, {1, -300, 1, 0},
    };
    for (const Row& row : rows) {
        ClassStage<hetoro> stage;
        hetoro& e = onFloor(stage, 500, row.facing, 3);
        // Lifting y to 100 takes the boss off the floor; landed is then set from the row.
        e.y = 100;
        e.landed = row.landed;
        // Puts the player's centre at the boss's centre, x + 25, minus d.
        player.x = e.x + 25 - row.d - player.width / 2;
        e.think(player);
        EXPECT_EQ(e.x - 500, row.dx) << "facing " << row.facing << " d " << row.d << " landed " << row.landed;
    }
}

// Runs 1200 stage frames and records each change of (state, aiA); the prefix must run through the
// strikes and the leap back to {3, 1}. It also records the frame-start timer of each state-6 frame
// that added seven kind-3 shots.
TEST_F(Duel, Hetoro3sCycleFromPlacement) {
    ClassStage<hetoro3> stage;
    hetoro3& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 200, 0), 0);
    toughPlayer(e, player);
    player.x = 100;
    std::vector<std::pair<int, int>> seen;
    std::vector<int> ringTimes;
    for (int frame = 0; frame < 1200; ++frame) {
        // The timer and ball count are read before the frame, so ring times are the t at which the
        // frame began.
        const int t = e.stateTimer;
        const std::size_t balls = shotsOfKind(e, 3).size();
        stageFrame(stage, player);
        if (e.state == 6 && shotsOfKind(e, 3).size() == balls + 7) ringTimes.push_back(t);
        // Restoring hp each frame keeps the player alive through all 1200 frames.
        player.hp = player.maxHp;
        std::pair<int, int> now{e.state, e.aiA};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    const std::vector<std::pair<int, int>> want = {
        {0, 0}, {1, 0}, {2, 0}, {3, 1}, {18, 1}, {1, 1}, {4, 1}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {3, 4},
        {5, 4}, {6, 4}, {7, 4}, {15, 0}, {16, 0}, {17, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1},
    };
    ASSERT_GE(seen.size(), want.size());
    // Only the leading part of the sequence is compared, because the cycle keeps repeating after
    // it.
    EXPECT_EQ((std::vector<std::pair<int, int>>(seen.begin(), seen.begin() + static_cast<long>(want.size()))), want);
    ASSERT_GE(ringTimes.size(), 3u);
    EXPECT_EQ((std::vector<int>(ringTimes.begin(), ringTimes.begin() + 3)), (std::vector<int>{29, 59, 89}));
}

// The last stand begins once hp is at most 1000, and only then.
TEST_F(Duel, TheLastStandBeginsAtExactly1000) {
    // A do-nothing watcher is installed for this check and removed at the end.
    UNIT::cutInWatch = [](const UNIT&, int, int) {};
    for (auto [hp, stands] : {std::pair{1001, false}, {1000, true}}) {
        SCOPED_TRACE(hp);
        ClassStage<hetoro3> stage;
        hetoro3& e = stage.poolA[0];
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 200, RIG_FLOOR_Y - 50, 0), 0);
        e.hp = hp;
        e.think(player);
        // One think at hp 1001 must not enter state 8, while one at hp 1000 must, and neither
        // changes hp.
        EXPECT_EQ(e.state == 8, stands);
        EXPECT_EQ(e.hp, hp);
    }
    UNIT::cutInWatch = nullptr;
}

// A 1700 hit on a boss at 1500 hp counts one kill and leaves hp 0. From then on it must stay in
// state 8 for 130 frames, with hp set back to 1000 at t 0, and only a single cut-in.
TEST_F(Duel, TheLastStand) {
    ClassStage<hetoro3> stage;
    hetoro3& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 200, RIG_FLOOR_Y - 50, 0), 0);
    toughPlayer(e, player);
    int cutIns = 0;
    UNIT::cutInWatch = [&](const UNIT&, int style, int index) {
        EXPECT_EQ(style, CUT_IN_SLIDE);
        EXPECT_EQ(index, 22);
        cutIns += 1;
    };
    stageFrame(stage, player);
    e.hp = 1500;
    probeShot(player, 0, e.x, e.y, 10, 10, 1700);
    stageFrame(stage, player);
    // The probe is reset after its frame so it cannot hit a second time.
    player.shots[0].reset();
    EXPECT_EQ(stage.killCount, 1) << "the hit took hp from above 0 to 0";
    EXPECT_EQ(e.hp, 0);

    // The player stands to the left: the rush goes right, the blade reaches left.
    player.x = 100;
    std::vector<int> xs;
    int bladeSlot = -1;
    for (int t = 0; t < 130; ++t) {
        // From t 40 a 100-damage probe arrives every frame; hp must still fall only by the stand's
        // own drain.
        if (t >= 40) probeShot(player, 0, e.x, e.y, 10, 10, 100);  // nothing hurts it now
        stageFrame(stage, player);
        player.hp = player.maxHp;
        ASSERT_EQ(e.state, 8) << t;
        ASSERT_EQ(e.alive, 1);
        if (t == 0) {
            EXPECT_EQ(e.hp, 1000);
            EXPECT_EQ(e.facing, 0);
        }
        xs.push_back(e.x);
        if (t == 29) {
            bladeSlot = e.aiB;
            ASSERT_GE(bladeSlot, 0);
            const Shot& blade = e.shots[static_cast<size_t>(bladeSlot)];
            EXPECT_EQ(blade.kind, 106);
            // At t 29 the blade sits 600 px left of the boss's centre and 120 px above it, toward
            // the player on the left.
            EXPECT_EQ(static_cast<int>(blade.x), e.x + 25 - 600);
            EXPECT_EQ(static_cast<int>(blade.y), e.y + 25 - 120);
        }
        if (t == 125) {
            // The blade has freed itself; a ball flying left takes its slot.
            ASSERT_EQ(e.shots[static_cast<size_t>(bladeSlot)].kind, SHOT_KIND_FREE);
            // Once the blade has freed itself, spawnShot must hand out the same slot again.
            ASSERT_EQ(e.spawnShot(1, 10, 20, PI, 3), bladeSlot);
        }
    }
    EXPECT_EQ(cutIns, 1);
    // The drain of 10 a frame empties the 1000 hp in 100 frames.
    EXPECT_EQ(e.hp, 0) << "10 a frame from t 31 to 130";
    // The rush moves 25 px on every frame from t 1 to 28, then stops at t 29.
    for (int t = 1; t < 29; ++t) EXPECT_EQ(xs[static_cast<size_t>(t)] - xs[static_cast<size_t>(t - 1)], 25) << t;
    EXPECT_EQ(xs[29], xs[28]);
    // The shot that took the freed slot was not moved onto the boss.
    const Shot& other = e.shots[static_cast<size_t>(bladeSlot)];
    // The new shot spawned at x 10 must stay near there, which shows the stand no longer places
    // the shot in slot aiB on the boss.
    EXPECT_LT(other.x, 20.0);
    EXPECT_EQ(stage.killCount, 1);

    stageFrame(stage, player);
    EXPECT_EQ(e.state, STATE_DYING);
    int frames = 1;
    while (e.alive == 1 && frames < 200) {
        stageFrame(stage, player);
        frames += 1;
    }
    // The first dying frame is counted before the loop, so 61 means dying thinks at t 0 to 60.
    EXPECT_EQ(frames, 61) << "t 0 to 60";
    EXPECT_EQ(stage.killCount, 1) << "draining its own life counts nothing";
    EXPECT_EQ(cutIns, 1);
}

// Walking, frames 0 and 1 by turns, five frames each by the timer before it
// counts; falling in, frame 3.
TEST_F(Duel, HetoroWalkAndFallFrames) {
    // Walking picks the frame from the timer before it advances: 0-4 gives frame 0, 5-9 frame 1,
    // 10 frame 0 again, and 59 / 5 = 11 is odd, so frame 1.
    ClassStage<hetoro> stage;
    hetoro& e = onFloor(stage, 500, 0, 1);
    player.x = 100;
    for (auto [t, frame] : {std::pair{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 0}, {59, 1}}) {
        e.state = 1;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgHetoro[frame]) << "t " << t;
    }
    e.state = 0;
    e.think(player);
    EXPECT_EQ(e.image, imgHetoro[3]);
    // Striking (sword strike 3, plunge 7), frame 2; guarding (2), waiting to
    // jump above half (4), rising (5) and hovering (6), frame 3.
    for (auto [state, frame] : {std::pair{3, 2}, {7, 2}, {2, 3}, {4, 3}, {5, 3}, {6, 3}}) {
        e.state = state;
        e.stateTimer = 5;
        e.image = imgHetoro[0];
        e.think(player);
        EXPECT_EQ(e.image, imgHetoro[frame]) << "state " << state;
    }
    // hetoro3 draws from its own sheet.
    ClassStage<hetoro3> third;
    // onFloor starts hetoro3 in the sword strike (state 3), which draws frame 2 of its own sheet.
    hetoro3& h = onFloor(third, 500, 0, 3);
    h.stateTimer = 5;
    h.think(player);
    EXPECT_EQ(h.image, imgHetoro2[2]);
    h.state = 1;
    h.stateTimer = 5;
    h.think(player);
    EXPECT_EQ(h.image, imgHetoro2[1]);
    for (int state : {15, 2, 16}) {  // leaping aside, guarding, levelling up: frame 3
        h.state = state;
        h.stateTimer = 5;
        h.image = imgHetoro2[0];
        h.think(player);
        EXPECT_EQ(h.image, imgHetoro2[3]) << "state " << state;
    }
}

// hp 200 and up counts as half or above, 199 as below. At t 39 of the sword strike, aiA picks the
// next state: above half 1 leads to walking and 2 to rising; below, 2 and 3 lead to waiting to
// jump and 4 to rising.
TEST_F(Duel, HetoroAboveAndBelowHalf) {
    ClassStage<hetoro> stage;
    hetoro& e = onFloor(stage, 500, 0, 3);
    player.x = 100;
    struct End {
        int hp;
        int aiA;
        int next;
    };
    // Where the sword strike leads.
    for (End row : {End{400, 1, 1}, End{400, 2, 5}, End{200, 2, 5}, End{199, 1, 1}, End{199, 2, 4}, End{199, 3, 4}, End{199, 4, 5}}) {
        e.hp = row.hp;
        e.aiA = row.aiA;
        e.state = 3;
        e.stateTimer = 39;
        e.think(player);
        EXPECT_EQ(e.state, row.next) << row.hp << " " << row.aiA;
    }
    // The jump waits 20 frames at half and above, none below.
    for (auto [hp, frames] : {std::pair{400, 21}, {200, 21}, {199, 1}}) {
        e.hp = hp;
        e.state = 4;
        e.stateTimer = 0;
        e.aiA = 1;
        int n = 0;
        while (e.state == 4 && n < 50) {
            e.think(player);
            n += 1;
        }
        EXPECT_EQ(n, frames);
        EXPECT_EQ(e.vy, 11);
        EXPECT_EQ(e.aiA, 2);
    }
    // Rings of five above half, seven below.
    for (auto [hp, ring] : {std::pair{400, 5u}, {200, 5u}, {199, 7u}}) {
        e.hp = hp;
        e.state = 6;
        e.stateTimer = 29;
        std::vector<Fired> fired = thinkFrames(e, player, 1);
        EXPECT_EQ(fired.size(), ring);
        // Neighbouring ring shots are 2π / 5 apart for five and 2π / 7 apart for seven.
        EXPECT_NEAR(fired[1].angle - fired[0].angle, ring == 5 ? 1.2566370614 : 0.897597901, 1e-9);
    }
    // The plunge chases sideways only below half.
    for (auto [hp, dx] : {std::pair{400, 0}, {200, 0}, {199, -5}}) {
        e.hp = hp;
        e.state = 7;
        e.stateTimer = 5;
        e.x = 500;
        e.y = 100;
        e.landed = 0;
        e.facing = 0;
        e.think(player);
        EXPECT_EQ(e.x - 500, dx) << hp;
    }
    // The plunge ending at t 39 with aiA 4 returns the boss to walking and resets aiA to 0.
    e.state = 7;
    e.stateTimer = 39;
    e.aiA = 4;
    e.think(player);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.aiA, 0);
}

// For hetoro2 the half mark is 275: at 274 hp the opening strike from guarding at t 10 becomes the
// ground lunge, state 8, and either way aiA becomes 1.
TEST_F(Duel, Hetoro2sOwnStates) {
    ClassStage<hetoro2> stage;
    hetoro2& e = onFloor(stage, 500, 0, 2);
    player.x = 100;
    // The opening strike below half is the ground lunge.
    for (auto [hp, next] : {std::pair{550, 3}, {275, 3}, {274, 8}}) {
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 10;
        e.think(player);
        EXPECT_EQ(e.state, next);
        EXPECT_EQ(e.aiA, 1);
    }
    // Striking (3), frame 2 of the same sheet as hetoro; waiting to jump
    // above half (4), rising (5) and hovering (6), frame 3.
    e.hp = 550;
    for (auto [state, frame] : {std::pair{3, 2}, {4, 3}, {5, 3}, {6, 3}}) {
        e.state = state;
        e.stateTimer = 5;
        e.image = imgHetoro[0];
        e.think(player);
        EXPECT_EQ(e.image, imgHetoro[frame]) << "state " << state;
    }
    // The jump.
    e.hp = 274;
    e.state = 4;
    e.stateTimer = 0;
    e.think(player);
    EXPECT_EQ(e.vy, 13);
    EXPECT_EQ(e.state, 3);
    // Fans of two above half, six below, at t 14, 29 ... 89.
    for (auto [hp, fan] : {std::pair{550, 2u}, {275, 2u}, {274, 6u}}) {
        e.hp = hp;
        e.state = 6;
        e.stateTimer = 0;
        // 121 thinks cover six volleys 15 frames apart, from t 14 to 89, and end in state 7.
        std::vector<Fired> fired = thinkFrames(e, player, 121);
        EXPECT_EQ(volleyTimes(fired, 20), (std::vector<int>{14, 29, 44, 59, 74, 89}));
        EXPECT_EQ(fired.size(), 6 * fan);
        EXPECT_EQ(e.state, 7);
    }
    // The rise goes to a drawn side, then faces back.
    for (int side : {0, 1}) {
        e.x = 500;
        e.y = 200;
        e.state = 5;
        e.stateTimer = 0;
        // A scripted draw chooses the side: side 0 faces left and moves 30 px left, side 1 faces
        // right and moves 30 px right; forty thinks later the boss is hovering and faces the other
        // way.
        seedGiving(1, side);
        e.think(player);
        EXPECT_EQ(e.facing, side);
        EXPECT_EQ(e.x - 500, side * 60 - 30);
        for (int i = 0; i < 40; ++i) e.think(player);
        EXPECT_EQ(e.state, 6);
        EXPECT_EQ(e.facing, 1 - side);
    }
}

// Each boss is fought to alive 0 with a 30-damage probe every 25 frames, and must count one kill
// after exactly 31 dying frames.
TEST_F(Duel, HetoroAndHetoro2AreFoughtToTheEnd) {
    auto fight = [this](auto& stage, int frames30) {
        auto& e = stage.poolA[0];
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 200, 0), 0);
        toughPlayer(e, player);
        player.x = 100;
        int frames = 0;
        int dying = 0;
        while (e.alive == 1 && frames < 10000) {
            // No probes are sent while dying, so those frames only drain the boss's own countdown.
            if (frames % 25 == 0 && e.state != STATE_DYING) probeShot(player, 0, e.x, e.y, 10, 10, 30);
            stageFrame(stage, player);
            player.shots[0].reset();
            player.hp = player.maxHp;
            dying += e.state == STATE_DYING ? 1 : 0;
            frames += 1;
        }
        EXPECT_EQ(e.alive, 0);
        EXPECT_EQ(stage.killCount, 1);
        EXPECT_EQ(dying, frames30);
    };
    {
        ClassStage<hetoro> stage;
        fight(stage, 31);
    }
    {
        ClassStage<hetoro2> stage;
        fight(stage, 31);
    }
}
