// Stage 77, the final battle: the phase register's steps, one an update; the
// three forms placed in turn, each brought down through the real hit path;
// the third form's signal into the super mode; the king read in the hall,
// the ending, the clear and the booking. And the hall's way on when the
// third form falls before its signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldmap/fieldmap.h"
#include "stage/tests/stage_play.h"
#include "stages/stage77.h"

namespace {

class Stage77 : public StagePlayTest {
protected:
    void SetUp() override
    {
        StagePlayTest::SetUp();
        auto log = Messenger::watch;
        Messenger::watch = [this, log](const Messenger& box) {
            log(box);
            noteMusic();
            superAtTalk.push_back(player.getSuperTimer());
        };
    }
    static stage77& hall() { return stageAs<stage77>(); }

    // bgmNumber as seen at every talk and after every update, repeats merged.
    void noteMusic()
    {
        if (currentStage == nullptr) return;
        const int n = currentStage->bgmNumber;
        if (musicSeen.empty() || musicSeen.back() != n) musicSeen.push_back(n);
    }
    // One update, the player kept alive and, unless damage is wanted, unhurt.
    void stepKept()
    {
        player.hp = player.maxHp;
        if (unhurt) player.blinkTimer = 5;
        const int before = hall().phase();
        step();
        noteMusic();
        const int after = hall().phase();
        // One step an update (the way on from a silent third form is one
        // step from 20008 to 20010).
        const bool fallback = before == stage77::PHASE_THIRD && after == stage77::PHASE_CLOSING;
        if (before >= stage77::PHASE_FIGHT && !fallback) {
            EXPECT_LE(after - before, 1) << "two phase steps in one update";
        }
    }
    // Steps until the condition holds; false after `limit` updates.
    bool stepKeptUntil(const std::function<bool()>& done, int limit = 2000)
    {
        for (int i = 0; i < limit && !done(); ++i) stepKept();
        return done();
    }
    // Hits the form until it falls (a form that takes no harm fails after
    // a few tries), then lets its death play out; false when either fails.
    template <class Form>
    bool bringDown(Form& form)
    {
        for (int hits = 0; form.hp > 0 && hits < 10; ++hits) {
            form.blinkTimer = 0;
            hit(form, 99999);
        }
        EXPECT_LE(form.hp, 0) << "the form takes no harm";
        return form.hp <= 0 && stepKeptUntil([&] { return form.alive == 0; });
    }

    std::vector<int> musicSeen;
    std::vector<int> superAtTalk;  // the player's super timer as each talk opened
    bool unhurt = true;
};

TEST_F(Stage77, BuildAndFirstUpdate)
{
    start(77);
    stage77& s = hall();
    EXPECT_EQ(s.tileMap.widthPx, 650);
    EXPECT_EQ(s.tileMap.heightPx, 1000);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(cell(c, 0), 6);
        for (int r = 1; r < 9; ++r) EXPECT_EQ(cell(c, r), 0);
        for (int r = 9; r < 20; ++r) EXPECT_EQ(cell(c, r), 6);
    }
    EXPECT_EQ(s.unitCount, 3);
    EXPECT_EQ(s.spawnCount, 1);
    EXPECT_EQ(s.enemies[0], &s.firstFormPool[0]);
    EXPECT_EQ(s.firstFormPool[0].x, 500);
    EXPECT_EQ(s.firstFormPool[0].facing, 0);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(s.introBox.active, 0);
    EXPECT_EQ(s.closingBox.active, 1);
    EXPECT_EQ(s.closingBox.x, 20000);
    const Messenger* boxes[] = {&s.introBox, &s.tauntBox, &s.transformationBox, &s.powerBox,
                                &s.resolveBox, &s.closingBox, &s.barrierNotice};
    const int pages[] = {4, 4, 4, 4, 2, 5, 2};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(boxes[i]->pageCount, pages[i]) << i;
    EXPECT_EQ(s.barrierNotice.pages[1][0], "バリアが消える前に全てを終わらせよう！");
}

// The whole battle to the booking.
TEST_F(Stage77, ThreeFormsTheKingReadTheEndingAndTheBooking)
{
    start(77);
    noteMusic();
    stage77& s = hall();
    // The opening talks on the seventh update, every counting frame drawn.
    for (int u = 2; u <= 6; ++u) {
        EXPECT_NE(s.noFrameSkip, 0) << u;
        stepKept();
        EXPECT_TRUE(talks.empty()) << u;
    }
    stepKept();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].box, &s.introBox);
    EXPECT_EQ(talks[1].box, &s.tauntBox);
    EXPECT_EQ(s.phase(), stage77::PHASE_FIGHT);
    EXPECT_EQ(music(), 2);

    // Form 1 falls: form 2 comes on the update after its alive drops.
    ASSERT_TRUE(bringDown(s.firstFormPool[0]));
    EXPECT_EQ(s.phase(), stage77::PHASE_FIGHT);
    stepKept();
    EXPECT_EQ(s.phase(), stage77::PHASE_SECOND);
    EXPECT_EQ(s.secondFormPool[0].alive, 1);
    EXPECT_EQ(s.enemies[0], &s.secondFormPool[0]);
    EXPECT_EQ(s.darkenRequest, 1);
    EXPECT_EQ(talks.back().box, &s.transformationBox);
    EXPECT_EQ(music(), 21);

    ASSERT_TRUE(bringDown(s.secondFormPool[0]));
    stepKept();
    EXPECT_EQ(s.phase(), stage77::PHASE_THIRD);
    EXPECT_EQ(s.thirdFormPool[0].alive, 1);
    EXPECT_EQ(s.spawnCount, 3);
    EXPECT_EQ(s.bgmNumber, 16);

    // The third form's signal, 55 frames into its first rain: the super mode.
    ASSERT_TRUE(stepKeptUntil([&] { return s.phase() == stage77::PHASE_SUPER; }, 200));
    const size_t n = talks.size();
    ASSERT_GE(n, 3u);
    ASSERT_EQ(superAtTalk.size(), n);
    EXPECT_EQ(superAtTalk[n - 2], 0) << "no barrier before the resolve";
    EXPECT_EQ(superAtTalk[n - 1], 2100) << "the barrier notice follows the super mode's start";
    EXPECT_EQ(talks[n - 3].box, &s.powerBox);
    EXPECT_EQ(talks[n - 2].box, &s.resolveBox);
    EXPECT_EQ(talks[n - 1].box, &s.barrierNotice);
    EXPECT_EQ(music(), 6);

    // The closing box cannot be read before the third form is gone.
    placePlayer(300, 450);
    hold(PAD_UP);
    stepKept();
    hold(0);
    EXPECT_EQ(talks.size(), n);
    ASSERT_TRUE(bringDown(s.thirdFormPool[0]));
    EXPECT_EQ(s.phase(), stage77::PHASE_SUPER);
    stepKept();
    EXPECT_EQ(s.phase(), stage77::PHASE_CLOSING);
    EXPECT_EQ(s.closingBox.x, 300);
    EXPECT_EQ(s.closingBox.y, 400);
    EXPECT_EQ(s.darkenRequest, -1);
    EXPECT_EQ(musicSeen, (std::vector<int>{3, 16, 2, 16, 21, 16, 6}));

    // Walking past does nothing; standing against it and pressing Up reads it,
    // then the ending runs before the clear.
    placePlayer(250, 450);
    hold(PAD_RIGHT);
    for (int i = 0; i < 30; ++i) stepKept();
    hold(0);
    EXPECT_EQ(talks.size(), n);
    const int flipsBefore = headless::flipCount();
    placePlayer(300, 450);
    hold(PAD_UP);
    stepKept();
    hold(0);
    ASSERT_EQ(talks.size(), n + 1);
    EXPECT_EQ(talks.back().box, &s.closingBox);
    EXPECT_GT(headless::flipCount() - flipsBefore, s.ending.scrollFrames()) << "the ending ran in that update";
    EXPECT_EQ(s.ending.lines[0], Ending().lines[0]) << "the main story's epilogue";
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);

    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    talks.clear();
    book(77);
    EXPECT_EQ(player.skills[29], 1);
    EXPECT_EQ(player.stars, stars + 5);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "スキル「MSアップ5」を会得した！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
}

// Damage in the first six updates loses the great; a third form destroyed
// before its signal still opens the way on: music 6, no super mode, the king
// in the hall.
TEST_F(Stage77, ThirdFormFallingBeforeItsSignalStillLeadsOn)
{
    unhurt = false;
    start(77);
    stage77& s = hall();
    hitPlayer(s.firstFormPool[0], 5);
    EXPECT_GT(s.damageTaken, 0);
    ASSERT_TRUE(stepKeptUntil([&] { return s.phase() == stage77::PHASE_FIGHT; }, 20));
    unhurt = true;
    ASSERT_TRUE(bringDown(s.firstFormPool[0]));
    stepKept();
    ASSERT_TRUE(bringDown(s.secondFormPool[0]));
    stepKept();
    ASSERT_EQ(s.phase(), stage77::PHASE_THIRD);
    stepKept();
    ningenking3& third = s.thirdFormPool[0];
    // A short epilogue: this run is about the way on, not the ending's text.
    s.ending.lineCount = 1;
    s.ending.sectionCount = 0;
    for (int hits = 0; third.hp > 0 && hits < 10; ++hits) {
        third.blinkTimer = 0;
        hit(third, 99999);
    }
    ASSERT_LE(third.hp, 0) << "the third form takes no harm";
    ASSERT_EQ(s.phase(), stage77::PHASE_THIRD) << "the signal came before the kill";
    ASSERT_TRUE(stepKeptUntil([&] { return third.alive == 0; }));
    EXPECT_EQ(s.phase(), stage77::PHASE_THIRD);
    stepKept();
    EXPECT_EQ(s.phase(), stage77::PHASE_CLOSING);
    EXPECT_EQ(s.bgmNumber, 6);
    EXPECT_EQ(music(), 6);
    EXPECT_EQ(player.getSuperTimer(), 0);
    EXPECT_EQ(s.closingBox.x, 300);
    EXPECT_EQ(s.darkenRequest, -1);
    placePlayer(300, 450);
    hold(PAD_UP);
    stepKept();
    hold(0);
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 0);
}

}  // namespace
