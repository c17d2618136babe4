// Stage 88: the god behind its barrier, its true form where the first fell,
// and the last talk that runs the second ending before the clear; played by
// id with the bosses brought down through the real hit path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/settings.h"
#include "stage/tests/stage_play.h"
#include "stages/stage88.h"

namespace {

class Stage88 : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        player.character = CHARACTER_MARI;
    }
    void untouchable() { player.blinkTimer = 1000000; }
    // Universal hits until the boss's hit points are gone; the killing hit's
    // update is the last one run.
    void fell(ENEMY& boss) {
        for (int i = 0; i < 3000 && boss.hp > 0; ++i) {
            untouchable();
            if (boss.blinkTimer == 0 && boss.state != STATE_DYING) hit(boss, 2000, ATTR_UNIVERSAL, 0);
            else step();
        }
        ASSERT_LE(boss.hp, 0);
    }
};

// Both fights, the barrier talk once with the true form placed where the
// first form fell, the final talk, music 12 restarted and the ending before
// the clear; great without damage; the rewards booked open cell 36.
TEST_F(Stage88, BothFightsThroughTheEndingToTheClear) {
    start(88);
    stage88& s = stageAs<stage88>();
    untouchable();
    steps(2);
    ASSERT_EQ(talks.size(), 1u) << "the opening on the third update";
    EXPECT_EQ(music(), 22);
    EXPECT_EQ(alive(s.stepPool), 2);

    sensei5& first = s.senseiPool[0];
    fell(first);
    EXPECT_EQ(s.killCount, 1);
    const int fx = first.x, fy = first.y;
    step();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].box, &s.barrierMessenger);
    EXPECT_EQ(s.barrierMessenger.active, 0);
    horigod3& god = s.godPool[0];
    EXPECT_EQ(god.alive, 1);
    EXPECT_EQ(god.x, fx);
    EXPECT_EQ(god.facing, 1);
    EXPECT_EQ(first.alive, 1) << "still playing its defeat";
    EXPECT_EQ(music(), 12);
    EXPECT_EQ(s.bgmNumber, 12);
    (void)fy;
    steps(40);
    EXPECT_EQ(talks.size(), 2u) << "the barrier talk once";
    EXPECT_EQ(alive(s.godPool), 1);

    fell(god);
    EXPECT_EQ(s.killCount, 2);
    EXPECT_EQ(s.clearState, 0);
    const int starts = musicStarts();
    const int flips = headless::flipCount();
    step();
    ASSERT_EQ(talks.size(), 3u);
    EXPECT_EQ(talks[2].box, &s.finalMessenger);
    EXPECT_EQ(talks[2].pages, 7);
    EXPECT_EQ(musicStarts(), starts + 1) << "music 12 from its start";
    EXPECT_EQ(music(), 12);
    EXPECT_GE(headless::flipCount() - flips, s.ending.scrollFrames() + s.ending.creditFrames())
        << "the whole ending ran inside the update";
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

    player.cellState[88] = CELL_OPEN;
    player.cellState[36] = CELL_HIDDEN;
    player.stars = 0;
    talks.clear();
    book(88);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "☆×5をゲット！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
    EXPECT_EQ(player.stars, 10);
    EXPECT_EQ(player.cellState[88], CELL_GREAT);
    EXPECT_EQ(fieldMap.canEnter(3, 6, player), 1) << "cell 36 needs 88";
    EXPECT_FALSE(ranAway());
}

// A second hit in the update of the killing one, before the first form
// starts dying (a blast of another listed enemy that hurts enemies), is no
// second kill: the barrier talk still comes on the next update, and the
// final step waits for the true form. (Once it is dying no hit lands.)
TEST_F(Stage88, ASecondHitOnTheFallenFirstFormIsNoSecondKill) {
    start(88);
    stage88& s = stageAs<stage88>();
    untouchable();
    steps(2);
    sensei5& first = s.senseiPool[0];
    for (int i = 0; i < 3000 && first.hp > 2000; ++i) {
        untouchable();
        if (first.blinkTimer == 0 && first.state != STATE_DYING) hit(first, 1000, ATTR_UNIVERSAL, 0);
        else step();
    }
    ASSERT_GT(first.hp, 0);
    while (first.blinkTimer != 0) step();
    // The next entry of the list (a platform, which has no shots of its
    // own) lends a blast over the first form for this one update.
    ENEMY& blaster = *s.enemies[1];
    ASSERT_EQ(blaster.alive, 1);
    blaster.setShotCount(1);
    Shot& blast = blaster.shots[0];
    inert(blast, first.x - 10, first.y - 10, first.width + 20, first.height + 20, 2000, ATTR_UNIVERSAL);
    blast.setHurtsEnemies();
    player.blinkTimer = 0;  // a blinking player lets every enemy shot pass, this one too
    hit(first, 99999, ATTR_UNIVERSAL, 0);
    blast.reset();
    blaster.setShotCount(0);
    ASSERT_LE(first.hp, 0);
    EXPECT_GT(first.blinkTimer, 0) << "the blast landed after the killing hit";
    EXPECT_EQ(s.killCount, 1);
    EXPECT_EQ(talks.size(), 1u) << "the talk waits for the next update";
    untouchable();
    step();
    EXPECT_EQ(talks.size(), 2u) << "the barrier talk";
    for (int i = 0; i < 30; ++i) {
        untouchable();
        step();
    }
    EXPECT_EQ(s.killCount, 1);
    EXPECT_EQ(talks.size(), 2u) << "no final talk while the true form stands";
    EXPECT_EQ(s.clearState, 0);
    EXPECT_EQ(alive(s.godPool), 1);
}

// The first form's last attack mutes the music; when it falls in that
// silence, the true form's music plays at the volume the player set.
TEST_F(Stage88, TheTrueFormsMusicComesBackAtTheSetVolume) {
    struct KeepSettings {
        Settings saved = settings;
        ~KeepSettings() { settings = saved; }
    } keep;
    settings.bgmVol = 150;
    start(88);
    stage88& s = stageAs<stage88>();
    untouchable();
    steps(2);
    sensei5& first = s.senseiPool[0];
    for (int i = 0; i < 3000 && first.hp > 0; ++i) {
        untouchable();
        sndSetMusicVolume(0);
        if (first.blinkTimer == 0 && first.state != STATE_DYING) hit(first, 2000, ATTR_UNIVERSAL, 0);
        else step();
    }
    ASSERT_LE(first.hp, 0);
    EXPECT_EQ(headless::musicVolume(), 0) << "still muted when it falls";
    step();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(music(), 12);
    EXPECT_EQ(headless::musicVolume(), 150);
}

}  // namespace
