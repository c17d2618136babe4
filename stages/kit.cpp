/*
 * Writes the kit's stage idioms against STAGE, Messenger and TileMap. Text grids become
 * column-major cell tables for the map loaders, build values and placement rows become stage
 * fields and spawned enemies, and talk tables become filled message boxes. Parked talks use the
 * box's x as an update counter and its active flag as the arming mark. Two static lists are filled
 * by each ListedTalk and ListedEntrance as it is constructed: the talk test reads the first, and
 * entranceInto reads the second after building stages aside to look for their doors.
 */
#include "stages/kit.h"

#include <algorithm>
#include <memory>

#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/stage_factory.h"
#include "stage/stage_info.h"

namespace kit {

// ---- Tile maps -------------------------------------------------------------------

std::vector<int> cellTable(std::span<const char* const> rows, int widthPx, int heightPx, Loader loader)
{
    // An empty table is how fillTileMap learns the grid was refused.
    if (!gridFits(rows, widthPx, heightPx, loader)) return {};
    const int stride = static_cast<int>(loader);
    const std::size_t columns = std::string_view(rows[0]).size();
    // The table is zeroed, so the entries below the grid stay 0: with LOAD20 and 10 rows, entries
    // 10 to 19 of each column are 0.
    std::vector<int> table(columns * static_cast<std::size_t>(stride), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const char cell = rows[r][c];
            // Cell (r, c) lands at c * stride + r, so with LOAD40, row 2 of column 3 is entry 122;
            // '.' becomes TILE_EMPTY and a digit becomes its value.
            table[c * static_cast<std::size_t>(stride) + r] = cell == '.' ? TILE_EMPTY : cell - '0';
        }
    }
    return table;
}

bool fillTileMap(TileMap& map, int widthPx, int heightPx, Loader loader, std::span<const char* const> rows)
{
    const std::vector<int> table = cellTable(rows, widthPx, heightPx, loader);
    // On refusal the map is not touched and keeps its old contents.
    if (table.empty()) return false;
    switch (loader) {
    case LOAD20: map.load20(widthPx, heightPx, table.data()); break;
    case LOAD40: map.load40(widthPx, heightPx, table.data()); break;
    case LOAD60: map.load60(widthPx, heightPx, table.data()); break;
    }
    return true;
}

bool fillTileMap(TileMap& map, const Grid& grid)
{
    return fillTileMap(map, grid.widthPx, grid.heightPx, grid.loader, grid.rows);
}

// ---- Build values ----------------------------------------------------------------

void applyBuild(STAGE& stage, const BuildValues& values)
{
    stage.bgmNumber = values.bgm;
    stage.backgroundNumber = values.background;
    stage.startX = values.startX;
    stage.startY = values.startY;
    // Doors past STAGE_GATES are dropped, and gateCount counts only the doors written.
    const int doors = std::min(static_cast<int>(values.doors.size()), static_cast<int>(STAGE_GATES));
    for (int i = 0; i < doors; ++i) {
        const Door& d = values.doors[static_cast<std::size_t>(i)];
        stage.gates[i].set(d.x, d.y, d.arriveX, d.arriveY, d.destId);
    }
    stage.gateCount = doors;
    stage.setUnitCount(values.unitCount);
    // The enemy list is filled only when a pool is given; otherwise only the unit count changes.
    if (values.listPool) stage.fillEnemyList(*values.listPool, values.unitCount);
}

// ---- Placements ------------------------------------------------------------------

int place(STAGE& stage, const Placement& row)
{
    const int index = stage.spawnEnemy(row.pool, row.x, row.y, row.facing);
    // With no free slot, the follow-up is skipped and the negative index is passed on.
    if (index < 0) return index;
    ENEMY& placed = *row.pool[index];
    switch (row.then.kind) {
    case Then::NOTHING: break;
    case Then::AI: placed.setAi(row.then.a, row.then.b); break;
    case Then::LIFE: placed.setLife(row.then.a, row.then.b); break;
    // BLINK uses only a; b is ignored.
    case Then::BLINK: placed.blinkTimer = row.then.a; break;
    }
    return index;
}

void placeAll(STAGE& stage, std::initializer_list<Placement> rows)
{
    for (const Placement& row : rows) place(stage, row);
}

void hiddenFloor(STAGE& stage, EnemyPool floorPool)
{
    // Fourteen steps 50 px apart, at x 0, 50, and so on up to 650.
    for (int i = 0; i < 14; ++i) place(stage, {floorPool, 50 * i, 425, 1});
    // Capped by both unitCount and the pool's size, so only members that exist and are listed get
    // setAi.
    const int n = std::min(stage.unitCount, floorPool.size());
    for (int i = 0; i < n; ++i) floorPool[i]->setAi(1, 1);
}

// ---- Talks -----------------------------------------------------------------------

void fillTalk(Messenger& box, int x, int y, int kind, Talk pages)
{
    // An empty table still sets the box up, with four empty lines.
    if (pages.empty()) {
        box.init(x, y, kind, "", "", "", "");
        return;
    }
    const TalkPage& first = pages[0];
    box.initWithFace(x, y, kind, first.lines[0], first.lines[1], first.lines[2], first.lines[3], first.face,
                     first.side);
    // The first page already went through initWithFace.
    for (const TalkPage& page : pages.subspan(1))
        box.addPage(page.lines[0], page.lines[1], page.lines[2], page.lines[3], page.face, page.side);
}

void fillPeople(STAGE& stage, std::span<Messenger> boxes, std::span<const Standing> people, int kind,
                std::span<const int> entries)
{
    // Without entries every box is listed; with entries, only as many boxes as both spans hold.
    const std::size_t listed = entries.empty() ? boxes.size() : std::min(boxes.size(), entries.size());
    for (std::size_t i = 0; i < listed; ++i) {
        // Boxes past the people stay unfilled but are still put in the object list.
        if (i < people.size()) fillTalk(boxes[i], people[i].x, people[i].y, kind, people[i].pages);
        stage.objects[entries.empty() ? i : static_cast<std::size_t>(entries[i])] = &boxes[i];
    }
}

namespace {

std::vector<const ListedTalk*>& talkList()
{
    // A function-local static is built on first use, so a ListedTalk in any file can register
    // during static initialization, whatever the order.
    static std::vector<const ListedTalk*> list;
    return list;
}

}  // namespace

ListedTalk::ListedTalk(const char* talkName, Talk talkPages) : name(talkName), pages(talkPages)
{
    // Only the address is kept, so a listed talk must outlive every reader of listedTalks.
    talkList().push_back(this);
}

const std::vector<const ListedTalk*>& listedTalks()
{
    return talkList();
}

// ---- Parked talks ----------------------------------------------------------------

void parkTalk(Messenger& box, Talk pages, int startX)
{
    fillTalk(box, startX, PARKED_AT, 0, pages);
    // fillTalk leaves the box active; clearing it makes the box wait for parkedStep.
    box.active = 0;
}

ParkedStep parkedStep(STAGE& stage, Messenger& box, deer& player, const ParkedRule& rule)
{
    if (rule.chain == STEP_PAST) {
        // From x -10000 with T -9998, two updates count and the third, at x == T, runs.
        if (box.x < rule.threshold) {
            box.x += 1;
            if (rule.drawWhileCounting) stage.noFrameSkip = 1;
            return COUNTED;
        }
        // An x past T means the talk has already run, so nothing happens.
        if (box.x != rule.threshold) return IDLE;
        box.activate(player);
        box.x += 1;
        return RAN;
    }
    ParkedStep acted = IDLE;
    // Counting happens only while the box is inactive and x is below T.
    if (box.active == 0 && box.x < rule.threshold) {
        box.x += 1;
        if (rule.drawWhileCounting) stage.noFrameSkip = 1;
        // SHARED goes on to arm in the same update; every other chain ends the update on a count.
        if (rule.chain != SHARED) return COUNTED;
        acted = COUNTED;
    }
    if (rule.chain == COUNT_THEN_SHOW) {
        if (box.active != 0) return IDLE;
        box.activate(player);
        // active is left at 1, so the check above returns IDLE on every later update.
        box.active = 1;
        return RAN;
    }
    // Once armed, the box runs on the next update.
    if (box.active == 0 && box.x == rule.threshold) {
        box.active = 1;
        return ARMED;
    }
    if (box.active == 1) {
        // With x set to PARKED_DONE and active back at 0, no branch acts again while T is below
        // PARKED_DONE, and done() reports the run.
        box.x = PARKED_DONE;
        box.activate(player);
        box.active = 0;
        return RAN;
    }
    return acted;
}

// ---- Script steps ----------------------------------------------------------------

bool goalTouched(EnemyPool goalPool, const deer& player)
{
    // An empty goal pool never counts as touched.
    return goalPool.size() > 0 && goalPool[0]->ellipseHit(player) != 0;
}

bool waveDue(const STAGE& stage, int spawns, int kills, int frame)
{
    if (stage.spawnCount != spawns) return false;
    // Both counts must match exactly; NO_FRAME turns off the frame test, and otherwise
    // frameCounter must equal frame exactly.
    return stage.killCount == kills || (frame != NO_FRAME && frameCounter == frame);
}

bool setClear(STAGE& stage, bool great)
{
    // A second clear returns false and leaves greatAchieved as it was.
    if (stage.clearState == 1) return false;
    stage.clearState = 1;
    if (great) stage.greatAchieved = 1;
    return true;
}

bool closeFight(STAGE& stage, Messenger& closing, deer& player, int kills, Great great)
{
    // killCount must equal kills exactly; once setClear has run, later updates return false here.
    if (stage.killCount != kills || stage.clearState == 1) return false;
    closing.activate(player);
    // With Unhurt, the clear is great only when damageTaken is 0.
    setClear(stage, great == Great::Always || stage.damageTaken == 0);
    return true;
}

void talkedFight(STAGE& stage, Messenger& opening, Messenger& closing, deer& player, const TalkedFight& fight)
{
    // The music switches only on the update the opening ran, so only once.
    if (parkedTalk(stage, opening, player, fight.opening)) switchMusic(stage, fight.music);
    closeFight(stage, closing, player, fight.kills, fight.great);
}

void scriptedGate(STAGE& stage, const Warp& warp, int far)
{
    stage.gates[0].set(far, far, warp.arriveX, warp.arriveY, warp.destId);
    // Only this gate is counted after this, whatever gates the build wrote.
    stage.gateCount = 1;
    stage.gates[0].trigger = GATE_WARP_FADE;
}

bool leadingTalk(STAGE& stage, Messenger& box, deer& player, const Warp& warp)
{
    // The warp is written only on the update the talk returns OBJECT_WINDOW.
    if (box.update(player) != OBJECT_WINDOW) return false;
    scriptedGate(stage, warp);
    return true;
}

bool addDoor(STAGE& stage, const Door& door, int slot)
{
    // A door is refused unless its slot is the next free one, so slots are filled in order and
    // each only once.
    if (slot < 0 || slot >= STAGE_GATES || stage.gateCount != slot) return false;
    stage.gates[slot].set(door.x, door.y, door.arriveX, door.arriveY, door.destId);
    stage.gateCount = slot + 1;
    return true;
}

void switchMusic(STAGE& stage, int n)
{
    // bgmNumber is written first so that the stage's record matches the music playing.
    stage.bgmNumber = n;
    playBgm(n);
}

// ---- Entrances -------------------------------------------------------------------

namespace {

std::vector<const ListedEntrance*>& entranceList()
{
    static std::vector<const ListedEntrance*> list;
    return list;
}

// The first door into `id` that `holder` writes at build.
const StageGate* doorInto(const STAGE& holder, int id)
{
    // Capped at STAGE_GATES even when gateCount says more.
    for (int g = 0; g < std::min(holder.gateCount, static_cast<int>(STAGE_GATES)); ++g)
        if (holder.gates[g].destId == id) return &holder.gates[g];
    return nullptr;
}

}  // namespace

ListedEntrance::ListedEntrance(const Door& door) : warp{door.destId, door.arriveX, door.arriveY}
{
    entranceList().push_back(this);
}

ListedEntrance::ListedEntrance(const Warp& listedWarp) : warp(listedWarp)
{
    entranceList().push_back(this);
}

bool entranceInto(int id, int& arriveX, int& arriveY)
{
    // Ids outside the room range have no entrance.
    if (id < FIRST_ROOM_ID || id > LAST_ROOM_ID) return false;
    const int cell = cellOfStage(id);
    std::vector<int> holders = {cell};
    // The cell is searched first, then every other room of the same cell in id order, skipping id
    // itself.
    for (int room = FIRST_ROOM_ID; room <= LAST_ROOM_ID; ++room)
        if (room != id && cellOfStage(room) == cell) holders.push_back(room);
    for (int holderId : holders) {
        // Built aside with new: the current stage stays as it is.
        const std::unique_ptr<STAGE> holder(makeTableStage(holderId));
        // Each holder is deleted when the loop moves on or returns.
        if (const StageGate* door = doorInto(*holder, id)) {
            arriveX = door->arriveX;
            arriveY = door->arriveY;
            return true;
        }
    }
    // Listed entrances are used only when no build door leads in; the first match in the list
    // wins.
    for (const ListedEntrance* listed : entranceList()) {
        if (listed->warp.destId != id) continue;
        arriveX = listed->warp.arriveX;
        arriveY = listed->warp.arriveY;
        return true;
    }
    return false;
}

void rewardBox(STAGE& stage, deer& player, const char* line1, const char* line2, const char* line3,
               const char* line4)
{
    // The box is placed off-map, and activate runs it modally before the caller applies the
    // reward.
    stage.rewardMessenger.init(-10000, -10000, 1, line1, line2, line3, line4);
    stage.rewardMessenger.activate(player);
}

}  // namespace kit
