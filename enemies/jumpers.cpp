/*
 * Thinks for the jumping enemies, each a switch on state with stateTimer as its clock. linekun1
 * and the ring jumpers alt and alt2 choose at random, while grounded, between a slow walk that
 * ends standing and a crouch that ends airborne. The ring jumpers fire paired rings during the
 * walk. gan and ganura pause, then leap toward the player. tantan leaps, hangs at the top, dashes,
 * and crouches for the next leap.
 */
#include "enemies/jumpers.h"

#include <cmath>
#include <cstdlib>

#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

// These numbers follow the shared airborne and grounded states and have meaning only inside the
// thinks of this file.
enum : int {
    JUMPER_WALK = 2,   // slow walk (the ring jumpers fire from it)
    JUMPER_CROUCH = 3, // crouch and jump / walk and hop
};

enum : int {
    TANTAN_HANG = 2,
    TANTAN_DASH = 3,
    TANTAN_CROUCH = 4,
};

constexpr double RING_TURN = 0.3926990816875;  // an eighth of a half turn
constexpr double RING_SPREAD = 0.785398163375;

// Frames 0, 1, 2, 1 in turn.
constexpr int THERE_AND_BACK[4] = {0, 1, 2, 1};

}  // namespace

// ---- The standing jumpers ----------------------------------------------------------

void standingJumper::flickerDying(const int (&sheet)[3]) {
    // Only frames 0 and 1 of the sheet flicker, through t 0..27; the element goes at t 28.
    int& t = stateTimer;
    if (t == 0) {
        sndPlay(sndNochi00, 1, 1);
        stopBodyBox();
    }
    if (t <= 27) {
        image = sheetFrame(sheet, t % 2);
    } else if (t == 28) {
        alive = 0;
    }
    t += 1;
}

linekun1::linekun1() {
    maxHp = 60;
    width = 50;
    height = 50;
    power = 45;
    hasBodyBox = 1;
    setShotCount(1);
    reset();
    // Setting it after reset is fine, since reset leaves attributeRate untouched.
    attributeRate[ATTR_SLASH] = RATE_WEAK;
}

void linekun1::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        t += 1;
        // (t % 30) / 10 shows frames 0, 1 and 2 for ten frames each; t wraps at 60.
        image = sheetFrame(imgLinekun1, (t % 30) / 10);
        if (t == 60) t = 0;
        move(facing == 1 ? 5 : -5, 0);
        break;
    case STATE_GROUNDED:
        // A draw below 10 walks and one below 100 crouches. Anything else keeps it grounded to
        // draw again next frame.
        aux = sysRand(1000);
        if (aux < 10) {
            state = JUMPER_WALK;
            t = 0;
        } else if (aux < 100) {
            state = JUMPER_CROUCH;
            t = 0;
        }
        break;
    case JUMPER_WALK:
        move(facing == 1 ? 1 : -1, 0);
        t += 1;
        image = sheetFrame(imgLinekun1, (t % 30) / 10);
        if (t == 60) {
            t = 0;
            state = STATE_GROUNDED;
        }
        break;
    case JUMPER_CROUCH:
        t += 1;
        if (t > 40) {
            // The leap comes on the 41st crouching frame.
            vy = 25;
            // Toward the player for 30 of 51 draws; a player exactly at its x
            // counts as on its right.
            int draw = sysRand(50);
            if (player.x < x) {
                facing = draw < 21 ? 1 : 0;
            } else {
                facing = draw < 21 ? 0 : 1;
            }
            state = STATE_AIRBORNE;
            t = 0;
        }
        image = sheetFrame(imgLinekun1, 1);
        break;
    case STATE_DYING:
        flickerDying(imgLinekun1);
        break;
    default:
        break;
    }
}

void standingJumper::ringJumperThink(deer& player, const RingForm& form, const int (&sheet)[3]) {
    enterDyingWhenDead();
    int& t = stateTimer;
    auto stepForward = [this](int v) { return move(facing == 1 ? v : -v, 0); };
    switch (state) {
    case STATE_AIRBORNE:
        t += 1;
        image = sheetFrame(sheet, 0);
        if (t == 60) t = 0;
        stepForward(form.airStep);
        break;
    case STATE_GROUNDED:
        aux = sysRand(1000);
        if (aux < 30) {
            state = JUMPER_WALK;
            t = 0;
        } else if (aux < 100) {
            state = JUMPER_CROUCH;
            t = 0;
        }
        break;
    case JUMPER_WALK:
        stepForward(1);
        t += 1;
        image = sheetFrame(sheet, (t % 30) / 10);
        // Shots leave at t 60 of the walk, and it keeps walking until t 90 before standing again.
        if (t == 60) {
            // The rings: 15 shots each, the second turned a full turn back,
            // each shot told where the player was (its extra value).
            double theta = aimFromCenter(player);
            int sx = centerX() - 15;
            int sy = centerY() - 15;
            // Integer division: power 45 gives 9 per shot.
            int damage = power / 5;
            auto ringPair = [&](double aim) {
                // For example, aim 1.2345 gives 1234 and −0.5 gives −500.
                int extra = static_cast<int>(aim * 1000);  // toward zero
                for (int i = 0; i < 15; ++i) spawnShotEx(damage, sx, sy, i * TWO_PI / 15, 84, extra);
                for (int i = 0; i < 15; ++i) spawnShotEx(damage, sx, sy, i * TWO_PI / 15 - TWO_PI, 84, extra);
            };
            // Four rings: pairs at theta + π/8 and theta − π/8, since RING_SPREAD is twice
            // RING_TURN; otherwise one pair straight at the player.
            if (form.fourRings) {
                ringPair(theta + RING_TURN);
                ringPair(theta + RING_TURN - RING_SPREAD);
            } else {
                ringPair(theta);
            }
        }
        if (t == 90) {
            t = 0;
            state = STATE_GROUNDED;
        }
        break;
    case JUMPER_CROUCH:
        t += 1;
        // Pushing against an obstacle on the ground hops over it.
        if (stepForward(form.hopStep) == 1 && landed == 1) vy = form.hopSpeed;
        // t / 3 steps through the 12-frame cycle 0, 1, 2, 1, three frames each.
        image = sheetFrame(sheet, THERE_AND_BACK[(t / 3) % 4]);
        if (t > 40) {
            // A step blocked at this moment turns the jumper round before it goes airborne.
            if (stepForward(form.hopStep) == 1) facing = 1 - facing;
            state = STATE_AIRBORNE;
            t = 0;
        }
        break;
    case STATE_DYING:
        flickerDying(sheet);
        break;
    default:
        break;
    }
}

alt::alt() {
    maxHp = 260;
    width = 100;
    height = 100;
    power = 45;
    hasBodyBox = 1;
    setShotCount(200);
    reset();
    attributeRate[ATTR_SLASH] = RATE_WEAK;
}

void alt::think(deer& player) {
    static constexpr RingForm form{5, 3, 15, false};
    ringJumperThink(player, form, imgAlt);
}

alt2::alt2() {
    maxHp = 1500;
    width = 200;
    height = 200;
    power = 45;
    hasBodyBox = 1;
    setShotCount(200);
    reset();
    attributeRate[ATTR_SLASH] = RATE_WEAK;
}

void alt2::think(deer& player) {
    static constexpr RingForm form{1, 1, 11, true};
    ringJumperThink(player, form, imgAlt2);
}

// ---- gan and ganura ----------------------------------------------------------------

void ganHopper::ganConstants(int hp) {
    maxHp = hp;
    width = 50;
    height = 100;
    power = 50;
    attributeRate[ATTR_STRIKE] = RATE_WEAK;
    attributeRate[ATTR_SLASH] = RATE_RESIST;
    attributeRate[ATTR_THRUST] = RATE_RESIST;
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

// Waits 21 frames on the ground, then leaps toward the player, higher when the
// player stands clearly above and near.
void ganHopper::ganThink(deer& player, const int (&sheet)[2]) {
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(sheet, 0);
        move(facing == 1 ? 4 : -4, 0);
        break;
    case STATE_GROUNDED:
        image = sheetFrame(sheet, (animCounter / 10) % 2);
        // Counts t 0..20, so the leap decision comes on the 21st grounded frame.
        if (t < 20) {
            t += 1;
        } else {
            int ownX = centerX();
            int playerX = player.centerX();
            // Facing is 1 only when its centre is strictly left of the player's.
            facing = ownX < playerX ? 1 : 0;
            int dx = ownX - playerX;
            int dy = centerY() - player.centerY();
            // dy > 0 means the player's centre is higher. For example, dx 100 and dy 120 give 15,
            // while dy 40 or dx 200 gives 10.
            vy = std::abs(dx) < 150 && dy > 50 && dy < 300 ? 15 : 10;
            t = 0;
        }
        break;
    case STATE_DYING:
        // false: t 0 keeps the last living picture.
        runBlinkDying(sheetFrame(sheet, 0), false);
        break;
    default:
        break;
    }
}

gan::gan() { ganConstants(250); }

void gan::think(deer& player) { ganThink(player, imgGan); }

ganura::ganura() { ganConstants(300); }

void ganura::think(deer& player) { ganThink(player, imgGanura); }

// ---- tantan ------------------------------------------------------------------------

tantan::tantan() {
    maxHp = 400;
    width = 100;
    height = 100;
    power = 60;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void tantan::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    switch (state) {
    case STATE_AIRBORNE:  // rising
        // tantan's leap sets vy 20, so vy falling below 1 marks the top.
        if (vy < 1) {     // the top of the leap
            state = TANTAN_HANG;
            a = 0;
            t = 0;
        } else {
            // a runs 0..20, switching frames every 5.
            a = a < 20 ? a + 1 : 0;
        }
        image = sheetFrame(imgTantan, (a / 5) % 2);
        break;
    case STATE_GROUNDED:  // landed before the top
        state = TANTAN_CROUCH;
        a = 0;
        t = 0;
        break;
    case TANTAN_HANG:
        image = sheetFrame(imgTantan, 0);
        vy = 1;  // gravity takes it back to 0: it holds its height
        // It keeps turning to the player through the hang, so the dash starts toward him.
        facing = centerX() < player.centerX() ? 1 : 0;
        if (t < 30) {
            t += 1;
        } else {
            t = 0;
            state = TANTAN_DASH;
            // A draw below 2 sends the dash away from the player instead.
            if (sysRand(10) < 2) facing = 1 - facing;
        }
        break;
    case TANTAN_DASH:
        Czanzou::record(4, t, 5, x, y, image, facing);
        image = sheetFrame(imgTantan, 2);
        if (landed == 0) vy -= 2;  // falls faster than gravity alone allows
        if (t < 30) {
            move(facing == 1 ? 9 : -9, 0);  // a wall stops the step, not the dash
            t += 1;
        } else {
            t = 0;
            state = TANTAN_CROUCH;
        }
        break;
    case TANTAN_CROUCH:
        // Frames 0 and 1 swap every 4 frames through t 0..29; the leap comes on the 31st frame.
        image = sheetFrame(imgTantan, (t / 4) % 2);
        if (t < 30) {
            t += 1;
        } else {
            vy = 20;  // the next leap, even from the air
            t = 0;
            state = STATE_AIRBORNE;
        }
        break;
    case STATE_DYING:
        if (t == 0) {
            sndPlay(sndNochi00, 1, 1);
            stopBodyBox();
        }
        // Frames 0 and 1 swap every 3 frames up to t 14. Then frame 0 shows on even t and blank on
        // odd t up to 29, and the element goes at t 30.
        if (t <= 14) {
            image = sheetFrame(imgTantan, (t / 3) % 2);
        } else if (t <= 29) {
            image = t % 2 == 0 ? sheetFrame(imgTantan, 0) : imgBlank;
        } else if (t == 30) {
            alive = 0;
        }
        t += 1;
        break;
    default:
        break;
    }
}
