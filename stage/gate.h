// StageGate: a door of a stage, or a scripted warp. A stage holds twenty; the
// first gateCount of them are in use.
#pragma once

class deer;

enum : int {
    GATE_DOOR = 0,          // entered by the player: stand in front, press Up
    GATE_WARP_FADE = 1,     // moves at once, with the fade-out
    GATE_WARP_NO_FADE = 2,  // moves at once, without it
};

class StageGate {
public:
    static constexpr int OUTSIDE = -100000;  // where scripted warps park their door

    int x = 0;  // top-left corner of the 50 x 50 door, world pixels
    int y = 0;
    int arriveX = 0;  // player position in the destination room
    int arriveY = 0;
    int destId = 0;   // stage id of the destination
    int active = 0;   // 1: drawn and can be entered
    int trigger = GATE_DOOR;

    StageGate() = default;

    // An active door (trigger GATE_DOOR).
    void set(int x, int y, int arriveX, int arriveY, int destId);
    void draw() const;
    // 1 when the player stands in front of the active door, feet exactly on
    // its bottom line, and pressed Up this frame.
    int playerEnters(const deer& player) const;
};
