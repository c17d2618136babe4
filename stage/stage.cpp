/*
 * Core STAGE bookkeeping: the active-enemy list and its filling from pools, the one-way floor
 * queries made by moving units, hit-effect records and the stage name. List entries point into the
 * stage's own pools, so spawnEnemy reuses idle elements and never creates any. The empty virtual
 * operations are defaults a stage overrides.
 */
#include "stage/stage.h"

#include <algorithm>

#include "engine/cp932.h"

STAGE* currentStage = nullptr;

STAGE::STAGE() {
    // Each object slot starts at its own pick-up, which keeps objects free of null.
    for (int i = 0; i < STAGE_OBJECTS; ++i) objects[i] = &items[i];
}

STAGE::~STAGE() = default;

void STAGE::script(deer&) {}
void STAGE::drawExtras() {}
void STAGE::placeEnemies() {}
void STAGE::build() {}


// unitCount is public and enemies can be resized apart from it, so every loop here is bounded by
// the smaller of the two.
int STAGE::listLength() const { return std::min(unitCount, static_cast<int>(enemies.size())); }

int STAGE::spawnEnemy(EnemyPool pool, int px, int py, int newFacing) {
    const int n = listLength();
    // Only pool elements below unitCount are tried: unitCount 10 with a 30-element pool tries
    // elements 0 to 9.
    const int candidates = std::min(unitCount, pool.size());
    for (int j = 0; j < n; ++j) {
        if (enemies[j] != nullptr && enemies[j]->alive != 0) continue;  // entry in use
        for (int b = 0; b < candidates; ++b) {
            ENEMY* element = pool[b];
            if (element->alive != 0) continue;
            bool listedElsewhere = false;
            // An idle element still held by another entry is skipped so two entries never share
            // one enemy; the entry being filled may hold it, and then simply gets it back.
            for (int k = 0; k < n && !listedElsewhere; ++k) listedElsewhere = k != j && enemies[k] == element;
            if (listedElsewhere) continue;
            enemies[j] = element;
            element->reset();  // before the position: the arguments win
            element->facing = newFacing;
            element->alive = 1;
            element->x = px;
            element->y = py;
            spawnCount += 1;
            return b;
        }
    }
    return -1;
}

void STAGE::fillEnemyList(EnemyPool pool, int n) {
    const int count = std::min({n, pool.size(), listLength()});
    for (int i = 0; i < count; ++i) enemies[i] = pool[i];
}

void STAGE::setUnitCount(int n) {
    // A negative count gives an empty list; growing adds null entries, shrinking drops the tail.
    unitCount = n < 0 ? 0 : n;
    enemies.resize(unitCount, nullptr);
}

void STAGE::countTimeWrap() {
    // The block count stops at 4.
    if (elapsedBlocks < 4) elapsedBlocks += 1;
}

void STAGE::setName(const char* text) { name = cp932Cut(text != nullptr ? text : "", STAGE_NAME_BYTES); }

void STAGE::addEffect(HitEffect* list, int px, int py, int newState, int newKind) {
    if (list == nullptr) return;
    for (int i = 0; i < STAGE_EFFECTS; ++i) {
        HitEffect& effect = list[i];
        // Records are searched from index 0, so a new effect takes the lowest free one.
        if (effect.state != EFFECT_FREE) continue;
        effect.state = newState;
        effect.x = px;
        effect.y = py;
        effect.kind = newKind;
        return;
    }
}

int STAGE::isOneWayFloor(int px, int py) const {
    const int n = listLength();
    for (int i = 0; i < n; ++i) {
        const ENEMY* enemy = enemies[i];
        if (enemy == nullptr) continue;
        // Asked for every probe of every move: the rare platforms first.
        if (enemy->getIsPlatform() == 1 && enemy->alive == 1 && enemy->y == py && px >= enemy->x &&
            px < enemy->x + enemy->width) {
            return 1;
        }
    }
    return 0;
}

bool STAGE::hasOneWayFloorAt(int py) const {
    const int n = listLength();
    for (int i = 0; i < n; ++i) {
        const ENEMY* enemy = enemies[i];
        if (enemy != nullptr && enemy->getIsPlatform() == 1 && enemy->alive == 1 && enemy->y == py) return true;
    }
    return false;
}

void STAGE::clearEnemyShots() {
    const int n = listLength();
    for (int i = 0; i < n; ++i) {
        ENEMY* enemy = enemies[i];
        // Shots of enemies that are not alive are left untouched.
        if (enemy == nullptr || enemy->alive != 1) continue;
        for (Shot& shot : enemy->shots) {
            if (shot.kind != SHOT_KIND_BODY) shot.reset();
        }
    }
}
