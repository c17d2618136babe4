// The stage's frame step and its hit processing, on the rig with probe
// enemies and raw shot records placed in the player's and the enemies' slots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frame_counter.h"
#include "stage/tests/stage_rig.h"

namespace {

// Besides marking a body box, this kind is what the frame step keeps when it clears enemy shots,
// as the order test shows with the kept record.
constexpr int SHOT_STILL = SHOT_KIND_BODY;  // a record without behaviour that does not vanish
constexpr int SHOT_VANISHING = 3;           // frees itself on a hit

// Each test gets a fresh Rig of four probes per pool and a player from readyForStage. The hit
// calls take the stage's own effects array, so the marks and sparks land where effectsOf reads
// them.
class StageUpdate : public StageRigTest {
protected:
    using Rig = TestStage<ProbeEnemy, 4, ProbeEnemy, 4>;

    void SetUp() override {
        StageRigTest::SetUp();
        player.x = 100;  // far from the enemies unless a test moves it
        // The drain cases read player.mp as exactly what one hit gave, so it must start from zero.
        player.mp = 0;
    }

    // Configures element i of poolA and spawns it at (x, y).
    ProbeEnemy& enemy(int i, int x, int y, ProbeSpec spec = {}) {
        // Rig's poolA has four entries, so i must be 0 to 3. The same index is written into
        // stage.enemies, which the frame step and friendly fire walk.
        ProbeEnemy& e = stage.poolA[static_cast<size_t>(i)];
        e.configure(spec);
        stage.enemies[static_cast<size_t>(i)] = &e;
        e.reset();
        e.x = x;
        e.y = y;
        e.facing = 1;
        // Marked live here; the platform test clears it again afterwards to get a removed entry
        // that still holds stale values.
        e.alive = 1;
        return e;
    }

    // A raw shot record in the owner's slot, without blink or stun.
    static Shot& shot(UNIT& owner, int slot, double x, double y, double w, double h, int damage,
                      int attribute = ATTR_STRIKE, int kind = SHOT_STILL) {
        // The slot must be below the owner's shot count from ProbeSpec.shots. With bodyBox = 1,
        // slot 0 is the body box, which is why the enemy-shot tests pass bodyBox = 0 before using
        // slot 0.
        Shot& s = owner.shots[static_cast<size_t>(slot)];
        s.reset();
        s.kind = kind;
        s.x = x;
        s.y = y;
        s.width = w;
        s.height = h;
        s.damage = damage;
        s.attribute = attribute;
        // Fully active, because an enemy's shot needs exactly 1.0 to reach the player (0.5 is
        // refused), while the player's shots need only a nonzero value.
        s.hitActive = 1.0;
        s.blinkFrames = 0;  // the victim can be hit again at once unless a test says otherwise
        return s;
    }

    // State 0 would also match every cleared entry, which is why the normal case below never looks
    // at its mark list.
    std::vector<HitEffect> effectsOf(int state) const {
        std::vector<HitEffect> found;
        for (const HitEffect& e : stage.effects) {
            if (e.state == state) found.push_back(e);
        }
        return found;
    }

    Rig stage;
};

// ---- The player's shots -----------------------------------------------------------

TEST_F(StageUpdate, RatesDecideDamageMarksSparksAndSound) {
    struct Case {
        const char* name;
        int rate, damage, dealt;
        int mark;  // effect state of the mark, 0 none
        bool spark, sound;
    };
    // The expected damage fits one and a half times rounded up for weak (7 gives 11) and half
    // rounded down for resist (5 gives 2, 1 gives 0). Immune is the one case that plays the guard
    // sound and draws no spark.
    const Case cases[] = {
        {"weak 1", RATE_WEAK, 1, 2, EFFECT_WEAK, true, false},
        {"weak 3", RATE_WEAK, 3, 5, EFFECT_WEAK, true, false},
        {"weak 7", RATE_WEAK, 7, 11, EFFECT_WEAK, true, false},
        {"resist 1", RATE_RESIST, 1, 0, EFFECT_RESIST, true, false},
        {"resist 5", RATE_RESIST, 5, 2, EFFECT_RESIST, true, false},
        {"resist 7", RATE_RESIST, 7, 3, EFFECT_RESIST, true, false},
        {"immune", RATE_IMMUNE, 7, 0, EFFECT_IMMUNE, false, true},
        {"normal", RATE_NORMAL, 7, 7, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage and its effects array live across all cases, so leftovers are wiped; otherwise
        // the mark and spark counts would add up from case to case.
        for (HitEffect& e : stage.effects) e = HitEffect();
        headless::clearLogs();
        ProbeEnemy::clearRecords();
        // The enemy box spans 301 to 352 in x and the 10 x 10 shot at 310 lies inside it. Only
        // fire is rated, and the shot below is fire.
        ProbeEnemy& e = enemy(0, 301, 200, {.width = 51, .hp = 100, .rates = probeRates({{ATTR_FIRE, c.rate}})});
        Shot& s = shot(player, 0, 310, 210, 10, 10, c.damage, ATTR_FIRE);
        // Nonzero blink and stun show that they are applied even when the rate brings the damage
        // to 0.
        s.blinkFrames = 8;
        s.stunFrames = 5;

        EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 1);
        EXPECT_EQ(e.hp, 100 - c.dealt);
        ASSERT_EQ(ProbeEnemy::damaged.size(), 1u);  // onDamaged sees the rated hit before the damage
        EXPECT_EQ(ProbeEnemy::damaged[0].lastHitDamage, c.dealt);
        EXPECT_EQ(ProbeEnemy::damaged[0].lastHitAttribute, ATTR_FIRE);
        EXPECT_EQ(ProbeEnemy::damaged[0].hp, 100);
        EXPECT_EQ(e.blinkTimer, 8);  // a 0-damage hit still blinks and stuns
        EXPECT_EQ(e.stunTimer, 5);
        const std::vector<HitEffect> marks = effectsOf(c.mark);
        if (c.mark != 0) {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_EQ(marks[0].x, 301 + 25);  // integer half of 51
            EXPECT_EQ(marks[0].y, 200 - 12);
            EXPECT_EQ(marks[0].kind, 0);
        }
        EXPECT_EQ(effectsOf(EFFECT_SPARK).size(), c.spark ? 1u : 0u);
        EXPECT_EQ(sounds(sndEShield), c.sound ? 1 : 0);
    }
}

TEST_F(StageUpdate, TheSparkDrawsItsHeightOffsetBeforeItsWidthOffset) {
    // The platform is restarted with a fixed seed so that the two draws can be read in the order
    // claimed, height range first. It is then restarted with the same seed so that the stage's own
    // draws repeat r2 and r1.
    sysEnd();
    headless::use({.seed = 12345});
    ASSERT_EQ(sysInit(), 0);
    const int r2 = sysRand(20);
    const int r1 = sysRand(300);
    sysEnd();
    headless::use({.seed = 12345});
    ASSERT_EQ(sysInit(), 0);

    // Width 300 and height 20 give the draws different ranges, so drawing them in the other order
    // would give different numbers and break both position checks.
    ProbeEnemy& e = enemy(0, 400, 200, {.width = 300, .height = 20});
    shot(player, 0, 400, 200, 10, 10, 5, ATTR_WIND);
    stage.playerShotsHitEnemy(player, e, stage.effects);
    const std::vector<HitEffect> sparks = effectsOf(EFFECT_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].x, 400 + r1);
    EXPECT_EQ(sparks[0].y, 200 + r2);
    EXPECT_EQ(sparks[0].kind, ATTR_WIND);
}

TEST_F(StageUpdate, AtMostOnePlayerShotPerEnemyPerFrame) {
    ProbeEnemy& e = enemy(0, 300, 200, {.hp = 100});
    // The vanishing shot sits in slot 0 and is taken first. The slot-1 shot of 20 is left for the
    // next call, when slot 0 is already free.
    shot(player, 0, 310, 210, 10, 10, 10, ATTR_STRIKE, SHOT_VANISHING);
    shot(player, 1, 320, 210, 10, 10, 20);
    // Cleared so that no record left in slot 2 can take part.
    player.shots[2].reset();
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 1);
    EXPECT_EQ(e.hp, 90);
    EXPECT_EQ(player.shots[0].kind, 0);  // the first vanished, the second waits
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 1);
    EXPECT_EQ(e.hp, 70);

    // While the enemy blinks nothing hits, but the last hit is cleared.
    e.blinkTimer = 3;
    // A nonzero last hit is set so that the blinking call can be seen to zero it.
    e.setLastHit(20, 1);
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 0);
    EXPECT_EQ(e.lastHitDamage, 0);
    EXPECT_EQ(e.lastHitAttribute, 0);
    EXPECT_EQ(e.hp, 70);
}

TEST_F(StageUpdate, PlayerShotsHitWhenHitActiveIsNotZero) {
    ProbeEnemy& e = enemy(0, 300, 200, {.hp = 100});
    Shot& s = shot(player, 0, 310, 210, 10, 10, 10);
    s.hitActive = 0.0;
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 0);
    s.hitActive = 0.5;
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 1);
    e.state = STATE_DYING;  // every hit test skips the dying
    // The blink is cleared so that only the dying state is left to refuse the hit.
    e.blinkTimer = 0;
    EXPECT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 0);
}

TEST_F(StageUpdate, WhatThePlayerGainsFromHisHits) {
    struct Case {
        const char* name;
        int character, kind, damage;
        int manaDrain, holySword, triple;  // skill values 9, 18, 8
        int stoneSlot;                     // slot holding the life stone with a running cooldown, -1 none
        int mp, hpGain, charge, cooldown;
    };
    // The expected mp fits three tenths of the damage rounded down for the deer (47 gives 14, 35
    // gives 10) and one tenth for Mari (39 gives 3). The holy-sword charge steps as 0 for no
    // damage, 4 below 30, 7 below 100 and 10 from 100. Each fed life stone goes from 100 to 70.
    const Case cases[] = {
        {"deer drains with kind 90", CHARACTER_DEER, 90, 100, 1, 0, 0, -1, 30, 0, 0, 0},
        {"deer drains with kind 54", CHARACTER_DEER, 54, 35, 1, 0, 0, -1, 10, 0, 0, 0},
        {"deer drains with kind 1", CHARACTER_DEER, 1, 47, 1, 0, 0, -1, 14, 0, 0, 0},
        {"deer drains with kind 12", CHARACTER_DEER, 12, 50, 1, 0, 0, -1, 15, 0, 0, 0},
        {"deer: kind 2 does not drain", CHARACTER_DEER, 2, 100, 1, 0, 0, -1, 0, 0, 0, 0},
        {"drain switched off", CHARACTER_DEER, 90, 100, 2, 0, 0, -1, 0, 0, 0, 0},
        {"Mari drains with kind 30", CHARACTER_MARI, 30, 100, 1, 0, 0, -1, 10, 0, 0, 0},
        {"Mari's drain rounds down", CHARACTER_MARI, 30, 39, 1, 0, 0, -1, 3, 0, 0, 0},
        {"Mari: kind 90 does not drain", CHARACTER_MARI, 90, 100, 1, 0, 0, -1, 0, 0, 0, 0},
        {"the teacher never drains", CHARACTER_SENSEI, 90, 100, 1, 0, 0, -1, 0, 0, 0, 0},
        {"kind 22 heals", CHARACTER_SENSEI, 22, 100, 0, 0, 0, -1, 0, 10, 0, 0},
        {"holy sword, 1 damage", CHARACTER_DEER, 2, 1, 0, 1, 0, -1, 0, 0, 4, 0},
        {"holy sword, small hit", CHARACTER_DEER, 2, 29, 0, 1, 0, -1, 0, 0, 4, 0},
        {"holy sword off still charges", CHARACTER_MARI, 2, 30, 0, 2, 0, -1, 0, 0, 7, 0},
        {"holy sword, 99 damage", CHARACTER_DEER, 2, 99, 0, 1, 0, -1, 0, 0, 7, 0},
        {"holy sword, big hit", CHARACTER_DEER, 2, 100, 0, 1, 0, -1, 0, 0, 10, 0},
        {"holy sword, no damage", CHARACTER_DEER, 2, 0, 0, 1, 0, -1, 0, 0, 0, 0},
        {"life stone in slot 1", CHARACTER_DEER, 2, 10, 0, 0, 0, 1, 0, 0, 0, 70},
        {"life stone: kind 106 does not feed it", CHARACTER_DEER, 106, 10, 0, 0, 0, 1, 0, 0, 0, 100},
        {"life stone: kind 1 does not feed it", CHARACTER_DEER, 1, 10, 0, 0, 0, 0, 0, 0, 0, 100},
        {"life stone: kind 12 does not feed it", CHARACTER_DEER, 12, 10, 0, 0, 0, 0, 0, 0, 0, 100},
        {"life stone: kind 90 does not feed it", CHARACTER_DEER, 90, 10, 0, 0, 0, 0, 0, 0, 0, 100},
        {"life stone: kind 54 does not feed it", CHARACTER_DEER, 54, 10, 0, 0, 0, 0, 0, 0, 0, 100},
        {"life stone in slot 2 with three slots", CHARACTER_DEER, 2, 10, 0, 0, 1, 2, 0, 0, 0, 70},
        {"life stone in slot 2 without them", CHARACTER_DEER, 2, 10, 0, 0, 2, 2, 0, 0, 0, 100},
        {"life stone: only for the deer hero", CHARACTER_MARI, 2, 10, 0, 0, 0, 1, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.character = c.character;
        player.mp = 0;
        player.hp = 50;
        player.charge = 0;
        player.skills[SKILL_MANA_DRAIN] = c.manaDrain;
        player.skills[SKILL_HOLY_SWORD] = c.holySword;
        player.skills[SKILL_TRIPLE_WEAPON] = c.triple;
        // Every set and cooldown is cleared, so only the stone slot placed below can be fed.
        for (int s = 0; s < deer::WEAPON_SLOTS; ++s) {
            player.deerSet[s] = player.mariSet[s] = player.senseiSet[s] = -1;
            player.cooldown[s] = 0;
        }
        if (c.stoneSlot >= 0) {
            // currentSet() follows player.character, so in the Mari case the stone goes into her
            // set and is still not fed.
            player.currentSet()[c.stoneSlot] = 3;
            player.cooldown[c.stoneSlot] = 100;
        }
        for (Shot& s : player.shots) s.reset();
        // 1000 hp keeps each hit from killing, so no kill handling mixes into what the player
        // gains.
        ProbeEnemy& e = enemy(0, 300, 200, {.hp = 1000});
        shot(player, 0, 310, 210, 10, 10, c.damage, ATTR_STRIKE, c.kind);

        ASSERT_EQ(stage.playerShotsHitEnemy(player, e, stage.effects), 1);
        EXPECT_EQ(player.mp, c.mp);
        EXPECT_EQ(player.hp, 50 + c.hpGain);
        EXPECT_EQ(player.charge, c.charge);
        if (c.stoneSlot >= 0) {
            EXPECT_EQ(player.cooldown[c.stoneSlot], c.cooldown);
        }
    }
}

// ---- The enemies' shots and bodies ---------------------------------------------------

TEST_F(StageUpdate, ShieldsStopTheirAttributesOnce) {
    struct Case {
        const char* name;
        int strike, slash, magic;
        int attribute;
        bool guarded;
    };
    const Case cases[] = {
        {"strike shield, strike", 1, 0, 0, ATTR_STRIKE, true},
        {"strike shield, slash", 1, 0, 0, ATTR_SLASH, false},
        {"slash shield, slash", 0, 1, 0, ATTR_SLASH, true},
        {"magic shield, fire", 0, 0, 1, ATTR_FIRE, true},
        {"magic shield, earth", 0, 0, 1, ATTR_EARTH, true},
        {"magic shield, thrust", 0, 0, 1, ATTR_THRUST, false},
        {"magic shield, light", 0, 0, 1, ATTR_LIGHT, false},
        {"no shield", 0, 0, 0, ATTR_STRIKE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (HitEffect& e : stage.effects) e = HitEffect();
        headless::clearLogs();
        player.hp = 100;
        player.charge = 0;
        player.blinkTimer = 0;
        player.stunTimer = 0;
        player.strikeShield = c.strike;
        player.slashShield = c.slash;
        player.magicShield = c.magic;
        stage.damageTaken = 0;
        stage.playerHitTimer = 0;
        // With no body box, only the slot-0 shot can touch the player, and the enemy at x = 600 is
        // far from him.
        ProbeEnemy& e = enemy(0, 600, 200, {.shots = 2, .bodyBox = 0});
        Shot& s = shot(e, 0, player.x, player.y, 30, 30, 30, c.attribute);
        s.blinkFrames = 40;
        s.stunFrames = 12;

        stage.enemyHitsPlayer(e, player, stage.effects);
        EXPECT_EQ(player.hp, c.guarded ? 100 : 70);
        EXPECT_EQ(stage.damageTaken, c.guarded ? 0 : 30);
        EXPECT_EQ(player.charge, c.guarded ? 0 : 11);  // 30 / 3 + 1, no skill needed
        EXPECT_EQ(player.strikeShield + player.slashShield + player.magicShield,
                  c.strike + c.slash + c.magic - (c.guarded ? 1 : 0));
        EXPECT_EQ(sounds(sndEShield), c.guarded ? 1 : 0);
        EXPECT_EQ(effectsOf(EFFECT_IMMUNE).size(), c.guarded ? 1u : 0u);
        EXPECT_EQ(effectsOf(EFFECT_SPARK).size(), c.guarded ? 0u : 1u);
        // Blink is given even when a shield guards, and playerHpTrail keeps the hp from before the
        // hit.
        EXPECT_EQ(player.blinkTimer, 40);
        EXPECT_EQ(player.stunTimer, 0);  // never the shot's stun
        EXPECT_EQ(stage.playerHitTimer, 30);
        EXPECT_EQ(stage.playerHpTrail, 100);
    }
}

TEST_F(StageUpdate, OneHitOnThePlayerPerEnemyPerFrameAndOnlyFullyActiveShots) {
    player.hp = 100;
    // Slot 0 is refused for being half active, slot 1 hits for 10, and slot 2 is refused because
    // this enemy has already hit once this frame.
    ProbeEnemy& e = enemy(0, 600, 200, {.shots = 3, .bodyBox = 0});
    Shot& half = shot(e, 0, player.x, player.y, 30, 30, 50);
    half.hitActive = 0.5;  // enough for the player's shots, not for an enemy's
    shot(e, 1, player.x, player.y, 30, 30, 10);
    shot(e, 2, player.x, player.y, 30, 30, 20);
    stage.enemyHitsPlayer(e, player, stage.effects);
    EXPECT_EQ(player.hp, 90);
    EXPECT_EQ(stage.damageTaken, 10);

    // Charge from a big hit is capped at 20; hp never goes below 0.
    player.blinkTimer = 0;
    player.charge = 0;
    // Slot 1 is reused with 500 damage. damageTaken below grows by the full 500 even though hp
    // only falls from 90 to 0.
    shot(e, 1, player.x, player.y, 30, 30, 500);
    stage.enemyHitsPlayer(e, player, stage.effects);
    EXPECT_EQ(player.hp, 0);
    EXPECT_EQ(player.charge, 20);
    EXPECT_EQ(stage.damageTaken, 510);
}

TEST_F(StageUpdate, OnlyTheTeacherIsTestedAgainstHisCentre) {
    // A 10 x 10 shot whose centre is 12 px right of the body's centre:
    // inside the ellipse of the whole 30 x 30 box (radius 20), outside that
    // of the 6 x 6 centre box (radius 8).
    for (int character : {CHARACTER_DEER, CHARACTER_SENSEI, CHARACTER_MARI}) {
        SCOPED_TRACE(character);
        player.character = character;
        player.blinkTimer = 0;
        player.hp = 100;
        ProbeEnemy& e = enemy(0, 600, 200, {.shots = 2, .bodyBox = 0});
        // The shot's left edge is player.x + 15 + 12 - 5, so its centre is 12 px right of the
        // player's centre at x + 15.
        shot(e, 0, player.x + 15 + 12 - 5, player.y + 10, 10, 10, 10);
        stage.enemyHitsPlayer(e, player, stage.effects);
        EXPECT_EQ(player.hp, character == CHARACTER_SENSEI ? 100 : 90);
        // Over the centre the teacher is hit as well.
        player.blinkTimer = 0;
        // At player.x + 10 the shot's centre is at x + 15, right over the centre box, so all three
        // characters are hit.
        shot(e, 0, player.x + 10, player.y + 10, 10, 10, 10);
        stage.enemyHitsPlayer(e, player, stage.effects);
        EXPECT_EQ(player.hp, character == CHARACTER_SENSEI ? 90 : 80);
    }
}

TEST_F(StageUpdate, HitGeometry) {
    UNIT u;
    u.x = 100; u.y = 200; u.width = 30; u.height = 30;
    Shot s;
    s.width = 10; s.height = 10;
    struct Case { double x, y; int rect; };
    // Boxes that only touch at an edge do not count. At 130 the shot's left edge meets the unit's
    // right edge, at 90 its right edge meets x = 100, and at 190 its bottom meets y = 200. At 129
    // and 91 they overlap by 1 px.
    for (Case c : {Case{129, 229, 1}, Case{130, 200, 0}, Case{91, 191, 1}, Case{90, 200, 0}, Case{100, 190, 0},
                   Case{129.5, 200, 0}}) {  // compared in floating point, not truncated
        s.x = c.x;
        s.y = c.y;
        EXPECT_EQ(STAGE::shotHitsRect(s, u), c.rect) << c.x << "," << c.y;
    }
    // The ellipse: centre (115, 215), radii 20 x 20 against the shot's centre.
    s.x = 130 - 5; s.y = 215 - 5;  // 15 px right of the centre
    // The radii are half the summed widths and heights, (30 + 10) / 2 = 20, as the centre box
    // gives (6 + 10) / 2 = 8.
    EXPECT_EQ(STAGE::shotHitsEllipse(s, u, 0), 1);
    s.x = 135 - 5;  // 20 px: on the ellipse, not inside
    EXPECT_EQ(STAGE::shotHitsEllipse(s, u, 0), 0);
    // (13/20)² + (13/20)² = 0.845, which is below 1. At 15 px on both axes, as in the next check,
    // the sum is 1.125, which is outside.
    s.x = 128 - 5; s.y = 228 - 5;  // 13 px on both axes: inside
    EXPECT_EQ(STAGE::shotHitsEllipse(s, u, 0), 1);
    s.x = 130 - 5; s.y = 230 - 5;
    EXPECT_EQ(STAGE::shotHitsEllipse(s, u, 0), 0);
    // A dying unit is hit by neither test, even when the shot is right over its centre.
    u.state = STATE_DYING;
    s.x = 110; s.y = 210;
    EXPECT_EQ(STAGE::shotHitsEllipse(s, u, 0), 0);
    EXPECT_EQ(STAGE::shotHitsRect(s, u), 0);
    Shot none;  // a freed record with a 0 x 0 box at a 0-size unit
    UNIT point;
    EXPECT_EQ(STAGE::shotHitsEllipse(none, point, 0), 0);
}

// ---- Friendly fire ---------------------------------------------------------------------

TEST_F(StageUpdate, ABlastHurtsEveryOtherEnemyInReachAndGivesThePlayerNothing) {
    // The holy sword is on so that the zero charge below shows a blast gives the player nothing
    // even with the skill.
    player.skills[SKILL_HOLY_SWORD] = 1;
    ProbeEnemy& bomb = enemy(0, 300, 200, {.hp = 10, .shots = 2, .bodyBox = 0});
    ProbeEnemy& a = enemy(1, 320, 200, {.hp = 50});
    ProbeEnemy& b = enemy(2, 360, 200, {.hp = 20, .rates = probeRates({{ATTR_FIRE, RATE_IMMUNE}})});
    ProbeEnemy& far = enemy(3, 800, 200, {.hp = 50});
    // The blast covers x 250 to 450 and y 150 to 300. That holds the bomb, a and b, but not far at
    // x = 800.
    Shot& blast = shot(bomb, 1, 250, 150, 200, 150, 30, ATTR_FIRE);
    blast.setHurtsEnemies();
    blast.blinkFrames = 10;

    // enemyHitsPlayer also runs this enemy's friendly fire against the rest of the list.
    stage.enemyHitsPlayer(bomb, player, stage.effects);
    EXPECT_EQ(bomb.hp, 10);  // not its own
    EXPECT_EQ(a.hp, 20);
    EXPECT_EQ(b.hp, 20);  // immune: guard sound, mark and spark
    EXPECT_EQ(far.hp, 50);
    EXPECT_EQ(a.blinkTimer, 10);
    EXPECT_EQ(sounds(sndEShield), 1);
    EXPECT_EQ(effectsOf(EFFECT_IMMUNE).size(), 1u);
    EXPECT_EQ(effectsOf(EFFECT_SPARK).size(), 2u);
    EXPECT_EQ(player.charge, 0);
    // The gauge ends on b, the later of the two enemies hit in list order.
    EXPECT_EQ(stage.gaugeTarget, &b);
    EXPECT_EQ(stage.gaugeTimer, 60);

    // A kill by a blast counts once.
    a.blinkTimer = 0;
    stage.enemyHitsPlayer(bomb, player, stage.effects);
    EXPECT_EQ(a.hp, 0);
    EXPECT_EQ(stage.killCount, 1);
}

TEST_F(StageUpdate, ABlinkingPlayerLetsTheBlastPassThroughTheOthers) {
    ProbeEnemy& bomb = enemy(0, 300, 200, {.shots = 2, .bodyBox = 0});
    ProbeEnemy& a = enemy(1, 320, 200, {.hp = 50});
    Shot& blast = shot(bomb, 1, 250, 150, 200, 150, 30);
    blast.setHurtsEnemies();
    // With the player blinking, the test expects the blast to reach no other enemy.
    player.blinkTimer = 5;
    stage.enemyHitsPlayer(bomb, player, stage.effects);
    EXPECT_EQ(a.hp, 50);
}

TEST_F(StageUpdate, AVanishingShotStopsAfterItsFirstHit) {
    ProbeEnemy& shooter = enemy(0, 600, 200, {.shots = 2, .bodyBox = 0});
    ProbeEnemy& a = enemy(1, 300, 200, {.hp = 50});
    ProbeEnemy& b = enemy(2, 300, 200, {.hp = 50});
    // A third enemy covers (0, 0), where a freed record's empty box lies.
    ProbeEnemy& corner = enemy(3, 0, 0, {.hp = 50});
    Shot& s = shot(shooter, 1, 310, 210, 10, 10, 10, ATTR_STRIKE, SHOT_VANISHING);
    s.setHurtsEnemies();
    stage.enemyHitsPlayer(shooter, player, stage.effects);
    EXPECT_EQ(a.hp, 40);
    EXPECT_EQ(b.hp, 50);
    EXPECT_EQ(corner.hp, 50);
    // Only a's onDamaged ran. b, at the same spot, is never reached because the record was freed
    // on the first hit.
    EXPECT_EQ(ProbeEnemy::damaged.size(), 1u);
}

// ---- Kills -------------------------------------------------------------------------------

TEST_F(StageUpdate, AnEnemyHitAgainAtZeroHpIsNotCountedTwice) {
    ProbeEnemy& e = enemy(0, 300, 200, {.hp = 5});
    // 10 damage against 5 hp leaves hp at 0, not -5.
    shot(player, 0, 310, 210, 10, 10, 10);  // blinkFrames 0: hits every frame
    stage.playerShotsHitEnemy(player, e, stage.effects);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(stage.killCount, 1);
    stage.playerShotsHitEnemy(player, e, stage.effects);  // before its think marks it dying
    EXPECT_EQ(stage.killCount, 1);
    // onDamaged still runs for the hit at zero hp, even though the kill is not counted again.
    EXPECT_EQ(ProbeEnemy::damaged.size(), 2u);
}

TEST_F(StageUpdate, AnEnemyKilledByThePlayerStillTouchesHimInTheSameFrame) {
    player.hp = 100;
    // Floating keeps the enemy from falling. Its 50 x 50 box at (x - 10, y - 20) overlaps the
    // player, so its body box touches him with power 25.
    ProbeEnemy& e = enemy(0, player.x - 10, player.y - 20, {.hp = 5, .power = 25, .floating = 1});
    shot(player, 0, e.x, e.y, 10, 10, 10);
    stage.update(player);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(stage.killCount, 1);
    EXPECT_EQ(player.hp, 75);  // its body box was still armed
    EXPECT_EQ(e.state, STATE_AIRBORNE);  // it starts dying at its next think
    // With the blink cleared, only the dying state keeps the body from touching again.
    player.blinkTimer = 0;
    player.shots[0].reset();
    stage.update(player);
    EXPECT_EQ(e.state, STATE_DYING);
    EXPECT_EQ(player.hp, 75);
}

// ---- The frame step ----------------------------------------------------------------

TEST_F(StageUpdate, TheFrameRunsItsStepsInOrder) {
    std::vector<std::string> order;
    stage.placeHook = [&](Rig& s) {
        order.push_back("place");
        // Although noFrameSkip was set to 1 before the call, it reads 0 here, so it is cleared
        // before placeEnemies runs.
        EXPECT_EQ(s.noFrameSkip, 0);
    };
    stage.scriptHook = [&](Rig&, deer&) { order.push_back("script"); };
    ProbeEnemy::thinkHook = [&](ProbeEnemy&, deer&) { order.push_back("think"); };
    // The probe has three slots: slot 0 is the body box, slot 1 a vanishing pellet, and slot 2 is
    // turned into a body-kind record.
    ProbeEnemy& e = enemy(0, 600, 100, {.shots = 3});
    Shot& pellet = shot(e, 1, 600, 100, 10, 10, 5, ATTR_STRIKE, SHOT_VANISHING);
    Shot& kept = shot(e, 2, 600, 100, 10, 10, 5, ATTR_STRIKE, SHOT_VANISHING);
    kept.kind = SHOT_STILL;
    // A running shotClearTimer is what makes this update clear the enemy shots.
    player.shotClearTimer = 2;
    stage.noFrameSkip = 1;
    // frameCounter is global, so the test sets it here and puts it back to 0 at the end for the
    // next test.
    frameCounter = 1234;
    stage.elapsedBlocks = 2;

    stage.update(player);
    EXPECT_EQ(order, (std::vector<std::string>{"place", "script", "think"}));
    EXPECT_EQ(stage.noFrameSkip, 0);
    // The expected value fits elapsedBlocks × 60000 + frameCounter: 2 × 60000 + 1234.
    EXPECT_EQ(stage.elapsedFrames, 121234);
    EXPECT_EQ(player.shotClearTimer, 1);
    EXPECT_EQ(pellet.kind, 0);  // enemy shots cleared ...
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY);  // ... but body boxes
    EXPECT_EQ(kept.kind, SHOT_KIND_BODY);

    stage.elapsedBlocks = 4;
    frameCounter = 59999;
    stage.update(player);
    // With 4 blocks and 59999 frames, the expected time is TIME_LIMIT_FRAMES itself.
    EXPECT_EQ(stage.elapsedFrames, TIME_LIMIT_FRAMES);
    frameCounter = 0;
}

TEST_F(StageUpdate, DarkeningMovesTwoAStepWithinItsBounds) {
    stage.darkenOn();
    // At 2 a step, 100 updates reach 200. The extra update shows that the value stays there.
    for (int i = 0; i < 101; ++i) stage.update(player);
    EXPECT_EQ(stage.darkenAlpha, 200);
    stage.darkenRequest = 0;  // anything but 1 lightens
    stage.update(player);
    EXPECT_EQ(stage.darkenRequest, -1);
    EXPECT_EQ(stage.darkenAlpha, 198);
    // 99 steps of 2 bring 198 to 0, so the last update checks that it does not go below 0.
    for (int i = 0; i < 100; ++i) stage.update(player);
    EXPECT_EQ(stage.darkenAlpha, 0);
}

TEST_F(StageUpdate, AStunnedEnemysShotsStandStill) {
    ProbeEnemy& e = enemy(0, 600, 100, {.shots = 2, .floating = 1});
    Shot& pellet = shot(e, 1, 600, 100, 10, 10, 5, ATTR_STRIKE, SHOT_VANISHING);
    // With angle 0, any movement shows in x alone.
    pellet.angle = 0.0;
    // Each update takes one from the stun. On the third update it runs out and the pellet moves
    // again.
    e.stunTimer = 3;
    stage.update(player);  // 2 left
    EXPECT_EQ(pellet.x, 600.0);
    stage.update(player);
    stage.update(player);  // the stun ends in this update
    EXPECT_GT(pellet.x, 600.0);
}

TEST_F(StageUpdate, TheGaugeKeepsItsTrailOverASeriesAndRestsUnderALivingTarget) {
    ProbeEnemy& a = enemy(0, 300, 100, {.hp = 100, .floating = 1});
    ProbeEnemy& b = enemy(1, 500, 100, {.hp = 70, .floating = 1});
    player.x = 100;
    // Each hit puts a 10-damage shot on the enemy, clears its blink and frees the shot again, so
    // that the frame step does not hit it a second time.
    auto hit = [&](ProbeEnemy& e) {
        shot(player, 0, e.x, e.y, 10, 10, 10);
        e.blinkTimer = 0;
        stage.playerShotsHitEnemy(player, e, stage.effects);
        player.shots[0].reset();
    };
    hit(a);
    // The trail keeps a's hp from before the first hit. It stays at 100 after the second hit of
    // the same series, although hp is then 80.
    EXPECT_EQ(stage.targetHpTrail, 100);
    EXPECT_EQ(stage.gaugeTimer, 60);
    for (int i = 0; i < 19; ++i) stage.update(player);
    EXPECT_EQ(stage.gaugeTimer, 41);
    hit(a);  // still the same series
    EXPECT_EQ(stage.targetHpTrail, 100);
    for (int i = 0; i < 20; ++i) stage.update(player);
    hit(a);  // the gauge ran down to 40: a new series
    // 80 is a's hp before this third hit, which starts a new series.
    EXPECT_EQ(stage.targetHpTrail, 80);
    hit(b);  // another enemy
    EXPECT_EQ(stage.targetHpTrail, 70);
    EXPECT_EQ(stage.gaugeTarget, &b);

    for (int i = 0; i < 100; ++i) stage.update(player);
    // After b is hit, the gauge counts down from 60 and stops at 30 while b lives.
    EXPECT_EQ(stage.gaugeTimer, 30);  // resting under a living target
    b.alive = 0;
    stage.gaugeTimer = 60;
    stage.update(player);
    // With the target dead, the very next update drops the timer from 60 to 30. It then counts
    // down by one to 0 and stays there.
    EXPECT_EQ(stage.gaugeTimer, 30);
    for (int i = 0; i < 29; ++i) stage.update(player);
    EXPECT_EQ(stage.gaugeTimer, 1);
    stage.update(player);
    EXPECT_EQ(stage.gaugeTimer, 0);
    stage.update(player);
    EXPECT_EQ(stage.gaugeTimer, 0);
}

TEST_F(StageUpdate, PlatformsCarryThePlayerAndEnemiesButDeadOnesDoNot) {
    // Entry 0: a removed platform with a stale displacement at the same spot;
    // entry 1: the live platform, moving 3 px right a frame.
    ProbeSpec platformSpec{.width = 150, .height = 20, .bodyBox = 0, .floating = 1, .platform = 1};
    // The dead platform is given a displacement of 10. If it were applied, the riders would move
    // by 13, not 3.
    ProbeEnemy& dead = enemy(0, 200, 300, platformSpec);
    dead.platformDx = 10;
    ProbeEnemy& live = enemy(1, 200, 300, platformSpec);
    dead.alive = 0;
    // Only the live platform moves, reporting 3 px through platformDx in its think.
    ProbeEnemy::thinkHook = [&](ProbeEnemy& e, deer&) {
        if (&e != &live) return;
        e.x += 3;
        e.platformDx = 3;
    };
    // The rider's feet are at 250 + 50 = 300, the platform's top. At x 300 to 330 it stands within
    // the platform's 200 to 350.
    ProbeEnemy& rider = enemy(2, 300, 250, {.width = 30, .height = 50, .bodyBox = 0});
    rider.landed = 1;
    rider.state = STATE_GROUNDED;
    player.x = 220;
    // The player also stands on the platform's top at y = 300, at x = 220.
    player.y = 300 - player.height;
    player.landed = 1;

    stage.update(player);
    EXPECT_EQ(live.x, 203);
    EXPECT_EQ(player.x, 223);
    EXPECT_EQ(rider.x, 303);
    EXPECT_EQ(rider.y, 250);

    player.landed = 0;  // jumping off
    stage.update(player);
    // Once no longer landed, the player is not carried, while the rider, still landed, moves
    // another 3 px.
    EXPECT_EQ(player.x, 223);
    EXPECT_EQ(rider.x, 306);
}

// ---- Stage objects ------------------------------------------------------------------

class WindowObject : public OBJECT {
public:
    // Returning OBJECT_WINDOW on every update is what makes the stage ask for the next frame to be
    // drawn.
    int update(deer&) override { return OBJECT_WINDOW; }
};

TEST_F(StageUpdate, ObjectResultsShowPickUpLinesAndAskForTheNextFrame) {
    stage.pickupTexts[0].kind = 0;  // busy
    stage.items[3].place(player.x, player.y, 0, 500);
    stage.items[5].place(player.x, player.y, 7, 0);
    stage.update(player);
    EXPECT_EQ(stage.pickupTexts[1].kind, 0);
    EXPECT_EQ(stage.pickupTexts[1].value, 500);
    EXPECT_EQ(stage.pickupTexts[2].kind, 7);
    EXPECT_EQ(stage.pickupTexts[3].kind, -1);
    EXPECT_EQ(player.money, 500);

    // With every line busy a pick-up shows nothing, and a window asks for
    // the next frame to be drawn.
    for (PickupText& line : stage.pickupTexts) line.kind = 1;
    // The money is still credited although no line is free to show it.
    stage.items[4].place(player.x, player.y, 0, 5);
    WindowObject window;
    window.active = 1;
    // window is a local object, and the stage takes it through its objects array at index 6.
    stage.objects[6] = &window;
    stage.update(player);
    EXPECT_EQ(stage.noFrameSkip, 1);
    EXPECT_EQ(player.money, 505);
    for (const PickupText& line : stage.pickupTexts) EXPECT_EQ(line.kind, 1);
}

}  // namespace
