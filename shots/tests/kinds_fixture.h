// Pieces both halves of the shot kind tests share: numbered frame sheets and
// runners that spawn and step a record.
#pragma once

#include "platform/headless.h"
#include "shots/shot.h"

namespace shotkindstest {

struct Sheet {
    int* frames;
    int count;
    int id;  // frame f of the sheet gets the handle id * 100 + f
};

inline int frameId(int sheetId, int frame) { return sheetId * 100 + frame; }

// A record as UNIT::spawnShotEx leaves it.
inline Shot spawned(int kind, double x, double y, double angle, int extra = 0, int damage = 10) {
    Shot s;
    s.damage = damage;
    s.x = x;
    s.y = y;
    s.angle = angle;
    s.kind = kind;
    s.extra = extra;
    return s;
}

// Updates until the record frees itself or `limit` updates have run; the
// number of the update that freed it, or 0.
inline int runToEnd(Shot& s, int limit) {
    for (int update = 1; update <= limit; ++update) {
        s.update();
        if (s.kind == SHOT_KIND_FREE) return update;
    }
    return 0;
}

// How often the sound was played since the logs were last cleared.
inline int plays(int handle) {
    int n = 0;
    for (const headless::SoundEvent& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
    return n;
}

}  // namespace shotkindstest
