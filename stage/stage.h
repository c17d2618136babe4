// STAGE: the base of every stage and room. Exactly one exists at a time, the
// global currentStage; it holds the active-enemy list, the hit effects, the
// tile map and the counters the goals are judged by.
#pragma once

#include <vector>

#include "units/hiteffect.h"
#include "units/tilemap.h"

class ENEMY;
class Hud;
class deer;

enum : int {
    STAGE_EFFECTS = 30,
    STAGE_PICKUP_TEXTS = 10,
    TIME_LIMIT_FRAMES = 215999,  // shown as 59:59:98
};

// One pick-up line at the right of the screen.
struct PickupText {
    int kind = -1;  // -1 free, 0 money, otherwise an item kind
    int value = 0;
    int timer = 0;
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
    int darkenRequest = 0;
    int darkenAlpha = 0;
    PickupText pickupTexts[STAGE_PICKUP_TEXTS];
    std::vector<ENEMY*> enemies;   // the active-enemy list, unitCount entries
    HitEffect effects[STAGE_EFFECTS];
    int killCount = 0;
    int spawnCount = 0;
    int backgroundNumber = 0;
    int greatAchieved = 0;
    int clearCapture = 0;
    int elapsedFrames = 0;
    int elapsedBlocks = 0;
    int startX = 0;
    int startY = 0;
    int clearState = 0;            // 0 playing, 1 goal met, 2 leave to the map
    int bgmNumber = 0;
    int gateCount = 0;
    int unitCount = 0;
    TileMap tileMap;

    STAGE() = default;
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

    void update(deer& player);
    void draw(deer& player, Hud& hud);
    void runClearSequence();
    void drawClearSequence();
    void drawBackground();
    void drawPickupText(int i);
    void drawPlayerGauges(const deer& player);

    void setUnitCount(int n);
    void setNoFrameSkip() { noFrameSkip = 1; }
    int getNoFrameSkip() const { return noFrameSkip; }
    void countTimeWrap();
    // Starts a hit effect in the first free record; dropped when all are busy.
    void addEffect(HitEffect* effects, int x, int y, int state, int kind);
    // 1 when the top edge of an alive platform enemy lies at y and spans x.
    int isOneWayFloor(int x, int y) const;
    // Frees every shot of every alive listed enemy except body boxes.
    void clearEnemyShots();
};

extern STAGE* currentStage;
