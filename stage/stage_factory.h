// The stage factory: one fixed table from every stage id to the class that
// plays it (stages/stage_factory.cpp), and the one current stage it builds.
//
//   cells 00..88 (both digits 0..8)  stage00 .. stage88
//   rooms 100..143                   the room classes (stage03B, ...)
//   200                              stage00C, the opening
//   every other id                   stage00

#pragma once

#include <functional>

class STAGE;

// Destroys the current stage (currentStage is null from then until the new
// one exists), builds the stage of `id`, stores it in currentStage and
// returns it.
STAGE* createStage(int id);

// The class the table names for `id`: "stage46", "stage80B", "stage00C";
// "stage00" for every id without a row of its own.
const char* stageClassName(int id);

// Builds (with new) the class of `id` from the table.
STAGE* makeTableStage(int id);

// ---- Makers installed over the table ---------------------------------------------

// The seam for tests and the headless runner: an installed maker builds the
// stage of its id in place of the table's class. Tests put stages of their
// own behind ids (and so behind the gates to them); the runner's --stage
// starts a room where the gate into it puts the player. The game installs
// none. A maker builds a complete stage with new; installStageMaker returns
// the maker it replaces, and an empty maker puts the table back in force for
// that id.
using StageMaker = std::function<STAGE*()>;
StageMaker installStageMaker(int id, StageMaker maker);

// Installs a maker for the guard's lifetime, then restores the previous one.
class ScopedStageMaker {
public:
    ScopedStageMaker(int id, StageMaker maker) : id_(id), previous_(installStageMaker(id, std::move(maker))) {}
    ~ScopedStageMaker() { installStageMaker(id_, std::move(previous_)); }
    ScopedStageMaker(const ScopedStageMaker&) = delete;
    ScopedStageMaker& operator=(const ScopedStageMaker&) = delete;

private:
    int id_;
    StageMaker previous_;
};
