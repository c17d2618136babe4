// Stages 26 and 28: the wave arenas. Waves come in the update after the kill
// that empties the one before (28 also at their frames), the last kill
// clears on the next update, and the rewards are booked on the map.
#include <gtest/gtest.h>

#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage26.h"
#include "stages/stage28.h"

namespace {

// Fixture for the wave arenas: it keeps the player shielded while stepping and finds and kills
// whatever enemy is still standing.
class Stage2628 : public StagePlayTest {
protected:
    void shield() { player.blinkTimer = 1000; }
    // Re-arms the blink before every update so it never runs out, even across runs of thousands of
    // updates.
    void stepsShielded(int n) {
        for (int i = 0; i < n; ++i) {
            shield();
            step();
        }
    }
    // The first listed enemy that is alive, not yet killed and no platform.
    static ENEMY* liveFoe() {
        // Walks the stage's list in order, so the foe returned is the earliest listed one that
        // still counts toward a kill.
        for (ENEMY* e : stage().enemies)
            if (e != nullptr && e->alive == 1 && e->hp > 0 && e->state != STATE_DYING && e->isPlatform == 0) return e;
        return nullptr;
    }
    // One killing blow of an attribute the enemy is not immune to.
    void kill(ENEMY& e) {
        // Tries attributes upward from ATTR_STRIKE and stops at the first non-immune one; it stops
        // at ATTR_UNIVERSAL even if that one is immune too.
        int attribute = ATTR_STRIKE;
        while (e.attributeRate[attribute] == RATE_IMMUNE && attribute < ATTR_UNIVERSAL) ++attribute;
        shield();
        hit(e, 99999, attribute);
        // A hit of 99999 can take hp below zero, so the check is "at most 0", not "equal to 0".
        ASSERT_LE(e.hp, 0);
    }
};

TEST_F(Stage2628, Stage26WavesFollowTheKillsThenTheNinthClears) {
    struct Row { const char* name; bool hurt; };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt", true}}) {
        SCOPED_TRACE(r.name);
        player.cellState[26] = CELL_OPEN;
        start(26);
        EXPECT_EQ(stage().tileMap.widthPx, 1000);
        EXPECT_EQ(cell(0, 9), 3);
        EXPECT_EQ(cell(1, 16), 0);  // the sealed pocket
        EXPECT_EQ(stage().spawnCount, 2);
        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(*stage().enemies[0], 1);
            ASSERT_GT(stage().damageTaken, 0);
        }
        // Sizes of the waves met by kills: 2 + 2 + 2 + 3 = 9 kills, matching killCount 9 below.
        // The first 2 are the enemies already placed by start().
        const int waves[] = {2, 2, 2, 3};
        int placed = 2;
        for (int w = 0; w < 4; ++w) {
            for (int m = 0; m < waves[w]; ++m) {
                ENEMY* foe = liveFoe();
                ASSERT_NE(foe, nullptr) << "wave " << w << " member " << m;
                kill(*foe);
                // The kill happens between updates, so the spawn count cannot have moved yet.
                EXPECT_EQ(stage().spawnCount, placed) << "nothing placed in the update of the kill";
                stepsShielded(1);
                // While a member still lives, 40 more updates must place nothing. After the last
                // member of waves 0-2, the next wave must arrive on this single update: placed
                // goes 2, 4, 6, then 9.
                if (m + 1 < waves[w]) {
                    stepsShielded(40);
                    EXPECT_EQ(stage().spawnCount, placed) << "a member of wave " << w << " still lives";
                } else if (w < 3) {
                    placed += waves[w + 1];
                    EXPECT_EQ(stage().spawnCount, placed) << "wave " << w + 1;
                    stepsShielded(40);
                }
            }
        }
        EXPECT_EQ(stage().killCount, 9);
        EXPECT_EQ(stage().clearState, 1);
        // The hurt run took its hit before any kill, so the great goal is lost.
        EXPECT_EQ(stage().greatAchieved, r.hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(26);
        ASSERT_GE(talks.size(), 1u);
        // The base clear pays 2 stars. The unhurt run gets 2 more with a second line, giving 4 in
        // all.
        EXPECT_EQ(talks[0].firstLine, "☆×2をゲット！");
        if (r.hurt) {
            EXPECT_EQ(player.stars, stars + 2);
            EXPECT_EQ(talks.size(), 1u);
        } else {
            EXPECT_EQ(player.stars, stars + 4);
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        }
    }
}

TEST_F(Stage2628, Stage28WavesComeAtTheirFramesWithoutKills) {
    // Cleared first, so the check after start() shows the stage itself granted the weapon.
    player.senseiWeaponsOwned[1] = 0;
    start(28);
    EXPECT_EQ(player.senseiWeaponsOwned[1], 1) << "the teacher holds the wind shot from the first update";
    EXPECT_EQ(stage().spawnCount, 15);
    EXPECT_EQ(stage().tileMap.widthPx, 640);
    EXPECT_EQ(stage().tileMap.heightPx, 480);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 13; ++column) EXPECT_EQ(cell(column, row), 0) << column << "," << row;
    struct Due { int update, spawns; };
    // Each update at which a timed wave is due, with the spawn count after it. start() has already
    // run update 1 with 15 placed.
    const Due dues[] = {{501, 17}, {901, 19}, {1401, 22}, {2001, 25}, {3001, 28}, {4501, 30}};
    int update = 1;
    for (const Due& d : dues) {
        while (update < d.update - 1) {
            shield();
            step();
            ++update;
        }
        // The subtracted sizes give the previous entry's count each time: 17-2=15, 19-2=17,
        // 22-3=19, 25-3=22, 28-3=25, 30-2=28.
        EXPECT_EQ(stage().spawnCount, d.spawns - (d.spawns == 17 ? 2 : d.spawns == 19 ? 2 : d.spawns == 30 ? 2 : 3))
            << "before update " << d.update;
        shield();
        step();
        ++update;
        EXPECT_EQ(stage().spawnCount, d.spawns) << "update " << d.update;
        player.hp = player.maxHp;
    }
    EXPECT_EQ(stage().killCount, 0);
}

TEST_F(Stage2628, Stage28WavesByKillsThenTheSixteenthClears) {
    player.cellState[28] = CELL_OPEN;
    player.senseiWeaponsOwned[1] = 0;
    start(28);
    stage28& s = stageAs<stage28>();
    // Wave 0 is hittable at once; its kill brings wave 1 on the next update.
    kill(s.firePool[0]);
    stepsShielded(1);
    EXPECT_EQ(s.spawnCount, 17);
    // A newcomer cannot be hit while it drops in.
    ENEMY& newcomer = s.waterPool[0];
    const int hp = newcomer.hp;
    shield();
    hit(newcomer, 99999);
    EXPECT_EQ(newcomer.hp, hp);
    // Met by kills, wave 1 is not placed again at its frame.
    while (frameCounter < 520) stepsShielded(1);
    EXPECT_EQ(s.spawnCount, 17);
    const int after[] = {19, 22, 25, 28, 30};
    size_t wave = 0;
    while (s.killCount < 16) {
        ENEMY* foe = liveFoe();
        ASSERT_NE(foe, nullptr) << "kills " << s.killCount;
        kill(*foe);
        const int before = s.spawnCount;
        stepsShielded(1);
        // A rise in the spawn count marks a wave's arrival. Each remaining wave must come once, in
        // order.
        if (s.spawnCount != before) {
            ASSERT_LT(wave, std::size(after));
            EXPECT_EQ(s.spawnCount, after[wave]);
            ++wave;
            stepsShielded(31);  // past the newcomers' blink
        }
        player.hp = player.maxHp;
    }
    EXPECT_EQ(wave, std::size(after));
    EXPECT_EQ(s.clearState, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    player.senseiWeaponsOwned[1] = 0;
    talks.clear();
    book(28);
    ASSERT_GE(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "マナウェポン「ウィンドショット」を会得した！");
    EXPECT_EQ(player.senseiWeaponsOwned[1], 1);
    // Which branch runs depends on whether this run kept the great goal. The weapon clear pays no
    // base stars; only the great goal adds 2.
    if (s.greatAchieved == 1) {
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        EXPECT_EQ(player.stars, stars + 2);
    } else {
        EXPECT_EQ(player.stars, stars);
    }
}

}  // namespace
