// ITEM: a money or item pick-up. Placed, it falls to the ground, is collected
// when the player touches it, blinks from its 240th frame and is gone at its
// 420th. A stage owns twenty.
#pragma once

#include "stage/object.h"

class ITEM : public OBJECT {
public:
    static constexpr int SIZE = 20;
    static constexpr int BLINK_FROM = 240;
    static constexpr int LIFETIME = 420;

    int timer = 0;  // frames since it was placed

    ITEM() = default;

    // kind 0: money worth value; kind k > 0: one of item k - 1.
    void activate(deer& player) override;
    int update(deer& player) override;
    void draw() override;
    // (x, y, kind, value): see OBJECT::place.
    void place(int x, int y, int kind, int value) override;
};
