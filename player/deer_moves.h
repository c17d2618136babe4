// The movement states the deer hero and Mari share: walking, the jumps, the
// double jump, the dash, the dash jump, the glide, the air dash, the dive and
// the hover. They differ only in speeds, sounds, pictures and in which attack
// a move leads to; those live in one MoveParams table per character, and the
// state operations of each character call the shared steps with its table:
//
//     void deer::mariDash() { moveDash(*this, MARI_MOVES); }
//
// Every step reads the global input record and moves through UNIT::move.
#pragma once

class Shot;
class deer;

struct MoveParams {
    // Horizontal speeds in pixels per frame, plain and accelerated (skill 16
    // with Action held).
    int walk, walkFast;    // walking and steering in the air
    int slowWalk;          // walking with Down held and skill 19
    int dash, dashFast;    // dash, dash jump and air dash
    int glide, glideFast;
    int diveDown, diveDownFast;
    int diveSide, diveSideFast;

    // Sounds, as addresses of the handle globals (they are filled at
    // start-up). A null step sound walks silently.
    const int* stepSound;
    const int* jumpSound;           // normal ground jump, dash jump, double jump
    const int* lowJumpSound;        // ground jump with Down held (skill 3)
    const int* highJumpSound;       // ground jump with Up held (skill 5)
    const int* lowDoubleJumpSound;  // double jump with Down held (skill 3)

    // Pictures, as addresses into the image tables.
    const int* groundFrames;  // walk cycle, frame (animCounter / 3) mod count
    int groundFrameCount;
    const int* risingImage;   // in the air while vy > 0
    const int* fallingImage;  // in the air otherwise
    const int* dashImage;     // dash, glide and air dash
    const int* diveImage;
    const int* rollFrames;    // dash jump, frame stateTimer mod count
    int rollFrameCount;

    // Where the moves lead. A skill of -1 means the character has no such
    // move; the attack from a dash, glide, air dash or dive and from a dash
    // jump is `attackState` unless the given skill is on.
    int attackState;          // the plain attack (2 for both)
    int dashAttackSkill;      // -1, or the skill that turns it into dashAttackState
    int dashAttackState;
    int airAttackSkill;       // dash jump: -1, or the skill that gives airAttackState
    int airAttackState;
    int chargeSkill;          // DD on the ground while not charged: -1 none
    int chargeState;
    int superSkill;           // DUD on the ground with a full gauge
    int superCost;            // MP needed
    int superState;

    // Starts the selected mana weapon: the weapon id, or -1 when none starts.
    int (deer::*startWeapon)();
};

extern const MoveParams DEER_MOVES;
extern const MoveParams MARI_MOVES;

// Move states, one frame each.
void moveAirborne(deer& d, const MoveParams& p);   // state 0
void moveGrounded(deer& d, const MoveParams& p);   // state 1
void moveDash(deer& d, const MoveParams& p);       // state 4
void moveDashJump(deer& d, const MoveParams& p);   // state 5
void moveGlide(deer& d, const MoveParams& p);      // state 8
void moveAirDash(deer& d, const MoveParams& p);    // state 9
void moveDive(deer& d, const MoveParams& p);       // state 13

// Pieces the moves are made of, for the character files.
namespace moves {

// Right/Left: the facing key is the one that points where the body faces.
bool facingKeyHeld(const deer& d);
bool oppositeKeyHeld(const deer& d);
// Skill 16 on and Action held.
bool accelerated(const deer& d);
// +1 facing right, -1 facing left.
int forward(const deer& d);

void playSound(const int* handle);
// Records the afterimage trail with the current image and facing.
void trail(deer& d, int every, int t, int max);

// The ground jump of the table (low over high over normal): sound, vy,
// state 0, animCounter 0.
void groundJump(deer& d, const MoveParams& p);
// The double jump in the air (skill 4, once per airborne phase).
void doubleJump(deer& d, const MoveParams& p);
// The jump out of a dash or glide (vy 18) into the dash jump.
void dashJump(deer& d, const MoveParams& p);
// The dive (state 13) with the direction of the held key in actionValue.
void startDive(deer& d);
// The attack state an Attack in a dash, glide, air dash or dive leads to.
int dashAttackState(const deer& d, const MoveParams& p);
// ManaWeaponUse from a dash, glide or air dash: animCounter 100 marks the
// start for the weapons that read it, and goes back to 0 when none starts.
void startWeaponFromDash(deer& d, const MoveParams& p);

// The shared part of the airborne and dash-jump steps after the attacks:
// air dash or hover without a Jump press, double jump or dive with one.
void airJumpOrDash(deer& d, const MoveParams& p);

}  // namespace moves
