// What the game knows of a stage id besides its class: the texts that name
// it (title, story day, the clear goal and the great goal, each goal ending
// with its reward), the field-map cell it is played from and the character
// who plays it.
//
// Stage ids: the 81 cells 10 x column + row (both digits 0..8), the rooms
// 100..143 behind gates, the opening 200.
#pragma once

#include <string>

inline constexpr int OPENING_STAGE_ID = 200;
inline constexpr int FIRST_ROOM_ID = 100;
inline constexpr int LAST_ROOM_ID = 143;

// For the 81 cells and the opening writes the four texts (UTF-8, each within
// 59 code-page-932 bytes; the opening's goals are empty). For every other id
// writes the empty string into title and leaves day, goal1 and goal2 as they
// were: an empty title means an id without a stage of its own.
void stageInfo(int id, std::string& title, std::string& day, std::string& goal1, std::string& goal2);

// True for the 81 field-map cells.
bool isCellId(int id);

// The cell a stage id is played from: the id itself for a cell, the cell of
// its stage for a room, -1 for the opening and every other id.
int cellOfStage(int id);

// The playable character (CHARACTER_*) of a cell: cells 55 and 80..88 Mari,
// 56 and the bottom-row cells 08..78 the teacher, every other cell the deer
// hero. Any id that is not a cell gives the deer hero.
int characterForCell(int cell);

// The character of a stage id: its cell's (a room keeps its cell's); the
// opening and ids without a cell give the deer hero.
int characterForStage(int id);
