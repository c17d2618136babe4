/*
 * Runs the duel bosses ban, ai1 and ai2. ban's think() re-aims its steered darts every frame, then
 * steps its state: the gravity states call choose(), which draws the next move, and each move ends
 * in a gravity state so the next choice follows. ai1 and ai2 share fight(), which takes every
 * difference between them from an AiForm. aiB holds the last move so no move repeats, and aux
 * keeps each draw. ban's draw() shrinks and grows the picture while he vanishes and appears.
 */
#include "bosses/duels.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/angles.h"

namespace {

enum : int {
    KIND_EARTH_BALL = 3,
    KIND_BLAST = 24,
    KIND_SLASH = 51,
    KIND_DART = 82,
    KIND_BOLT = 87,
    KIND_PHANTOM = 107,
};

enum : int {
    BAN_DASH = 2,
    BAN_PHANTOM = 3,
    BAN_BOLTS = 4,
    BAN_VANISH = 5,
    BAN_DARTS = 6,
    BAN_CROSSFIRE = 7,
};

enum : int {
    AI_DASH = 2,
    AI_VOLLEYS = 3,
    AI_SPRAY = 4,
    AI_LEAP = 5,
    AI_BLASTS = 6,
};

// steerDarts turns darts spawned with this extra value toward the player each frame.
constexpr int DART_STEER = 2;  // a dart's extra value on the frames it may turn
constexpr int DYING_LAST = 28;

// ---- ban's pieces ---------------------------------------------------------------------

void steerDarts(ENEMY& e, const deer& player) {
    const double pcx = player.centerX();
    const double pcy = player.centerY();
    for (Shot& s : e.shots) {
        if (s.kind != KIND_DART || s.extra != DART_STEER) continue;
        // Each steered dart is pointed from its own centre to the player's centre, so it homes
        // every frame.
        s.setAngle(std::atan2(pcy - (s.y + s.height / 2), pcx - (s.x + s.width / 2)));
    }
}

// One draw; a roll whose band names the last move falls to the next rule.
void choose(ENEMY& e) {
    // Six bands of 250 over a draw of 1500: r = 300 after a phantom skips BAN_PHANTOM and, being
    // under 750, gives BAN_BOLTS; 1250 and up gives crossfire, or a dash when crossfire came last.
    const int r = sysRand(1500);
    e.aux = r;
    int next;
    if (r < 250 && e.aiB != BAN_DASH) {
        next = BAN_DASH;
    } else if (r < 500 && e.aiB != BAN_PHANTOM) {
        next = BAN_PHANTOM;
    } else if (r < 750 && e.aiB != BAN_BOLTS) {
        next = BAN_BOLTS;
    } else if (r < 1000 && e.aiB != BAN_VANISH) {
        next = BAN_VANISH;
    } else if (r < 1250 && e.aiB != BAN_DARTS) {
        next = BAN_DARTS;
    } else if (e.aiB == BAN_CROSSFIRE) {
        next = BAN_DASH;
    } else {
        next = BAN_CROSSFIRE;
    }
    e.aiB = next;
    boss::endMove(e, next);
}

// The perches of the duel room, chosen by where he stands now.
void perch(ENEMY& e) {
    const int s = sysRand(1);
    e.aux = s;
    struct Spot { int x, y, facing; };
    Spot spot;
    // Three perches keyed by his current height, each listing the other two: from y 150 a 0 draw
    // leads to (900, 350) facing left, any other draw to (0, 500) facing right.
    if (e.y == 150) {
        spot = s == 0 ? Spot{900, 350, 0} : Spot{0, 500, 1};
    } else if (e.y == 350) {
        spot = s == 0 ? Spot{0, 150, 1} : Spot{0, 500, 1};
    } else {
        spot = s == 0 ? Spot{0, 150, 1} : Spot{900, 350, 0};
    }
    e.x = spot.x;
    e.y = spot.y;
    e.facing = spot.facing;
}

// One jittered copy of the picture for the vanishing and appearing.
void jitteredCopy(ENEMY& e, double scale, int turn) {
    // The offset is a quarter of a draw recentred by half the size, so the copies scatter around
    // the centre at alpha 155.
    const int jx = (sysRand(e.width) + (-e.width) / 2) / 4;
    const int jy = (sysRand(e.height) + (-e.height) / 2) / 4;
    drawCameraRotaTurn(e.centerX() + jx, e.centerY() + jy, scale, 0, e.image, 155, turn);
}

}  // namespace

// ---- ban -----------------------------------------------------------------------------

ban::ban() {
    maxHp = 3000;
    width = 100;
    height = 50;
    setShotCount(200);
    power = 30;
    ban::reset();
}

void ban::think(deer& player) {
    enterDyingWhenDead();
    steerDarts(*this, player);
    const int pcx = player.centerX();
    const int pcy = player.centerY();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
    case STATE_GROUNDED:
        choose(*this);
        break;
    case BAN_DASH:
        image = sheetFrame(imgBan, (t / 2) % 2);
        // 24 * facing - 12 is 12 px a frame, turning at a wall; the dash ends after 21 frames.
        if (move(facing * 24 - 12, 0) == 1) facing = 1 - facing;
        t += 1;
        boss::afterimage(*this, t);
        if (t > 20) {
            boss::endMove(*this, STATE_GROUNDED);
        }
        break;
    case BAN_PHANTOM: {
        vy = 1;
        if (t == 0) {
            boss::play(sndEBan);
            // At t 0 he appears 200 px to a drawn side of the player, 10 px above the player's
            // top, clamped inside the room's width.
            y = player.y - 10;
            const int side = sysRand(1);
            aux = side;
            if (side == 0) {
                facing = 1;
                x = pcx - 200 - width / 2;
            } else {
                facing = 0;
                x = pcx + 200 - width / 2;
            }
            const int roomWidth = currentStage->tileMap.widthPx;
            if (x + width > roomWidth) {
                x = roomWidth - width;
            } else if (x < 0) {
                x = 0;
            }
        }
        // For 40 frames he closes 1 px a frame on the player's centre height before firing; below
        // half life three phantoms 30 px apart come instead of one, and at 60 he vanishes.
        if (t < 40) y += centerY() < pcy ? 1 : -1;
        t += 1;
        image = sheetFrame(imgBan, t % 2);
        if (t == 40) {
            boss::play(sndBmimi01);
            const double angle = facing;
            if (hp < maxHp / 2) {
                spawnShot(power * 2, x, y - 30, angle, KIND_PHANTOM);
                spawnShot(power * 2, x, y, angle, KIND_PHANTOM);
                spawnShot(power * 2, x, y + 30, angle, KIND_PHANTOM);
            } else {
                spawnShot(power * 2, x, y, angle, KIND_PHANTOM);
            }
        }
        if (t >= 60) {
            boss::endMove(*this, BAN_VANISH);
        }
        break;
    }
    case BAN_BOLTS:
        if (t == 0) boss::play(sndEBan2);
        t += 1;
        image = t < 40 ? sheetFrame(imgBan, t / 10) : sheetFrame(imgBan, 4 + (t / 3) % 2);
        // After a 100-frame charge come five bolts PI/36 apart, up to PI/18 either side of the
        // aim, fired from a muzzle at his centre shifted 50 px for facing 1; below half life three
        // more follow at quarter turns round.
        if (t == 100) {
            boss::play(sndELaser);
            image = sheetFrame(imgBan, 2);
            const int muzzleX = x + facing * 50 + width / 2;
            const double a = std::atan2(static_cast<double>(pcy - centerY()), static_cast<double>(pcx - muzzleX));
            const int damage = static_cast<int>(power * 1.5);
            const int sx = muzzleX - 25;
            const int sy = centerY() - 25;
            for (double offset : {0.0, -0.08726646259722222, -0.17453292519444444, 0.08726646259722222,
                                  0.17453292519444444}) {
                spawnShot(damage, sx, sy, a + offset, KIND_BOLT);
            }
            if (hp < maxHp / 2) {
                for (double offset : {HALF_PI, PI, THREE_HALF_PI}) spawnShot(damage, sx, sy, a + offset, KIND_BOLT);
            }
        }
        if (t >= 190) {
            boss::endMove(*this, STATE_AIRBORNE);
        }
        break;
    case BAN_VANISH:
        vy = 1;
        if (t == 0) boss::play(sndEBan);
        // The jump to a perch comes at t 30, between the 30 shrinking frames and the 30 growing
        // ones that draw() shows.
        if (t == 30) perch(*this);
        t += 1;
        image = sheetFrame(imgBan, 0);
        if (t >= 60) {
            boss::endMove(*this, STATE_AIRBORNE);
        }
        break;
    case BAN_DARTS:
    case BAN_CROSSFIRE:
        // aiA keeps the crossfire's drawn tilt until the move ends, where it is cleared so the
        // next crossfire draws afresh.
        if (state == BAN_CROSSFIRE && aiA == 0) aiA = sysRand(100);  // a 0 is drawn again next frame
        t += 1;
        if (t < 100) {
            // Both moves wind up for 100 frames, showing frames 0 to 3 of the sheet for 25 frames
            // each.
            image = sheetFrame(imgBan, t / 25);
            boss::afterimage(*this, t);
        } else {
            image = sheetFrame(imgBan, 3);
        }
        if (state == BAN_DARTS) {
            if (t == 100) {
                boss::play(sndBmimi01);
                const double a = aimFromCenter(player);
                const int cx = centerX();
                const int cy = centerY();
                // Three darts go at the aim and PI/6 either side of it, with extra value 1; below
                // half life a fourth, stronger dart flies away from the aim.
                for (double offset : {0.0, 0.5235987755833333, 5.759586531416667}) {
                    spawnShotEx(power, cx - 10, cy - 10, a + offset, KIND_DART, 1);
                }
                if (hp < maxHp / 2) {
                    spawnShotEx(static_cast<int>(power * 1.5), x + facing * 50 + width / 2 - 25, cy - 25, a + PI,
                                KIND_DART, 1);
                }
            }
            if (t >= 190) {
                boss::endMove(*this, STATE_AIRBORNE);
            }
        } else {
            // Two fans from below the floor at both ends of the duel room.
            if (t >= 100 && t % 10 == 0 && t < 170) {
                boss::play(sndBmimi01);
                // aiA 50 gives no tilt and aiA 1 a tilt of -49 PI/400. Seven volleys, at t 100 to
                // 160, send eight balls PI/14 apart from each lower corner, with the right fan
                // turned a half turn.
                const double turn = (aiA - 50) * PI / 400;
                for (int k = 0; k < 8; ++k) spawnShot(power / 3, 0, 650, turn - k * PI / 14, KIND_EARTH_BALL);
                for (int k = 0; k < 8; ++k) spawnShot(power / 3, 970, 635, k * PI / 14 + turn + PI, KIND_EARTH_BALL);
            }
            if (t >= 400) {
                aiA = 0;
                boss::endMove(*this, STATE_AIRBORNE);
            }
        }
        break;
    case STATE_DYING:
        boss::dying(*this, boss::NO_SOUND, DYING_LAST, [](int t) { return sheetFrame(imgBan, t / 10); });
        break;
    default:
        break;
    }
}

// The vanishing shrinks and the appearing grows, with jittering copies; the
// scaled pictures ignore the blink.
void ban::draw() {
    Czanzou::draw(110);
    const int t = stateTimer;
    // turn mirrors the picture for facing 0.
    const int turn = facing == 0 ? 1 : 0;
    if (state == BAN_VANISH && t < 30) {
        for (int i = 0; i < 3; ++i) jitteredCopy(*this, 1 - t / 30.0, turn);
    } else if (state == BAN_VANISH || (state == BAN_PHANTOM && t < 30)) {
        // Growing runs from 0 to 1 over 30 frames: the vanish's t 30 to 59, or the phantom's first
        // 30.
        const double scale = state == BAN_VANISH ? (t - 30) / 30.0 : t / 30.0;
        drawCameraRotaTurn(centerX(), centerY(), scale, 0, image, 255, turn);
        jitteredCopy(*this, scale, turn);
        jitteredCopy(*this, scale, turn);
    } else {
        drawBody();
    }
    drawShots();
}

// ---- ai1 and ai2 ------------------------------------------------------------------

namespace {

// What the rematch changes in ai's moves.
struct AiForm {
    bool sevenSlashes;     // volleys of 7 around the aim instead of 4
    bool sprayBothWays;    // each spray also fans away from the player
    bool fountain;         // the leap throws a fountain instead of a ring
    int leapEnds;          // last frame of the leap
    int blastAt70Divisor;  // the blast at 70 comes when hp < maxHp / d (0: always)
    int blastAt90Divisor;
};

constexpr AiForm AI1_FORM = {.sevenSlashes = false,
                             .sprayBothWays = false,
                             .fountain = false,
                             .leapEnds = 100,
                             .blastAt70Divisor = 2,
                             .blastAt90Divisor = 4};
constexpr AiForm AI2_FORM = {.sevenSlashes = true,
                             .sprayBothWays = true,
                             .fountain = true,
                             .leapEnds = 180,
                             .blastAt70Divisor = 0,
                             .blastAt90Divisor = 2};

// A divisor of 0 always passes; divisor 4 with maxHp 4000 passes below 1000.
bool below(int hp, int maxHp, int divisor) { return divisor == 0 || hp < maxHp / divisor; }

// Both forms' fight: the gravity states choose, one draw with no repeats.
void fight(ENEMY& e, deer& player, const AiForm& form) {
    // Life at or below 0 starts the dying. aiA is the drift direction, 1 giving +2 px, and the
    // hovering volleys and blasts skip the drift.
    if (e.hp <= 0) {
        e.enterDyingWhenDead();
    } else if (e.landed == 0 && e.state != AI_VOLLEYS && e.state != AI_BLASTS) {
        // In the air she drifts sideways, bouncing off walls.
        if (e.move(e.aiA * 4 - 2, 0) == 1) e.aiA = 1 - e.aiA;
    }
    const int cx = e.centerX();
    const int cy = e.centerY();
    int& t = e.stateTimer;
    switch (e.state) {
    case STATE_AIRBORNE:
    case STATE_GROUNDED: {
        // One draw; a band naming the last move falls to the next rule.
        const int r = sysRand(1250);
        e.aux = r;
        int next;
        // Five bands of 250 over a draw of 1250; 1000 and up gives blasts, or a dash when blasts
        // came last. For example, r = 600 after a spray falls through to the leap.
        if (r < 250 && e.aiB != AI_DASH) {
            next = AI_DASH;
        } else if (r < 500 && e.aiB != AI_VOLLEYS) {
            next = AI_VOLLEYS;
        } else if (r < 750 && e.aiB != AI_SPRAY) {
            next = AI_SPRAY;
        } else if (r < 1000 && e.aiB != AI_LEAP) {
            next = AI_LEAP;
        } else if (e.aiB != AI_BLASTS) {
            next = AI_BLASTS;
        } else {
            next = AI_DASH;
        }
        e.aiB = next;
        boss::endMove(e, next);
        break;
    }
    case AI_DASH:
        e.image = sheetFrame(imgAi1, 0);
        if (e.move(e.facing * 24 - 12, 0) == 1) e.facing = 1 - e.facing;
        t += 1;
        boss::afterimage(e, t);
        // Twice as long as ban's dash: 41 frames at 12 px.
        if (t > 40) {
            boss::endMove(e, STATE_GROUNDED);
        }
        break;
    case AI_VOLLEYS:
        t += 1;
        if (t < 100) {
            e.image = sheetFrame(imgAi1, (t / 5) % 2);
        } else {
            e.image = sheetFrame(imgAi1, 2 + (t / 15) % 2);
            // After a 100-frame wind-up comes a volley every 15 frames from t 105 to 240, ten in
            // all: seven slashes 2PI/7 apart, or four at quarter turns.
            if (t % 15 == 0) {
                boss::play(sndBmimi01);
                const double aim = e.aimFromCenter(player);
                if (form.sevenSlashes) {
                    for (int k = 0; k < 7; ++k)
                        e.spawnShot(e.power, cx - 10, cy - 10, aim + 2 * k * PI / 7, KIND_SLASH);
                } else {
                    for (double offset : {0.0, HALF_PI, PI, THREE_HALF_PI}) {
                        e.spawnShot(e.power, cx - 10, cy - 10, aim + offset, KIND_SLASH);
                    }
                }
            }
        }
        if (t >= 240) {
            boss::endMove(e, STATE_AIRBORNE);
        }
        break;
    case AI_SPRAY:
        t += 1;
        if (t < 100) {
            // For 100 frames she hops whenever she lands; then every third frame until 190 she
            // fires a fan of five slashes about 0.12 rad apart, with a mirrored fan in the
            // rematch.
            if (e.landed == 1) e.vy = 5;
            boss::afterimage(e, t);
            e.image = sheetFrame(imgAi1, 2 + (t / 5) % 2);
        } else {
            if (t == 100) boss::play(sndBmimi01);
            e.image = sheetFrame(imgAi1, 2);
            if (t % 3 == 0) {
                const double aim = e.aimFromCenter(player);
                const double fan[5] = {0.0, -0.12083048667307693, -0.24166097334615386, 0.12083048667307693,
                                       0.24166097334615386};
                for (double offset : fan) e.spawnShot(e.power, cx - 15, cy - 15, aim + offset, KIND_SLASH);
                if (form.sprayBothWays) {
                    for (double offset : fan) e.spawnShot(e.power, cx - 15, cy - 15, aim + offset + PI, KIND_SLASH);
                }
            }
        }
        if (t >= 190) {
            boss::endMove(e, STATE_AIRBORNE);
        }
        break;
    case AI_LEAP:
        // The leap starts with an upward speed of 14 and holds its pose from t 50.
        if (t == 0) e.vy = 14;
        t += 1;
        if (t < 50) {
            e.image = sheetFrame(imgAi1, (t / 5) % 2);
        } else {
            e.image = sheetFrame(imgAi1, 2);
            if (form.fountain) {
                // Kind 82 made without an extra value: its angle is a sideways speed.
                if (t == 70) {
                    boss::play(sndBmimi01);
                    e.spawnShot(e.power, cx - 10, cy - 10, 0, KIND_DART);
                    for (int i = 0; i <= 9; ++i) {
                        e.spawnShot(e.power, cx - 10, cy - 10, 3 * i, KIND_DART);
                        e.spawnShot(e.power, cx - 10, cy - 10, -3 * i, KIND_DART);
                    }
                }
                if (t == 100 && e.hp < e.maxHp / 2) {
                    boss::play(sndBmimi01);
                    for (int i = 0; i <= 9; ++i) {
                        e.spawnShot(e.power, cx - 10, cy + 40, 3 * i + 1.5, KIND_DART);
                        e.spawnShot(e.power, cx - 10, cy + 40, -3 * i + 1.5, KIND_DART);
                    }
                }
            } else if (t == 70) {
                const double aim = e.aimFromCenter(player);
                // Without the fountain, twelve slashes PI/6 apart ring the aim at t 70.
                for (double offset : {0.0, 0.5235987755833333, 1.0471975511666667, 1.57079632675, 2.0943951023333334,
                                      2.6179938779166667, 3.1415926535, 3.665191429083334, 4.188790204666667,
                                      4.71238898025, 5.235987755833333, 5.759586531416667}) {
                    e.spawnShot(e.power, cx - 10, cy - 10, aim + offset, KIND_SLASH);
                }
            }
        }
        // The end redraws aiA, so the drift after the leap goes a drawn way.
        if (t >= form.leapEnds) {
            e.aiA = sysRand(1);
            boss::endMove(e, STATE_AIRBORNE);
        }
        break;
    case AI_BLASTS:
        // Rising 2 px a frame for 29 frames, 58 px in all, she hovers until t 65.
        if (t < 65) e.vy = 1;  // hovers; gravity acts again from 65
        t += 1;
        if (t < 30) {
            e.move(0, -2);
            e.image = sheetFrame(imgAi1, (t / 5) % 2);
        } else {
            e.image = sheetFrame(imgAi1, 2);
            // Blasts come at 50, and at 70 and 90 as the form's divisors allow: ai1 adds 70 below
            // half life and 90 below a quarter, while ai2 always blasts at 70 and adds 90 below
            // half.
            const bool blast = t == 50 || (t == 70 && below(e.hp, e.maxHp, form.blastAt70Divisor)) ||
                               (t == 90 && below(e.hp, e.maxHp, form.blastAt90Divisor));
            if (blast) {
                const int dy = sysRand(200);  // the y draw comes first
                const int dx = sysRand(200);
                // The blast lands at the player's top-left corner, moved by each draw less 200.
                e.spawnShot(e.power, player.x + dx - 200, player.y + dy - 200, 0, KIND_BLAST);
            }
        }
        if (t >= 100) {
            e.aiA = sysRand(1);
            boss::endMove(e, STATE_AIRBORNE);
        }
        break;
    case STATE_DYING:
        boss::dying(e, boss::NO_SOUND, DYING_LAST, [](int t) { return sheetFrame(imgAi1, t / 10); });
        break;
    default:
        break;
    }
}

// Size, shot pool and power are shared by both forms; only life and the shot count differ.
void build(ENEMY& e, int maxHp, int shots) {
    e.maxHp = maxHp;
    e.width = 200;
    e.height = 200;
    e.setShotCount(shots);
    e.power = 30;
}

}  // namespace

ai1::ai1() {
    build(*this, 4000, 200);
    ai1::reset();
}

// The rematch form has more life and room for 500 shots for its wider volleys.
ai2::ai2() {
    build(*this, 5000, 500);
    ai2::reset();
}

void ai1::think(deer& player) { fight(*this, player, AI1_FORM); }
void ai2::think(deer& player) { fight(*this, player, AI2_FORM); }

