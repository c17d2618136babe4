// The play rig's hit with the blink and stun frames a boss fight needs: a
// teacher placed by his room's script on its first frame, stunned by a hit.
#include "bosses/sensei.h"
#include "stage/stage_factory.h"
#include "stage/tests/stage_play.h"

namespace {

class PlayRigHit : public StagePlayTest {};

TEST_F(PlayRigHit, GivesTheShotsBlinkAndStunFrames) {
    ScopedStageMaker room(990, [] {
        auto* s = new TestStage<sensei, 1, ProbeEnemy, 1>(1);
        s->scriptHook = [](TestStage<sensei, 1, ProbeEnemy, 1>& st, deer&) {
            if (st.spawnCount == 0) st.spawnEnemy(st.poolA, 200, 50, 1);
        };
        return s;
    });
    start(990);
    auto& teacher = stageAs<TestStage<sensei, 1, ProbeEnemy, 1>>().poolA[0];
    ASSERT_EQ(teacher.alive, 1);
    steps(3);
    hit(teacher, 10, ATTR_FIRE, 0, 6);
    EXPECT_EQ(teacher.hp, 490);
    EXPECT_EQ(teacher.blinkTimer, 0);
    EXPECT_EQ(teacher.stunTimer, 6);
    const int t = teacher.stateTimer;
    steps(5);
    EXPECT_EQ(teacher.stateTimer, t);  // stunned: no thinking
    hit(teacher, 10, ATTR_FIRE, 25, 0);
    EXPECT_EQ(teacher.hp, 480);
    EXPECT_EQ(teacher.blinkTimer, 25);
}

}  // namespace
