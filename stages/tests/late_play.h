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
    // A course cleared by touching its goal from (x, y), played twice: unhurt,
    // and after a hit from the enemy `hurter` picks. The touch clears in its
    // own update, great only unhurt, with no kill; the booking pays the base
    // rewards, a star for the clear and one for the great.
    template <class S>
    void touchGoalAndBook(int id, ENEMY& (*hurter)(S&), int x, int y) {
        for (const bool hurt : {false, true}) {
            SCOPED_TRACE(hurt ? "hurt" : "unhurt");
            player.cellState[id] = CELL_OPEN;
            start(id);
            S& s = stageAs<S>();
            player.hp = 9999;
            if (hurt) hitPlayer(hurter(s), 20);
            EXPECT_EQ(s.damageTaken > 0, hurt);
            player.hp = 9999;
            placePlayer(x, y);
            step();
            ASSERT_EQ(s.clearState, 1);
            EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
            EXPECT_EQ(s.killCount, 0);
            const int stars = player.stars;
            talks.clear();
            book(id);
            EXPECT_EQ(player.stars, stars + (hurt ? 1 : 2));
            ASSERT_FALSE(talks.empty());
            EXPECT_EQ(talks.front().firstLine, "クリア得点");
        }
        EXPECT_FALSE(ranAway());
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
