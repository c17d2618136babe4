// The boss fights of these tests: one boss in a walled room of the stage
// rig, stepped as the main loop steps a stage (update, the player's frame,
// the drawing), with hits injected through a player shot laid over the body.
#pragma once

#include <string>
#include <vector>

#include "enemies/tests/enemy_scenarios.h"

// A room of `columns` cells with the floor's top at `floorY`; the map's
// side edges are its walls.
inline std::vector<std::string> duelRoom(int columns, int rows) {
    std::vector<std::string> map(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
    map.back() = std::string(static_cast<size_t>(columns), '1');
    return map;
}

template <class E>
struct DuelFight {
    ClassStage<E> stage;
    E& boss;
    deer& player;

    DuelFight(deer& p, const std::vector<std::string>& room, int x, int y, int facing)
        : stage(2, room), boss(stage.poolA[0]), player(p) {
        EXPECT_EQ(stage.spawnEnemy(stage.poolA, x, y, facing), 0);
        player.maxHp = 1000000;
        player.hp = 1000000;
    }

    // One frame of the main loop with the boss's own drawing (some bosses
    // draw with the random source, so a run depends on it).
    void frame() {
        stage.update(player);
        player.frameStep();
        player.hp = player.maxHp;
        if (boss.alive == 1) boss.draw();
    }

    // A hit of `damage` with `attribute` applied in the next frame.
    void hitNextFrame(int damage, int attribute = ATTR_STRIKE) {
        probeShot(player, 0, boss.x, boss.y, boss.width, boss.height, damage, attribute);
    }
    void stopHitting() { player.shots[0].reset(); }

    // Frames, with a hit of `damage` every `every` frames, until the boss is
    // gone or `limit` frames have passed; the state of every frame.
    std::vector<int> fightToTheEnd(int damage, int every, int limit) {
        std::vector<int> states;
        for (int f = 1; f <= limit && boss.alive == 1; ++f) {
            if (f % every == 0) {
                hitNextFrame(damage);
            } else {
                stopHitting();
            }
            frame();
            states.push_back(boss.state * 100000 + boss.x * 10 + boss.stateTimer % 10);
        }
        return states;
    }
};
