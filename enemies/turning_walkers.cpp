#include "enemies/turning_walkers.h"
#include "enemies/frames.h"

#include <cmath>

#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/angles.h"

static_assert(sizeof(uranochi) == sizeof(ENEMY));
static_assert(sizeof(mekani1) == sizeof(ENEMY));
static_assert(sizeof(meka1) == sizeof(ENEMY));
static_assert(sizeof(speedkani) == sizeof(ENEMY));
static_assert(sizeof(daban) == sizeof(ENEMY));
static_assert(sizeof(banuan) == sizeof(ENEMY));
static_assert(sizeof(banuan2) == sizeof(ENEMY));

namespace {

// Empty and water cells hold nobody up; outside the map reads as empty.
bool unsafeCell(int x, int y) {
    if (currentStage == nullptr) return true;
    int cell = currentStage->tileMap.cellAt(x, y);
    return cell == TILE_EMPTY || cell == TILE_WATER;
}

}  // namespace

// ---- The cell rule ----------------------------------------------------------------

void turningWalker::walkCellRule(int v) {
    // After an unblocked step it looks one pixel below the body: facing right
    // at the column just beyond its right edge, facing left at its own
    // leftmost column.
    const int heldFacing = facing;
    if (walkExclusive(v, false) == 1) return;
    const int footX = heldFacing == 1 ? x + width : x;
    if (unsafeCell(footX, y + height)) facing = heldFacing == 1 ? 0 : 1;
}

// ---- uranochi --------------------------------------------------------------------

uranochi::uranochi() {
    maxHp = 80;
    width = 50;
    height = 50;
    power = 45;
    hasBodyBox = 1;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_WEAK;
    setShotCount(1);
    uranochi::reset();
}

void uranochi::think(deer&) {
    enterDyingWhenDead();
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgNochi09, 0);
    } else if (state == STATE_GROUNDED) {
        walkExclusive(6, true);
        image = sheetFrame(imgNochi09, animCounter / 10);
        animCounter += 1;
        if (animCounter == 20) animCounter = 0;
    } else if (state == STATE_DYING) {
        // frames 2, 3, 4, then blinking on 4
        runDying(&imgNochi09[2], 3, imgNochi09[4]);
    }
}

// ---- mekani1 -----------------------------------------------------------------------

namespace {

// Claws to both sides: at the right edge facing right, 40 px left of the body
// facing left.
void snapClaws(ENEMY& crab) {
    crab.spawnShot(crab.power, crab.x + crab.width, crab.y, 1.0, 15);
    crab.spawnShot(crab.power, crab.x - 40, crab.y, 0.0, 15);
}

void crabConstants(ENEMY& crab, int hp, int height, int power, bool strikeWeak, int shots) {
    crab.maxHp = hp;
    crab.width = 50;
    crab.height = height;
    crab.power = power;
    crab.hasBodyBox = 1;
    if (strikeWeak) crab.attributeRate[ATTR_STRIKE] = RATE_WEAK;
    crab.attributeRate[ATTR_SLASH] = RATE_RESIST;
    crab.attributeRate[ATTR_THRUST] = RATE_WEAK;
    crab.setShotCount(shots);
}

}  // namespace

mekani1::mekani1() {
    crabConstants(*this, 100, 50, 40, true, 10);
    mekani1::reset();
}

void mekani1::think(deer&) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgMekani01, 0);
        break;
    case STATE_GROUNDED: {
        image = sheetFrame(imgMekani01, animCounter / 10);
        int r = sysRand(500);
        if (r <= 490) {
            walkCellRule(2);
            animCounter += 1;
            if (animCounter == 20) animCounter = 0;
        } else {
            t = 0;
            snapClaws(*this);
            state = 2;
        }
        break;
    }
    case 2:  // claws
        if (t == 0) sndPlay(sndEMekani, 1, 1);
        t += 1;
        image = sheetFrame(imgMekani01, 0);
        if (t == 40) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        runBlinkDying(sheetFrame(imgMekani01, 2), false);
        break;
    default:
        break;
    }
}

// ---- meka1 ---------------------------------------------------------------------------

meka1::meka1() {
    crabConstants(*this, 200, 100, 60, false, 10);
    floating = 0;
    meka1::reset();
}

void meka1::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgMeka1, 0);
        break;
    case STATE_GROUNDED:
        image = sheetFrame(imgMeka1, animCounter / 10);
        // On 10 of 501 frames it stands still (no step, no counting).
        if (sysRand(500) <= 490) {
            walkCellRule(4);
            animCounter += 1;
            t += 1;
            if (t > 60) {
                t = 0;
                state = 2;
            }
            if (animCounter == 20) animCounter = 0;
        }
        break;
    case 2:  // faces the player, by left edges
        t += 1;
        facing = player.x < x ? 0 : 1;
        image = sheetFrame(imgMeka1, 0);
        if (t == 30) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        runBlinkDying(sheetFrame(imgMeka1, 2), false);
        break;
    default:
        break;
    }
}

// ---- speedkani -------------------------------------------------------------------------

speedkani::speedkani() {
    crabConstants(*this, 2400, 50, 40, true, 100);
    speedkani::reset();
}

void speedkani::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgMekani02, 0);
        break;
    case STATE_GROUNDED:
        image = sheetFrame(imgMekani02, animCounter / 10);
        t += 1;
        if (t == 100) {
            // The next action by the health left: claws, then the burst, then
            // the dash or the burst.
            t = 0;
            if (hp > maxHp * 2 / 3) {
                state = 2;
            } else if (hp > maxHp / 3) {
                state = 4;
            } else {
                state = sysRand(1) == 0 ? 3 : 4;
            }
        } else {
            record(3, t, 5, x, y, image, facing);
            walkCellRule(14);
            animCounter += 1;
            if (animCounter == 20) animCounter = 0;
        }
        break;
    case 2:  // claws
        if (t == 0) {
            snapClaws(*this);
            sndPlay(sndEMekani, 1, 1);
        }
        t += 1;
        image = sheetFrame(imgMekani02, 0);
        if (t == 40) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case 3:  // dash: 25 px a frame, over ledges and water, turning at walls
        record(3, t, 5, x, y, image, facing);
        if (t == 0) sndPlay(sndEWarp, 1, 1);
        if (t > 30 && t < 120) {
            if (facing == 1) {
                if (move(25, 0) == 1) facing = 0;
            } else if (move(-25, 0) == 1) {
                facing = 1;
            }
        }
        t += 1;
        image = sheetFrame(imgMekani02, 0);
        if (t == 140) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case 4:  // burst of nine
        if (t == 0) {
            double angle = aimFromCenter(player);
            static constexpr int OFFSETS[9][2] = {{10, 10}, {20, 10}, {10, 20}, {0, 10}, {10, 0},
                                                  {15, 15}, {5, 5},   {15, 5},  {5, 15}};
            for (const auto& o : OFFSETS) spawnShot(power / 5, x + o[0], y + o[1], angle, 76);
            sndPlay(sndEMekani, 1, 1);
        }
        t += 1;
        image = sheetFrame(imgMekani02, 0);
        if (t == 40) {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        runBlinkDying(sheetFrame(imgMekani02, 2), false);
        break;
    default:
        break;
    }
}

// ---- daban -------------------------------------------------------------------------------

daban::daban() {
    maxHp = 300;
    width = 100;
    height = 100;
    power = 30;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(45);
    daban::reset();
}

void daban::think(deer&) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgDaban, 0);
        break;
    case STATE_GROUNDED:  // surfaced
        if (t < 40) {
            t += 1;
            image = sheetFrame(imgDaban, (t / 5) % 2);
        } else {
            t = 0;
            state = 2;
        }
        break;
    case 2:  // rises and fires both ways
        if (t == 0) {
            spawnShot(power, centerX() - 15, y, 1.0, 14);
            spawnShot(power, centerX() - 15, y, 0.0, 14);
            sndPlay(sndEBan, 1, 1);
            t += 1;
        } else if (t < 40) {
            image = sheetFrame(imgDaban, t / 10);
            t += 1;
        } else {
            facing = sysRand(1);
            aiA = sysRand(75) + 25;
            image = imgBlank;
            t = 0;
            state = 3;
        }
        break;
    case 3:  // hidden walk: blank and unhittable
        image = imgBlank;
        blinkTimer = 1;
        walkCellRule(3);
        if (t < aiA) {
            t += 1;
        } else {
            state = 4;
            t = 0;
        }
        break;
    case 4:  // surfacing
        if (t < 40) {
            image = sheetFrame(imgDaban, 3 - t / 10);
            t += 1;
        } else {
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        // It has no body box: whatever shot lies in slot 0 loses its hit switch.
        runBlinkDying(sheetFrame(imgDaban, 2), false);
        break;
    default:
        break;
    }
}

// ---- banuan ------------------------------------------------------------------------------

banuan::banuan() {
    maxHp = 100;
    width = 50;
    height = 50;
    power = 45;
    hasBodyBox = 0;
    setShotCount(2);
    banuan::reset();
    animCounter = 0;
}

Shot* banuan::flame(int slot) {
    if (slot < 0 || slot >= shotCount || slot >= static_cast<int>(shots.size())) return nullptr;
    return &shots[static_cast<size_t>(slot)];
}

void banuan::makeFlames() {
    // stateTimer is only a flag here: 1 once the flames are made. A flame the
    // stage's shot clear freed is not made again.
    if (stateTimer != 0 || state == STATE_DYING) return;
    aiA = spawnShot(power, x, y, 0.0, 64);
    aiB = spawnShot(power, x, y, 0.0, 64);
    stateTimer = 1;
}

void banuan::flameDying(const int (&sheet)[2]) {
    // The flames stop following and burn on until it is removed, but the
    // hit switch of slot 0 (the left flame) goes off with the rest.
    runBlinkDying(sheetFrame(sheet, 1), true);
}

void banuan::think(deer&) {
    enterDyingWhenDead();
    makeFlames();
    if (state == STATE_AIRBORNE || state == STATE_GROUNDED) {
        // 70 px above its top, 225 px left of its left edge and 175 px right of it
        if (Shot* left = flame(aiA)) left->setPosition(x - width / 2 - 200, y - 70);
        if (Shot* right = flame(aiB)) right->setPosition(x - width / 2 + 200, y - 70);
    }
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgBanuan, 0);
    } else if (state == STATE_GROUNDED) {
        walkSequential(3);
        image = sheetFrame(imgBanuan, (animCounter / 10) % 2);
        animCounter += 1;
        if (animCounter == 20) animCounter = 1;
    } else if (state == STATE_DYING) {
        flameDying(imgBanuan);
    }
}

banuan2::banuan2() {
    maxHp = 300;
    setShotCount(2);
    banuan2::reset();
    animCounter = 0;
}

void banuan2::think(deer&) {
    enterDyingWhenDead();
    makeFlames();
    if (state == STATE_AIRBORNE || state == STATE_GROUNDED) {
        // Circling a point 30 px left of and 60 px above the body centre, half
        // a turn apart, one turn per 120 walking frames.
        int slots[2] = {aiA, aiB};
        for (int k = 0; k < 2; ++k) {
            Shot* hazard = flame(slots[k]);
            if (hazard == nullptr) continue;
            double phi = (animCounter + 60 * k) * TWO_PI / 120;
            int fx = static_cast<int>(centerX() + 200 * std::cos(phi) - 30);
            int fy = static_cast<int>(centerY() + 200 * std::sin(phi) - 60);
            hazard->setPosition(fx, fy);
        }
    }
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgBanuan2, 0);  // the flames stand still in the air
    } else if (state == STATE_GROUNDED) {
        walkExclusive(3, true);
        image = sheetFrame(imgBanuan2, (animCounter / 10) % 2);
        animCounter += 1;
        if (animCounter == 120) animCounter = 1;
    } else if (state == STATE_DYING) {
        flameDying(imgBanuan2);
    }
}
