#include "stages/stage62.h"

#include "stages/kit.h"
#include "stages/stage61.h"

void stage62::build()
{
    kit::applyBuild(*this, {.bgm = 13, .background = 5, .startX = 50, .startY = 500,
                            .unitCount = 6, .listPool = giantPool});
    fillUpepeArena(tileMap);
}

// The giant is not floating: from (375, 200) it falls onto the arena's floor.
void stage62::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {giantPool, 375, 200, 0},
            {stepPool, 100, 400, 0},
            {stepPool, 520, 400, 0},
        });
}

void stage62::script(deer&)
{
    if (killCount == 1) kit::setClear(*this, damageTaken == 0);
}
