/*
 * Stages the fight with the hermit in a walled one-screen arena. A parked opening talk starts the
 * fight's music, and one kill runs the closing talk and clears, great without damage. The arena
 * grid is loaded through fillUpepeArena, a free function that fills whatever tile map it is given.
 * The master and two platforms are placed once, on the first call.
 */
#include "stages/stage61.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// 13 columns over 650 px and 20 rows over 1000 px give 50 px cells. The walls are columns 0 and
// 12, and the solid floor starts at row 11.
constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// clang-format off
constexpr const char* ARENA[] = {
    "6666666666666",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6...........6",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
};
// clang-format on
static_assert(kit::gridFits(ARENA, WIDTH, HEIGHT, kit::LOAD20));

constexpr int FIGHT_MUSIC = 2;
// The talk runs on the seventh update; the fight's music starts with it.
constexpr kit::ParkedRule OPENING_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_LEFT, {"あなたがウペペ族の長ですか？", "", "", ""}},
    {FACE_HERMIT, FACE_RIGHT,
     {"いかにも。わしがウペペ族を束ねる仙人じゃ。", "その姿……おぬし、精霊エレレレじゃな？", "", ""}},
    {FACE_HERO, FACE_LEFT, {"お願いがあって来ました。", "この戦争を終わらせるための頼みです。", "", ""}},
    {FACE_HERMIT, FACE_RIGHT,
     {"おぬしが戦争を終わらせようと動いておることは", "聞いておる。わしも同じ思いじゃ。", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"ニンゲンを殺し続けている魔術師ゴロゾ。", "あいつの復活魔法を封じてほしいのです。", "", ""}},
    {FACE_HERMIT, FACE_RIGHT, {"よかろう。ただし……", "わしを倒すことができたら、の話じゃ！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ええっ！？　そんな無茶な！", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_HERMIT, FACE_RIGHT,
     {"ぐおおっ……見事じゃ！", "約束どおり、ゴロゾの復活魔法は", "わしが封じてみせよう。", ""}},
    {FACE_HERO, FACE_LEFT, {"やったー！　ありがとうございます！", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage61 opening", OPENING},
    {"stage61 closing", CLOSING},
};

// One kill clears, and the master is the one enemy placed besides the two platforms; Unhurt makes
// the clear great only when no damage was taken.
constexpr kit::TalkedFight FIGHT = {.opening = OPENING_RULE, .music = FIGHT_MUSIC, .kills = 1,
                                     .great = kit::Great::Unhurt};

}  // namespace

// Loads the arena grid into the map it is given; build passes this stage's own tileMap.
void fillUpepeArena(TileMap& map)
{
    kit::fillTileMap(map, WIDTH, HEIGHT, kit::LOAD20, ARENA);
}

void stage61::build()
{
    kit::parkTalk(openingMessenger, OPENING);
    // Left active as its initialisation leaves it: the clear rule alone
    // decides when it runs.
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = 13, .background = 5, .startX = 50, .startY = 500,
                            .unitCount = 6, .listPool = masterPool});
    fillUpepeArena(tileMap);
}

void stage61::placeEnemies()
{
    // Placed once, on the first call: the master mid-arena at x 375, and one platform near each
    // wall at y 400.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {masterPool, 375, 200, 0},
            {stepPool, 100, 400, 0},
            {stepPool, 520, 400, 0},
        });
}

void stage61::script(deer& player)
{
    // Runs the opening talk by OPENING_RULE and, on the master's fall, the closing talk and the
    // clear, all from FIGHT.
    kit::talkedFight(*this, openingMessenger, closingMessenger, player, FIGHT);
}

void stage61::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「トリプルウェポン」を会得した！");
    // Teaches the triple weapon by setting its skill entry to 1.
    player.skills[SKILL_TRIPLE_WEAPON] = 1;
}

void stage61::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
