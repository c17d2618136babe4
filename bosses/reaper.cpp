/*
 * The reaper floats through a loop of moves timed by stateTimer: a 60-frame drift, a pause that
 * ends in a draw of aux, and then a ring burst, a spiral or a hunt. The hunt hands over to a
 * back-off and then the spiral, while the burst and the spiral hand over to nextDrift. While it
 * lives, animCounter cycles from 0 to 120 and turns the aura in draw.
 */
#include "bosses/reaper.h"

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

enum : int {
    DRIFT = 0,
    CHOICE = 2,
    RING_BURST = 3,
    SPIRAL = 4,
    HUNT = 5,
    BACK_OFF = 6,
};

// Below half its life: drawn darker, its shots and steps grown.
bool weakened(const ENEMY& e) { return e.hp < e.maxHp / 2; }

// After a burst or a spiral it drifts away from the player 21 times in 51.
void nextDrift(ENEMY& e, const deer& player) {
    const int r = sysRand(50);
    if (player.x < e.x) {
        e.facing = r < 21 ? 1 : 0;
    } else {
        e.facing = r < 21 ? 0 : 1;
    }
    boss::endMove(e, DRIFT);
}

}  // namespace

death::death() {
    maxHp = 5000;
    width = 200;
    height = 200;
    power = 45;
    floating = 1;
    hasBodyBox = 1;  // a contact box of attribute 0
    attributeRate[ATTR_LIGHT] = RATE_WEAK;
    attributeRate[ATTR_DARK] = RATE_RESIST;
    setShotCount(200);
    death::reset();
}

void death::think(deer& player) {
    if (hp < 1) {
        enterDyingWhenDead();
    } else {
        // Frozen once hp is below 1, so the aura stops turning while it dies.
        animCounter = animCounter < 120 ? animCounter + 1 : 0;
    }
    const double pi = PI_REAPER;
    int& t = stateTimer;
    switch (state) {
    case DRIFT:
        t += 1;
        image = imgDeath[(t % 30) / 10];
        if (t == 60) boss::endMove(*this, CHOICE);
        if (move(facing * 4 - 2, 0) == 1) facing = 1 - facing;
        // A blocked climb lowers aiB below 0, so later climbs go ever faster
        // until the top of the room turns it down again.
        if (move(0, aiB * 4 - 2) == 1) aiB -= 1;
        if (y <= 0) aiB = 1;
        break;
    case CHOICE:
        t += 1;
        if (t > 60) {
            aiB = sysRand(1);
            facing = sysRand(1);
            aux = sysRand(1000);
            // An aux under 400 gives the burst, 400 to 699 the spiral, and the rest the hunt. The
            // aiB drawn above is the vertical direction of the drift that follows a burst or a
            // spiral.
            boss::endMove(*this, boss::pick(aux, {{400, RING_BURST}, {700, SPIRAL}, {1001, HUNT}}));
        }
        break;
    case RING_BURST:
        if (t == 0) {
            boss::play(sndELaser);
            const double a = aimFromCenter(player);
            // Weakened, it fires 8 orbs 45 degrees apart and 16 bullets 22.5 degrees apart, all
            // starting at the aim; otherwise one aimed orb and 12 bullets 30 degrees apart.
            if (weakened(*this)) {
                for (int i = 0; i < 8; ++i) boss::darkOrb(*this, a + i * pi / 4, 6);
                for (int i = 0; i < 16; ++i) boss::darkBullet(*this, a + i * pi / 8, 3);
            } else {
                boss::darkOrb(*this, a, 6);
                for (int i = 0; i < 12; ++i) boss::darkBullet(*this, a + i * pi / 6, 3);
            }
        }
        t += 1;
        image = imgDeath[1];
        if (t > 50) nextDrift(*this, player);
        break;
    case SPIRAL:
        // Seventeen orbs, at t 0, 3 and so on up to 48, each turned about 2.26 radians from the
        // last; the sound plays at t 0, 12, 24, 36 and 48.
        if (t < 50 && t % 3 == 0) {
            boss::darkOrb(*this, t * 37.699111446 / 50, weakened(*this) ? 8 : 6);
            if (t % 12 == 0) boss::play(sndELaser);
        }
        t += 1;
        image = imgDeath[1];
        if (t > 50) nextDrift(*this, player);
        break;
    case HUNT:
        if (t < 110) {
            // Every 15 frames it re-aims each axis toward the player, heading down while its
            // bottom is above the player's; movement starts at t 15.
            if (t % 15 == 0) {
                facing = centerX() < player.centerX() ? 1 : 0;
                aiB = y + height < player.y + player.height ? 1 : 0;
            }
            if (t > 14) {
                if (weakened(*this)) {
                    move(facing * 10 - 5, 0);
                    move(0, aiB * 10 - 5);
                } else {
                    move(facing * 8 - 4, 0);
                    move(0, aiB * 8 - 4);
                }
                if (y < 0) y = 0;
                if (t % 20 == 0) boss::play(sndESyuri);
            }
        }
        t += 1;
        image = imgDeath[3];
        if (t > 120) {
            boss::darkOrb(*this, aimFromCenter(player), 6);
            boss::endMove(*this, BACK_OFF);
        }
        break;
    case BACK_OFF:
        if (t == 0) boss::play(sndShika09);
        image = imgDeath[3];
        // Runs back along the hunt's last directions at 6 px per axis for 41 frames.
        move(6 - facing * 12, 0);
        move(0, 6 - aiB * 12);
        if (y < 0) y = 0;
        boss::afterimage(*this, t - 15);
        t += 1;
        if (t > 40) boss::endMove(*this, SPIRAL);
        break;
    case STATE_DYING:
        if (t == 0 && !shots.empty()) shots[0].hitActive = 0;
        boss::dying(*this, sndNochi00, 28, [](int f) { return imgDeath[f % 2]; });
        break;
    default:
        break;
    }
}

void death::draw() {
    const double pi = PI_REAPER;
    // Brightness is restored before ENEMY::draw, so only the aura layers are tinted.
    if (weakened(*this)) gfxSetBright(50, 50, 0);
    const int cx = centerX();
    const int cy = centerY();
    const int aura = imgEfect64[(animCounter / 2) % 2];
    for (int i = 0; i < 4; ++i) {
        const int alpha = 30 + 30 * i;
        double a = sysRand(10) * pi / 80 + (animCounter * pi / 60 - 0.19634953878125);
        drawCameraRota(cx, cy, 2.4 - i * 0.1, a, aura, alpha);
        a = sysRand(10) * pi / 80 + (animCounter * pi / 60 - 0.19634953878125);
        drawCameraRota(cx, cy, 1.6 + i * 0.1, a, aura, alpha);
    }
    // animCounter * pi / 60 over 0 to 120 gives this layer one full turn per 121 frames; the eight
    // layers above also get a fresh jitter of up to 10 * pi / 80 on every draw.
    drawCameraRota(cx, cy, 2.0, animCounter * pi / 60, aura, 150);
    if (weakened(*this)) gfxSetBright(255, 255, 255);
    ENEMY::draw();
    drawShots();
}
