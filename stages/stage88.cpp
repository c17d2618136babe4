/*
 * Runs the god's fight in a closed box. A first form stands with two step units, a barrier talk
 * brings a true form when the first form falls, and a final talk and the ending follow when the
 * second falls. build sets the three talks off the map or parks them, and only script starts them.
 * script also switches the music as the fight moves on.
 */
#include "stages/stage88.h"

#include "engine/resources.h"
#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 750;
// 15 columns by 20 rows makes 50 px cells; the start at x 100, y 520 is in the box's bottom-left
// corner.
constexpr int HEIGHT = 1000;
// The box of kind 7: inside x 100-649, y 100-549.
// clang-format off
constexpr const char* MAP[] = {
    "...............",
    ".7777777777777.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7...........7.",
    ".7777777777777.",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int OFF_MAP = -10000;
constexpr int NO_MUSIC = 16;
constexpr int FIRST_MUSIC = 22;
constexpr int TRUE_FORM_MUSIC = 12;
// Counting and arming share an update: the talk runs on the third.
constexpr kit::ParkedRule OPENING_RULE = {20002, kit::SHARED, true};

const kit::TalkPage OPENING[] = {
    {FACE_TEACHER, FACE_RIGHT, {"ほう、お前はマリだな。", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"おじさん、神様？", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT, {"いかにも。", "私がこの世界を創った神だ。", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"人間がここまで来るとはな。", "強き戦士として名が知れているのも", "うなずける。", ""}},
    {FACE_MARI, FACE_LEFT, {"えへへ。", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"だが子供とて容赦はせん。", "絶望を味わわせてやろう。", "お前の攻撃は全て無効にさせてもらう！", ""}},
};
const kit::TalkPage BARRIER[] = {
    {FACE_TEACHER, FACE_RIGHT, {"ば、馬鹿な……", "私の結界が破られるとは……。", "よかろう、真の姿で相手をしてやる！", ""}},
};
const kit::TalkPage FINAL[] = {
    {FACE_TEACHER, FACE_RIGHT, {"信じられん……この私が負けるとは。", "お前こそ真の鬼神だ。", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"お前には神になる資格がある。", "この地の聖なる力はマナを増幅し、", "下の世界を大きく動かせるのだ。", ""}},
    {FACE_TEACHER, FACE_RIGHT, {"神になってみるか？", "……まあ、子供にはまだ無理か。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"なるなる！", "神様になる！", "", ""}},
    {FACE_TEACHER, FACE_RIGHT, {"な、なに！？", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"神様になれば、", "戦う相手に困らないもんね！", "", ""}},
    {FACE_TEACHER, FACE_RIGHT, {"………………。", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage88 opening", OPENING},
    {"stage88 barrier", BARRIER},
    {"stage88 final", FINAL},
};

}  // namespace

void stage88::build()
{
    ending.setText(Ending::TEXT_MARI);
    kit::parkTalk(openingMessenger, OPENING);
    kit::fillTalk(barrierMessenger, OFF_MAP, OFF_MAP, 0, BARRIER);
    kit::fillTalk(finalMessenger, OFF_MAP, OFF_MAP, 0, FINAL);
    kit::applyBuild(*this, {.bgm = NO_MUSIC, .background = 15, .startX = 100, .startY = 520,
                            .unitCount = 5, .listPool = senseiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage88::placeEnemies()
{
    // The first form at x 300, y 350, with two step units at y 450, one on each side.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {senseiPool, 300, 350, 1},
            {stepPool, 150, 450, 1},
            {stepPool, 550, 450, 1},
        });
}

// The opening, then the barrier's fall that brings the true form where the
// first form stands in its defeat, then the last talk and the ending before
// the clear; the great is judged after the credits.
void stage88::script(deer& player)
{
    if (kit::parkedTalk(*this, openingMessenger, player, OPENING_RULE)) kit::switchMusic(*this, FIRST_MUSIC);
    // barrierMessenger.active serves as a once-only flag: the block runs only while it reads 1 and
    // sets it to 0 after the talk, so a later update with killCount still 1 spawns no second god.
    if (killCount == 1 && clearState != 1 && barrierMessenger.active == 1) {
        barrierMessenger.activate(player);
        barrierMessenger.active = 0;
        // The true form appears at the first form's last x and y, read from senseiPool[0].
        spawnEnemy(godPool, senseiPool[0].x, senseiPool[0].y, 1);
        kit::switchMusic(*this, TRUE_FORM_MUSIC);
    }
    // killCount 2 is the true form's fall, and the clearState test stops this block once
    // clearState is 1.
    if (killCount == 2 && clearState != 1) {
        finalMessenger.activate(player);
        // The order matters: the talk, the replay of bgmNumber and the ending all run before
        // setClear.
        playBgm(bgmNumber);
        ending.update(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

void stage88::giveClearReward(deer& player)
{
    // This box has one line only, the stars.
    kit::rewardBox(*this, player, "☆×5をゲット！");
    player.addStars(5);
}

void stage88::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
