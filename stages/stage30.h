// Stage 30: a spiked floor crossed on stepping stones past rolling balls,
// four steps up through the shelf's gap, and the big ball in the band above.
#pragma once

#include <array>

#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage30 : public STAGE {
public:
    std::array<hari, 30> hariPool;  // the list points at this pool
    std::array<laly, 30> lalyPool;
    std::array<laly2, 30> laly2Pool;  // the boss: member 0 only
    std::array<step, 30> stepPool;

    stage30() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// The frame of stage 30's hall, which stage 31 shares around its structure.
namespace spiked_hall {

// The build but for the map: music 3, background 2, the player in at (0,
// 750), the spike pool as the enemy list (30 entries).
void build(STAGE& stage, EnemyPool hariPool);
// The 19 spikes along the ground (y 825), placed before the hall's own
// enemies.
void spikeTheGround(STAGE& stage, EnemyPool hariPool);
// The four steps up the right edge through the shelf's gap, placed after the
// hall's own enemies and before the boss.
void stepsUp(STAGE& stage, EnemyPool stepPool);
// At least one kill and the boss gone (its dying played out): the clear,
// great when no damage was taken.
void clearWhenGone(STAGE& stage, const ENEMY& boss);

}  // namespace spiked_hall
