// The play rig: real stage classes started by id and played frame by frame
// as the main loop plays them, on the stage rig's headless platform.
//
//   class Stage01 : public StagePlayTest {};
//   TEST_F(Stage01, Clears) {
//       start(1);                        // GameFlow::startStage, first update
//       hold(PAD_RIGHT);                 // pad held from the next frame on
//       steps(30);
//       hit(*stage().enemies[0], 30);    // a player shot over the enemy
//       EXPECT_EQ(stage().killCount, 1);
//       stepUntil([&] { return stage().clearState == 2; });  // the clear sequence
//   }
//
// Talks and reward boxes that open inside a frame are paged with Down (one
// press every other flip) and logged in `talks`; the window closes at the
// flip limit, so a modal loop that never ends fails the test instead of
// hanging it.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/resources.h"
#include "engine/tests/scoped_workdir.h"
#include "fieldmap/fieldmap.h"
#include "platform/headless.h"
#include "stage/messenger.h"
#include "stage/tests/frame_stepper.h"
#include "stage/tests/stage_rig.h"

class StagePlayTest : public StageRigTest {
protected:
    static constexpr int FLIP_LIMIT = 20000;

    // A window that ran inside a frame: the box, its first line and its pages.
    struct TalkRun {
        const Messenger* box;
        std::string firstLine;
        int pages;
    };

    StagePlayTest() { flipLimit = FLIP_LIMIT; }

    void SetUp() override {
        // Music and the save file are read and written in the working folder.
        for (const char* folder : {"Image", "Sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / folder, folder);
        StageRigTest::SetUp();
        createFonts();
        player.x = 0;
        player.y = 0;
        Messenger::watch = [this](const Messenger& box) {
            talks.push_back({&box, box.pageCount > 0 ? box.pages[0][0] : std::string(), box.pageCount});
        };
        headless::setFlipHook([this](int flip) {
            // Inside a frame's body only modal windows flip: page them.
            if (inFrame) headless::setPad(flip % 2 == 0 ? PAD_DOWN : 0u);
        });
    }
    void TearDown() override {
        headless::setFlipHook(nullptr);
        Messenger::watch = nullptr;
        run.reset();
        StageRigTest::TearDown();
    }

    // ---- Running -----------------------------------------------------------------

    // The frame on which the map's choice starts stage `id`: built through
    // GameFlow::startStage, updated once, drawn.
    void start(int id) {
        if (!run) run.emplace(player);
        withPad([&] { run->start(id); });
    }
    // One main-loop body in a stage (mode -1): input, then the gate step,
    // the update and the player's step, or the clear sequence; drawn.
    void step() {
        headless::setPad(held);
        input.update();
        countStageFrame();
        withPad([&] { run->flow.stageFrame(player); });
        run->draw();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Steps until the condition holds (tested before each step); false when
    // it still did not after `limit` steps.
    bool stepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // The window was closed at the flip limit: some modal loop ran away.
    static bool ranAway() { return headless::flipCount() >= FLIP_LIMIT; }

    // ---- Input -----------------------------------------------------------------

    // Pad bits (PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN, padButton(i)) held
    // from the next step on.
    void hold(unsigned pad) { held = pad; }
    // Pressed for one step, then released for one.
    void tap(unsigned pad) {
        hold(pad);
        step();
        hold(0);
        step();
    }

    // ---- The player ------------------------------------------------------------

    // Standing on the surface at y `groundY`, its left edge at x.
    void placePlayer(int x, int groundY) {
        player.x = x;
        player.y = groundY - player.height;
        player.vy = 0;
        player.state = STATE_GROUNDED;
        player.landed = 1;
    }

    // A player shot over the enemy's box for one frame, so the stage's own hit
    // path applies the rate, onDamaged, the kill rule and the shot's onHit;
    // the enemy gets the shot's blink and stun frames.
    void hit(ENEMY& enemy, int damage, int attribute = ATTR_SLASH, int blinkFrames = 10, int stunFrames = 0) {
        Shot& s = freeShot(player);
        inert(s, enemy.x - 10, enemy.y - 10, enemy.width + 20, enemy.height + 20, damage, attribute);
        s.blinkFrames = blinkFrames;
        s.stunFrames = stunFrames;
        step();
        s.reset();
    }
    // A shot of the enemy over the player for one frame; the player's own
    // rules decide what it takes. An enemy whose only slot is its body box
    // hurts by touch instead: the player is put over it for that frame.
    void hitPlayer(ENEMY& enemy, int damage) {
        for (int i = 1; i < enemy.shotCount && i < static_cast<int>(enemy.shots.size()); ++i) {
            Shot& s = enemy.shots[static_cast<size_t>(i)];
            if (s.kind != 0) continue;
            inert(s, player.x - 10, player.y - 10, player.width + 20, player.height + 20, damage, ATTR_STRIKE);
            step();
            s.reset();
            return;
        }
        player.x = enemy.x;
        player.y = enemy.y;
        step();
    }

    // ---- Booking -----------------------------------------------------------------

    // Back on the map after the clear of the current stage: the cursor on the
    // cell, the cell open unless it was cleared already, the opening seen;
    // the field map's after-clear step runs until it has booked, its reward
    // boxes paged as in a frame.
    void book(int cellId) {
        player.mapColumn = cellId / 10;
        player.mapRow = cellId % 10;
        if (player.cellState[cellId] != CELL_CLEARED && player.cellState[cellId] != CELL_GREAT)
            player.cellState[cellId] = CELL_OPEN;
        player.progressFlags[0] = 1;
        fieldMap.state = FM_AFTER_CLEAR;
        fieldMap.stateTimer = 0;
        inFrame = true;
        for (int i = 0; i <= FM_BOOKING_DELAY + 1 && fieldMap.state == FM_AFTER_CLEAR; ++i) fieldMap.update(player);
        inFrame = false;
        headless::setPad(held);
        EXPECT_NE(fieldMap.state, FM_AFTER_CLEAR) << "the booking did not run";
    }

    // ---- Read-back ---------------------------------------------------------------

    static STAGE& stage() { return *currentStage; }
    // The current stage as its own class. A reference cannot be null: when
    // the current stage is another class (or none) the test ends here, as a
    // failure, instead of reading through a null pointer.
    template <class S>
    static S& stageAs() {
        S* s = dynamic_cast<S*>(currentStage);
        if (s == nullptr) throw std::logic_error("the current stage is not the class the test reads it as");
        return *s;
    }
    // Alive members of the pool.
    template <class Pool>
    static int alive(const Pool& pool) {
        int n = 0;
        for (const auto& e : pool) n += e.alive == 1 ? 1 : 0;
        return n;
    }
    // Kind of cell (column, row) of the current map.
    static int cell(int column, int row) {
        return stage().tileMap.cellAt(column * TileMap::CELL, row * TileMap::CELL);
    }
    static int music() { return headless::lastMusicNumber(); }
    // How many pieces of music were started so far (the log's "play" lines).
    static int musicStarts() {
        int n = 0;
        for (const std::string& line : headless::musicLog()) n += line.rfind("play", 0) == 0 ? 1 : 0;
        return n;
    }

    ScopedWorkdir workdir;
    std::vector<TalkRun> talks;  // every window run, in order
    unsigned held = 0;
    bool inFrame = false;
    std::optional<FrameStepper> run;

private:
    void withPad(const std::function<void()>& body) {
        inFrame = true;
        body();
        inFrame = false;
        headless::setPad(held);
    }

protected:
    // A free shot slot of the unit from index `from`, and a shot made a
    // plain box that hurts what it covers (for tests that stage a hit).
    static Shot& freeShot(UNIT& owner, int from = 0) {
        for (int i = from; i < owner.shotCount && i < static_cast<int>(owner.shots.size()); ++i)
            if (owner.shots[static_cast<size_t>(i)].kind == 0) return owner.shots[static_cast<size_t>(i)];
        ADD_FAILURE() << "no free shot slot";
        return owner.shots[static_cast<size_t>(owner.shotCount - 1)];
    }
    static void inert(Shot& s, int x, int y, int w, int h, int damage, int attribute) {
        s.reset();
        s.kind = SHOT_KIND_BODY;  // no behaviour of its own, stays after a hit
        s.x = x;
        s.y = y;
        s.width = w;
        s.height = h;
        s.damage = damage;
        s.attribute = attribute;
        s.hitActive = 1.0;
        s.blinkFrames = 10;
        s.stunFrames = 0;
    }
};
