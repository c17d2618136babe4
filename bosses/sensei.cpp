/*
 * Gives the three teacher fights their behaviour and drawing. The helpers in teacher set up the
 * body, pick moves and run each timed move, and each class's think dispatches on state to them
 * every frame. A move counts stateTimer up, usually travels for its first stretch, then casts at
 * set ticks and hands back to the chooser through boss::endMove. sensei3 also checks its hit
 * points in the chooser and can switch to the spirit phase, whose faint drawing is done in draw.
 * sensei4 and sensei5 reuse these helpers through the teacher namespace.
 */
#include "bosses/sensei.h"

#include <cmath>

#include "bosses/kit.h"
#include "bosses/teacher.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace teacher {

// The shot slots build reserves for every fight; sensei4 and sensei5 replace this count after
// calling build.
constexpr int SHOTS = 200;
constexpr int FIRE = 5;    // 25 x 25 fire shot, 8 px a frame
constexpr int EARTH = 3;   // 30 x 30 earth shot, 3 px a frame
constexpr int SPARK = 56;  // light spark rising from below
constexpr int CAST = 2;    // the casting picture
constexpr int SPIRIT_FORCE = 9;

// The constants all three fights share.
void build(ENEMY& e, int maxHp, int power) {
    e.maxHp = maxHp;
    e.width = 200;
    e.height = 200;
    e.power = power;
    e.floating = 1;
    e.hasBodyBox = 0;
    e.setShotCount(SHOTS);
}

// Maps a draw to a move number by bands split at 250, 500 and 750, so a draw of 600 gives move 3;
// the last bound of 1001 takes any draw up to 1000.
int quarter(int r) { return boss::pick(r, {{250, 1}, {500, 2}, {750, 3}, {1001, 4}}); }

// The chooser of the first two fights: the draw stays in aux.
void choose(ENEMY& e) {
    // The draw is kept in aux before the state changes, so it can still be read during the chosen
    // move.
    e.aux = sysRand(1000);
    boss::endMove(e, quarter(e.aux));
}

void dying(ENEMY& e) {
    // The frame lambda shows one sensei picture for each 10 ticks of the dying timer.
    boss::dying(e, sndNochi00, 28, [](int t) { return imgSensei[t / 10]; });
}

void moving(ENEMY& e, int t) { e.image = boss::movingFrame(imgSensei, t); }
void casting(ENEMY& e) { e.image = imgSensei[CAST]; }

// The approach of the ring and fan volleys: a bounce of 2 px, rising 1 px.
void driftUp(ENEMY& e, int t) {
    boss::bounceX(e, e.aiA, 2);
    e.move(0, -1);
    moving(e, t);
}

// The dashes: the trail, 10 px a frame on each axis.
void dash(ENEMY& e, int t, int dx, int dy) {
    boss::afterimage(e, t);
    e.move(dx, 0);
    e.move(0, dy);
    moving(e, t);
}

// One fire shot from the centre, anywhere in the quarter turn from `from`.
void spray(ENEMY& e, double from) {
    const boss::Point c = boss::centred(e, 15);
    // sysRand(1000) * pi / 2000 spreads the angle over a quarter turn, so a draw of 500 gives from
    // + pi/4.
    e.spawnShot(e.power, c.x, c.y, sysRand(1000) * 3.1415926535 / 2000 + from, FIRE);
}

// sensei's four moves.

void ringVolley(ENEMY& e, deer& player) {
    // The timer is raised before any check, so a move's first frame sees t 1.
    const int t = ++e.stateTimer;
    if (t < 100) {
        driftUp(e, t);
        return;
    }
    casting(e);
    if (t == 100) boss::play(sndSensei1);
    // Every tenth tick from 100 to 160 fires, seven rings of five shots 72 degrees apart with one
    // arm on the player; the ring at 160 still fires before the move ends.
    if (t % 10 == 0) {
        const double a = e.aimFromCenter(player);
        boss::ring(e, 5, [&](int k) { return a + k * 1.2566370614; }, e.power, boss::centred(e, 15), FIRE);
    }
    if (t >= 160) boss::endMove(e);
}

void dashAndCross(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        dash(e, t, 10, 10);
        return;
    }
    casting(e);
    // Crosses come at 120, 150, 180, 210 and 240: five shots in a plus shape 10 px apart, all
    // flying parallel toward the player.
    if (t % 30 == 0) {
        boss::play(sndSensei2);
        const double a = e.aimFromCenter(player);
        const boss::Point c = boss::centred(e, 15);
        for (boss::Point d : {boss::Point{0, 0}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}})
            e.spawnShot(e.power, c.x + d.x, c.y + d.y, a, FIRE);
    }
    if (t >= 240) boss::endMove(e);
}

void dashAndSpray(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        dash(e, t, -10, -10);
        return;
    }
    casting(e);
    if (t == 100) boss::play(sndSensei1);
    // Thirty sprays, at 102 to 189 in steps of 3, each into the quarter turn that starts at angle
    // 0.
    if (t % 3 == 0) spray(e, 0);
    if (t >= 190) boss::endMove(e);
}

void bounceAndStar(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 50) {
        boss::bounceX(e, e.aiA, 3);
        boss::bounceY(e, e.aiB, 3);
        moving(e, t);
        return;
    }
    casting(e);
    // One ring of twelve earth shots 30 degrees apart at double power, with one arm on the player;
    // 50 to 69 is a cast pose before it.
    if (t == 70) {
        const double a = e.aimFromCenter(player);
        boss::ring(e, 12, [&](int k) { return a + k * 3.1415926535 / 6; }, e.power * 2, boss::centred(e, 15), EARTH);
    }
    if (t >= 100) boss::endMove(e);
}

// sensei2's four moves.

void fanVolley(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        driftUp(e, t);
        return;
    }
    boss::bounceX(e, e.aiA, 2);
    casting(e);
    if (t == 100) boss::play(sndSensei1);
    // Fans of three, 36 degrees apart around the aim, fire every 10 ticks from 100 to 250, sixteen
    // in all; from 260 to 299 he only bounces and casts.
    if (t % 10 == 0 && t < 260) {
        const double a = e.aimFromCenter(player);
        boss::fan(e, {a, a + 0.6283185307, a - 0.6283185307}, e.power, boss::centred(e, 15), FIRE);
    }
    if (t >= 300) boss::endMove(e);
}

void dashAndFountain(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        dash(e, t, 10, 10);
        return;
    }
    casting(e);
    // Each hundred-tick block fires on its first 40 ticks (100 to 139 up to 500 to 539), and the
    // sound plays on each block's first tick.
    if (t % 100 < 40) {
        if (t % 100 == 0) boss::play(sndSensei2);
        // a lies between pi/2 and just below pi, and its partner pi - a mirrors it about pi/2; a
        // draw of 50 gives 3pi/4 and pi/4.
        const double a = sysRand(100) * 3.1415926535 / 200 + 1.57079632675;
        boss::fan(e, {a, 3.1415926535 - a}, e.power, boss::centred(e, 15), FIRE);
    }
    if (t >= 599) boss::endMove(e);
}

// The timer alone orders six legs: a dash up-left, a spray into the quarter from 0, a dash right,
// a spray into the quarter from pi/2, a dash left, and then the closing pair of streams.
void zigzagBarrage(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        dash(e, t, -10, -10);
    } else if (t < 160) {
        casting(e);
        if (t == 100) boss::play(sndSensei1);
        if (t < 130) spray(e, 0);
    } else if (t < 220) {
        dash(e, t, 10, 0);
    } else if (t < 280) {
        casting(e);
        if (t == 220) boss::play(sndSensei1);
        if (t < 250) spray(e, 1.57079632675);
    } else if (t < 300) {
        dash(e, t, -10, 0);
    } else {
        casting(e);
        if (t == 300) boss::play(sndSensei1);
        if (t % 5 == 0) {
            const boss::Point c = boss::centred(e, 15);
            double right = 1.57079632675, left = 1.57079632675;
            // Over 300 to 359 the two streams sweep inward: at t 330, d is pi/4, so the right shot
            // flies at pi/4 and the left at 3pi/4; from 360 both fly at pi/2.
            if (t < 360) {
                const double d = (t - 300) * 1.57079632675 / 60;
                right = d;
                left = 3.1415926535 - d;
            }
            e.spawnShot(e.power, c.x + 50, c.y, right, FIRE);
            e.spawnShot(e.power, c.x - 50, c.y, left, FIRE);
        }
        if (t >= 400) boss::endMove(e);
    }
}

void risingStar(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 50) {
        boss::bounceX(e, e.aiA, 3);
        e.move(0, -3);
        moving(e, t);
        return;
    }
    casting(e);
    // Rings at 70, 90 and on to 190, seven in all; d grows pi/240 a tick, so each ring is turned
    // pi/12 from the last, half the 30-degree spacing.
    if (t >= 70 && t <= 190 && t % 20 == 10) {
        const double d = t * 3.1415926535 / 40 / 6;
        boss::ring(e, 12, [&](int k) { return d + k * 3.1415926535 / 6; }, e.power * 2, boss::centred(e, 15), EARTH);
    }
    if (t >= 270) boss::endMove(e);
}

// sensei3's moves.

// The run into a lower corner: 20 px sideways and down through one-way floors.
void cornerRun(ENEMY& e, int t, int dx) {
    boss::afterimage(e, t);
    e.move(dx, 0);
    e.move(0, 20, false);
    moving(e, t);
}

void leftWallRow(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 200) {
        cornerRun(e, t, -20);
        return;
    }
    casting(e);
    // Rows at 210, 240, 270 and 300, each ten shots stacked 30 px apart from 25 px above his
    // bottom edge, flying at angle 0.
    if (t % 30 == 0) {
        boss::play(sndSensei2);
        for (int i = 0; i < 10; ++i) e.spawnShot(e.power, e.x, e.y + e.height - 25 - 30 * i, 0, FIRE);
    }
    if (t >= 300) boss::endMove(e);
}

void rightWallColumn(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 50) {
        cornerRun(e, t, 20);
        return;
    }
    casting(e);
    // Two frames in a row fire, so each column of six is doubled; the sound plays only on the
    // first.
    if (t % 30 == 28 || t % 30 == 29) {
        if (t % 30 == 28) boss::play(sndSensei2);
        for (int h : {25, 140, 175, 290, 375, 490})
            e.spawnShot(e.power, e.x + e.width - 25, e.y + e.height - h, 3.1415926535, FIRE);
    }
    if (t >= 300) boss::endMove(e);
}

void blinkSteps(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        if (t == 1) boss::play(sndSensei1);
        boss::afterimage(e, t);
        e.move(-10, 0);
        e.move(0, -10, false);
        e.facing = 0;
        moving(e, t);
    } else if (t < 300) {
        // Every 15 ticks, fourteen times from 100 to 295, he turns and fires a ring of twelve at
        // the player. The ticks between move him 50 px a frame in his facing, so after the first
        // turn from facing 0 he steps right, then goes back and forth. From 300 to 359 he is idle.
        if ((t - 100) % 15 == 0) {
            e.facing = 1 - e.facing;
            boss::play(sndSensei2);
            const double a = e.aimFromCenter(player);
            boss::ring(e, 12, [&](int i) { return a + i * 3.1415926535 / 6; }, e.power, boss::centred(e, 13), FIRE);
        } else {
            moving(e, t);
            boss::afterimage(e, t);
            e.move(e.facing * 100 - 50, 0);
        }
    }
    if (t >= 360) boss::endMove(e);
}

void spinningRing(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 60) {
        if (t == 1) boss::play(sndSensei1);
        boss::bounceX(e, e.aiA, 3);
        e.move(0, -5, false);
        moving(e, t);
    } else if (t < 450) {
        boss::bounceX(e, e.aiA, 2);
        casting(e);
        // Rings at 70, 90 and on to 430: ten earth shots 36 degrees apart, turning pi/12 from ring
        // to ring, each joined by two fire shots 18 degrees either side of the aim. From 450 to
        // 549 he is idle.
        if (t % 20 == 10) {
            const double d = t * 3.1415926535 / 40 / 6;
            const boss::Point c = boss::centred(e, 13);
            boss::ring(e, 10, [&](int k) { return d + k * 0.6283185307; }, e.power * 2, c, EARTH);
            const double a = e.aimFromCenter(player);
            boss::fan(e, {a - 0.31415926535, a + 0.31415926535}, e.power, c, FIRE);
        }
    }
    if (t >= 550) boss::endMove(e);
}

// The spirit phase: the timer runs 1 to 2400, then 2 to 2400 again; the first
// 1199 frames of each round he cannot be hit. The bounce flags in aiA and aiB
// count from flagBase (0, or 100 where they also mark the phase as begun).
void spiritPhase(ENEMY& e, deer& player, int flagBase, int sparkDamage) {
    // The timer resets to 2, not 1, so the cut-in at t 1 plays only on the phase's first round.
    if (e.stateTimer < 2400) {
        e.stateTimer += 1;
    } else {
        e.stateTimer = 2;
    }
    const int t = e.stateTimer;
    if (t == 1) e.cutIn(SPIRIT_FORCE);
    if (t < 1200) boss::holdUnhittable(e);
    // The stored flags carry flagBase. Taking it off before the bounce and adding it back
    // afterwards keeps that offset, which is how sensei4 sees its flags at 100 or 101.
    int fx = e.aiA - flagBase;
    int fy = e.aiB - flagBase;
    boss::bounceX(e, fx, 3);
    boss::bounceY(e, fy, 3, boss::Floors::Pass);
    e.aiA = fx + flagBase;
    e.aiB = fy + flagBase;
    e.image = imgSensei[(t / 4) % 3];
    // A spark every 35 ticks, 400 px below the player, at a drawn offset that starts 205 px left
    // of the player's x.
    if (t % 35 == 0) e.spawnShot(sparkDamage, player.x - 205 + sysRand(400), player.y + 400, 1.0, SPARK);
}

// While he cannot be hit in the spirit phase he shows faintly, his alpha
// swelling and fading; his shots are drawn once more after the stage's own
// pass, as the fights were made.
void draw(ENEMY& e) {
    e.Czanzou::draw(110);
    if (e.state == SPIRIT && e.stateTimer < 1200) {
        if (!e.blinkHidden()) {
            // The alpha swings between 0 and 100 over 240 ticks: at t 60 it is 100, at t 180 it is
            // 0.
            const int alpha = static_cast<int>(std::sin(e.stateTimer * 3.1415926535 / 120) * 50 + 50);
            drawCameraAlpha(e.x, e.y, e.facing, e.image, alpha);
        }
    } else {
        e.drawBody();
    }
    e.UNIT::drawShots();
}

}  // namespace teacher

using namespace teacher;

sensei::sensei() {
    build(*this, 500, 10);
    sensei::reset();
}

void sensei::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0: choose(*this); break;
    case 1: ringVolley(*this, player); break;
    case 2: dashAndCross(*this, player); break;
    case 3: dashAndSpray(*this); break;
    case 4: bounceAndStar(*this, player); break;
    case STATE_DYING: dying(*this); break;
    default: break;
    }
}

sensei2::sensei2() {
    build(*this, 700, 10);
    sensei2::reset();
}

void sensei2::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0: choose(*this); break;
    case 1: fanVolley(*this, player); break;
    case 2: dashAndFountain(*this); break;
    case 3: zigzagBarrage(*this); break;
    case 4: risingStar(*this); break;
    case STATE_DYING: dying(*this); break;
    default: break;
    }
}

sensei3::sensei3() {
    build(*this, 700, 20);
    sensei3::reset();
}

void sensei3::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
        // The draw goes to aux, and pickNoRepeat keeps the result from repeating the move just
        // ended.
        boss::endMove(*this, boss::pickNoRepeat(*this, [this] {
            aux = sysRand(1000);
            return quarter(aux);
        }));
        // The last phase waits for a move to end, and takes hp as it is.
        if (hp <= 250) {
            // Flags of 1 with flagBase 0 are the spirit phase's bounce flags. This second endMove
            // replaces the move just chosen.
            aiA = 1;
            aiB = 1;
            boss::endMove(*this, SPIRIT);
        }
        break;
    case 1: leftWallRow(*this); break;
    case 2: rightWallColumn(*this); break;
    case 3: blinkSteps(*this, player); break;
    case 4: spinningRing(*this, player); break;
    // Sparks hit for twice his power here; sensei4 passes power alone.
    case SPIRIT: spiritPhase(*this, player, 0, power * 2); break;
    case STATE_DYING: dying(*this); break;
    default: break;
    }
}

void sensei3::draw() { teacher::draw(*this); }
