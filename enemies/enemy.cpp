#include "enemies/enemy.h"

ENEMY::ENEMY()
    : aiA(0), aiB(0), floating(0), hasBodyBox(0), lastHitAttribute(0), lastHitDamage(0),
      isPlatform(0), platformDx(0), platformDy(0) {
    for (int& rate : attributeRate) rate = RATE_NORMAL;
}

void ENEMY::reset() {}

void ENEMY::draw() {}

void ENEMY::think(deer&) {}

void ENEMY::update(deer&) {}

void ENEMY::setLife(int newHp, int newPower) {
    maxHp = newHp;
    hp = newHp;
    power = newPower;
}

void ENEMY::makeBodyBox(int, int) {}

int ENEMY::carry(UNIT&) { return 0; }
