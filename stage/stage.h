// STAGE: the base of every stage and room. Exactly one exists at a time, the
// global currentStage; it holds the active-enemy list, the stage objects, the
// hit effects, the gates, the tile map and the counters the goals are judged
// by.
//
// A stage class owns its enemies as member arrays, the pools, one per enemy
// class; nothing is created or deleted while it runs. Its build points the
// list at one pool, and placements activate pool elements:
//
//   class stage01 : public STAGE {
//       nochi1 nochiPool[10];
//       goalkun goalPool[1];
//       void build() override {
//           setUnitCount(10);
//           fillEnemyList(nochiPool, 10);  // entries 0..9 -> nochiPool[0..9]
//           ...
//       }
//       void placeEnemies() override {
//           if (spawnCount == 0) spawnEnemy(nochiPool, 600, 350, 1);
//           spawnEnemy(goalPool, 2400, 300, 1);  // a one-element pool is fine
//       }
//   };
//
// A pool is passed with its length (a C array, a std::array, a std::span of
// the enemy class or an EnemyPool), never as an ENEMY pointer: stepping an
// ENEMY* through an array of a derived class would be undefined.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "stage/gate.h"
#include "stage/item.h"
#include "stage/messenger.h"
#include "stage/object.h"
#include "units/hiteffect.h"
#include "units/tilemap.h"

class Hud;
class deer;

enum : int {
    STAGE_EFFECTS = 30,
    STAGE_PICKUP_TEXTS = 10,
    STAGE_OBJECTS = 20,
    STAGE_GATES = 20,
    STAGE_NAME_BYTES = 59,      // code-page-932 bytes of a stage name, NUL not counted
    TIME_LIMIT_FRAMES = 215999, // shown as 59:59:98
};

// One pick-up line at the right of the screen.
struct PickupText {
    int kind = -1;  // -1 free, 0 money, otherwise an item kind
    int value = 0;
    int timer = 0;
};

// A pool of one enemy class with its length: element i as an ENEMY*.
class EnemyPool {
public:
    template <std::derived_from<ENEMY> E, std::size_t Extent>
    EnemyPool(std::span<E, Extent> pool)  // NOLINT: implicit, so a stage passes its array as it is
        : data(pool.data()), count(static_cast<int>(pool.size())), element(&elementOf<E>) {}
    template <std::derived_from<ENEMY> E, std::size_t N>
    EnemyPool(E (&pool)[N]) : EnemyPool(std::span<E, N>(pool)) {}  // NOLINT
    template <std::derived_from<ENEMY> E, std::size_t N>
    EnemyPool(std::array<E, N>& pool) : EnemyPool(std::span<E, N>(pool)) {}  // NOLINT

    int size() const { return count; }
    ENEMY* operator[](int i) const { return element(data, i); }

private:
    template <class E>
    static ENEMY* elementOf(void* pool, int i) { return &static_cast<E*>(pool)[i]; }

    void* data;
    int count;
    ENEMY* (*element)(void*, int);
};

class STAGE {
public:
    ENEMY* gaugeTarget = nullptr;  // the enemy whose life gauge is shown
    int playerHpTrail = 0;
    int playerHitTimer = 0;
    int targetHpTrail = 0;
    int gaugeTimer = 0;
    int clearFrame = 0;
    int noFrameSkip = 1;           // non-zero: the next frame must be drawn
    int damageTaken = 0;
    int darkenRequest = 0;         // 1 darken, otherwise lighten
    int darkenAlpha = 0;           // 0..200
    PickupText pickupTexts[STAGE_PICKUP_TEXTS];
    // The active-enemy list, unitCount entries pointing into the pools. An
    // entry a build left null counts as free for spawnEnemy and is skipped
    // everywhere else.
    std::vector<ENEMY*> enemies;
    OBJECT* objects[STAGE_OBJECTS];  // never null; at first the pick-ups
    ITEM items[STAGE_OBJECTS];
    HitEffect effects[STAGE_EFFECTS];
    int killCount = 0;
    int spawnCount = 0;            // successful spawnEnemy calls
    int backgroundNumber = 0;
    std::string name;              // UTF-8, at most STAGE_NAME_BYTES code-page-932 bytes
    int greatAchieved = 0;
    int clearCapture = 0;
    int elapsedFrames = 0;
    int elapsedBlocks = 0;
    int startX = 0;
    int startY = 0;
    int clearState = 0;            // 0 playing, 1 goal met, 2 leave to the map
    int bgmNumber = 0;
    StageGate gates[STAGE_GATES];
    int gateCount = 0;
    int unitCount = 0;
    Messenger rewardMessenger;
    TileMap tileMap;

    STAGE();
    STAGE(const STAGE&) = delete;
    STAGE& operator=(const STAGE&) = delete;

    // Virtual operations, in this order.
    virtual void script(deer& player);
    virtual void drawExtras();
    virtual void giveClearReward(deer& player);
    virtual void giveGreatReward(deer& player);
    virtual void placeEnemies();
    virtual void build();
    virtual ~STAGE();

    // One frame: darkening, time, placements and script, every alive enemy
    // with its shots and hits, platforms, effects, stage objects, timers.
    void update(deer& player);
    // At most one of the player's shots hits the enemy; 1 when one did.
    int playerShotsHitEnemy(deer& player, ENEMY& enemy, HitEffect* effects);
    // The enemy's shots and body against the player (at most one hit), and
    // its enemy-hurting shots against the other listed enemies.
    void enemyHitsPlayer(ENEMY& enemy, deer& player, HitEffect* effects);
    // Closed boxes overlapping on both axes; never a dying unit.
    static int shotHitsRect(const Shot& shot, const UNIT& unit);
    // The shot's box as an ellipse against the unit's box, or with smallBox 1
    // against a 6 x 6 box at the unit's centre; never a dying unit.
    static int shotHitsEllipse(const Shot& shot, const UNIT& unit, int smallBox);
    void draw(deer& player, Hud& hud);
    void runClearSequence();
    void drawClearSequence();
    void drawBackground();
    void drawPickupText(int i);
    void drawPlayerGauges(const deer& player);

    // Activates an idle element of the pool in a free list entry (one whose
    // enemy is not alive, or a null one): reset, then facing (1 right, 0 left),
    // alive and the top-left corner. Returns the element's index in the pool,
    // or -1 when no entry or element is free. Elements b < min(unitCount,
    // pool length) are examined.
    int spawnEnemy(EnemyPool pool, int x, int y, int facing);
    // Points list entries 0 .. min(n, pool length, unitCount) - 1 at the
    // pool's first elements (the builds).
    void fillEnemyList(EnemyPool pool, int n);

    // The list gets n entries; new ones stay null until the build fills them.
    void setUnitCount(int n);
    void setBackground(int n) { backgroundNumber = n; }
    void darkenOn() { darkenRequest = 1; }
    void darkenOff() { darkenRequest = -1; }
    void setNoFrameSkip() { noFrameSkip = 1; }
    int getNoFrameSkip() const { return noFrameSkip; }
    void countTimeWrap();
    int getKillCount() const { return killCount; }
    void setKillCount(int n) { killCount = n; }
    int getDamageTaken() const { return damageTaken; }
    void setDamageTaken(int n) { damageTaken = n; }
    // Keeps the text, cut to STAGE_NAME_BYTES code-page-932 bytes at a
    // character boundary.
    void setName(const char* text);
    int isGreatAchieved() const { return greatAchieved; }

    // Starts a hit effect in the first free record; dropped when all are busy.
    void addEffect(HitEffect* effects, int x, int y, int state, int kind);
    // 1 when the top edge of an alive platform enemy lies at y and spans x.
    int isOneWayFloor(int x, int y) const;
    // Whether the top edge of any alive platform enemy lies at y.
    bool hasOneWayFloorAt(int y) const;
    // Frees every shot of every alive listed enemy except body boxes.
    void clearEnemyShots();

    // Listed entries that exist: min(unitCount, list length).
    int listLength() const;

private:
    // A shot's hit on an enemy: rate, marks and spark, hp, gauge, blink and
    // stun, the kill count and the shot's own reaction. The player gains
    // from his own shots only.
    void applyHit(ENEMY& enemy, Shot& shot, HitEffect* effects, deer* shooter);
    void carryRiders(deer& player);
    void updateObjects(deer& player);
    void runGaugeTimers();
};

extern STAGE* currentStage;
