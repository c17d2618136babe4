/*
 * Runs two mage families, the blade mage (siramu, siramu2) and the orb mage (zanasaru, zanasaru2),
 * each pair built and driven by shared free functions that differ by maxHp and by the firing
 * function or SweepShots passed in. Each think calls enterDyingWhenDead, then switches on state.
 * The blade mage floats, then alternates dash and volley, counting volleys in animCounter until
 * the fifth sends it to rest; siramu2 may replace its first volley with a rain, an orbit or a
 * grand orbit. The orb mage sweeps through states 0 to 3, approaches, bursts and starts over;
 * zanasaru2 turns to an endless final barrage below two fifths of its hp.
 */
#include "bosses/mages.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

namespace {

constexpr double PI_M = 3.1415926535;
constexpr double QUARTER = 1.57079632675;  // a quarter turn

constexpr int KIND_WIND = 20;
constexpr int KIND_BLADE = 105;
constexpr int KIND_FIRE_ORB = 101;  // 101 to 104: fire, water, earth, wind

// The blade mage's states.
namespace bladeMage {
constexpr int FLOAT = 0;
constexpr int DASH = 1;
constexpr int VOLLEY = 2;
constexpr int REST = 3;
constexpr int RAIN = 4;
constexpr int ORBIT = 5;
constexpr int GRAND_ORBIT = 6;
}  // namespace bladeMage

// The orb mage's states: the sweeps are 0 to 3.
namespace orbMage {
constexpr int APPROACH = 4;
constexpr int BURST = 5;
constexpr int FINAL = 6;
}  // namespace orbMage

constexpr int DYING_LAST = 28;

// Both mages die alike: a still picture, no sound, gone at timer 28.
void dying(ENEMY& e, int image) {
    boss::dying(e, boss::NO_SOUND, DYING_LAST, [image](int) { return image; });
}

// ---- The blade mage ------------------------------------------------------

void buildSiramu(ENEMY& e, int maxHp) {
    e.maxHp = maxHp;
    e.width = 50;
    e.height = 100;
    // 45 is also the mark chooseAfterDash tests: grandOrbit raises power to 50, which keeps the
    // grand orbit from being chosen again and makes every later blade hit for 50.
    e.power = 45;
    e.floating = 1;
    e.hasBodyBox = 0;
    e.setShotCount(500);
}

// The floating loop: frames 0, 1, 2, 1.
void floatPose(ENEMY& e) {
    static constexpr int LOOP[4] = {0, 1, 2, 1};
    // A new frame every 4 timer frames in the order 0, 1, 2, 1, so one loop takes 16.
    e.image = imgSiramu[LOOP[(e.stateTimer / 4) % 4]];
}

void floatAbout(ENEMY& e) {
    floatPose(e);
    e.stateTimer += 1;
    // Floating ends once the timer passes 30, after 31 thinks; animCounter is cleared here so the
    // coming cycle's volley count starts from 0.
    if (e.stateTimer > 30) {
        e.animCounter = 0;
        boss::endMove(e, bladeMage::DASH);
    }
}

// One dash frame; true on the frame the dash of `length` frames ends.
bool dash(ENEMY& e, const deer& player, int length) {
    // The trail takes a sample on every dash frame, with the timer before the count.
    e.record(4, e.stateTimer, 5, e.x, e.y, e.image, e.facing);
    floatPose(e);
    if (e.stateTimer == 0) {
        double direction;
        // The direction is drawn once, on the first frame: straight at the player, the aim turned
        // by sysRand(30) * PI_M / 30 - QUARTER (from a quarter turn one way toward a quarter turn
        // the other), or any way round in the third branch.
        const int r = sysRand(2);
        if (r == 0) {
            direction = e.aimFromCenter(player);
        } else if (r == 1) {
            direction = e.aimFromCenter(player) + sysRand(30) * PI_M / 30 - QUARTER;
        } else {
            direction = sysRand(100) * PI_M / 50;
        }
        // A velocity of 20 px a frame along the direction, truncated toward zero: direction 0
        // gives (20, 0), PI_M / 4 about (14, 14).
        e.aiA = static_cast<int>(std::cos(direction) * 20);
        e.aiB = static_cast<int>(std::sin(direction) * 20);
    }
    e.stateTimer += 1;
    e.move(e.aiA, 0);
    e.move(0, e.aiB);
    // The count comes before this test, so a length of 20 moves for 21 frames; velocity and timer
    // are cleared for the next state.
    if (e.stateTimer <= length) return false;
    e.aiA = 0;
    e.aiB = 0;
    e.stateTimer = 0;
    return true;
}

// Where shots thrown from the hand start.
int handX(const ENEMY& e) { return e.x; }
int handY(const ENEMY& e) { return e.centerY() - 25; }
// 15 px up and left of the centre: the corner for a shot leaving from the middle.
int coreX(const ENEMY& e) { return e.centerX() - 15; }
int coreY(const ENEMY& e) { return e.centerY() - 15; }

void blade(ENEMY& e, int x, int y, double angle) { e.spawnShot(e.power, x, y, angle, KIND_BLADE); }

// siramu's fan widens as it weakens.
void fanByHealth(ENEMY& e, double a) {
    // NEAR, MID and WIDE are PI_M / 12, PI_M / 9 and PI_M / 6, written out.
    static constexpr double NEAR = 0.26179938779166667;
    static constexpr double MID = 0.3490658503888889;
    static constexpr double WIDE = 0.5235987755833333;
    const int x = handX(e);
    const int y = handY(e);
    blade(e, x, y, a);
    // Three blades while hp is at least two thirds of maxHp, five below that down to one third,
    // seven below one third; siramu's 2600 puts the steps at 1733 and 866.
    if (e.hp < e.maxHp / 3) {
        for (double d : {WIDE, MID, NEAR}) {
            blade(e, x, y, a + d);
            blade(e, x, y, a - d);
        }
    } else if (e.hp < e.maxHp * 2 / 3) {
        for (double d : {NEAR, MID}) {
            blade(e, x, y, a + d);
            blade(e, x, y, a - d);
        }
    } else {
        blade(e, x, y, a + NEAR);
        blade(e, x, y, a - NEAR);
    }
}

void ringOfSix(ENEMY& e, double a) {
    // Six blades PI_M / 3 apart around the hand, the first straight at the player.
    for (int i = 0; i < 6; ++i) blade(e, handX(e), handY(e), a + i * PI_M / 3);
}

// The volley after each dash; the fifth leads to the rest.
void volley(ENEMY& e, const deer& player, void (*fire)(ENEMY&, double)) {
    const int t = ++e.stateTimer;
    // Wind-up frames 3 to 8 over timer 1 to 29, with a sound every fifth frame, then floating
    // frames until the shot at 40.
    if (t < 30) {
        if (t % 5 == 0) boss::play(sndESiramu1);
        e.image = imgSiramu[3 + t / 5];
    } else if (t < 40) {
        e.image = imgSiramu[(t / 3) % 2];
    } else if (t == 40) {
        fire(e, e.aimFromCenter(player));
        // animCounter counts this cycle's volleys: at 0 to 3 it dashes again, and at 4 the fifth
        // volley ends in rest.
        if (e.animCounter < 4) {
            e.animCounter += 1;
            boss::endMove(e, bladeMage::DASH);
        } else {
            boss::endMove(e, bladeMage::REST);
        }
    }
}

// Lies down (100 x 50), sinks to the floor, rests 131 frames, rises.
void rest(ENEMY& e) {
    // The body keeps the lying 100 x 50 box on every rest frame; the first frame also moves it 50
    // px left.
    e.width = 100;
    e.height = 50;
    if (e.stateTimer == 0) {
        e.move(-50, 0);
        e.stateTimer = 1;
    }
    // stateTimer stays 1 while the body sinks 10 px a frame with no frame limit; a blocked step
    // jumps it to 100, and the rest runs to 231.
    if (e.stateTimer < 100) {
        if (e.move(0, 10) != 0) e.stateTimer = 100;
        return;
    }
    floatPose(e);
    e.stateTimer += 1;
    if (e.stateTimer > 230) {
        // The 50 x 100 box is restored after the state change, then lifted 50 px.
        boss::endMove(e, bladeMage::FLOAT);
        e.width = 50;
        e.height = 100;
        e.move(0, -50);
    }
}

// Below half hp the wind shots move at 5, otherwise at 3.
int speedByHealth(const ENEMY& e) { return e.hp < e.maxHp / 2 ? 5 : 3; }

void windTriple(ENEMY& e, double a, double d) {
    // Three wind shots at half power, at a and at a plus and minus d.
    const int speed = speedByHealth(e);
    for (double angle : {a, a + d, a - d})
        e.spawnShotEx(e.power / 2, handX(e), handY(e), angle, KIND_WIND, speed);
}

void bladeRain(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    // Wind-up for 79 frames; at frame 30 the mage jumps to the room point (375, 250).
    if (t < 80) {
        if (t % 5 == 0) boss::play(sndESiramu1);
        e.image = imgSiramu[3 + (t / 5) % 6];
        if (t == 30) {
            e.x = 375;
            e.y = 250;
        }
    } else if (t < 440) {
        e.image = imgSiramu[(t / 3) % 2];
        // From 90 to 420, every 30 frames, six blades fall from y 50 at x 0 to 750, 150 apart:
        // twelve rows; from 210 on each row brings an aimed wind triple spread PI_M / 3, the value
        // written out.
        if (t % 30 == 0) {
            for (int px : {0, 150, 300, 450, 600, 750}) blade(e, px, 50, QUARTER);
            if (t > 200) windTriple(e, e.aimFromCenter(player), 1.0471975511666667);
        }
    } else {
        boss::endMove(e, bladeMage::REST);
    }
}

// Places the body on the circle of radius 125 about the room point (400, 365).
void onCircle(ENEMY& e, double a) {
    // The point is where the body's centre goes, so half the size is taken off for the corner;
    // values are truncated to int.
    e.x = static_cast<int>(std::cos(a) * 125 + (400 - e.width / 2));
    e.y = static_cast<int>(std::sin(a) * 125 + (365 - e.height / 2));
}

void orbit(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    // Wind-up for 59 frames, then 440 frames on the circle at angle t * PI_M / 60, one turn per
    // 120 frames.
    if (t < 60) {
        if (t % 10 == 0) boss::play(sndESiramu1);
        e.image = imgSiramu[3 + (t / 10) % 6];
    } else if (t < 500) {
        e.image = imgSiramu[3 + (t / 10) % 6];
        onCircle(e, t * PI_M / 60);
        if (t % 10 == 0) {
            // Half a turn from the body's place on the circle, so each wind shot heads back across
            // the circle's centre.
            e.spawnShotEx(e.power / 2, coreX(e), coreY(e), t * PI_M / 60 + PI_M, KIND_WIND, 3);
            boss::play(sndESiramu1);
        }
        // Once in each 120 frames, at t % 120 == 90, an aimed triple spread PI_M / 10.
        if (t % 120 == 90) windTriple(e, e.aimFromCenter(player), 0.31415926535);
    } else {
        boss::endMove(e, bladeMage::REST);
    }
}

void grandOrbit(ENEMY& e, const deer& player) {
    // The cut-in comes on the first frame, before the count.
    if (e.stateTimer == 0) e.cutIn(21);
    const int t = ++e.stateTimer;
    if (t < 60) {
        if (t % 4 == 0) boss::play(sndESiramu1);
        e.image = imgSiramu[3 + (t / 4) % 6];
    } else if (t < 475) {
        e.image = imgSiramu[3 + (t / 4) % 6];
        // Here one turn takes 100 frames, with an inward blade every fourth frame and an aimed one
        // at t % 120 == 90.
        onCircle(e, t * PI_M / 50);
        if (t % 4 == 0) {
            blade(e, coreX(e), coreY(e), t * PI_M / 50 + PI_M);
            boss::play(sndESiramu1);
        }
        if (t % 120 == 90) blade(e, handX(e), handY(e), e.aimFromCenter(player));
    } else if (t < 500) {
        // hangs where it is
    } else if (t < 950) {
        // the same the other way round
        const double a = (t + 25) * PI_M / 50;
        // The reverse run subtracts the sine, so the body goes round the other way; the +25 puts a
        // at 525 * PI_M / 50 at t 500, whose sine of 1 sets the body 125 px above the centre, near
        // where the forward run left it at t 474. The blades at -(a + PI_M) again point across the
        // circle's centre.
        e.image = imgSiramu[3 + (t / 4) % 6];
        e.x = static_cast<int>(std::cos(a) * 125 + (400 - e.width / 2));
        e.y = static_cast<int>((365 - e.height / 2) - std::sin(a) * 125);
        if ((t + 25) % 4 == 0) {
            blade(e, coreX(e), coreY(e), -(a + PI_M));
            boss::play(sndESiramu1);
        }
        if (t % 120 == 90) blade(e, handX(e), handY(e), e.aimFromCenter(player));
    } else {
        e.power = 50;  // used up: never chosen again
        boss::endMove(e, bladeMage::REST);
    }
}

// siramu2's attack after the first dash of a cycle.
void chooseAfterDash(ENEMY& e) {
    const int r = sysRand(100);
    // animCounter 0 marks the first dash of a cycle: below half hp, with power still 45, it leads
    // to the grand orbit; otherwise r below 50 gives a volley, 50 to 74 rain, higher an orbit.
    // Later dashes always lead to volleys.
    if (e.hp < e.maxHp / 2 && e.power == 45 && e.animCounter == 0) {
        boss::endMove(e, bladeMage::GRAND_ORBIT);
    } else if (e.animCounter == 0) {
        boss::endMove(e, boss::pick(r, {{50, bladeMage::VOLLEY}, {75, bladeMage::RAIN}, {101, bladeMage::ORBIT}}));
    } else {
        boss::endMove(e, bladeMage::VOLLEY);
    }
}

// Lying down it is drawn a quarter turn about its centre, blink or not.
void drawSiramu(ENEMY& e) {
    // Lying down, the trail and the body turned a quarter about its centre are drawn with no blink
    // test; standing, ENEMY::draw draws it. Both branches then draw the shots.
    if (e.state == bladeMage::REST) {
        e.Czanzou::draw(110);
        drawCameraRota(e.centerX(), e.centerY(), 1.0, QUARTER, e.image, 255);
    } else {
        e.ENEMY::draw();
    }
    e.drawShots();
}

// ---- The orb mage --------------------------------------------------------

void buildZanasaru(ENEMY& e, int maxHp) {
    e.maxHp = maxHp;
    e.width = 100;
    e.height = 100;
    e.power = 60;
    e.floating = 1;
    e.hasBodyBox = 0;
    e.setShotCount(500);
}

void orb(ENEMY& e, double angle, int kind, int speed) {
    e.spawnShotEx(e.power, coreX(e), coreY(e), angle, kind, speed);
}

void ringOf30(ENEMY& e, const deer& player, int kind, int speed) {
    const double a = e.aimFromCenter(player);
    // Thirty orbs PI_M / 15 apart, a full turn, the first straight at the player.
    for (int i = 0; i < 30; ++i) orb(e, a + i * PI_M / 15, kind, speed);
    boss::play(sndEZanasaru2);
}

// What the two forms fire on their sweeps; `right` is 1 on the way back.
struct SweepShots {
    // sweep calls fan only on its timing frames; spray is called on every frame of state 1 and
    // tests the timer itself.
    void (*fan)(ENEMY& e, const deer& player, int right);
    void (*spray)(ENEMY& e, const deer& player, int right);
};

void fan1(ENEMY& e, const deer& player, int right) {
    const double a = e.aimFromCenter(player);
    if (right == 0) {
        // Going left: three fire orbs at speed 5, PI_M / 15 apart; coming back: water orbs, the
        // middle one at 5 and the sides, PI_M / 10 out, at 4.
        for (double d : {0.0, 0.20943951023333335, -0.20943951023333335}) orb(e, a + d, 101, 5);
    } else {
        orb(e, a, 102, 5);
        orb(e, a + 0.31415926535, 102, 4);
        orb(e, a - 0.31415926535, 102, 4);
    }
}

void fan2(ENEMY& e, const deer& player, int right) {
    // D1 and D2 are PI_M / 15 and twice that; going left fires seven fire orbs out to 0.6283185307
    // either side, coming back five water orbs with slower sides.
    static constexpr double D1 = 0.20943951023333335;
    static constexpr double D2 = 0.4188790204666667;
    const double a = e.aimFromCenter(player);
    if (right == 0) {
        orb(e, a, 101, 5);
        for (double d : {D1, D2, 0.6283185307}) {
            orb(e, a + d, 101, 5);
            orb(e, a - d, 101, 5);
        }
    } else {
        orb(e, a, 102, 5);
        for (double d : {D1, D2}) {
            orb(e, a + d, 102, 4);
            orb(e, a - d, 102, 4);
        }
    }
}

void spray1(ENEMY& e, const deer& player, int right) {
    if (e.stateTimer % 5 != 0) return;
    // Every fifth frame, one orb at the aim minus PI_M / 4 plus up to about PI_M / 2: earth going
    // left, wind coming back, at speed 3.
    orb(e, e.aimFromCenter(player) - 0.785398163375 + sysRand(100) * PI_M / 200, right == 0 ? 103 : 104, 3);
}

void spray2(ENEMY& e, const deer& player, int right) {
    if (e.stateTimer % 2 != 0) return;
    // Every second frame, one orb at the aim minus a quarter turn plus up to about half a turn;
    // the speed is sysRand(2) plus 3 going left or 4 coming back.
    const double angle = e.aimFromCenter(player) - QUARTER + sysRand(100) * PI_M / 100;
    const int speed = sysRand(2) + (right == 0 ? 3 : 4);
    orb(e, angle, right == 0 ? 103 : 104, speed);
}

constexpr SweepShots ZANASARU{fan1, spray1};
constexpr SweepShots ZANASARU2{fan2, spray2};

// One sweep frame in states 0 to 3: left until stopped, then right until
// stopped, and the next state.
void sweep(ENEMY& e, const deer& player, const SweepShots& shots) {
    // The picture follows the timer before the count; the timer runs on across the turn and is
    // reset only by endMove.
    e.image = imgZanasaru[(e.stateTimer / 10) % 2];
    const int t = ++e.stateTimer;
    const int right = e.aiA;
    switch (e.state) {
    case 0:
        if (t % 40 == 0) {
            shots.fan(e, player, right);
            boss::play(sndEZanasaru2);
        }
        break;
    case 1:
        if (t % 20 == 0) boss::play(sndEZanasaru2);
        shots.spray(e, player, right);
        break;
    case 2:
        // Fire rings at speed 3 going left, water rings at 2 coming back; state 3 fires earth at 2
        // and wind at 3.
        if (t % 30 == 0) ringOf30(e, player, right == 0 ? 101 : 102, right == 0 ? 3 : 2);
        break;
    default:
        if (t % 40 == 0) ringOf30(e, player, right == 0 ? 103 : 104, right == 0 ? 2 : 3);
        break;
    }
    // States 0 and 1 move 2 px a frame, 2 and 3 move 3. A blocked leftward step turns it round; a
    // blocked rightward one ends the state, and state 3 leads on to APPROACH.
    const int s = e.state < 2 ? 2 : 3;
    if (right == 0) {
        if (e.move(-s, 0) != 0) e.aiA = 1;
    } else if (e.move(s, 0) != 0) {
        e.aiA = 0;
        boss::endMove(e, e.state + 1);
    }
}

void approach(ENEMY& e, const deer& player) {
    e.image = imgZanasaru[(e.stateTimer / 10) % 2];
    const int t = ++e.stateTimer;
    const int dx = player.centerX() - e.centerX();
    // Closes in at 6 px a frame while the centres are more than 30 px apart across (dx squared
    // above 900), for at most 89 frames, then bursts.
    if (t < 90 && dx * dx > 900) {
        e.move(dx <= 0 ? -6 : 6, 0);
    } else {
        boss::endMove(e, orbMage::BURST);
    }
}

// A burst orb from its own random point near the centre.
void burstOrb(ENEMY& e, double angle, int kind) {
    // sysRand(40) on each axis puts the corner from 35 px up and left of the centre toward 5 px
    // down and right.
    const int x = e.centerX() - 35 + sysRand(40);
    const int y = e.centerY() - 35 + sysRand(40);
    e.spawnShotEx(e.power, x, y, angle, kind, 7);
}

void burst(ENEMY& e, const deer& player, int spread) {
    if (e.stateTimer == 0) boss::play(sndEZanasaru1);
    const int t = ++e.stateTimer;
    if (t < 30) {
        e.image = imgZanasaru[3];
    } else if (t < 54) {
        e.image = imgZanasaru[4];
        if (t % 3 == 0) {
            // Eight waves, every third frame from t 30 to 51, each kind for two: fire at 30 and
            // 33, water at 36 and 39, earth at 42 and 45, wind at 48 and 51; a wave is ten orbs at
            // speed 7, thirty with spread 3.
            const int kind = (t - 30) / 6 + KIND_FIRE_ORB;
            for (int i = 0; i < 10; ++i) {
                // a random turn of 0 to 0.1 pi toward larger angles
                const double b = e.aimFromCenter(player) + (sysRand(100) / 1000.0) * PI_M;
                burstOrb(e, b, kind);
                if (spread == 3) {
                    burstOrb(e, b - 0.785398163375, kind);
                    burstOrb(e, b + 0.785398163375, kind);
                }
            }
        }
    } else {
        boss::endMove(e, 0);
    }
}

void finalPhase(ENEMY& e, deer& player) {
    if (e.stateTimer == 0) {
        // First frame only: the mage goes to x 275, the cut-in shows, and the player's
        // shotClearTimer is started when it is 0.
        e.x = 275;
        e.cutIn(25);
        if (player.shotClearTimer == 0) player.shotClearTimer = 1;
    }
    // Timer 1 is where the loop at 150 returns, so the sound repeats each round while the first
    // frame's setup does not.
    if (e.stateTimer == 1) boss::play(sndEZanasaru1);
    const int t = ++e.stateTimer;
    if (t < 10) {
        e.image = imgZanasaru[1];
    } else if (t < 20) {
        e.image = imgZanasaru[2];
    } else if (t < 30) {
        e.image = imgZanasaru[3];
    } else if (t < 150) {
        e.image = imgZanasaru[4];
        // Two frames in three, one orb within about half a turn around the aim, at speed 2 plus
        // sysRand(3); the kind steps every 30 frames, fire for t 30 to 59 through water and earth
        // to wind for 120 to 149.
        if (t % 3 < 2) {
            const int speed = sysRand(3) + 2;
            orb(e, e.aimFromCenter(player) - QUARTER + sysRand(100) * PI_M / 100, (t - 30) / 30 + KIND_FIRE_ORB, speed);
        }
    } else {
        e.stateTimer = 1;
    }
}

}  // namespace

// ---- siramu ----

siramu::siramu() {
    buildSiramu(*this, 2600);
    siramu::reset();
}

void siramu::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case bladeMage::FLOAT:
        floatAbout(*this);
        break;
    case bladeMage::DASH:
        // siramu's dash moves 21 frames and always leads to a volley fanned by health.
        if (dash(*this, player, 20)) boss::endMove(*this, bladeMage::VOLLEY);
        break;
    case bladeMage::VOLLEY:
        volley(*this, player, fanByHealth);
        break;
    case bladeMage::REST:
        rest(*this);
        break;
    case STATE_DYING:
        dying(*this, imgSiramu[2]);
        break;
    default:
        break;
    }
}

void siramu::draw() { drawSiramu(*this); }

// ---- siramu2 ----

siramu2::siramu2() {
    buildSiramu(*this, 5000);
    siramu2::reset();
}

void siramu2::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case bladeMage::FLOAT:
        floatAbout(*this);
        break;
    case bladeMage::DASH:
        // siramu2 dashes for 11 frames and lets chooseAfterDash pick what follows.
        if (dash(*this, player, 10)) chooseAfterDash(*this);
        break;
    case bladeMage::VOLLEY:
        volley(*this, player, ringOfSix);
        break;
    case bladeMage::REST:
        rest(*this);
        break;
    case bladeMage::RAIN:
        bladeRain(*this, player);
        break;
    case bladeMage::ORBIT:
        orbit(*this, player);
        break;
    case bladeMage::GRAND_ORBIT:
        grandOrbit(*this, player);
        break;
    case STATE_DYING:
        dying(*this, imgSiramu[2]);
        break;
    default:
        break;
    }
}

void siramu2::draw() { drawSiramu(*this); }

// ---- zanasaru ----

zanasaru::zanasaru() {
    buildZanasaru(*this, 2000);
    zanasaru::reset();
}

void zanasaru::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
    case 1:
    case 2:
    case 3:
        sweep(*this, player, ZANASARU);
        break;
    case orbMage::APPROACH:
        approach(*this, player);
        break;
    case orbMage::BURST:
        // Spread 1 fires ten orbs a wave; zanasaru2 passes 3 for thirty.
        burst(*this, player, 1);
        break;
    case STATE_DYING:
        dying(*this, imgZanasaru[2]);
        break;
    default:
        break;
    }
}

// ---- zanasaru2 ----

zanasaru2::zanasaru2() {
    buildZanasaru(*this, 5000);
    zanasaru2::reset();
}

void zanasaru2::think(deer& player) {
    // The final phase never takes a dying mage back: it is entered only from
    // the fight itself.
    enterDyingWhenDead();
    // The phase begins below two fifths of maxHp, under 2000 for zanasaru2's 5000; the state test
    // keeps endMove from restarting the phase's timer on every frame.
    if (state != STATE_DYING && hp < maxHp * 2 / 5 && state != orbMage::FINAL)
        boss::endMove(*this, orbMage::FINAL);
    switch (state) {
    case 0:
    case 1:
    case 2:
    case 3:
        sweep(*this, player, ZANASARU2);
        break;
    case orbMage::APPROACH:
        approach(*this, player);
        break;
    case orbMage::BURST:
        burst(*this, player, 3);
        break;
    case orbMage::FINAL:
        finalPhase(*this, player);
        break;
    case STATE_DYING:
        dying(*this, imgZanasaru[2]);
        break;
    default:
        break;
    }
}
