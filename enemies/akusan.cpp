/*
 * Four walking shooters built on Akusan. Each think first lets enterDyingWhenDead switch to the
 * dying state, then runs a walk-and-shoot cycle timed on stateTimer through countTo, firing with
 * fireFacing and ending in akusanDying. akusan and akusan2 differ only in their sheet and shot
 * kind. akusan3 takes its state length from hp and adds a second shot and a jump; akusan4 turns at
 * random and hops between two shots.
 */
#include "enemies/akusan.h"

#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

// Instances must stay exactly the size of ENEMY, so none of these classes may add members.
static_assert(sizeof(akusan) == sizeof(ENEMY) && sizeof(akusan2) == sizeof(ENEMY) &&
              sizeof(akusan3) == sizeof(ENEMY) && sizeof(akusan4) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_A = 53;
constexpr int SHOT_KIND_B = 58;
constexpr int STATE_WALK = 1;
constexpr int STATE_SHOOT = 2;
constexpr int STATE_SHOOT_B = 3;  // akusan3's second shot
constexpr int STATE_JUMP = 4;     // akusan3 in the air
}  // namespace

void Akusan::setUpAkusan(int hp) {
    maxHp = hp;
    width = 50;
    height = 50;
    power = 40;
    // Room for 30 shot records.
    setShotCount(30);
}

// With length 60 the calls at t 0..59 return 0, and the 61st call returns 1 and resets t, so a
// state lasts 61 frames including the frame it ends on.
int Akusan::countTo(int length) {
    // A length that shrank below t (akusan3's follows its hp) ends the state
    // too, rather than letting t run on for ever.
    if (stateTimer >= length) {
        stateTimer = 0;
        return 1;
    }
    stateTimer += 1;
    return 0;
}

int Akusan::keepAway(deer& player, int length, int flip, const int (&sheet)[3]) {
    int t = stateTimer;
    if (t % 30 == 0) {
        // d is positive when the akusan stands right of the player. At d 150 it gets facing 1 and
        // walks right, away from him; at d 300 it gets facing 0, toward him. On his left, d -150
        // gives facing 0 and d -300 gives facing 1.
        int d = centerX() - player.centerX();
        if (d > 0) {
            facing = d < 201 ? 1 : 0;  // near: away to the right; far: toward him
        } else {
            facing = d < -200 ? 1 : 0;
        }
        if (flip == 1 && sysRand(100) < 10) facing = 1 - facing;
    }
    // In frames 20..29 of each 30 it stands and keeps its last picture.
    if (t % 30 < 20) {
        int v = facing == 1 ? 3 : -3;
        walkExclusive(3, false);
        // At a floor end it only stops: back onto the floor, still facing on.
        if (move(0, 1) == 0) {
            move(0, -1);
            move(-v, 0);
        }
        // Alternates sheet frames 0 and 1 every 5 frames.
        image = sheetFrame(sheet, (t / 5) % 2);
    }
    return countTo(length);
}

void Akusan::fireFacing(int kind) { spawnShot(power, centerX() - 15, centerY() - 15, facing, kind); }

void Akusan::akusanDying(const int (&sheet)[3]) {
    int t = stateTimer;
    // t 0..14 flickers between frames 0 and 1, t 15..29 blinks frame 0 against imgBlank, and t 30
    // drops alive.
    if (t == 0) sndPlay(sndNochi00, 1, 1);
    if (t <= 14) {
        image = sheetFrame(sheet, t % 2);
    } else if (t <= 29) {
        image = t % 2 == 1 ? imgBlank : sheetFrame(sheet, 0);
    } else if (t == 30) {
        alive = 0;
    }
    stateTimer = t + 1;
}

void Akusan::plainThink(deer& player, const int (&sheet)[3], int kind) {
    enterDyingWhenDead();
    int t = stateTimer;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(sheet, 0);
    } else if (state == STATE_WALK) {
        if (keepAway(player, 60, 0, sheet) == 1) state = STATE_SHOOT;
    } else if (state == STATE_SHOOT) {
        // It turns only at the start of the state and fires once at t 10; the state ends through
        // countTo(60).
        if (t == 0) faceTowards(player);
        if (t == 10) fireFacing(kind);
        image = sheetFrame(sheet, 2);
        if (countTo(60) == 1) state = STATE_WALK;
    } else if (state == STATE_DYING) {
        akusanDying(sheet);
    }
}

akusan::akusan() {
    setUpAkusan(40);
    akusan::reset();
}

void akusan::think(deer& player) { plainThink(player, imgAkusan, SHOT_KIND_A); }

akusan2::akusan2() {
    setUpAkusan(40);
    akusan2::reset();
}

void akusan2::think(deer& player) { plainThink(player, imgAkusan2, SHOT_KIND_B); }

// ---- akusan3: its pace follows its hp; jumps and fires in the air when badly hurt -------

akusan3::akusan3() {
    setUpAkusan(300);
    akusan3::reset();
}

void akusan3::think(deer& player) {
    enterDyingWhenDead();
    int t = stateTimer;
    // 60 frames per state at full health down to 20 near death.
    int length = 60 - (maxHp - hp) * 40 / maxHp;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgAkusan3, 0);
    } else if (state == STATE_WALK) {
        if (keepAway(player, length, 0, imgAkusan3) == 1) state = STATE_SHOOT;
    } else if (state == STATE_SHOOT || state == STATE_SHOOT_B) {
        if (t == 0) faceTowards(player);
        if (t == 10) fireFacing(state == STATE_SHOOT ? SHOT_KIND_A : SHOT_KIND_B);
        image = sheetFrame(imgAkusan3, 2);
        if (countTo(length) == 1) {
            if (state == STATE_SHOOT_B) {
                state = STATE_WALK;
            } else if (hp < maxHp / 3) {
                vy = 10;
                state = STATE_JUMP;
            } else {
                state = STATE_SHOOT_B;
            }
        }
    } else if (state == STATE_JUMP) {
        faceTowards(player);
        if (vy == 0 && landed == 0) fireFacing(SHOT_KIND_B);  // the top of the jump
        image = sheetFrame(imgAkusan3, 2);
        if (landed == 1) {
            // Landing enters the second shot state with a fresh timer, so it fires SHOT_KIND_B
            // again at t 10 before it walks on.
            stateTimer = 0;
            state = STATE_SHOOT_B;
        }
    } else if (state == STATE_DYING) {
        akusanDying(imgAkusan3);
    }
}

// ---- akusan4: turns at random, jumps between its two shots --------------------------------

akusan4::akusan4() {
    setUpAkusan(100);
    akusan4::reset();
}

void akusan4::think(deer& player) {
    enterDyingWhenDead();
    int t = stateTimer;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgAkusan4, 0);
    } else if (state == STATE_WALK) {
        if (keepAway(player, 60, 1, imgAkusan4) == 1) state = STATE_SHOOT;
    } else if (state == STATE_SHOOT) {
        if (t == 0) faceTowards(player);
        if (t == 10) fireFacing(SHOT_KIND_B);
        // On the frame after the first shot it hops, so the second shot at t 20 leaves it in
        // mid-air.
        if (t == 11) vy = 10;
        if (t == 20) fireFacing(SHOT_KIND_A);
        image = sheetFrame(imgAkusan4, 2);
        if (countTo(60) == 1) state = STATE_WALK;
    } else if (state == STATE_DYING) {
        akusanDying(imgAkusan4);
    }
}
