#include "enemies/crawlers.h"
#include "enemies/frames.h"

#include <cmath>
#include <cstdlib>

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

static_assert(sizeof(gaburahamu) == sizeof(ENEMY));
static_assert(sizeof(gaburahamu2) == sizeof(ENEMY));
static_assert(sizeof(torisu1) == sizeof(ENEMY));
static_assert(sizeof(torisu2) == sizeof(ENEMY));
static_assert(sizeof(torisu3) == sizeof(ENEMY));
static_assert(sizeof(himoq) == sizeof(ENEMY));
static_assert(sizeof(himoq2) == sizeof(ENEMY));

namespace {

constexpr double PI = 3.1415926535;
constexpr double TWO_PI = 6.283185307;

// Centre-to-centre offsets, the crawler minus the player.
int centreDx(const UNIT& self, const UNIT& player) {
    return (self.x + self.width / 2) - (player.x + player.width / 2);
}
int centreDy(const UNIT& self, const UNIT& player) {
    return (self.y + self.height / 2) - (player.y + player.height / 2);
}

}  // namespace

// ---- Crawlers ----------------------------------------------------------------

void crawlerBase::crawl(deer& player, int step, int lungeRange, int jumpAbove) {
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
    if (stateTimer <= 20) return;
    faceTowards(player);
    stateTimer = 0;
    int dx = std::abs(centreDx(*this, player));
    int dy = centreDy(*this, player);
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
    if (state != STATE_GROUNDED) {
        ENEMY::draw();
        return;
    }
    Czanzou::draw(110);
    const int phase = blinkTimer % 4;
    if (phase == 2 || phase == 3) return;
    // The crawl squashes the picture: the top edge narrows over the first
    // ten frames, then the whole picture is narrowed and widens back to full
    // width at t = 20.
    int t = stateTimer;
    int x1, x2, x3, x4;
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
        record(3, t, 5, x, y, image, facing);
        t += 1;
        if (t < 20) {
            image = sheetFrame(imgGaburahamu, 0);
        } else if (t < 40) {
            image = sheetFrame(imgGaburahamu, 1);
            move(facing == 1 ? 10 : -10, 0);
        } else if (t == 60) {
            t = 0;
            state = STATE_GROUNDED;
        }
        break;
    case 3:  // jump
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
        if (leaping && t % 9 == 0) {
            spawnShot(power, x + width / 2 - 15, y + height / 2 - 15, PI / 2, 3);
        }
    } else if (t == 60) {
        t = 0;
        // The draw comes first, whether it stands or not.
        int r = sysRand(2);
        if (r == 0 && landed == 1) {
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
    crawlerBase::draw();
    drawShots();
}

// ---- Birds ---------------------------------------------------------------------

void torisuBase::fly(deer& player, const Flight& flight) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    if (state == STATE_DYING) {
        // hangs in the air, blinking on the dying frame
        runBlinkDying(sheetFrame(*flight.sheet, 2), true);
        return;
    }
    image = sheetFrame(*flight.sheet, a / 10);
    long long dx = player.x - x;
    long long dy = player.y - y;
    if (dx * dx + dy * dy >= 360000) return;  // out of range: frozen where it is
    t += 1;
    if (t < flight.diveEnd) {
        if (flight.trail) record(3, t, 5, x, y, image, facing);
        a += 1;
        move(aiA, 0);
        move(0, aiB);
    } else {
        if (t == flight.aimAt) {
            double angle = std::atan2(static_cast<double>(player.y - y), static_cast<double>(player.x - x)) +
                           sysRand(100) * PI / 600 - 0.26179938779166667;
            aiA = static_cast<int>(std::cos(angle) * flight.speed);
            aiB = static_cast<int>(std::sin(angle) * flight.speed);
            t = 0;
            facing = aiA > 0 ? 1 : 0;
        }
        move(0, -flight.climb);
    }
    if (a == 20) a = 0;
}

namespace {

void birdConstants(ENEMY& bird, int hp, int power) {
    bird.maxHp = hp;
    bird.width = 50;
    bird.height = 50;
    bird.power = power;
    bird.hasBodyBox = 1;
    bird.floating = 1;
    bird.attributeRate[ATTR_EARTH] = RATE_WEAK;
    bird.setShotCount(1);
}

}  // namespace

torisu1::torisu1() {
    birdConstants(*this, 60, 30);
    torisu1::reset();
}

void torisu1::think(deer& player) { fly(player, {&imgTorisu01, 61, 90, 7, 3, false}); }

torisu2::torisu2() {
    birdConstants(*this, 80, 45);
    torisu2::reset();
}

void torisu2::think(deer& player) { fly(player, {&imgTorisu02, 31, 50, 8, 1, false}); }

torisu3::torisu3() {
    birdConstants(*this, 80, 45);
    torisu3::reset();
}

void torisu3::think(deer& player) { fly(player, {&imgTorisu03, 31, 50, 10, 1, true}); }

// ---- himoq -----------------------------------------------------------------------

himoq::himoq() {
    maxHp = 200;
    width = 100;
    height = 100;
    power = 45;
    attributeRate[ATTR_FIRE] = RATE_WEAK;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(200);
    himoq::reset();
    // Set after the reset, so the body box is built when it is spawned.
    floating = 1;
    hasBodyBox = 1;
    aiB = 1;
}

void himoq::cycle(deer& player, bool big) {
    enterDyingWhenDead();
    int& t = stateTimer;
    // Faces the player on both axes: aiB becomes the drift's direction.
    auto faceBoth = [&] {
        faceTowards(player);
        aiB = player.y + player.height / 2 >= y + height / 2 ? 1 : 0;
    };
    switch (state) {
    case 0:  // drift
    case 2:
        // Sideways, then up or down through platform tops; it does not turn
        // when blocked.
        if (!big) {
            move(facing == 1 ? 1 : -1, 0);
            move(0, aiB == 1 ? 1 : -1, false);
        }
        image = sheetFrame(imgHimoq, (t / 5) % 2);
        if (t < 100) {
            t += 1;
        } else {
            t = 0;
            state += 1;
        }
        break;
    case 1: {  // the cross, or the broken ring
        image = sheetFrame(imgHimoq, (t / 2) % 2);
        if (t == 0) {
            faceBoth();
            double aim = aimFromCenter(player);
            int mx = x + width / 2 - 15;
            int my = y + height / 2 - 15;
            if (!big) {
                for (double offset : {0.0, 1.57079632675, 3.1415926535, 4.71238898025}) {
                    spawnShot(power, mx, my, aim + offset, 3);
                }
            } else {
                spawnShot(power, mx, my, aim, 3);
                for (int i = 4; i <= 20; ++i) spawnShot(power, mx, my, aim + i * PI / 12, 3);
            }
        }
        if (t < 15) {
            t += 1;
        } else {
            t = 0;
            state = 2;
        }
        break;
    }
    case 3: {  // spinning dash
        record(3, t, 5, x, y, image, facing);
        image = sheetFrame(imgHimoq, (t / 2) % 2);
        if (t == 0) {
            double aim = aimFromCenter(player);
            int speed = big ? 3 : 10;
            aiA = static_cast<int>(std::cos(aim) * speed);
            aiB = static_cast<int>(std::sin(aim) * speed);
        }
        if (t >= 30 && t < 70) {
            if (big) {
                // through walls
                x += aiA;
                y += aiB;
            } else {
                move(aiA, aiB, false);
            }
        }
        if (t < 70) {
            t += 1;
        } else {
            faceBoth();
            t = 0;
            state = 0;
        }
        break;
    }
    case STATE_DYING:
        // The body box stays on where it died: it hurts to the end.
        if (t == 0) sndPlay(sndNochi00, 1, 1);
        if (t < 28) image = sheetFrame(imgHimoq, 0);
        if (t == 28) alive = 0;
        t += 1;
        break;
    default:
        break;
    }
}

void himoq::think(deer& player) { cycle(player, false); }

void himoq::draw() {
    if (state != 3) {
        ENEMY::draw();
    } else {
        Czanzou::draw(110);
        const int phase = blinkTimer % 4;
        if (phase != 2 && phase != 3) {
            // spinning: one full turn every 3 frames
            drawCameraRota(centerX(), centerY(), 1.0, stateTimer * TWO_PI / 3, image, 255);
        }
    }
    drawShots();
}

himoq2::himoq2() {
    maxHp = 1000;
    width = 300;
    height = 300;
    power = 45;
    attributeRate[ATTR_FIRE] = RATE_WEAK;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(200);
    himoq2::reset();
    floating = 1;
    hasBodyBox = 1;
    aiB = 1;
}

void himoq2::think(deer& player) { cycle(player, true); }

void himoq2::draw() {
    int phase = blinkTimer % 4;
    if (phase != 2 && phase != 3) {
        int cx = x + width / 2;
        int cy = y + height / 2;
        if (state == 3) {
            double angle = stateTimer * TWO_PI / 3;
            drawCameraRota(cx, cy, 3.0, angle, image, 255);
            gfxSetBright(100, 100, 255);
            for (int i = 0; i < 10; ++i) {
                drawCameraRota(cx, cy, 3.0, angle - i * PI / 20, image, 255 - 20 * i);
            }
            gfxSetBright(255, 255, 255);
        } else {
            drawCameraRota(cx, cy, 3.0, 0.0, image, 255);
        }
    }
    drawShots();
}
