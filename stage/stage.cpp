#include "stage/stage.h"

#include "enemies/enemy.h"

STAGE* currentStage = nullptr;

STAGE::~STAGE() = default;

void STAGE::script(deer&) {}
void STAGE::drawExtras() {}
void STAGE::giveClearReward(deer&) {}
void STAGE::giveGreatReward(deer&) {}
void STAGE::placeEnemies() {}
void STAGE::build() {}

void STAGE::update(deer&) { noFrameSkip = 0; }

void STAGE::setUnitCount(int n) {
    unitCount = n < 0 ? 0 : n;
    enemies.resize(unitCount, nullptr);
}

void STAGE::countTimeWrap() {
    if (elapsedBlocks < 4) elapsedBlocks += 1;
}

void STAGE::addEffect(HitEffect* list, int x, int y, int state, int kind) {
    if (list == nullptr) return;
    for (int i = 0; i < STAGE_EFFECTS; ++i) {
        HitEffect& effect = list[i];
        if (effect.state != EFFECT_FREE) continue;
        effect.state = state;
        effect.x = x;
        effect.y = y;
        effect.kind = kind;
        return;
    }
}

int STAGE::isOneWayFloor(int x, int y) const {
    int n = unitCount < static_cast<int>(enemies.size()) ? unitCount : static_cast<int>(enemies.size());
    for (int i = 0; i < n; ++i) {
        const ENEMY* enemy = enemies[i];
        if (enemy == nullptr) continue;
        if (enemy->alive == 1 && enemy->getIsPlatform() == 1 && enemy->y == y && x >= enemy->x &&
            x < enemy->x + enemy->width) {
            return 1;
        }
    }
    return 0;
}

void STAGE::clearEnemyShots() {
    int n = unitCount < static_cast<int>(enemies.size()) ? unitCount : static_cast<int>(enemies.size());
    for (int i = 0; i < n; ++i) {
        ENEMY* enemy = enemies[i];
        if (enemy == nullptr || enemy->alive != 1) continue;
        for (Shot& shot : enemy->shots) {
            if (shot.kind != SHOT_KIND_BODY) shot.reset();
        }
    }
}
