// The game's part of the headless runner: the options it adds and the fields
// it appends to the summary line.
//
//   --stage ID   after the title, the first main-loop frame starts stage ID
//                (a cell 00..88, a room 100..143 or the opening 200) as the
//                field map would: the map's character for the stage, its
//                first equipped weapon slot, then the main loop's stage start;
//                a room puts the player where the gate into it does.
//
//   --ending TYPE  after start-up, without the title, one ending on a fresh
//                Ending given setText(TYPE) (0 the teacher's, 1 Mari's, 2 the
//                deer's, any other the main story's), then the end as after
//                Escape.
//
//   --refill     the player's hit points and mana filled at the end of every
//                main-loop iteration while he lives (a hit that takes the
//                last hit point still kills); the summary's hp is the one the
//                last iteration left, before its refill, and `refill=1` is
//                added so the run is not taken for play.
//
//   updates=N    main-loop iterations run (title and iris not counted)
//   stage=ID clear=C great=G kills=K hp=H stars=S
//                read when the loops end, before shutdown: the player's stage
//                id (it always names the current stage), the current stage's
//                clearState, greatAchieved and killCount, the player's hp and
//                stars.
//
// A further option is one more entry in gameRunnerExtension's list.
#pragma once

#include <string>

#include "platform/runner.h"

class deer;

// Sets the game's run hooks (gameHooks) and returns what the runner needs.
platform::RunnerExtension gameRunnerExtension();

// True for the ids --stage accepts: the stage ids of the factory's table.
bool isStartableStageId(int id);

// What the field map does when its zoom into a cell ends: the cursor on the
// stage's cell (a room's parent cell), that cell open and the opening seen,
// the character of the stage's cell, the first equipped slot, and the stage
// handed to the main loop (mode 0).
void chooseStage(deer& player, int id);

// From now on room `id` is built with its start point where the gate that
// leads into it puts the player (kit::entranceInto); a cell, the opening and
// a room no gate leads into keep their own.
void startRoomAtItsEntrance(int id);

// The player's hit points and mana filled while he lives (--refill, after
// every main-loop iteration): a hit that takes the last hit point within a
// frame still kills, the dying player is not brought back.
void refillPlayer(deer& player);
