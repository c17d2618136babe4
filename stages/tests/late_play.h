// The play rig with what the late stages' fights need: a player kept out of
// harm's way by a blink, and enemies brought down through the real hit path.
#pragma once

#include <initializer_list>

#include "stage/tests/stage_play.h"

class LatePlayTest : public StagePlayTest {
protected:
    // The player blinks, so no shot or body of an enemy reaches him.
    void shield() { player.blinkTimer = 1000; }
    void stepsShielded(int n) {
        for (int i = 0; i < n; ++i) {
            shield();
            step();
        }
    }
    // The first of strike, slash and thrust the enemy is not immune to now.
    static int takenAttribute(const ENEMY& enemy) {
        int attribute = ATTR_STRIKE;
        while (enemy.attributeRate[attribute] == RATE_IMMUNE && attribute < ATTR_THRUST) ++attribute;
        return attribute;
    }
    // Hits of `damage`, each with an attribute the enemy takes at the time,
    // a few updates apart, until its hp is gone; the number of hits.
    int bringDown(ENEMY& enemy, int damage, int apart = 20) {
        int hits = 0;
        while (enemy.hp > 0 && hits < 100) {
            shield();
            hit(enemy, damage, takenAttribute(enemy));
            ++hits;
            if (enemy.hp > 0) stepsShielded(apart);
        }
        return hits;
    }
    // A killing hit, tried again a few updates later while the enemy guards
    // itself against everything.
    void kill(ENEMY& enemy) { bringDown(enemy, 99999, 5); }
    // Every member of the pools that is in play and not yet down killed,
    // except `spared`.
    template <class... Pools>
    void killAllBut(const ENEMY* spared, Pools&... pools) {
        auto killPool = [&](auto& pool) {
            for (auto& e : pool)
                if (&e != spared && e.alive == 1 && e.hp > 0) kill(e);
        };
        (killPool(pools), ...);
    }
};
