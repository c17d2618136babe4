// The boss kit: what every boss class shares, as free functions over ENEMY&.
//
// How a boss class is written:
//
// - One class per boss, deriving from ENEMY, with no data members of its own
//   (checked by a static_assert on its size): everything a boss remembers
//   lives in the UNIT and ENEMY fields - state, stateTimer, animCounter, aux,
//   aiA, aiB, facing, blinkTimer, hp. A family of bosses shares its moves
//   through functions or tables in its source file, never through fields or
//   a base class of its own, and a boss's helpers are free functions over
//   ENEMY& there, not members.
// - The constructor sets the constants, then the shot table, then reset:
//
//     sensei::sensei() {
//         maxHp = 500; width = 200; height = 200; power = 10;
//         floating = 1; hasBodyBox = 0;
//         setShotCount(200);
//         sensei::reset();
//     }
//     static_assert(sizeof(sensei) == sizeof(ENEMY));
//
// - think is the dying check, then the hit-point gates the class has, then a
//   switch on state with one case per state. A move's case first counts
//   stateTimer up and then tests the new value t, and ends by going back to
//   the chooser after that frame's work:
//
//     void sensei::think(deer& player) {
//         enterDyingWhenDead();
//         switch (state) {
//         case 0:
//             aux = sysRand(1000);
//             boss::endMove(*this, boss::pick(aux, {{250, 1}, {500, 2}, {750, 3}, {1001, 4}}));
//             break;
//         case 1: {
//             const int t = ++stateTimer;
//             if (t < 100) {
//                 boss::bounceX(*this, aiA, 2);
//                 move(0, -1);
//                 image = boss::movingFrame(imgSensei, t);
//             } else {
//                 image = imgSensei[2];
//                 if (t == 100) boss::play(sndSensei1);
//                 if (t % 10 == 0) {
//                     const double a = aimFromCenter(player);
//                     boss::ring(*this, 5, [&](int k) { return a + k * 1.2566370614; },
//                                power, boss::centred(*this, 15), 5);
//                 }
//                 if (t >= 160) boss::endMove(*this);
//             }
//             break;
//         }
//         ...
//         case STATE_DYING:
//             boss::dying(*this, sndNochi00, 28, [](int t) { return imgSensei[t / 10]; });
//             break;
//         }
//     }
//
//   A state's body may also be a function over ENEMY& in the class's source
//   file, so that the fights of one family share it (bosses/sensei.cpp:
//   `case 1: ringVolley(*this, player); break;`). A move goes to the next
//   state through endMove, and a draw picks a move through pick.
// - A draw override draws the trail (Czanzou::draw(110)), the body through
//   UNIT's drawBody (or blinkHidden and drawFacing where it is tinted or
//   drawn in other ways) and its own pictures about centerX, centerY.
// - Constants are the literals the fight was tuned with, written as they
//   stand: 3.1415926535, 1.2566370614, 0.6283185307 - never computed from a
//   library pi - and the arithmetic in the order written (t * 3.1415926535 /
//   40 / 6 is not t * (3.1415926535 / 240)); integer halves stay integer.
// - A shot kept by its slot index (spawnShot's result in aiA, aiB or
//   animCounter) is steered, freed or written only through steeredShot
//   (units/unit.h), which refuses -1, slots beyond shotCount and a slot that
//   went to another kind.
// - A full shot table skips the shot; bosses never look at spawnShot's result
//   unless they keep the index.
#pragma once

#include <initializer_list>
#include <span>

#include "enemies/enemy.h"
#include "platform/platform.h"

class deer;

namespace boss {

constexpr int NO_SOUND = -1;

// A shot's top-left corner.
struct Point {
    int x;
    int y;
};
inline Point operator+(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

// The top-left corner of a shot leaving from the body's centre with offset k:
// (x + width / 2 - k, y + height / 2 - k).
Point centred(const UNIT& u, int k);

// Sound effects of bosses play in the background, restarting a sound that is
// still playing.
inline void play(int sound) { sndPlay(sound, 1, 1); }

// A ring or a fan of `count` shots from one corner, shot k at angleOf(k).
template <class AngleOf>
void ring(ENEMY& e, int count, AngleOf angleOf, int damage, Point at, int kind) {
    for (int k = 0; k < count; ++k) e.spawnShot(damage, at.x, at.y, angleOf(k), kind);
}
// Shots at the listed angles, in order.
void fan(ENEMY& e, std::initializer_list<double> angles, int damage, Point at, int kind);

// The dark shots from the body's centre at full power, `speed` px a frame:
// the small dark bullet (kind 61, 20 x 20) and the dark orb (kind 78, 96 x
// 96, from 50 px above and left of the centre).
void darkBullet(ENEMY& e, double angle, int speed);
void darkOrb(ENEMY& e, double angle, int speed);

// Bouncing moves: the direction flag f (0 or 1) gives a step of f * 2s - s
// (-s for 0, +s for 1); a blocked step turns the flag. bounceY lands on
// one-way floors with Floors::Land (UNIT::move) and drops through them with
// Floors::Pass (ENEMY::move with platforms off). Both return 1 when blocked.
enum class Floors { Land, Pass };
int bounceX(ENEMY& e, int& flag, int s);
int bounceY(ENEMY& e, int& flag, int s, Floors floors = Floors::Land);

// Moving pictures: frames 0 and 1 of the sheet by turns, five frames each.
inline int movingFrame(const int* sheet, int t) { return sheet[(t / 5) % 2]; }

// The dash trail: a sample every third frame of the state, at most five.
void afterimage(ENEMY& e, int t);

// A move ends after its frame's work: back to the chooser.
inline void endMove(ENEMY& e, int next = 0) {
    e.state = next;
    e.stateTimer = 0;
}

// Whether the frame that frees a dying element sets its picture too. Nothing
// draws a freed element, but it keeps the picture: an element spawned again
// shows it until its first think picks another.
enum class LastPicture { Kept, Set };

// One frame of the dying state on stateTimer t: the sound at t 0 (none with
// NO_SOUND), the picture picture(t) while t is below lastFrame (through it
// with LastPicture::Set), alive 0 when t is lastFrame; then t counts up.
// Nothing moves and nothing is fired.
template <class Picture>
void dying(ENEMY& e, int sound, int lastFrame, Picture picture, LastPicture last = LastPicture::Kept) {
    const int t = e.stateTimer;
    if (t == 0 && sound != NO_SOUND) play(sound);
    if (t < lastFrame || (t == lastFrame && last == LastPicture::Set)) e.image = picture(t);
    if (t == lastFrame) e.alive = 0;
    e.stateTimer = t + 1;
}

// The blinking picture of a dying on its timer t: frames 0 and 1 of the
// sheet by turns up to t 14, then frame 0 on even t and nothing on odd t.
int blinkingOut(const int* sheet, int t);

// Choosing a move by a draw: a table of rows with increasing bounds, each
// taking the draws from the bound above it up to its own, exclusive.
struct Pick {
    int below;
    int move;
};
// The move of the first row whose bound lies above the draw r; the last
// row's when none does. pick(sysRand(1000), {{250, 1}, {500, 2}, {1001, 3}}):
// 1 for 0-249, 2 for 250-499, 3 for 500-1000.
int pick(int r, std::span<const Pick> rows);
inline int pick(int r, std::initializer_list<Pick> rows) { return pick(r, std::span(rows.begin(), rows.size())); }

// The no-repeat rule: choose() is drawn again until it gives a state other
// than aiB (the last move), which then becomes aiB. Right after placement
// aiB is 0, so the first choice is free.
template <class Choose>
int pickNoRepeat(ENEMY& e, Choose choose) {
    int s = choose();
    while (s == e.aiB) s = choose();
    e.aiB = s;
    return s;
}

// The gate at the top of think: true once hp is at most `threshold` while the
// phase has not begun (and the boss is not dying); hp is then clamped to the
// threshold - damage beyond it is lost - and the class enters the phase.
// Placed after the dying check, a hit that took hp below 1 still kills.
bool hpGate(ENEMY& e, int threshold, bool begun);

// An unhittable frame: blinkTimer 1 after the count-down, so the stage's hit
// test passes over the boss and the body does not flicker.
inline void holdUnhittable(ENEMY& e) { e.blinkTimer = 1; }

}  // namespace boss
