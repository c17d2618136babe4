// HitEffect: one hit spark, or the weak / resist / immune mark shown over an
// enemy. A stage owns 30 of them.
#pragma once

enum : int {
    EFFECT_FREE = 0,
    EFFECT_SPARK = 1,
    EFFECT_WEAK = 2,
    EFFECT_RESIST = 3,
    EFFECT_IMMUNE = 4,
};

class HitEffect {
public:
    int counter;   // frames since the effect started
    int kind;      // spark style: the hit's attribute 0..9
    int x, y;      // centre, world pixels
    double angle;  // rotation in radians
    int state;     // EFFECT_*
    int image;     // handle of the current frame

    HitEffect();

    void update();  // one frame; frees the record on its last frame
    void draw() const;

private:
    void free() { counter = 0; state = EFFECT_FREE; }
};
