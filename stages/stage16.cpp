#include "stages/stage16.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// A hall with two ledges on its left wall; the column of blocks stands at
// the right, x 800-999.
// clang-format off
constexpr const char* MAP[] = {
    "11111111111111111111",
    "1...................",
    "1...................",
    "1...................",
    "1...................",
    "1...................",
    "1111................",
    "1...................",
    "1...................",
    "1...................",
    "1...................",
    "1111................",
    "1...................",
    "1...................",
    "1...................",
    "1...................",
    "11111111111111111111",
    "11111111111111111111",
    "11111111111111111111",
    "11111111111111111111",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int BOY_X = 900;
constexpr int BOY_Y = 750;
constexpr int BOY_PICTURE = 4;

constexpr int SILENCE = 16;
constexpr int FIGHT_MUSIC = 2;

constexpr int COLUMN_X = 800;
// The fifth block stands one pixel left of its place for one update of each
// attack cycle: a bird flies out then.
constexpr int FIFTH_BLOCK_RELEASE_X = COLUMN_X - 1;
constexpr int BLOCKS = 5;

const kit::TalkPage GREETING[] = {
    {FACE_TOWER, FACE_RIGHT, {"あっ、鹿さん！　おかえりなさい！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ただいま。おじいさんの形見、", "ちゃんと取り返してきたよ。", "", ""}},
};
const kit::TalkPage TURN[] = {
    {FACE_TOWER, FACE_RIGHT, {"…………", "", "", ""}},
    {FACE_TOWER, FACE_RIGHT,
     {"……どうして鹿さんがそれを持ってるの？", "そうか、盗んだのは鹿さんだったんだ！", "", "許さない……殺してやる！"}},
};
const kit::TalkPage END[] = {
    {FACE_TOWER, FACE_RIGHT, {"うわああああああっ！", "", "", ""}},
    {FACE_NONE, FACE_LEFT,
     {"おじいちゃんを想う気持ちと、", "ちょっとした誤解が生んだ、", "とても悲しい事件だった……", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage16 greeting", GREETING},
    {"stage16 turn", TURN},
    {"stage16 end", END},
};

}  // namespace

void stage16::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 950, .startY = 750,
                            .unitCount = 20, .listPool = tower1Pool});
    kit::fillTalk(greetingMessenger, BOY_X, BOY_Y, BOY_PICTURE, GREETING);
    kit::fillTalk(turnMessenger, BOY_X, BOY_Y, BOY_PICTURE, TURN);
    kit::fillTalk(endMessenger, BOY_X, BOY_Y, BOY_PICTURE, END);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// One block at a time, each on the update after the previous block's kill
// (the platform and the first block make the spawn count 2); birds only
// while the fifth lives. At most one placement per update.
void stage16::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {stepPool, 600, 600, 0});
    if (killCount == 1 && spawnCount == 2) kit::place(*this, {tower2Pool, COLUMN_X, 400, 0});
    else if (killCount == 2 && spawnCount == 3) kit::place(*this, {tower3Pool, COLUMN_X, 600, 0});
    else if (killCount == 3 && spawnCount == 4) kit::place(*this, {tower4Pool, COLUMN_X, 500, 0});
    else if (killCount == 4 && spawnCount == 5) kit::place(*this, {tower5Pool, COLUMN_X, 300, 0});
    else if (spawnCount >= 6 && tower5Pool[0].x == FIFTH_BLOCK_RELEASE_X)
        kit::place(*this, {birdPool, 875, 325, 0, kit::thenLife(50, 30)});
}

void stage16::script(deer& player)
{
    if (greetingMessenger.active == 1 && greetingMessenger.update(player) == OBJECT_WINDOW) {
        kit::switchMusic(*this, SILENCE);
        turnMessenger.activate(player);
        greetingMessenger.active = 0;
        kit::place(*this, {tower1Pool, COLUMN_X, 700, 0});
        kit::switchMusic(*this, FIGHT_MUSIC);
    }
    if (killCount >= BLOCKS && tower5Pool[0].alive == 0 && clearState != 1) {
        endMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

// The boy stands where the first block comes, until the greeting is over.
void stage16::drawExtras()
{
    if (greetingMessenger.active == 1) greetingMessenger.draw();
}

void stage16::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「グライド」を会得した！");
    player.skills[SKILL_GLIDE] = 1;
}
