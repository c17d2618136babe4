// Doors and pick-ups.
#include <gtest/gtest.h>

#include <functional>

#include "stage/tests/stage_rig.h"

namespace {

using Gates = StageRigTest;

// A door at (300, 300): its bottom line is the rig's floor.
TEST_F(Gates, PlayerEntersOnlyStandingInFrontAndPressingUp) {
    struct Case {
        const char* name;
        std::function<void(deer&, StageGate&)> change;
        bool pressUp;
        int enters;
    };
    // For a door at x 300 the player's x is accepted from 281 to 339; 280 and 340 fail, so both
    // bounds are open. The feet must sit exactly on the floor line, which is the door's bottom.
    const Case cases[] = {
        {"standing in front", [](deer&, StageGate&) {}, true, 1},
        {"leftmost x", [](deer& p, StageGate&) { p.x = 281; }, true, 1},
        {"x at gate x - 20 (open bound)", [](deer& p, StageGate&) { p.x = 280; }, true, 0},
        {"rightmost x", [](deer& p, StageGate&) { p.x = 339; }, true, 1},
        {"right edge at gate x + 70 (open bound)", [](deer& p, StageGate&) { p.x = 340; }, true, 0},
        {"feet one pixel high", [](deer& p, StageGate&) { p.y -= 1; }, true, 0},
        {"feet one pixel low", [](deer& p, StageGate&) { p.y += 1; }, true, 0},
        {"in mid-air", [](deer& p, StageGate&) { p.state = STATE_AIRBORNE; }, true, 0},
        {"Up not pressed", [](deer&, StageGate&) {}, false, 0},
        {"inactive door", [](deer&, StageGate& g) { g.active = 0; }, true, 0},
    };
    // A fresh gate and a reset player for each case, so one case's change cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageGate gate;
        gate.set(300, 300, 10, 20, 101);
        player.x = 310;
        player.y = RIG_FLOOR_Y - player.height;
        player.state = STATE_GROUNDED;
        c.change(player, gate);
        // Releasing first makes the Up that keys then sets a new press on this frame; held Up does
        // not count, as the next test shows.
        releaseKeys();
        keys(c.pressUp ? std::vector<int>{KEY_UP} : std::vector<int>{});
        EXPECT_EQ(gate.playerEnters(player), c.enters);
    }
}

TEST_F(Gates, UpHeldFromAnEarlierFrameDoesNotEnter) {
    StageGate gate;
    gate.set(300, 300, 10, 20, 101);
    player.x = 310;
    keys({KEY_UP});
    EXPECT_EQ(gate.playerEnters(player), 1);
    keys({KEY_UP});  // still held
    // The second call sees Up still down from the previous keys call, so it is not a new press and
    // the door is refused.
    EXPECT_EQ(gate.playerEnters(player), 0);
}

TEST_F(Gates, SetMakesAnActiveDoorAndOnlyActiveDoorsAreDrawn) {
    StageGate gate;
    gate.trigger = GATE_WARP_FADE;
    // set overwrites the trigger left by the line above with GATE_DOOR and makes the gate active;
    // its third and fourth arguments become the arrival point and the fifth the destination id.
    gate.set(100, 120, 30, 40, 105);
    EXPECT_EQ(gate.active, 1);
    EXPECT_EQ(gate.trigger, GATE_DOOR);
    EXPECT_EQ(gate.arriveX, 30);
    EXPECT_EQ(gate.arriveY, 40);
    EXPECT_EQ(gate.destId, 105);

    // Counts non-black pixels in a 50 by 50 square from the door's corner, cleared first so only
    // this draw counts.
    auto drawnPixels = [&] {
        gfxClear();
        gate.draw();
        int n = 0;
        for (int y = 120; y < 170; ++y) {
            for (int x = 100; x < 150; ++x) n += headless::backPixel(x, y) != 0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(drawnPixels(), 0);
    gate.active = 0;
    EXPECT_EQ(drawnPixels(), 0);
}

// ---- Pick-ups ------------------------------------------------------------------

using Items = StageRigTest;

TEST_F(Items, FallAcceleratesToElevenPixelsAndRestsExactlyOnTheFloor) {
    TestStage<> stage(0);
    ITEM& item = stage.items[0];
    item.place(500, 0, 0, 10);
    // Keeps the player away so the item falls the whole way without being collected.
    player.x = 0;  // out of reach
    std::vector<int> steps;
    int y = item.y;
    for (int i = 0; i < 40; ++i) {
        item.update(player);
        steps.push_back(item.y - y);
        y = item.y;
    }
    // The fall speed grows by one a frame up to 11; 1 + 2 + ... + 11 = 66 px over the first 11
    // frames, after which each frame moves 11 until the floor stops it.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(steps[i], i + 1) << i;  // 66 px in 11 frames
    EXPECT_EQ(steps[11], 11);
    EXPECT_EQ(item.y + item.height, RIG_FLOOR_Y);  // no sinking into the floor
    EXPECT_EQ(item.vy, 0);
    EXPECT_EQ(item.active, 1);
}

TEST_F(Items, WaterSlowsTheFallAndAMixedProbeBlocks) {
    // Water over columns 0..9 from y 100; column 10 empty; floor at 350.
    TestStage<> stage(0, {
        "....................",
        "....................",
        "5555555555..........",
        "5555555555..........",
        "5555555555..........",
        "5555555555..........",
        "5555555555..........",
        "11111111111111111111",
    });
    player.x = 900;

    ITEM& wet = stage.items[0];
    wet.place(100, 80, 1, 0);  // bottom at 100: both probes in water
    wet.vy = -8;               // sinking 8 px a frame -> 2 px in water
    wet.update(player);        // vy -9: 9 px asked, a pixel costs 4
    EXPECT_EQ(wet.y, 83);

    ITEM& mixed = stage.items[1];
    // With the item 490 px in, its probes straddle the water's right edge at column 10.
    mixed.place(490, 80, 1, 0);  // left probe over water, right over air
    EXPECT_EQ(mixed.update(player), 0);
    EXPECT_EQ(mixed.y, 80);
    EXPECT_EQ(mixed.vy, 0);
}

TEST_F(Items, CollectedOnTouchEvenOnTheLastFrameAndGoneAfterIt) {
    struct Case {
        const char* name;
        int kind, value;
        int touchAt;  // frame on which the player touches it; 0 never
        int pickedOn; // frame update returned 1; 0 never
        int goneAfter;
    };
    // The third case shows the item's life: untouched, it disappears after frame 420; touched on
    // that last frame it is still collected.
    const Case cases[] = {
        {"money at once", 0, 250, 1, 1, 1},
        {"item on its 420th frame", 3, 0, 420, 420, 420},
        {"never touched", 3, 0, 0, 0, 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage<> stage(0);
        deer p;
        p.startStage(CHARACTER_DEER);
        p.x = 800;
        p.y = RIG_FLOOR_Y - 30;
        // Clears the logs so the sound counts below see only this case.
        headless::clearLogs();
        ITEM& item = stage.items[0];
        item.place(500, RIG_FLOOR_Y - ITEM::SIZE, c.kind, c.value);
        int picked = 0, gone = 0;
        // Stops on the frame the item goes inactive, with 430 frames as the ceiling.
        for (int frame = 1; frame <= 430 && gone == 0; ++frame) {
            if (frame == c.touchAt) p.x = 495;
            if (item.update(p) == OBJECT_PICKED_UP) picked = frame;
            if (item.active == 0) gone = frame;
        }
        EXPECT_EQ(picked, c.pickedOn);
        EXPECT_EQ(gone, c.goneAfter);
        const bool collected = c.pickedOn != 0;
        EXPECT_EQ(p.money, collected && c.kind == 0 ? c.value : 0);
        // An item of kind 3 is counted by getItemCount(2).
        EXPECT_EQ(p.getItemCount(2), collected && c.kind == 3 ? 1 : 0);
        EXPECT_EQ(sounds(sndItm00), collected && c.kind == 0 ? 1 : 0);
        EXPECT_EQ(sounds(sndItm01), collected && c.kind != 0 ? 1 : 0);
    }
}

TEST_F(Items, AnyKindIsHarmlessToCollect) {
    TestStage<> stage(0);
    // Includes the smallest int; whatever the kind, activating the item leaves it inactive.
    for (int kind : {51, 1000, -1, -2147483647 - 1}) {
        ITEM& item = stage.items[0];
        item.place(player.x, player.y, kind, 0);
        item.activate(player);
        EXPECT_EQ(item.active, 0);
    }
}

TEST_F(Items, BlinksFromFrame240FourShownFourHidden) {
    TestStage<> stage(0);
    ITEM& item = stage.items[0];
    item.place(100, 100, 0, 1);
    auto shown = [&](int timer) {
        item.timer = timer;
        gfxClear();
        item.draw();
        int n = 0;
        for (int y = 100; y < 120; ++y) {
            for (int x = 100; x < 120; ++x) n += headless::backPixel(x, y) != 0 ? 1 : 0;
        }
        return n > 0;
    };
    // 239 is before blinking starts; from 240 the item shows for timer 240 to 243, hides for 244
    // to 247 and shows again from 248.
    EXPECT_TRUE(shown(239));
    EXPECT_TRUE(shown(243));
    EXPECT_FALSE(shown(244));
    EXPECT_FALSE(shown(247));
    EXPECT_TRUE(shown(248));
}

TEST(StageObject, OverlapsUsesClosedBoxesAndPlaceSetsTheFourFields) {
    OBJECT object;
    object.place(100, 200, 7, 1);
    EXPECT_EQ(object.image, 7);
    EXPECT_EQ(object.active, 1);
    object.width = 20;
    object.height = 20;
    UNIT unit;
    unit.width = 30;
    unit.height = 30;
    struct Case { int x, y, overlaps; };
    // A 30 by 30 unit against a 20 by 20 object at (100, 200): x from 71 to 119 and y up to 219
    // overlap, while x 70, x 120 and y 170, where the unit's bottom is the object's top, do not.
    for (Case c : {Case{119, 219, 1}, Case{120, 200, 0}, Case{71, 171, 1}, Case{70, 200, 0}, Case{100, 170, 0}}) {
        unit.x = c.x;
        unit.y = c.y;
        EXPECT_EQ(object.overlaps(unit), c.overlaps) << c.x << "," << c.y;
    }
}

}  // namespace
