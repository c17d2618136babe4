// OBJECT: a stage object - anything in a level the player touches or talks to
// that is not a unit: pick-ups, talk boxes, the shop, the yes/no questioner,
// the epilogue. A box in world pixels with a picture and a small gravity step.
#pragma once

class UNIT;
class deer;

// What an object's update tells the stage.
enum : int {
    OBJECT_NOTHING = 0,
    OBJECT_PICKED_UP = 1,  // show a pick-up line with the object's kind and value
    OBJECT_WINDOW = 2,     // a window was shown: draw the next frame
    OBJECT_ANSWER_NO = 3,  // a question was answered no
};

class OBJECT {
public:
    static constexpr int FALL_LIMIT = -11;  // fastest fall, pixels per frame (vy is up-positive)

    int value = 0;  // money amount of a money pick-up; free for other uses
    int kind = 0;   // picture number or pick-up kind
    int vy = 0;     // vertical speed, positive = up
    int height = 0;
    int width = 0;
    int image = -1;
    int x = 0;  // top-left corner, world pixels
    int y = 0;
    int active = 0;  // 1: updated and drawn by the stage

    OBJECT() = default;
    virtual ~OBJECT() = default;

    // Virtual operations, in this order.
    virtual void activate(deer& player);
    virtual int update(deer& player);  // OBJECT_*
    virtual void draw();
    // One slot, two meanings: OBJECT sets (x, y, image, active); ITEM places
    // a pick-up with (x, y, kind, value).
    virtual void place(int x, int y, int third, int fourth);

    // One frame of gravity; 1 when the move was blocked (vy is then 0).
    int fall();
    // Moves the box dy pixels down (up for dy < 0) against the current
    // stage's tile map; 1 when blocked. Objects never move sideways: dx is
    // ignored.
    int moveBy(int dx, int dy);
    // 1 when the closed boxes of the object and the unit overlap.
    int overlaps(const UNIT& unit) const;
};
