/*
 * Places doors and tests whether the standing player enters one. gameflow's gate step asks
 * playerEnters of each gate in use.
 */
#include "stage/gate.h"

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "player/deer.h"

void StageGate::set(int newX, int newY, int newArriveX, int newArriveY, int newDestId) {
    x = newX;
    y = newY;
    arriveX = newArriveX;
    arriveY = newArriveY;
    destId = newDestId;
    // set always makes a plain door, so a warp must change trigger afterwards.
    trigger = GATE_DOOR;
    active = 1;
}

void StageGate::draw() const {
    if (active == 1) drawCamera(x, y, imgDoor, 1);
}

int StageGate::playerEnters(const deer& player) const {
    if (active != 1) return 0;
    if (player.state != STATE_GROUNDED) return 0;
    // Example: for a door at x 100, player.x must be above 80 and the player's right edge below
    // 170.
    if (!(x - 20 < player.x && player.x + player.width < x + 70)) return 0;
    if (player.y + player.height != y + 50) return 0;  // feet exactly on the door's bottom line
    return input.pressed[KEY_UP] == 1 ? 1 : 0;
}
