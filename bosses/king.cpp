/*
 * Runs the king's three forms as frame-by-frame state machines: each think calls
 * enterDyingWhenDead, then switches on state to a free function over ENEMY& that counts stateTimer
 * and moves on through boss::endMove. The first form chains walk (1), sword volleys (2), plus
 * formations (3) and dash (4) back to state 0. The second returns to its opening state 1 after
 * each orb attack, and the opening draws the next attack from sysRand. The third runs a first rain
 * in state 2 and repeats it in state 3. Orbs are held and let go together by rewriting each
 * KIND_ORB record's extra, and aiA carries the pulse that drawAura turns into the aura's swell.
 */
#include "bosses/king.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

namespace {

constexpr double PI_K = 3.1415926535;
// Half of PI_K, written out: the angle given to the falling columns, the rain and the blasts.
constexpr double DOWN = 1.57079632675;

constexpr int KIND_SWORD = 53;
constexpr int KIND_DARK_SHOT = 61;
constexpr int KIND_PLUS = 65;
constexpr int KIND_ORB = 78;
constexpr int KIND_BLAST = 36;

// Ties go to 1; forward turns facing 0 into PI_K and facing 1 into 0, so facing 0 is toward the
// left.
void facePlayer(ENEMY& e, const deer& p) { e.facing = p.centerX() < e.centerX() ? 0 : 1; }

// Orbs leave at full power; the default 9 is also the speed releaseOrbs gives back after a hold in
// the orb attacks.
void orb(ENEMY& e, int x, int y, double angle, int speed = 9) { e.spawnShotEx(e.power, x, y, angle, KIND_ORB, speed); }

// Every dark orb of the form, whenever launched, takes the speed s (0 holds
// it where it is).
void setOrbSpeed(ENEMY& e, int s) {
    // Scans the whole shot table and writes extra only on KIND_ORB records, so a hold freezes orbs
    // while swords, plus shots and dark shots keep moving.
    for (Shot& shot : e.shots)
        if (shot.kind == KIND_ORB) shot.extra = s;
}
void stopOrbs(ENEMY& e) {
    // Stop and release play the same sound; only the speed written differs.
    boss::play(sndENingenking1);
    setOrbSpeed(e, 0);
}
void releaseOrbs(ENEMY& e, int s) {
    boss::play(sndENingenking1);
    setOrbSpeed(e, s);
}

// Twelve dark shots all round from the centre.
void darkRing(ENEMY& e, const deer& p, int speed) {
    // Twelve angles PI_K / 6 apart make a full turn, with one shot straight at the player; the -10
    // on both axes puts the 20 x 20 dark shot's corner so that it leaves from the centre, at half
    // power.
    const double a = e.aimFromCenter(p);
    for (int i = 0; i < 12; ++i)
        e.spawnShotEx(e.power / 2, e.centerX() - 10, e.centerY() - 10, a + i * PI_K / 6, KIND_DARK_SHOT, speed);
}

// The aura: the body, then ten faint copies swelling with the pulse aiA.
void drawAura(ENEMY& e) {
    // aiA / 100 * PI_K lays the pulse's ramp on a sine: aiA 50 gives sin(PI_K / 2) = 1 and s =
    // 1.2, the widest swell, while the resting pulse 5 gives s of about 1.03.
    const double s = 1 + std::sin(e.aiA / 100.0 * PI_K) / 5;
    e.drawFacing();
    for (int i = 0; i < 10; ++i) {
        // Copy i scales by (s - 1) * i / 4 + 1: copy 0 sits on the body, and with s 1.2 copy 9
        // reaches 1 + 0.2 * 9 / 4 = 1.45.
        const double scale = (s - 1) * i / 4 + 1;
        // The copies follow the body's facing: facing 1 takes the plain call, facing 0 the turned
        // one.
        if (e.facing == 1) {
            drawCameraRota(e.centerX(), e.centerY(), scale, 0, e.image, 40);
        } else {
            drawCameraRotaTurn(e.centerX(), e.centerY(), scale, 0, e.image, 40, 1);
        }
    }
}

// ---- Form 1 ----

void swordCross(ENEMY& e) {
    // Offsets from the centre: six shots down a column at x -15 from y -60 to 40, and four across
    // at y -30 (x -55, -35, 5, 25), leaving x -15 to the column, so the ten shots draw a cross.
    static constexpr int CROSS[10][2] = {{-15, -60}, {-15, -40}, {-15, -20}, {-15, 0}, {-15, 20},
                                         {-15, 40},  {-35, -30}, {5, -30},   {-55, -30}, {25, -30}};
    for (const auto& d : CROSS) e.spawnShot(e.power, e.centerX() + d[0], e.centerY() + d[1], e.facing, KIND_SWORD);
    boss::play(sndEUpepe);
}

void plus(ENEMY& e, double angle) {
    // A plus with arms of 40 px in 20 px steps about a point 15 px up and left of the centre; all
    // nine shots take the one angle.
    static constexpr int PLUS[9][2] = {{0, 40}, {0, -40}, {40, 0}, {-40, 0}, {0, 20}, {0, -20}, {20, 0}, {-20, 0}, {0, 0}};
    for (const auto& d : PLUS)
        e.spawnShot(e.power, e.centerX() - 15 + d[0], e.centerY() - 15 + d[1], angle, KIND_PLUS);
    boss::play(sndEUpepe);
}

double forward(const ENEMY& e) { return PI_K - e.facing * PI_K; }

void walk(ENEMY& e, const deer& p) {
    const int t = e.stateTimer;
    // Every 30 frames the facing is chosen to hold about 200 px: with the player to the left (d >
    // 0) it faces right, away, while d is at most 200, and left, toward the player, beyond it;
    // mirrored for a player to the right. d 150 gives facing 1, d 250 facing 0.
    if (t % 30 == 0) {
        const int d = e.centerX() - p.centerX();
        if (d > 0) {
            e.facing = d <= 200 ? 1 : 0;
        } else {
            e.facing = d < -200 ? 1 : 0;
        }
    }
    // It walks 3 px a frame on the first 20 frames of each 30 and stands for the other 10; a
    // blocked step turns it round.
    if (t % 30 < 20) {
        if (e.move(e.facing == 1 ? 3 : -3, 0) != 0) e.facing = 1 - e.facing;
        // Never off a ledge: with no ground under it, step back.
        if (e.move(0, 1) == 0) {
            e.move(0, -1);
            e.move(e.facing == 1 ? -3 : 3, 0);
        }
        e.image = imgNingenking[(t / 5) % 2];
    }
    // The walk shortens as the king is hurt: it ends once stateTimer reaches 60 - lost * 40 /
    // maxHp, which with maxHp 1200 is 60 at full hp, 40 at hp 600 and 20 at hp 0, in integer
    // division.
    if (t < 60 - (e.maxHp - e.hp) * 40 / e.maxHp) {
        e.stateTimer = t + 1;
    } else {
        boss::endMove(e, 2);
    }
}

void swordVolleys(ENEMY& e, const deer& p) {
    int t = e.stateTimer;
    // Above 800 hp a volley is one cross at stateTimer 10; at 800 or less each cross follows a
    // lunge of 10 px a frame over the first ten frames, and volleys repeat.
    if (e.hp > 800) {
        if (t == 0) facePlayer(e, p);
        if (t == 10) swordCross(e);
    } else {
        if (t == 0) {
            facePlayer(e, p);
            e.aiA = 0;
        }
        // At 500 hp or less each lunge also starts with vy 10, since stateTimer 2 comes round
        // again on each repeat.
        if (t == 2 && e.hp <= 500) e.vy = 10;
        if (t < 10) {
            if (e.move(e.facing * 20 - 10, 0) != 0) e.facing = 1 - e.facing;
        }
        if (t == 10) {
            swordCross(e);
        } else if (t > 29 && e.aiA < 5) {
            e.aiA += 1;
            t = 1;
        }
    }
    e.image = imgNingenking[2];
    if (t < 50) {
        e.stateTimer = t + 1;
    } else {
        e.aiA = 0;
        boss::endMove(e, 3);
    }
}

void plusFormations(ENEMY& e, const deer& p) {
    const int t = e.stateTimer;
    if (t == 0) {
        facePlayer(e, p);
        if (e.hp <= 500) e.vy = 30;
    }
    // At 500 hp or less the king gets vy 30 at the start and fires three forward formations, at
    // stateTimer 0, 8 and 20; the branch at 10 then does nothing.
    if (e.hp <= 500 && (t == 0 || t == 8 || t == 20)) plus(e, forward(e));
    if (t == 10) {
        if (e.hp > 800) {
            plus(e, forward(e));
        } else if (e.hp > 500) {
            // Between 500 and 800 hp: five formations at PI_K + i * PI_K / 4, spread over half a
            // turn from PI_K to 2 * PI_K, whatever the facing.
            for (int i = 0; i < 5; ++i) plus(e, PI_K + i * PI_K / 4);
        }
    }
    e.image = imgNingenking[2];
    if (t < 50) {
        e.stateTimer = t + 1;
    } else {
        boss::endMove(e, 4);
    }
}

void dash(ENEMY& e, const deer& p) {
    if (e.stateTimer == 0) {
        facePlayer(e, p);
        e.vy = 10;
    }
    // The count comes first, so t runs from 1: frames 1 to 29 step 8 px against the facing, 30 to
    // 39 stand, 40 to 99 charge 15 px a frame along it with a hurting body, and 100 to 119 stand.
    const int t = ++e.stateTimer;
    e.image = imgNingenking[t < 10 ? 2 : t < 20 ? 3 : 4];
    if (t < 30) {
        e.move(8 - e.facing * 16, 0);
        if (t == 20) boss::play(sndESoad);
    }
    if (t >= 40 && t < 100) {
        boss::afterimage(e, t - 40);
        e.hasBodyBox = 1;
        e.makeBodyBox(e.power, 30);  // takes record 0, whatever it held
        e.shots[0].attribute = ATTR_SLASH;
        // A wall ends the charge early by jumping stateTimer to 100, so the standstill up to 120
        // still follows.
        if (e.move(e.facing * 30 - 15, 0) != 0) e.stateTimer = 100;
    }
    if (e.stateTimer >= 120) {
        e.hasBodyBox = 0;
        // The body box and record 0 are cleared before the next state, so the king hurts only
        // while charging.
        e.shots[0].reset();
        boss::endMove(e, 0);
    }
}

void dyingBlinking(ENEMY& e) {
    // No sound, gone at timer 30; frames 0 and 1 alternate, then the body flickers on and off.
    boss::dying(e, boss::NO_SOUND, 30, [](int t) { return boss::blinkingOut(imgNingenking, t); });
}

// ---- Form 2 ----

// One orb attack: its launches on the old timer, the pulse ramps at a and b,
// the stop and release on the new timer, and a repeat pass or the end.
struct OrbAttack {
    void (*launch)(ENEMY& e, const deer& p, int t);
    int a;
    int b;
    int stop;
    int release;
    bool (*repeat)(const ENEMY& e);
    // end is tested on the timer after the count; a repeated pass returns before the test, so only
    // the last pass reaches it.
    int end;
};

// aiB is 0 on the first pass of an attack and counts the repeats after it, so layouts differ
// between the first pass and later ones.
bool firstPass(const ENEMY& e) { return e.aiB == 0; }

// Each listed dy places an orb at (x + dx, y + dy), moving at PI_K, leftwards across the room at
// speed 9.
void launch(ENEMY& e, std::initializer_list<int> dy, int dx) {
    for (int d : dy) orb(e, e.x + dx, e.y + d, PI_K);
}

void twoWalls(ENEMY& e, const deer&, int t) {
    if (t == 30) {
        // The walls leave at old timer 30 and 58, and the second, six orbs from dy -20, reaches
        // higher rows than the first, five from dy 170.
        launch(e, {170, 220, 270, 320, 370}, 150);
        boss::play(sndENingenking2);
    } else if (t == 58) {
        launch(e, {-20, 30, 80, 130, 180, 230}, 150);
        boss::play(sndENingenking2);
    }
}

void wallAndColumns(ENEMY& e, const deer&, int t) {
    if (t != 50) return;
    // The first pass drops columns at x 0, 200, 400 and 600; a repeat drops them at 100, 300 and
    // 500 and fires its wall at other rows, so the two passes interleave.
    if (firstPass(e)) {
        launch(e, {0, 170, 190, 370}, 150);
        for (int i : {0, 2, 4, 6}) orb(e, 100 * i, 0, DOWN);
    } else {
        launch(e, {70, 120, 270, 320}, 50);
        for (int i : {1, 3, 5}) orb(e, 100 * i, 0, DOWN);
    }
    boss::play(sndENingenking2);
}

void fountain(ENEMY& e, const deer& p, int t) {
    // From timer 0 to 114, on every sixth frame, one slow orb at the random angle sysRand(100) *
    // PI_K / 100, below half a turn; at 2000 hp or less frames 0, 6, 12, 18 and 24 each add a ring
    // of twelve dark shots.
    if (t % 6 != 0 || t >= 120) return;
    orb(e, e.centerX() - 50, e.y, sysRand(100) * PI_K / 100, 3);
    if (t % 12 == 0) boss::play(sndENingenking2);
    if (e.hp <= 2000 && t < 30) darkRing(e, p, 5);
}

void gappedWall(ENEMY& e, const deer&, int t) {
    // Six walls, at timers 30 to 55 in steps of 5, each missing three rows: dy 130, 180 and 230 on
    // the first pass, 230, 280 and 330 on a repeat, so the gap moves down.
    if (t % 5 != 0 || t < 30 || t >= 60) return;
    if (firstPass(e)) {
        launch(e, {-20, 30, 80, 280, 330, 380}, 150);
    } else {
        launch(e, {-20, 30, 80, 130, 180, 380}, 150);
    }
    boss::play(sndENingenking2);
}

// One repeat at 2000 hp or less, two at 1000 or less: hp 1500 gives two passes of the walls, hp
// 800 three.
bool repeatTwoWalls(const ENEMY& e) { return (e.hp <= 2000 && e.aiB < 1) || (e.hp <= 1000 && e.aiB < 2); }
bool repeatOnce(const ENEMY& e) { return e.hp <= 2000 && e.aiB < 1; }

constexpr OrbAttack TWO_WALLS{
    .launch = twoWalls, .a = 55, .b = 95, .stop = 65, .release = 105, .repeat = repeatTwoWalls, .end = 180};
constexpr OrbAttack WALL_AND_COLUMNS{
    .launch = wallAndColumns, .a = 55, .b = 95, .stop = 65, .release = 105, .repeat = repeatOnce, .end = 180};
constexpr OrbAttack GAPPED_WALL{
    .launch = gappedWall, .a = 50, .b = 95, .stop = 60, .release = 105, .repeat = repeatOnce, .end = 180};

// Two ramps of 20 frames, 0 to 95 in steps of 5, starting at a and at b, with 5 everywhere else; t
// = a + 10 gives 50, the aura's widest swell.
int pulse(int t, int a, int b) {
    if (a <= t && t < a + 20) return (t - a) * 5;
    if (b <= t && t < b + 20) return (t - b) * 5;
    return 5;
}

void orbAttack(ENEMY& e, const deer& p, const OrbAttack& k) {
    e.image = imgNingenking2[0];
    // The launch reads the timer before the count, while pulse, stop and release read it after; a
    // repeat rewinds the timer to 0 and returns, so the pass starts over with aiB one higher.
    k.launch(e, p, e.stateTimer);
    const int t = ++e.stateTimer;
    e.aiA = pulse(t, k.a, k.b);
    if (t == k.stop) stopOrbs(e);
    if (t == k.release) {
        releaseOrbs(e, 9);
        if (k.repeat(e)) {
            e.stateTimer = 0;  // the same attack again
            e.aiB += 1;
            return;
        }
    }
    if (t == k.end) {
        // aiB is cleared so the next attack's first pass uses the first layouts.
        e.aiB = 0;
        boss::endMove(e, 1);
    }
}

// The fountain holds and frees its orbs on the timer before the count.
void fountainAttack(ENEMY& e, const deer& p) {
    e.image = imgNingenking2[0];
    fountain(e, p, e.stateTimer);
    if (e.stateTimer == 150) stopOrbs(e);
    if (e.stateTimer == 190) releaseOrbs(e, 8);
    const int t = ++e.stateTimer;
    e.aiA = pulse(t, 140, 180);
    // The fountain ends at timer 250, sixty frames after its orbs are released at speed 8.
    if (t > 249) {
        e.aiB = 0;
        boss::endMove(e, 1);
    }
}

void openingAndChoice(ENEMY& e, const deer& p) {
    if (e.stateTimer == 0) {
        e.aiA = 0;
        // At 2000 hp or less the opening is a full ring of twelve slow dark shots; above it, three
        // aimed shots PI_K / 6 apart, the value written out.
        if (e.hp <= 2000) {
            darkRing(e, p, 3);
        } else {
            const double a = e.aimFromCenter(p);
            for (double angle : {a, a + 0.5235987755833333, a - 0.5235987755833333})
                e.spawnShotEx(e.power / 2, e.centerX() - 10, e.centerY() - 10, angle, KIND_DARK_SHOT, 3);
        }
    }
    const int t = ++e.stateTimer;
    e.image = imgNingenking2[(t / 5) % 2];
    // After 80 frames, 2 + sysRand(3) becomes the next state; the draw does not look at the last
    // attack.
    if (t > 80) boss::endMove(e, 2 + sysRand(3));
}

// ---- Form 3 ----

void orbRain(ENEMY& e) {
    // Each rain ends in state 3, so only the first runs in state 2, and only it shows the cut-in
    // and sets the cue.
    const bool first = e.state == 2;
    // Cleared on every think, so the 1 written at t 55 lasts one think.
    e.animCounter = 0;
    e.image = imgNingenking3;
    if (e.stateTimer == 30) {
        if (first) e.cutIn(16);
        boss::play(sndENingenking2);
        // Fourteen orbs from dx -150 to 500, 50 px apart, falling from the body's top edge; they
        // fall 25 frames before the hold at 55 and stay held 20 frames until the release at 75.
        for (int dx = -150; dx <= 500; dx += 50) orb(e, e.x + dx, e.y, DOWN);
    }
    const int t = ++e.stateTimer;
    // Here the pulse ramps for 40 frames, aiA 0 to 195: the aura swells to 1.2 at t 55 (aiA 50),
    // then shrinks to 0.8 at t 75 (aiA 150).
    e.aiA = t >= 45 && t < 85 ? (t - 45) * 5 : 5;
    if (t == 55) {
        if (first) e.animCounter = 1;
        stopOrbs(e);
    }
    if (t == 75) releaseOrbs(e, 9);
    if (t == 90) boss::endMove(e, 3);
}

void dyingInBlasts(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t % 10 == 0) {
        // The corner is drawn from 150 px up and left of the body's corner onward, within the
        // body's width and height; t 180 is a multiple of 10, so it takes the blast branch and
        // alive falls to 0 at t 181.
        const int bx = e.x - 150 + sysRand(e.width);
        const int by = e.y - 150 + sysRand(e.height);
        e.spawnShotEx(e.power, bx, by, DOWN, KIND_BLAST, 1);  // extra 1: only a picture
    } else if (t >= 180) {
        e.alive = 0;
    }
}

}  // namespace

// ---- ningenking ----

ningenking::ningenking() {
    maxHp = 1200;
    width = 100;
    height = 150;
    power = 40;
    floating = 0;
    hasBodyBox = 0;
    setShotCount(200);
    ningenking::reset();
}

void ningenking::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
        image = imgNingenking[0];
        break;
    case 1:
        walk(*this, player);
        break;
    case 2:
        swordVolleys(*this, player);
        break;
    case 3:
        plusFormations(*this, player);
        break;
    case 4:
        dash(*this, player);
        break;
    case STATE_DYING:
        dyingBlinking(*this);
        break;
    default:
        break;
    }
}

// ---- ningenking2 ----

ningenking2::ningenking2() {
    maxHp = 3000;
    width = 200;
    height = 400;
    power = 30;
    floating = 0;
    hasBodyBox = 0;
    setShotCount(500);
    ningenking2::reset();
}

void ningenking2::think(deer& player) {
    // A hit that starts the dying skips the last orb on that frame only.
    const bool startsDying = hp < 1 && state != STATE_DYING;
    enterDyingWhenDead();
    // width 199 is onDamaged's mark of a hit; writing 200 back makes one orb per marked think, at
    // half power and speed 5, from 50 px up and left of the centre, aimed at the player.
    if (!startsDying && hp <= 1000 && width == 199) {
        width = 200;
        spawnShotEx(power / 2, centerX() - 50, centerY() - 50, aimFromCenter(player), KIND_ORB, 5);
    }
    switch (state) {
    case 0:
        image = imgNingenking2[0];
        // The form leaves 0 for its opening on the first think.
        state = 1;
        break;
    case 1:
        openingAndChoice(*this, player);
        break;
    case 2:
        orbAttack(*this, player, TWO_WALLS);
        break;
    case 3:
        orbAttack(*this, player, WALL_AND_COLUMNS);
        break;
    case 4:
        fountainAttack(*this, player);
        break;
    case 5:
        orbAttack(*this, player, GAPPED_WALL);
        break;
    case STATE_DYING:
        boss::dying(*this, boss::NO_SOUND, 28, [](int) { return imgNingenking2[1]; });
        break;
    default:
        break;
    }
}

void ningenking2::draw() {
    Czanzou::draw(110);
    if (blinkHidden()) return;
    // Tint by hp: (120, 255, 120) at 1000 or less, (255, 120, 120) up to 2000; brightness is set
    // back to full only when a tint was set.
    if (hp <= 1000) {
        gfxSetBright(120, 255, 120);
    } else if (hp <= 2000) {
        gfxSetBright(255, 120, 120);
    }
    drawAura(*this);
    if (hp <= 2000) gfxSetBright(255, 255, 255);
}

// ---- ningenking3 ----

ningenking3::ningenking3() {
    maxHp = 1600;
    width = 400;
    height = 400;
    power = 30;
    floating = 0;
    hasBodyBox = 0;
    setShotCount(500);
    ningenking3::reset();
}

void ningenking3::think(deer&) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
    case 1:
        image = imgNingenking3;
        state = 2;
        break;
    case 2:
    case 3:
        orbRain(*this);
        break;
    case STATE_DYING:
        dyingInBlasts(*this);
        break;
    default:
        break;
    }
}

void ningenking3::draw() {
    Czanzou::draw(110);
    if (blinkHidden()) return;
    // This form is always drawn dimmed, and brightness is set back to full after the aura.
    gfxSetBright(100, 50, 100);
    drawAura(*this);
    gfxSetBright(255, 255, 255);
}
