/*
 * Drives the final battle as one chain of steps keyed to a register kept in the intro box's x.
 * Build fills every talk box at the parked position and leaves the intro box inactive, and on each
 * update the script runs the first step whose test holds. The steps spawn the second and third
 * forms as the earlier ones fall, switch music and darkness, and start the super mode. The last
 * steps move the closing box into the hall; reading it runs the ending and sets the clear.
 */
#include "stages/stage77.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// 13 columns by 20 rows make 50 px cells, so the floor row 9 begins at y 450.
constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// A closed hall: a one-row ceiling, open space down to y 449, the floor from
// row 9 to the bottom; the map's edges are the walls.
// clang-format off
constexpr const char* MAP[] = {
    "6666666666666",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "6666666666666",
    "6666666666666",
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
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int HERO = 1;
constexpr int KING = 17;
constexpr int TALK_PICTURE = 0;
constexpr int KING_PICTURE = 12;

// clang-format off
const kit::TalkPage INTRO[] = {
    {KING, FACE_RIGHT, {"……何者だ？", "", "", ""}},
    {HERO, FACE_LEFT, {"僕は鹿。", "精霊の一人です。", "", ""}},
    {KING, FACE_RIGHT, {"ほう、噂は聞いておる。", "戦争を止めるためにはるばる来たそうだな。", "", ""}},
    {HERO, FACE_LEFT, {"はい。", "なぜ人間は精霊に戦争をしかけたのですか？", "", ""}},
};
const kit::TalkPage TAUNT[] = {
    {KING, FACE_RIGHT, {"くっくっく……。", "", "", ""}},
    {HERO, FACE_LEFT, {"！？", "", "", ""}},
    {KING, FACE_RIGHT, {"わしの体が求めておるのだ……", "戦争という甘美な混沌をな！", "", ""}},
    {KING, FACE_RIGHT, {"死ねぇ！", "", "", ""}},
};
const kit::TalkPage TRANSFORMATION[] = {
    {KING, FACE_RIGHT, {"ぐ……ぐおぉ……ごぼっ……。", "", "", ""}},
    {HERO, FACE_LEFT, {"様子がおかしい……！", "", "", ""}},
    {KING, FACE_RIGHT, {"ひゃーっはっはっはっは！", "", "", ""}},
    {HERO, FACE_LEFT, {"姿が変わっていく……。", "本当に人間なのか……？", "", ""}},
};
const kit::TalkPage POWER[] = {
    {KING, FACE_RIGHT, {"ち……力が……あふれる……！", "死……ね……！", "", ""}},
    {HERO, FACE_LEFT, {"なんて力だ……。", "", "", ""}},
    {HERO, FACE_LEFT, {"僕では……勝てないのか……？", "", "", ""}},
    {HERO, FACE_LEFT, {"……………………。", "……いや、違う！", "", ""}},
};
const kit::TalkPage RESOLVE[] = {
    {HERO, FACE_LEFT, {"僕はみんなの想いを背負って", "ここに立っているんだ！", "", ""}},
    {HERO, FACE_LEFT, {"戦争で傷ついた人たちのため、", "力を貸してくれた仲間と先生のため、", "僕は負けるわけにはいかない！", ""}},
};
const kit::TalkPage BARRIER[] = {
    {FACE_NONE, FACE_RIGHT, {"鹿の中に眠る力が目覚めた！", "聖なる技「ホーリー・ブレイブ」が", "無敵のバリアで鹿を包み込む！", ""}},
    {FACE_NONE, FACE_LEFT, {"バリアが消える前に全てを終わらせよう！", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {KING, FACE_RIGHT, {"わしは……何をしていたのだ……？", "なぜ我々は戦争など……。", "", ""}},
    {HERO, FACE_LEFT, {"僕が見た限り、あなたは本当に", "正気を失っていました。", "", ""}},
    {HERO, FACE_LEFT, {"（中略）", "過激な指導者がいなくなった今、", "精霊たちも戦争の終わりを望んでいます。", ""}},
    {HERO, FACE_LEFT, {"あなたが終戦を宣言して人間たちを", "止めてくれれば、戦争は終わります。", "", ""}},
    {KING, FACE_LEFT, {"長い夢を見ていたようだ……。", "なぜ我々が好戦的になったのかはわからぬが、", "本当にすまなかった……。", ""}},
};
// clang-format on
const kit::ListedTalk listed[] = {
    {"stage77 intro", INTRO},       {"stage77 taunt", TAUNT}, {"stage77 transformation", TRANSFORMATION},
    {"stage77 power", POWER},       {"stage77 resolve", RESOLVE}, {"stage77 barrier", BARRIER},
    {"stage77 closing", CLOSING},
};

void music(STAGE& stage, int n) { kit::switchMusic(stage, n); }

}  // namespace

void stage77::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 10, .startX = 50, .startY = 420,
                            .unitCount = 3, .listPool = firstFormPool});
    kit::fillTalk(introBox, kit::PARKED_AT, kit::PARKED_AT, TALK_PICTURE, INTRO);
    kit::fillTalk(tauntBox, kit::PARKED_AT, kit::PARKED_AT, TALK_PICTURE, TAUNT);
    kit::fillTalk(transformationBox, kit::PARKED_AT, kit::PARKED_AT, TALK_PICTURE, TRANSFORMATION);
    kit::fillTalk(powerBox, kit::PARKED_AT, kit::PARKED_AT, TALK_PICTURE, POWER);
    kit::fillTalk(resolveBox, kit::PARKED_AT, kit::PARKED_AT, TALK_PICTURE, RESOLVE);
    kit::fillTalk(barrierNotice, kit::PARKED_AT, kit::PARKED_AT, KING_PICTURE, BARRIER);
    kit::fillTalk(closingBox, kit::PARKED_AT, kit::PARKED_AT, KING_PICTURE, CLOSING);
    // While inactive, the intro box serves as the script's counter; setting active to 1 later is
    // what arms its talk.
    introBox.active = 0;
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage77::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {firstFormPool, 500, 300, 0});
}

// One chain: the first step whose test holds runs, so at most one phase step
// an update.
void stage77::script(deer& player)
{
    // A reference, so each write below moves the stored x that phase() reads.
    int& phase = introBox.x;
    const bool cleared = clearState == 1;
    // x rises by one per update up to 20005, with noFrameSkip set each time; the next update arms
    // the box, and the one after runs the talk.
    if (introBox.active == 0 && phase < 20005) {
        noFrameSkip = 1;
        ++phase;
    } else if (introBox.active == 0 && phase == 20005) {
        introBox.active = 1;
    } else if (introBox.active == 1) {
        // The phase is set first and active is cleared last, so neither the counting test nor the
        // arming test can hold again. Music 16, the value the other stages call SILENCE, separates
        // the two talks.
        phase = PHASE_FIGHT;
        introBox.activate(player);
        music(*this, 16);
        tauntBox.activate(player);
        introBox.active = 0;
        music(*this, 2);
    } else if (firstFormPool[0].alive == 0 && phase == PHASE_FIGHT && !cleared) {
        music(*this, 16);
        phase = PHASE_SECOND;
        transformationBox.activate(player);
        spawnEnemy(secondFormPool, 450, 50, 0);
        // The darkness lasts through the third form until the closing step lifts it.
        darkenOn();
        music(*this, 21);
    } else if (secondFormPool[0].alive == 0 && !cleared && phase == PHASE_SECOND) {
        music(*this, 16);
        phase = PHASE_THIRD;
        spawnEnemy(thirdFormPool, 125, 50, 0);
    } else if (thirdFormPool[0].getAnimCounter() == 1 && !cleared && phase == PHASE_THIRD) {
        powerBox.activate(player);
        music(*this, 6);
        resolveBox.activate(player);
        phase = PHASE_SUPER;
        player.startSuperMode();
        barrierNotice.activate(player);
    } else if (thirdFormPool[0].alive == 0 && !cleared && (phase == PHASE_SUPER || phase == PHASE_THIRD)) {
        // A third form destroyed before its signal would leave the hall with
        // no way on: its music comes here instead, without the talks and the
        // super mode.
        if (phase == PHASE_THIRD) music(*this, 6);
        phase = PHASE_CLOSING;
        // The closing box has kept the parked position build gave it; (300, 400) places it in the
        // hall, where the last step polls it.
        closingBox.x = 300;
        closingBox.y = 400;
        darkenOff();
    } else if (closingBox.update(player) == OBJECT_WINDOW) {
        ending.update(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

void stage77::drawExtras()
{
    // Only the closing box is drawn here, and only while it is active; the other boxes get no draw
    // call from this method.
    if (closingBox.active == 1) closingBox.draw();
}

void stage77::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「MSアップ5」を会得した！");
    player.skills[29] = 1;
}

void stage77::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
