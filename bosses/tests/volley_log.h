// Volleys read frame by frame: think runs alone (no gravity, no shot
// movement), and every shot it made that frame is noted with the state and
// timer the frame began with, then freed, so long schedules never fill the
// table and each row is exactly one frame's work.
#pragma once

#include <string>
#include <vector>

#include "enemies/tests/enemy_scenarios.h"

struct Fired {
    int state;
    int t;  // stateTimer at the start of the frame
    int kind;
    int x;
    int y;
    double angle;
    int damage;
    int extra;
};

template <class E>
std::vector<Fired> thinkFrames(E& e, deer& player, int frames) {
    std::vector<Fired> fired;
    for (int i = 0; i < frames && e.alive == 1; ++i) {
        const int state = e.state;
        const int t = e.stateTimer;
        e.think(player);
        for (Shot& s : e.shots) {
            if (s.kind == SHOT_KIND_FREE || s.kind == SHOT_KIND_BODY) continue;
            fired.push_back({state, t, s.kind, static_cast<int>(s.x), static_cast<int>(s.y), s.angle, s.damage, s.extra});
            s.reset();
        }
    }
    return fired;
}

inline std::vector<Fired> ofKind(const std::vector<Fired>& fired, int kind) {
    std::vector<Fired> out;
    for (const Fired& f : fired) {
        if (f.kind == kind) out.push_back(f);
    }
    return out;
}

// The timers at which shots of a kind left, once per frame.
inline std::vector<int> volleyTimes(const std::vector<Fired>& fired, int kind) {
    std::vector<int> times;
    for (const Fired& f : fired) {
        if (f.kind == kind && (times.empty() || times.back() != f.t)) times.push_back(f.t);
    }
    return times;
}

// A state's length in frames and the state after it, from its first frame.
template <class E>
std::pair<int, int> stateLength(E& e, deer& player, int state) {
    e.state = state;
    e.stateTimer = 0;
    int frames = 0;
    while (e.state == state && frames < 5000) {
        e.think(player);
        for (Shot& s : e.shots) {
            if (s.kind != SHOT_KIND_BODY) s.reset();
        }
        frames += 1;
    }
    return {frames, e.state};
}
