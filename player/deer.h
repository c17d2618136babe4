// deer: the player. One object lives for the whole run. It is the body the
// player steers in a stage, the three playable characters (the deer hero, his
// teacher and Mari) and the whole saved progress: stars, skills, owned and
// equipped mana weapons, hidden techniques, field-map cells, best times and
// the map cursor.
//
// The per-frame step `act` runs the current character's state operation; the
// operations of each character live in their own file (deer_hero.cpp,
// deer_teacher.cpp, deer_mari.cpp), the record, the frame step and the
// progress operations in deer.cpp, the save file in player/savefile.cpp.
#pragma once

#include "units/czanzou.h"
#include "units/unit.h"

enum PlayerCharacter : int {
    CHARACTER_DEER = 0,
    CHARACTER_SENSEI = 1,  // the teacher
    CHARACTER_MARI = 2,
};

// Player states beyond STATE_AIRBORNE / STATE_GROUNDED. 2..15 are the moves of
// each character (see deer_hero.cpp and deer_mari.cpp); these are shared.
enum PlayerState : int {
    PLAYER_WEAPON = 6,  // a mana weapon in use
    PLAYER_DYING = 39,  // the death sequence
    PLAYER_DEAD = 40,   // the sequence has ended: back to the field map
};

// Field-map cell states (cellState, indexed by stage id).
enum CellState : int {
    CELL_HIDDEN = 0,
    CELL_OPEN = 1,
    CELL_CLEARED = 2,
    CELL_REVEALING = 3,  // revealed by the last clear, still animating
    CELL_GREAT = 4,
};

// Skill indexes into deer::skills. A skill works with the value 1.
enum Skill : int {
    SKILL_BACK_CANCEL = 0,
    SKILL_DASH = 1,
    SKILL_RESEARCH = 2,
    SKILL_LOW_JUMP = 3,
    SKILL_DOUBLE_JUMP = 4,
    SKILL_HIGH_JUMP = 5,
    SKILL_SLASH = 6,
    SKILL_LONG_RANGE = 7,
    SKILL_TRIPLE_WEAPON = 8,  // a third mana-weapon slot
    SKILL_MANA_DRAIN = 9,
    SKILL_GLIDE = 10,
    SKILL_AIR_DASH = 11,
    SKILL_DASH_ATTACK = 12,
    SKILL_HOLY_CHARGE = 13,
    SKILL_ECONOMY = 14,
    SKILL_DIVE = 15,
    SKILL_ACCELERATE = 16,
    SKILL_WING = 17,
    SKILL_HOLY_SWORD = 18,  // fills the charge gauge once learned (1 or 2)
    SKILL_SLOW_WALK = 19,
    SKILL_HP_UP = 20,       // 21..24: HP up 2..5
    SKILL_MP_UP = 25,       // 26..29: MP up 2..5
    SKILL_DEATH_SLASH = 30,
    SKILL_MARI_CHARGE = 31,
};

class deer : public UNIT, public Czanzou {
public:
    static constexpr int SHOT_SLOTS = 300;
    static constexpr int WEAPON_SLOTS = 3;
    static constexpr int ITEM_KINDS = 50;
    static constexpr int ITEM_MAX = 7;
    static constexpr int SKILL_ENTRIES = 35;
    static constexpr int DEER_WEAPON_ENTRIES = 30;
    static constexpr int MARI_WEAPON_ENTRIES = 10;
    static constexpr int SENSEI_WEAPON_ENTRIES = 5;
    static constexpr int DEER_WEAPONS = 17;    // ids 0..16 in use
    static constexpr int MARI_WEAPONS = 7;     // ids 0..6
    static constexpr int SENSEI_WEAPONS = 4;   // ids 0..3
    static constexpr int PROGRESS_FLAGS = 20;
    static constexpr int STAGE_ENTRIES = 100;  // per-stage arrays, by stage id
    static constexpr int CHARGE_MAX = 200;
    static constexpr int MONEY_MAX = 9999999;
    static constexpr int STARS_MAX = 99;
    static constexpr int SUPER_FRAMES = 2100;
    static constexpr int DEATH_FRAMES = 160;
    static constexpr int NEW_GAME_HP = 120;
    static constexpr int NEW_GAME_MP = 120;

    int charge;          // charge gauge 0..200
    int charged;         // 1: the next normal attack is a charged one
    int doubleJumpUsed;  // the double jump of this airborne phase is spent
    int airSpecialUsed;  // the air dash of this airborne phase is spent
    int money;           // 0..9999999, not saved
    int character;       // CHARACTER_*
    int mp;
    int maxMp;
    int cooldownLength[WEAPON_SLOTS];  // what the slot's last use set; 0 blocks the slot
    int cooldown[WEAPON_SLOTS];        // frames left before the slot can be used
    int mariSet[WEAPON_SLOTS];         // equipped weapon ids, -1 empty
    int senseiSet[WEAPON_SLOTS];
    int deerSet[WEAPON_SLOTS];
    int selectedSlot;                  // -1 none; slot 2 only with SKILL_TRIPLE_WEAPON
    int items[ITEM_KINDS];             // item k is the pick-up of kind k + 1
    int stars;
    // Id of the running mana weapon, -1 none (a failed start). The deer
    // hero's slash keeps its shot's slot index here while it runs.
    int weaponInUse;
    int superTimer;
    // Value of the current move: the dive's direction (0 none, 1 left,
    // 2 right), the glide's step count, the slot index of a shot the move
    // steers (the rapier: slot x 10 + presses counted), a count of further
    // presses, or a saved vy. The dive, the tonfa, the Thor hammer and the
    // healing staff leave theirs when they end; other moves clear it.
    // animCounter (UNIT) is overloaded the same way for the player: walk
    // cycle, a weapon's variant or follow-up number, 100 for a weapon started
    // from a dash, a steered shot's slot, or the death voice.
    double actionValue;
    int stageId;                       // stage or room the player is in
    int slashShield;
    int strikeShield;
    int magicShield;
    int shotClearTimer;                // while > 0 the stage removes enemy shots
    int skills[SKILL_ENTRIES];         // 0 not learned, 1 on, 2 learned but off
    int deerWeaponsOwned[DEER_WEAPON_ENTRIES];
    int mariWeaponsOwned[MARI_WEAPON_ENTRIES];
    int senseiWeaponsOwned[SENSEI_WEAPON_ENTRIES];
    int progressFlags[PROGRESS_FLAGS];  // [0] opening seen; [1]..[5] hidden techniques
    int cellState[STAGE_ENTRIES];       // CELL_*
    int clearTime[STAGE_ENTRIES];       // best times in frames; TIME_LIMIT_FRAMES = none
    int greatTime[STAGE_ENTRIES];
    int mapColumn;                      // field-map cursor, 0..8
    int mapRow;

    deer();
    deer(const deer& other) = default;
    deer& operator=(const deer& other) = default;
    ~deer() = default;

    // ---- UNIT's virtual operations --------------------------------------
    void act() override;    // the frame step
    void reset() override;  // a new game
    void draw() override;   // the player's picture, not its shots (player_draw.cpp)

    // ---- Stage and room start ----------------------------------------------
    void startStage(int newCharacter);
    void selectFirstEquippedSlot();
    void resetForRoom();

    // ---- Save file (player/savefile.cpp) ----------------------------------
    // 0 when written, 1 when nothing could be written (the old file stays).
    int save() const;
    // 0 when loaded, 1 when the record was reset to a new game instead.
    int load();

    // ---- Accessors -------------------------------------------------------
    int getCharacter() const { return character; }
    int getStageId() const { return stageId; }
    void setStageId(int id) { stageId = id; }
    int getCharge() const { return charge; }
    void addCharge(int n);
    int getMp() const { return mp; }
    int getMaxMp() const { return maxMp; }
    void addMp(int n);
    void healWithFlash(int n);
    void addMoney(int n);
    int getStars() const { return stars; }
    void addStars(int n);
    int getItemCount(int i) const;    // 0 outside 0..49
    void addItemCount(int i, int n);  // ignored outside 0..49
    void startSuperMode();
    int getSuperTimer() const { return superTimer; }
    int getCellState(int column, int row) const;  // -1 outside 0..9

    // Skill i's stored value (0 outside 0..34), whether it works (value 1),
    // and a write that ignores indexes outside the array.
    int getSkill(int i) const;
    bool skillOn(int i) const { return getSkill(i) == 1; }
    void setSkill(int i, int value);
    // Usable weapon slots: 3 with SKILL_TRIPLE_WEAPON on, else 2.
    int slotCount() const { return skillOn(SKILL_TRIPLE_WEAPON) ? 3 : 2; }

    // ---- Weapon slots ----------------------------------------------------
    void toggleDeerWeapon(int id);
    void toggleMariWeapon(int id);
    void toggleSenseiWeapon(int id);
    int findDeerWeapon(int id) const;
    int findMariWeapon(int id) const;
    int findSenseiWeapon(int id) const;
    // The current character's set entry of the slot; -1 outside 0..2.
    int equippedWeapon(int slot) const;
    int getSelectedSlot() const { return selectedSlot; }
    void selectNextSlot();
    int getCooldown(int slot) const;        // 0 outside 0..2
    int getCooldownLength(int slot) const;  // 0 outside 0..2
    void reduceCooldown(int slot, int n);   // ignored outside 0..2
    // The current character's set (mariSet, senseiSet or deerSet).
    int* currentSet();
    const int* currentSet() const;

    // ---- Shields -----------------------------------------------------------
    int getSlashShield() const { return slashShield; }
    int getStrikeShield() const { return strikeShield; }
    int getMagicShield() const { return magicShield; }
    void clearSlashShield() { slashShield = 0; }
    void clearStrikeShield() { strikeShield = 0; }
    void clearMagicShield() { magicShield = 0; }

    // ---- Parts of the frame step -------------------------------------------
    void updateDying();     // state PLAYER_DYING, every frame
    void updateShots();     // runs every busy shot record
    void followCamera();    // moves cameraX / cameraY after the body
    void runCooldowns();

    // ---- Character 0, the deer hero (deer_hero.cpp, deer_hero_weapons.cpp) --
    void deerAirborne();    // 0
    void deerGrounded();    // 1
    void deerAttack();      // 2
    void deerBackHop();     // 3
    void deerDash();        // 4
    void deerDashJump();    // 5
    void deerWeapon();      // 6
    void deerSlash();       // 7
    void deerGlide();       // 8
    void deerAirDash();     // 9
    void deerDashAttack();  // 11
    void deerHolyCharge();  // 12
    void deerDive();        // 13
    void deerSuperMove();   // 14
    bool canUseDeerWeapon(int slot) const;
    int startDeerWeapon();  // the weapon id, or -1 when none starts

    // ---- Character 1, the teacher (deer_teacher.cpp) ---------------------
    void senseiStep();      // every state but PLAYER_DYING
    bool canUseSenseiWeapon(int slot) const;

    // ---- Character 2, Mari (deer_mari.cpp) -------------------------------
    void mariAirborne();      // 0
    void mariGrounded();      // 1
    void mariCombo();         // 2
    void mariDash();          // 4
    void mariDashJump();      // 5
    void mariWeapon();        // 6
    void mariGlide();         // 8
    void mariAirDash();       // 9
    void mariCharge();        // 12
    void mariDive();          // 13
    void mariSlash();         // 14
    void mariChargedSwing();  // 15
    bool canUseMariWeapon(int slot) const;
    int startMariWeapon();    // the weapon id, or -1 when none starts

private:
    void runCharacterState();
    void runDeerState();
    void runMariState();
};
