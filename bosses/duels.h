// The duellists: ban, who vanishes and reappears about the room, charges
// with phantoms and fires homing darts; and ai, fought twice (ai1, then the
// stronger ai2), who stands her ground and picks five moves without repeats.
#pragma once

#include "enemies/enemy.h"

// aux: the last draw (chooser or side); aiB: the move chosen last; aiA: the
// spread of the crossfire, 0 outside it.
class ban : public ENEMY {
public:
    ban();
    void think(deer& player) override;
    void draw() override;

private:
    void steerDarts(const deer& player);
    void choose();
    void perch();
    // One jittered copy of the picture for the vanishing and appearing.
    void jitteredCopy(double scale, int turn);
};

// What the rematch changes in ai's moves.
struct AiForm {
    bool sevenSlashes;     // volleys of 7 around the aim instead of 4
    bool sprayBothWays;    // each spray also fans away from the player
    bool fountain;         // the leap throws a fountain instead of a ring
    int leapEnds;          // last frame of the leap
    int blastAt70Divisor;  // the blast at 70 comes when hp < maxHp / d (0: always)
    int blastAt90Divisor;
};

// aux: the chooser's last draw; aiB: the move chosen last; aiA: the drift
// direction in the air (1 right).
class ai1 : public ENEMY {
public:
    ai1();
    void think(deer& player) override;

protected:
    void fight(deer& player, const AiForm& form);
};

class ai2 : public ai1 {
public:
    ai2();
    void think(deer& player) override;
};
