/*
 * Two crawlers share crawlerBase. On the ground, crawl creeps along, turns at walls, and every 21
 * frames faces the player and picks a lunge (state 2) or a jump (state 3) by distance. draw
 * squashes the picture over that same cycle. gaburahamu lunges straight ahead. gaburahamu2 aims
 * each lunge, may follow it with a leaping lunge that fires downward, and draws its shots too.
 */
#include "enemies/crawlers.h"
#include "enemies/frames.h"

#include <cmath>
#include <cstdlib>

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(gaburahamu) == sizeof(ENEMY));
static_assert(sizeof(gaburahamu2) == sizeof(ENEMY));

void crawlerBase::crawl(deer& player, int step, int lungeRange, int jumpAbove) {
    // A wall hit turns it and restarts the count, so the squash drawn by draw starts over as well.
    if (facing == 0) {
        if (move(-step, 0) == 1) {
            facing = 1;
            stateTimer = 0;
        }
    } else if (move(step, 0) == 1) {
        stateTimer = 0;
        facing = 0;
    }
    stateTimer += 1;
    // The count runs 1..21; on the 21st frame it re-aims and resets, so draw sees t 0..20.
    if (stateTimer <= 20) return;
    faceTowards(player);
    stateTimer = 0;
    // Centre to centre, the crawler minus the player.
    int dx = std::abs(centerX() - player.centerX());
    int dy = centerY() - player.centerY();
    // For gaburahamu, within 200 px across and 50 px up or down it lunges; within 100 px across
    // with the player 50 to 150 px higher, it jumps.
    if (dx < lungeRange && std::abs(dy) < 50) {
        state = 2;
    } else if (dx < 100 && dy > 50 && dy < jumpAbove) {
        state = 3;
    }
}

void crawlerBase::crawlerDying(const int (&sheet)[2]) {
    runBlinkDying(sheetFrame(sheet, 1), false);
}

void crawlerBase::draw() {
    // Only the grounded state is squashed; every other state draws as ENEMY does.
    if (state != STATE_GROUNDED) {
        ENEMY::draw();
        return;
    }
    Czanzou::draw(110);
    if (blinkHidden()) return;
    // The crawl squashes the picture: the top edge narrows over the first
    // ten frames, then the whole picture is narrowed and widens back to full
    // width at t = 20.
    int t = stateTimer;
    int x1, x2, x3, x4;
    // With x 0 and width 100: at t 5 the top corners sit at 5 and 95 and the bottom at 100 and 0;
    // at t 15 all four sit at 5 and 95; at t 20 they are back at 0 and 100.
    if (t < 10) {
        x1 = x + t;
        x2 = x + width - t;
        x3 = x + width;
        x4 = x;
    } else {
        x1 = x + 20 - t;
        x2 = x + width - 20 + t;
        x3 = x + width - 20 + t;
        x4 = x + 20 - t;
    }
    if (facing == 0) {
        // Mirrored about the body's centre line, so the picture is flipped.
        x1 = 2 * x + width - x1;
        x2 = 2 * x + width - x2;
        x3 = 2 * x + width - x3;
        x4 = 2 * x + width - x4;
    }
    drawCameraModi(x1, y, x2, y, x3, y + height, x4, y + height, image, 1);
}

gaburahamu::gaburahamu() {
    maxHp = 90;
    width = 100;
    height = 50;
    power = 50;
    hasBodyBox = 1;
    setShotCount(1);
    gaburahamu::reset();
}

void gaburahamu::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:  // flails
        image = sheetFrame(imgGaburahamu, (animCounter / 2) % 2);
        animCounter = animCounter <= 99 ? animCounter + 1 : 0;
        break;
    case STATE_GROUNDED:
        image = sheetFrame(imgGaburahamu, 0);
        crawl(player, 1, 200, 150);
        break;
    case 2:  // lunge: 20 frames crouched, then 200 px (walls stop it, it does not turn)
        // The afterimage is recorded on every frame of the state, the 20-frame crouch included.
        record(3, t, 5, x, y, image, facing);
        t += 1;
        if (t < 20) {
            image = sheetFrame(imgGaburahamu, 0);
        } else if (t < 40) {
            image = sheetFrame(imgGaburahamu, 1);
            // 20 frames at 10 px; from t 40 to 59 it holds the last picture, and at 60 it returns
            // to crawling.
            move(facing == 1 ? 10 : -10, 0);
        } else if (t == 60) {
            t = 0;
            state = STATE_GROUNDED;
        }
        break;
    case 3:  // jump
        // This state lasts one frame: it sets the jump speed and hands over to the airborne state.
        t = 0;
        vy = 20;
        state = STATE_AIRBORNE;
        break;
    case STATE_DYING:
        crawlerDying(imgGaburahamu);
        break;
    default:
        break;
    }
}

gaburahamu2::gaburahamu2() {
    maxHp = 300;
    width = 100;
    height = 50;
    power = 50;
    hasBodyBox = 1;
    setShotCount(100);
    gaburahamu2::reset();
}

void gaburahamu2::lunge(deer& player, bool leaping) {
    int& t = stateTimer;
    if (t == 0) faceTowards(player);
    record(3, t, 5, x, y, image, facing);
    t += 1;
    if (t < 20) {
        image = sheetFrame(imgGaburahamu2, 0);
    } else if (t < 50) {
        // 300 px, held at its height while it lunges
        image = sheetFrame(imgGaburahamu2, 1);
        move(facing == 1 ? 10 : -10, 0);
        vy = 1;
        // Within t 20..49 this fires at t 27, 36 and 45: three shots at angle PI/2, straight down.
        if (leaping && t % 9 == 0) {
            spawnShot(power, centerX() - 15, centerY() - 15, PI / 2, 3);
        }
    } else if (t == 60) {
        t = 0;
        // The draw comes first, whether it stands or not.
        int r = sysRand(2);
        // sysRand is drawn every time, but the leap happens only if it stands on the ground;
        // otherwise it goes back to crawling.
        if (r == 0 && landed == 1) {
            // State 4 starts with t 0 and this upward speed, so the leaping lunge re-aims at the
            // player as it leaves the ground.
            vy = 20;
            state = 4;
        } else {
            state = STATE_GROUNDED;
        }
    }
}

void gaburahamu2::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgGaburahamu2, (animCounter / 2) % 2);
        animCounter = animCounter <= 99 ? animCounter + 1 : 0;
        break;
    case STATE_GROUNDED:
        image = sheetFrame(imgGaburahamu2, 0);
        crawl(player, 2, 300, 400);
        break;
    case 2:
        lunge(player, false);
        break;
    case 3:
        stateTimer = 0;
        // Its jump speed is 30, against gaburahamu's 20.
        vy = 30;
        state = STATE_AIRBORNE;
        break;
    case 4:  // the leaping lunge, firing down
        lunge(player, true);
        break;
    case STATE_DYING:
        crawlerDying(imgGaburahamu2);
        break;
    default:
        break;
    }
}

void gaburahamu2::draw() {
    // The shots are drawn after the body, so they appear over it.
    crawlerBase::draw();
    drawShots();
}
