// Enemies that hunt the player: the crawlers that creep along the floor and
// lunge or jump at him, the birds that hover, climb and dive, and the floating
// himoq that fires a cross and spins in a dash.
#pragma once

#include "enemies/enemy.h"

// What the two crawlers share: the crawl with its decision, the lunge, the
// dying blink and the squashing picture. No data members (one enemy layout).
class crawlerBase : public ENEMY {
public:
    void draw() override;

protected:
    // Creeps `step` px a frame, turning at walls; every 21 frames it faces
    // the player and lunges when he is level within lungeRange, or jumps when
    // he is close aside and 51..jumpAbove-1 px above.
    void crawl(deer& player, int step, int lungeRange, int jumpAbove);
    // Dying: blinks on frame 1 of the sheet, removed at t = 30.
    void crawlerDying(const int (&sheet)[2]);
};

class gaburahamu : public crawlerBase {
public:
    gaburahamu();
    void think(deer& player) override;
};

// The tougher crawler: twice the pace, wider ranges, and a leaping lunge that
// fires straight down.
class gaburahamu2 : public crawlerBase {
public:
    gaburahamu2();
    void think(deer& player) override;
    void draw() override;

private:
    void lunge(deer& player, bool leaping);
};

// The birds: hover until the player is within 600 px, then climb, aim with a
// random spread and dive, again and again. aiA/aiB hold the dive step.
class torisuBase : public ENEMY {
protected:
    struct Flight {
        const int (*sheet)[3];  // 3 frames: 0-1 wings, 2 dying
        int diveEnd;       // the dive runs while t < diveEnd
        int aimAt;         // t of the aim that ends the climb
        int speed;         // dive speed, px a frame
        int climb;         // px a frame
        bool trail;        // afterimages during the dive
    };
    void fly(deer& player, const Flight& flight);
};

class torisu1 : public torisuBase {
public:
    torisu1();
    void think(deer& player) override;
};

class torisu2 : public torisuBase {
public:
    torisu2();
    void think(deer& player) override;
};

class torisu3 : public torisuBase {
public:
    torisu3();
    void think(deer& player) override;
};

// Drifts, fires a cross of four shots at the player, drifts again, then spins
// in a dash at him. aiB is the drift's vertical direction (1 down), and with
// aiA the dash step while dashing.
class himoq : public ENEMY {
public:
    himoq();
    void think(deer& player) override;
    void draw() override;

protected:
    // The shared cycle; the big form stands still, fires a broken ring and
    // dashes slowly through walls.
    void cycle(deer& player, bool big);
};

class himoq2 : public himoq {
public:
    himoq2();
    void think(deer& player) override;
    void draw() override;
};
