#include "stages/stage15.h"

#include "stages/kit.h"

namespace {

constexpr int ROOM_15B = 108;

constexpr int HEIGHT = 1000;
constexpr int WIDTH_15 = 2000;
constexpr int WIDTH_15B = 1000;
// The start is the pocket of columns 37-39, rows 5-15, closed by column 36
// and the roof of row 4, which carries the door.
// clang-format off
constexpr const char* MAP_15[] = {
    "1111111111111111111111111111111111111111",
    "........................................",
    "........................................",
    "........................................",
    "..................1.................1111",
    "..................1.................1...",
    "1111.....1111111111.................1...",
    "..................1.................1...",
    "..................1111111111111111111...",
    "....................................1...",
    "....................................1...",
    "1111................................1...",
    "..................1111111111111111111...",
    "....................................1...",
    "....................................1...",
    "..............................1111111...",
    "1111111111111111111111111111111111111111",
    "1111111111111111111111111111111111111111",
    "1111111111111111111111111111111111111111",
    "1111111111111111111111111111111111111111",
};
// clang-format on
// Two ledges on either side of the worm's hall.
// clang-format off
constexpr const char* MAP_15B[] = {
    "11111111111111111111",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "1111............1111",
    "....................",
    "....................",
    "....................",
    "....................",
    "1111............1111",
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
    "11111111111111111111",
    "11111111111111111111",
    "11111111111111111111",
};
// clang-format on
static_assert(kit::gridFits(MAP_15, WIDTH_15, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_15B, WIDTH_15B, HEIGHT, kit::LOAD20));

// The pocket's wall cells that the request opens (column 36, rows 12-14);
// row 15 stays, a step above the pocket's floor.
constexpr int WALL_COLUMN = 36;
constexpr int WALL_ROWS[] = {12, 13, 14};

constexpr int BOY_X = 1900;
constexpr int BOY_Y = 750;
constexpr int BOY_PICTURE = 4;

constexpr int PARKED_Y = 750;
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, true};

const kit::TalkPage REQUEST[] = {
    {FACE_TOWER, FACE_RIGHT, {"あっ、鹿さん！　こんにちは！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"やあ。君は誰だい？", "こんな所で何をしているの？", "", ""}},
    {FACE_TOWER, FACE_RIGHT,
     {"ぼく、タワーっていいます。", "この先のミミズが、おじいちゃんの形見を", "盗んでいったんです。",
      "危なくて、ぼくじゃ取り返しに行けなくて……"}},
    {FACE_HERO, FACE_LEFT, {"わかった。形見はぼくが取り返してくるよ。", "ここで待っていてくれ。", "", ""}},
};
const kit::TalkPage REMINDER[] = {
    {FACE_TOWER, FACE_RIGHT, {"鹿さん、早く早く！", "おじいちゃんの形見、お願いします！", "", ""}},
};
const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"お前か！", "タワー君の大切な物を盗んだのは！", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_NONE, FACE_LEFT, {"おじいちゃんの形見を取り返した！", "", "「タワー君のお願い②」に続く……", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage15 request", REQUEST},
    {"stage15 reminder", REMINDER},
    {"stage15B intro", INTRO},
    {"stage15B outro", OUTRO},
};

// A talk parked outside the map, beside the boy's picture kind.
void park(Messenger& box, kit::Talk pages)
{
    kit::fillTalk(box, kit::PARKED_AT, PARKED_Y, BOY_PICTURE, pages);
    box.active = 0;
}

}  // namespace

// ---- stage15 ---------------------------------------------------------------------

void stage15::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 1950, .startY = 750,
                            .doors = {{1950, 150, 500, 750, ROOM_15B}},
                            .unitCount = 20, .listPool = mentaiPool});
    kit::fillTalk(requestMessenger, BOY_X, BOY_Y, BOY_PICTURE, REQUEST);
    kit::fillTalk(reminderMessenger, BOY_X, BOY_Y, BOY_PICTURE, REMINDER);
    reminderMessenger.active = 0;
    kit::fillTileMap(tileMap, WIDTH_15, HEIGHT, kit::LOAD20, MAP_15);
}

void stage15::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {mentaiPool, 1200, 500, 0},
            {mentaiPool, 1000, 500, 1},
            {mentaiPool, 1400, 500, 0},
            {mentaiPool, 1700, 300, 0},
            {mentaiPool, 0, 450, 1},
            {mentaiPool, 0, 700, 1},
            {mentaiPool, 0, 200, 1},
            {rnochiPool, 1400, 750, 1},
            {rnochiPool, 1200, 750, 1},
            {rnochiPool, 1000, 750, 1},
            {rnochiPool, 800, 750, 1},
            {tintaraPool, 0, 300, 1},
            {tintaraPool, 0, 300, 1},
            {tintaraPool, 0, 300, 1},
        });
}

// The request is heard once: it opens the wall and gives way to the reminder.
void stage15::script(deer& player)
{
    if (reminderMessenger.active == 0) {
        if (requestMessenger.update(player) == OBJECT_WINDOW) {
            for (int row : WALL_ROWS) tileMap.setCell(WALL_COLUMN, row, TILE_EMPTY);
            requestMessenger.active = 0;
            reminderMessenger.active = 1;
        }
    } else {
        reminderMessenger.update(player);
    }
}

// The boy stands at his place throughout, as whichever talk is active.
void stage15::drawExtras()
{
    if (requestMessenger.active == 1) requestMessenger.draw();
    if (reminderMessenger.active == 1) reminderMessenger.draw();
}

// ---- stage15B --------------------------------------------------------------------

void stage15B::build()
{
    // The room is entered through stage 15's door; its own start is where
    // that door puts the player, since the stage's (1950, 750) lies outside
    // this narrower map.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 500, .startY = 750,
                            .unitCount = 20, .listPool = mentaiPool});
    park(introMessenger, INTRO);
    park(outroMessenger, OUTRO);
    kit::fillTileMap(tileMap, WIDTH_15B, HEIGHT, kit::LOAD20, MAP_15B);
}

void stage15B::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {mentaiPool, 0, 450, 0},
            {mentaiPool, 0, 200, 0},
            {mentaiPool, 900, 450, 0},
            {mentaiPool, 900, 200, 0},
            {wormPool, 700, 750, 0},
        });
}

// The intro first (it runs on the seventh update); the goal is tested only
// once it has run.
void stage15B::script(deer& player)
{
    if (!kit::done(introMessenger)) {
        kit::parkedTalk(*this, introMessenger, player, INTRO_RULE);
        return;
    }
    if (killCount >= 1 && wormPool[0].alive == 0 && clearState != 1) {
        outroMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
    }
}
