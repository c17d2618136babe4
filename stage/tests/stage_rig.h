// The test stage rig: a stage with a text-grid tile map and pools of any
// enemy class, hooks for placeEnemies and script, a probe enemy whose
// constants the test chooses, and a fixture with the headless platform and
// the stand-in pictures and sounds loaded. Usable from every folder's tests
// as "stage/tests/stage_rig.h". To run stages frame by frame as the main
// loop does, with gates between them: "stage/tests/frame_stepper.h".
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/tests/units_fixture.h"

// ---- The probe enemy -------------------------------------------------------------

// The probe's constants, set by the test.
struct ProbeSpec {
    int width = 50;
    int height = 50;
    int hp = 100;
    int power = 10;
    int powerAttribute = ATTR_STRIKE;
    int shots = 1;      // shot slots
    int bodyBox = 1;    // 1: slot 0 is the body box
    int floating = 0;
    int platform = 0;
    std::array<int, 10> rates = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // by attribute; 1 RATE_NORMAL
};

// Rates for ProbeSpec::rates: the (attribute, RATE_*) pairs, the rest normal.
inline std::array<int, 10> probeRates(std::initializer_list<std::pair<int, int>> pairs) {
    std::array<int, 10> rates;
    rates.fill(RATE_NORMAL);
    for (auto [attribute, rate] : pairs) rates[static_cast<std::size_t>(attribute)] = rate;
    return rates;
}

// What happened to probes, recorded outside them (enemy classes carry no
// members of their own).
struct ProbeEvent {
    const ENEMY* enemy;
    int lastHitDamage;
    int lastHitAttribute;
    int hp;  // when onDamaged ran: before the damage is taken
};

class ProbeEnemy : public ENEMY {
public:
    static inline std::vector<ProbeEvent> damaged;  // every onDamaged call
    static inline std::vector<const ENEMY*> thought;  // every think call
    // Runs in think after the common opening, for the living and the dying.
    static inline std::function<void(ProbeEnemy&, deer&)> thinkHook;

    static void clearRecords() {
        damaged.clear();
        thought.clear();
        thinkHook = nullptr;
    }

    ProbeEnemy() { configure(ProbeSpec{}); }
    explicit ProbeEnemy(const ProbeSpec& spec) { configure(spec); }

    // Constants as a class constructor sets them, then reset.
    void configure(const ProbeSpec& spec) {
        maxHp = spec.hp;
        width = spec.width;
        height = spec.height;
        power = spec.power;
        powerAttribute = spec.powerAttribute;
        hasBodyBox = spec.bodyBox;
        floating = spec.floating;
        isPlatform = spec.platform;
        for (int& rate : attributeRate) rate = RATE_NORMAL;
        for (std::size_t a = 0; a < spec.rates.size(); ++a) attributeRate[a] = spec.rates[a];
        setShotCount(spec.shots);
        ProbeEnemy::reset();
    }

    // The common opening and dying sequence (blank frames), then the hook.
    void think(deer& player) override {
        thought.push_back(this);
        enterDyingWhenDead();
        if (thinkHook) thinkHook(*this, player);
        if (state == STATE_DYING) {
            runDying(nullptr, 0, imgBlank);
            return;
        }
        stateTimer += 1;
    }

    void onDamaged() override { damaged.push_back({this, lastHitDamage, lastHitAttribute, hp}); }

    using ENEMY::aimAngle;
    using ENEMY::enterDyingWhenDead;
    using ENEMY::faceTowards;
    using ENEMY::runDying;
    using ENEMY::turnAtLedge;
    using ENEMY::walkAnimation;
    using ENEMY::walkExclusive;
    using ENEMY::walkSequential;
};

template <class E, std::size_t N>
void configurePool(std::array<E, N>& pool, const ProbeSpec& spec) {
    for (E& e : pool) e.configure(spec);
}

// ---- The test stage ------------------------------------------------------------

// 20 x 8 cells (1000 x 400 px), a floor whose top is at y = 350.
inline const std::vector<std::string> RIG_FLOOR = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
};
constexpr int RIG_FLOOR_Y = 350;

// A stage of two pools (the list starts pointed at poolA) that is the
// current stage while it lives.
template <class A = ProbeEnemy, std::size_t NA = 10, class B = ProbeEnemy, std::size_t NB = 10>
class TestStage : public STAGE {
public:
    std::array<A, NA> poolA;
    std::array<B, NB> poolB;
    std::function<void(TestStage&)> placeHook;
    std::function<void(TestStage&, deer&)> scriptHook;
    std::vector<std::string> calls;  // "place" and "script", in order

    explicit TestStage(int units = static_cast<int>(NA), std::vector<std::string> rows = RIG_FLOOR) {
        loadGrid(tileMap, rows);
        setUnitCount(units);
        fillEnemyList(poolA, units);
        previous = currentStage;
        currentStage = this;
    }
    ~TestStage() override {
        if (currentStage == this) currentStage = previous;
    }

    void placeEnemies() override {
        calls.push_back("place");
        if (placeHook) placeHook(*this);
    }
    void script(deer& player) override {
        calls.push_back("script");
        if (scriptHook) scriptHook(*this, player);
    }

private:
    STAGE* previous = nullptr;
};

// ---- The fixture -------------------------------------------------------------

// The headless platform with the stand-in pictures and sounds, and a player
// standing on the rig's floor.
class StageRigTest : public ::testing::Test {
public:
    // The headless platform started with the stand-in pictures and sounds
    // loaded; sysEnd ends it. Loading costs more than most tests, so a table
    // of many small cases may start it once for its whole suite.
    static void startPlatform(int flipLimit = -1) {
        std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(MORVELA_GAME_DIR);
        headless::Config config;
        config.flipLimit = flipLimit;
        headless::use(config);
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        loadSounds();
        std::filesystem::current_path(previous);
    }
    // The camera at the origin, no key held, no probe records, the logs
    // cleared and the player standing on the rig's floor.
    static void readyForStage(deer& player) {
        cameraX = 0;
        cameraY = 0;
        releaseKeys();
        ProbeEnemy::clearRecords();
        player.startStage(CHARACTER_DEER);
        player.resetForRoom();
        player.x = 100;
        player.y = RIG_FLOOR_Y - player.height;
        player.state = STATE_GROUNDED;
        player.landed = 1;
        headless::clearLogs();
    }

protected:
    void SetUp() override {
        startPlatform(flipLimit);
        if (HasFatalFailure()) return;
        readyForStage(player);
    }
    void TearDown() override {
        releaseKeys();
        ProbeEnemy::clearRecords();
        cameraX = 0;
        cameraY = 0;
        sysEnd();
    }

    // Held keys for the next frame: a key counts as pressed on the frame it
    // goes down.
    void keys(const std::vector<int>& down) {
        bool now[KEY_COUNT] = {};
        for (int k : down) now[k] = true;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && input.held[k] == 0 ? 1 : 0;
            input.held[k] = now[k] ? 1 : 0;
        }
    }
    static void releaseKeys() {
        for (int k = 0; k < KEY_COUNT; ++k) input.held[k] = input.pressed[k] = 0;
        input.command = COMMAND_NONE;
    }

    static int sounds(int handle) {
        int n = 0;
        for (const headless::SoundEvent& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
        return n;
    }

    deer player;
    int flipLimit = -1;  // a derived fixture may set it in its constructor: the window closes there
};
