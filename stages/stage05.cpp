#include "stages/stage05.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 700;
constexpr int HEIGHT = 1000;
// A closed hall of kind 7: ceiling rows 0-3, walls in columns 0 and 13, the
// floor's surface at y 550; kind 3 below. The hall of his first and last
// fights (maps::GOROZO_HALL) but for the recess in row 4.
// clang-format off
constexpr const char* MAP[] = {
    "77777777777777",
    "77777777777777",
    "77777777777777",
    "77777777777777",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "77777777777777",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int SILENCE = 16;
constexpr int BATTLE_MUSIC = 9;
constexpr int BACKGROUND = 16;
constexpr int SKILL_MP_UP2 = SKILL_MP_UP + 1;

// The intro counts to 20005 and is armed on the same update: it runs on
// the sixth, with no draw requested while counting.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SHARED, false};

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT,
     {"ゴロゾ、もう無意味な殺しはやめるんだ！", "王様さえ説得できれば、", "人間たちもきっと戦争をやめてくれる。", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"ククク……戦争が終わるだと？", "それは困るな。", "戦争が終わっては、私の都合が悪いのだよ。", ""}},
    {FACE_HERO, FACE_LEFT, {"な……何だって！？", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"私は殺した人間どものマナを吸い取っている。", "人間を一人残らず殺し尽くしたその時、", "私はその力でこの世界を支配するのだ！",
      ""}},
    {FACE_GOROZO, FACE_RIGHT, {"どうだ、お前も私と手を組まないか？", "お前ほどの力があれば、", "悪いようにはしないぞ。", ""}},
    {FACE_HERO, FACE_LEFT, {"……お前がそこまで腐っていたとはな。", "その野望、ここで打ち砕いてやる！", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_GOROZO, FACE_RIGHT, {"ば……馬鹿な……！", "この私が、こんなところで……！", "ぐああああっ！", ""}},
    {FACE_HERO, FACE_LEFT, {"ゴロゾが消えていく……", "……これで、終わったのか？", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage05 intro", INTRO},
    {"stage05 outro", OUTRO},
};

}  // namespace

void stage05::build()
{
    kit::applyBuild(*this, {.bgm = SILENCE, .background = BACKGROUND, .startX = 50, .startY = 520,
                            .unitCount = 3, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage05::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 400, 400, 1});
}

// The goal waits for the end of his dying sequence, not for the killing hit.
void stage05::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, BATTLE_MUSIC);
    if (bossPool[0].alive == 0 && killCount == 1 && outroMessenger.active == 1 && clearState != 1) {
        outroMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
        outroMessenger.active = 0;
    }
}

void stage05::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「MSアップ2」を会得した！");
    player.skills[SKILL_MP_UP2] = 1;
}
