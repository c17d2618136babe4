#include "stages/stage76.h"

#include "platform/platform.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int SILENCE = 16;
constexpr int BATTLE_MUSIC = 9;
constexpr int BACKGROUND = 16;
constexpr int ROOM_76B = 120;
constexpr kit::Warp INTO_76B = {ROOM_76B, 50, 350};
const kit::ListedEntrance entrance{INTO_76B};
constexpr int SKILL_MP_UP3 = SKILL_MP_UP + 2;

// ---- Stage 76 ----

// The short form: counted with the frame drawn, armed on the second update,
// run on the third.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};
constexpr int DARKENED = kit::PARKED_DONE + 1;

// Gorozo's phase counter: the first value of his second and third phases'
// cycles; a zombie rises on each, and the counter is stepped past it.
constexpr int SECOND_PHASE_START = 1;
constexpr int THIRD_PHASE_START = 501;
constexpr int THIRD_PHASE = 500;

constexpr int ZOMBIE_Y = 400;  // 150 px tall, standing on the floor

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"ゴロゾ！！", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"チッ……四天王どもに足止めを", "命じておいたというのに。", "役立たずのクズどもめ。", ""}},
    {FACE_HERO, FACE_LEFT,
     {"ゴロゾ、お前の時間は終わりだ。", "お前の復活の術は封じられた。", "もう二度と蘇ることはできないぞ。", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"知っているさ。誰かが私に呪いをかけたようだな。", "だが、ここは人間どもの墓場……", "戦うにはうってつけの場所だ。",
      "本気で相手をしてやろう！"}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_HERO, FACE_LEFT, {"どうだ！", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"ぐ……ぐおおお……", "私の……真の姿が……溢れ出る……！", "", ""}},
};

// ---- Room 76B ----

constexpr int ROOM_WIDTH = 900;
constexpr int ROOM_HEIGHT = 1000;
// A tall hall: the ceiling row 0, the floor's top at y 800, a wall in column
// 0 and none on the right, where the map's edge closes it; four single
// blocks, the arrival ledge at column 1, row 8.
// clang-format off
constexpr const char* ROOM_MAP[] = {
    "777777777777777777",
    "7.................",
    "7.................",
    "7.................",
    "7.................",
    "7...7.............",
    "7.................",
    "7.................",
    "77................",
    "7.................",
    "7.................",
    "7...7.............",
    "7.................",
    "7.................",
    "77................",
    "7.................",
    "777777777777777777",
    "333333333333333333",
    "333333333333333333",
    "333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(ROOM_MAP, ROOM_WIDTH, ROOM_HEIGHT, kit::LOAD20));

const kit::TalkPage ROOM_OUTRO[] = {
    {FACE_GOROZO, FACE_RIGHT, {"ば、馬鹿な……この私が敗れるなど……", "ありえん……！", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"貴様ごときに……この私が……", "ぐあああああっ！！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……勝った。", "", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"力を貸してくれた部族のみんな、", "そして散っていった友よ……ありがとう。", "あとは人間の王に会うだけだ。", ""}},
};

const kit::ListedTalk listed[] = {
    {"stage76 intro", INTRO},
    {"stage76 outro", OUTRO},
    {"stage76B outro", ROOM_OUTRO},
};

}  // namespace

void stage76::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::applyBuild(*this, {.bgm = SILENCE, .background = BACKGROUND, .startX = 50, .startY = 500,
                            .unitCount = 10, .listPool = bossPool});
    kit::fillTileMap(tileMap, maps::GOROZO_HALL);
}

// After the first update: a zombie at either end of the floor whenever his
// counter stands at the start of a later phase's cycle. The counter is
// stepped past that value even when the list is full and nothing rises.
void stage76::placeEnemies()
{
    if (spawnCount == 0) {
        kit::placeAll(*this, {
            {bossPool, 400, 400, 1},
            {stepPool, 250, 500, 1},
            {stepPool, 400, 500, 1},
        });
        return;
    }
    gorozo3& gorozo = bossPool[0];
    const int counter = gorozo.getAnimCounter();
    if (counter != SECOND_PHASE_START && counter != THIRD_PHASE_START) return;
    gorozo.setAnimCounter(counter + 1);
    const int facing = sysRand(1);
    const int x = 50 + 550 * sysRand(1);
    spawnEnemy(zombiePool, x, ZOMBIE_Y, facing);
}

void stage76::script(deer& player)
{
    const gorozo3& gorozo = bossPool[0];
    const kit::ParkedStep intro = kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
    if (intro == kit::RAN) {
        kit::switchMusic(*this, BATTLE_MUSIC);
    } else if (intro != kit::ARMED && spawnCount > 0 && gorozo.getAnimCounter() >= THIRD_PHASE &&
               gorozo.alive == 1 && introMessenger.x == kit::PARKED_DONE) {
        // His last phase cloaks the hall in darkness, once.
        darkenOn();
        introMessenger.x = DARKENED;
    }
    // The gate moves the player on the next frame, so this runs once.
    if (gorozo.alive == 0 && spawnCount > 0) {
        outroMessenger.activate(player);
        kit::scriptedGate(*this, INTO_76B);
    }
}

void stage76B::build()
{
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, ROOM_OUTRO);
    outroMessenger.active = 0;
    kit::applyBuild(*this, {.bgm = BATTLE_MUSIC, .background = BACKGROUND, .startX = 50, .startY = 500,
                            .unitCount = 10, .listPool = bossPool});
    kit::fillTileMap(tileMap, ROOM_WIDTH, ROOM_HEIGHT, kit::LOAD20, ROOM_MAP);
}

// The giant form starts partly beyond the right edge; its bounce turns it
// back into the hall.
void stage76B::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 400, 50, 1});
}

// The clear and the great goal are set before the closing talk; the clear
// sequence follows on the next frame.
void stage76B::script(deer& player)
{
    if (bossPool[0].alive == 0 && spawnCount > 0 && clearState != 1) {
        kit::setClear(*this, damageTaken == 0);
        outroMessenger.activate(player);
    }
}

void stage76B::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「MSアップ3」を会得した！");
    player.skills[SKILL_MP_UP3] = 1;
}

void stage76B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
