/*
 * Backs the dying state and the walk shared by the unplaced bosses. dying decides per kind whether
 * shot record 0 is disarmed at t 0, then hands boss::dying a picture function built from that
 * kind's table. walk and countRound20 advance loops kept in animCounter or stateTimer.
 */
#include "bosses/unplaced.h"

#include "bosses/kit.h"
#include "engine/resources.h"

namespace unplaced {

int picPorima[2], picFeni2[3], picBommer[6], picVask[8], picDandy[3], picDragon[2], picPelundor[5],
    picRolu[8], picChaos[5];

namespace {

// The switch covers every enumerator; the trailing return is reached only by a value outside the
// enum.
bool disarmsRecordZero(Kind kind) {
    switch (kind) {
    case Kind::bommer:
    case Kind::vask:
    case Kind::dandy:
    case Kind::dragon:
    case Kind::pelundor:
    case Kind::chaos:
        return true;
    case Kind::porima:
    case Kind::feni2:
    case Kind::rolu:
        return false;
    }
    return false;
}

// Blinking out: imgBlank on odd t, the frame on even t.
int blink(int t, int frame) { return t % 2 == 1 ? imgBlank : frame; }

// The picture for t below dyingFrames; `shown` is the picture before it.
int picture(Kind kind, int t, int shown) {
    switch (kind) {
    case Kind::porima:
        return picPorima[0];
    case Kind::feni2:
        return picFeni2[t / 10];
    case Kind::bommer:
        return picBommer[4];
    case Kind::vask:
        return picVask[7];
    case Kind::rolu:
        return picRolu[4 + t / 7];
    case Kind::dandy:
        // At t 0 picture returns shown, which dying passes in as e.image, so dandy and dragon keep
        // whatever they last showed for that one frame.
        return t == 0 ? shown : blink(t, picDandy[2]);
    case Kind::dragon:
        return t == 0 ? shown : blink(t, picDragon[0]);
    case Kind::pelundor:
        // pelundor: t 0..14 gives frames 2, 3 and 4, five frames each; from 15 on it blinks frame
        // 4. chaos uses t <= 14, the same bound.
        return t < 15 ? picPelundor[2 + t / 5] : blink(t, picPelundor[4]);
    case Kind::chaos:
        return t <= 14 ? picChaos[2 + t / 5] : blink(t, picChaos[4]);
    }
    return shown;
}

}  // namespace

int dyingFrames(Kind kind) {
    switch (kind) {
    case Kind::porima:
    case Kind::feni2:
    case Kind::bommer:
    case Kind::vask:
    case Kind::rolu:
        return 28;
    case Kind::dandy:
    case Kind::dragon:
    case Kind::pelundor:
    case Kind::chaos:
        return 30;
    }
    return 28;
}

void dying(ENEMY& e, Kind kind) {
    // Only on the first dying frame, and shotCount and shots are both checked before record 0 is
    // touched.
    if (e.stateTimer == 0 && disarmsRecordZero(kind) && e.shotCount >= 1 && !e.shots.empty())
        e.shots[0].hitActive = 0.0;
    boss::dying(e, sndNochi00, dyingFrames(kind), [&](int t) { return picture(kind, t, e.image); });
}

void countRound20(int& n) {
    n += 1;
    if (n > 19) n = 0;
}

void walk(ENEMY& e, const int* sheet) {
    int& ac = e.animCounter;
    e.stateTimer = 0;
    // ac 0..9 shows sheet 0, 10..19 sheet 1, 20..29 sheet 2, and 30..40 sheet 1 again.
    e.image = ac < 10 ? sheet[0] : ac < 20 ? sheet[1] : ac < 30 ? sheet[2] : sheet[1];
    // facing 1 gives +3 and facing 0 gives -3; a return of 1 from move turns it about.
    if (e.move(6 * e.facing - 3, 0) == 1) e.facing = 1 - e.facing;
    ac += 1;
    if (ac > 40) {
        ac = 0;
        e.state = 2;
    }
}

}  // namespace unplaced
