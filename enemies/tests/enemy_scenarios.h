// Enemy classes played in the test stage rig as scenario tables: one row per
// case names the class, the map, the spawn, the player and his keys and the
// number of frames, and what must hold afterwards (the picture shown among it). Fields left at ANY are not
// checked.
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/tests/stage_rig.h"

// Rows name only the fields they set (designated initializers); the others
// keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

inline constexpr int ANY = INT_MIN;

struct Scenario {
    std::vector<std::string> map = RIG_FLOOR;
    int x = 500;
    int y = ANY;  // ANY: standing on the rig's floor
    int facing = 0;
    bool setsAi = false;
    int aiA = 0;
    int aiB = 0;
    int playerX = 100;
    int playerY = ANY;  // ANY: standing on the rig's floor
    std::vector<int> keys;  // held on every frame
    int frames = 1;
    // Runs after the spawn (and setAi), before the first frame.
    std::function<void(ENEMY&, deer&)> prepare;
    // Runs after every frame (1, 2, ...).
    std::function<void(int, ENEMY&, deer&)> each;
};

struct Outcome {
    int x = ANY, y = ANY, state = ANY, facing = ANY, alive = ANY, hp = ANY, aiA = ANY;
    int image = ANY;  // the picture handle shown at the end
    int playerHp = ANY;
    int playerX = ANY;
    int playerY = ANY;
    std::map<int, int> shots;  // live shots by kind at the end (the body box not counted)
    std::map<int, int> fired;  // shots by kind that took a free slot during the run
    std::map<int, int> sounds; // plays by sound handle
};

// A stage of one pool of the class, current while it lives.
template <class E>
using ClassStage = TestStage<E, 2, ProbeEnemy, 1>;

// One frame as the main loop runs it: the stage, then the player.
template <class S>
void stageFrame(S& stage, deer& player) {
    stage.update(player);
    player.frameStep();
}

inline Outcome outcomeOf(const ENEMY& e, const deer& player) {
    Outcome o;
    o.x = e.x;
    o.y = e.y;
    o.state = e.state;
    o.facing = e.facing;
    o.alive = e.alive;
    o.hp = e.hp;
    o.aiA = e.aiA;
    o.image = e.image;
    o.playerHp = player.hp;
    o.playerX = player.x;
    o.playerY = player.y;
    for (const Shot& s : e.shots) {
        if (s.kind != SHOT_KIND_FREE && s.kind != SHOT_KIND_BODY) o.shots[s.kind] += 1;
    }
    for (const headless::SoundEvent& event : headless::soundLog()) o.sounds[event.handle] += 1;
    return o;
}

template <class E>
Outcome playScenario(const Scenario& s, deer& player) {
    ClassStage<E> stage(2, s.map);
    player.x = s.playerX;
    player.y = s.playerY == ANY ? RIG_FLOOR_Y - player.height : s.playerY;
    E& e = stage.poolA[0];
    int y = s.y == ANY ? RIG_FLOOR_Y - e.height : s.y;
    EXPECT_EQ(stage.spawnEnemy(stage.poolA, s.x, y, s.facing), 0);
    if (s.setsAi) e.setAi(s.aiA, s.aiB);
    if (s.prepare) s.prepare(e, player);
    headless::clearLogs();
    std::map<int, int> fired;
    std::vector<int> before;
    for (const Shot& shot : e.shots) before.push_back(shot.kind);
    for (int f = 0; f < s.frames; ++f) {
        bool now[KEY_COUNT] = {};
        for (int k : s.keys) now[k] = true;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && input.held[k] == 0 ? 1 : 0;
            input.held[k] = now[k] ? 1 : 0;
        }
        stageFrame(stage, player);
        for (size_t i = 0; i < e.shots.size(); ++i) {
            int kind = e.shots[i].kind;
            if (before[i] == SHOT_KIND_FREE && kind != SHOT_KIND_FREE && kind != SHOT_KIND_BODY) fired[kind] += 1;
            before[i] = kind;
        }
        if (s.each) s.each(f + 1, e, player);
    }
    Outcome o = outcomeOf(e, player);
    o.fired = fired;
    return o;
}

struct ScenarioRow {
    const char* label;
    Outcome (*play)(const Scenario&, deer&);
    Scenario scenario;
    Outcome expected;
};

inline void expectOutcome(const char* label, const Outcome& got, const Outcome& want) {
    SCOPED_TRACE(label);
    auto check = [](const char* what, int g, int w) {
        if (w != ANY) {
            EXPECT_EQ(g, w) << what;
        }
    };
    check("x", got.x, want.x);
    check("y", got.y, want.y);
    check("state", got.state, want.state);
    check("facing", got.facing, want.facing);
    check("alive", got.alive, want.alive);
    check("hp", got.hp, want.hp);
    check("aiA", got.aiA, want.aiA);
    check("image", got.image, want.image);
    check("player hp", got.playerHp, want.playerHp);
    check("player x", got.playerX, want.playerX);
    check("player y", got.playerY, want.playerY);
    for (auto [kind, n] : want.shots) {
        int have = got.shots.count(kind) ? got.shots.at(kind) : 0;
        EXPECT_EQ(have, n) << "shots of kind " << kind;
    }
    for (auto [kind, n] : want.fired) {
        int have = got.fired.count(kind) ? got.fired.at(kind) : 0;
        EXPECT_EQ(have, n) << "shots fired of kind " << kind;
    }
    for (auto [handle, n] : want.sounds) {
        int have = got.sounds.count(handle) ? got.sounds.at(handle) : 0;
        EXPECT_EQ(have, n) << "plays of sound " << handle;
    }
}

// Every row starts from the same player.
inline void playRows(const std::vector<ScenarioRow>& rows, deer& player) {
    const deer fresh = player;
    for (const ScenarioRow& row : rows) {
        player = fresh;
        expectOutcome(row.label, row.play(row.scenario, player), row.expected);
    }
}

// A player whose life outlasts any hit, so repeated hits show in his hp.
inline void toughPlayer(ENEMY&, deer& player) {
    player.maxHp = 100000;
    player.hp = 100000;
}

// A player's shot that stays where it is put and hits every frame it
// overlaps a body (no blink): slot `slot` of the player's shots.
inline Shot& probeShot(deer& player, int slot, int x, int y, int w, int h, int damage, int attribute = ATTR_STRIKE) {
    Shot& s = player.shots[static_cast<size_t>(slot)];
    s.reset();
    s.kind = SHOT_KIND_BODY;  // no update of its own
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    s.hitActive = 1.0;
    s.damage = damage;
    s.attribute = attribute;
    s.blinkFrames = 0;
    return s;
}

// A seed whose first sysRand(n) is `value`; sysRand is left seeded with it.
inline uint64_t seedGiving(int n, int value) {
    for (uint64_t seed = 1; seed < 1000000; ++seed) {
        sysSeedRand(seed);
        if (sysRand(n) == value) {
            sysSeedRand(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives " << value << " from sysRand(" << n << ")";
    return 0;
}

// Shots of the kind in the enemy's table, in slot order.
inline std::vector<const Shot*> shotsOfKind(const ENEMY& e, int kind) {
    std::vector<const Shot*> found;
    for (const Shot& s : e.shots) {
        if (s.kind == kind) found.push_back(&s);
    }
    return found;
}
