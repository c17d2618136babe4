// A mage in a room of its stage, fought frame by frame as the main loop runs
// a stage: the stage's update (the mage thinks, its shots move, the player's
// hits land), the player's step and the frame drawn. Random draws are logged
// and can be scripted; cut-ins are noted as they run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "stage/hud.h"
#include "stage/tests/stage_rig.h"

template <class Boss>
class MageRig : public StageRigTest {
protected:
    using Room = TestStage<Boss, 1, ProbeEnemy, 1>;

    void SetUp() override {
        StageRigTest::SetUp();
        headless::startRandLog();
        UNIT::cutInWatch = [this](const UNIT&, int, int index) { cutIns.push_back(index); };
    }
    void TearDown() override {
        UNIT::cutInWatch = nullptr;
        for (const std::string& fault : headless::randFaults()) ADD_FAILURE() << fault;
        room.reset();
        StageRigTest::TearDown();
    }

    // The room, the mage placed by STAGE::spawnEnemy facing right, and the
    // player standing on the floor at playerX, never hurt.
    void place(const std::vector<std::string>& rows, int x, int y, int floorY, int playerX) {
        // The old room goes first: built after it, the new one would hand the
        // current stage back to the deleted room when it goes.
        room.reset();
        room = std::make_unique<Room>(1, rows);
        ASSERT_EQ(room->spawnEnemy(room->poolA, x, y, 1), 0);
        player.x = playerX;
        player.y = floorY - player.height;
        player.vy = 0;
        player.state = STATE_GROUNDED;
        player.landed = 1;
    }

    void step() {
        player.blinkTimer = 1000;
        room->update(player);
        player.frameStep();
        gfxClear();
        room->draw(player, hud);
        gfxFlip();
    }

    // A player shot over the mage for one frame: the stage's own hit path.
    void hit(int damage) {
        Shot* s = nullptr;
        for (Shot& c : player.shots)
            if (s == nullptr && c.kind == SHOT_KIND_FREE) s = &c;
        ASSERT_NE(s, nullptr);
        s->reset();
        s->kind = SHOT_KIND_BODY;
        s->x = boss().x - 20;
        s->y = boss().y - 20;
        s->width = boss().width + 40;
        s->height = boss().height + 40;
        s->damage = damage;
        s->attribute = ATTR_SLASH;
        s->hitActive = 1.0;
        s->blinkFrames = 1;
        s->stunFrames = 0;
        step();
        s->reset();
    }

    // Hits of 300 every 50 frames until hp runs out: one kill, then dying
    // ends dyingFrames later with alive 0 (29: timer 0 to 28).
    void fightToTheEnd(int dyingFrames = 29) {
        Boss& e = boss();
        int frames = 0;
        while (e.hp > 0 && frames < 20000) {
            step();
            ++frames;
            if (frames % 50 == 0) hit(300);
        }
        ASSERT_LE(e.hp, 0);
        EXPECT_EQ(kills(), 1);
        int dying = 0;
        while (e.alive == 1 && dying < 100) {
            step();
            ++dying;
            if (e.alive == 1) {
                EXPECT_EQ(e.state, STATE_DYING);
            }
        }
        EXPECT_EQ(dying, dyingFrames);
        EXPECT_EQ(kills(), 1);
    }

    Boss& boss() { return room->poolA[0]; }
    int kills() const { return room->killCount; }

    std::unique_ptr<Room> room;
    Hud hud;
    std::vector<int> cutIns;
};
