#include "stages/stage75.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int SILENCE = 16;
constexpr int FIGHT_MUSIC = 18;
constexpr int FAREWELL_MUSIC = 19;
// The talk runs on the seventh update; the counted ones are not forced.
constexpr kit::ParkedRule OPENING_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_LEFT, {"ネトロ！？", "どうしてこんな所にいるんだ？", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"ほう……ここまで来たか。", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"ということは、ゴロゾ様の四天王のうち", "三人はやられたわけか。", "まったく、役に立たん奴らだ。", ""}},
    {FACE_HERO, FACE_LEFT, {"え……？", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"俺はゴロゾ様の四天王の一人。", "ここで貴様を始末してやる。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"何の冗談だよ、ネトロ！", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"冗談などではない。", "今まで貴様の戦い方を研究していたのは、", "ここで確実に殺すためだ。", ""}},
    {FACE_HERO, FACE_LEFT, {"…………", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_NETORO, FACE_RIGHT, {"ぐっ……やはり、", "思った通りの強さだ……。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ネトロ！", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"あの技は……俺が貴様に遺す、", "最後の武器だ……。", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"光のマナを持たないネトロが、あの技を……。", "まさか、命をマナに変えて撃ったのか！？", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"ふっ……本気で撃つのは、", "さすがにこたえるな……。", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"ゴロゾに仕えるなんて嘘をついたのは、", "ぼくに本気で技を覚えさせるためなのか？", "どうしてそこまで……。", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"四天王なのは本当だ。", "ゴロゾの悪行に耐えかねて、", "貴様が旅立つ前に、奴に挑んだ……。", "そして、無様に負けた。"}},
    {FACE_NETORO, FACE_RIGHT,
     {"それからは殺されぬよう、", "洗脳されたふりをしてきた。", "屈辱の日々だった……。", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"だが、この戦争でゴロゾに立ち向かう", "貴様を見て……貴様なら奴を倒せると", "信じたのだ。", ""}},
    {FACE_NETORO, FACE_RIGHT,
     {"だから、ゴロゾを倒すための技を編み出し、", "貴様に授けたかった……。", "ぐふっ！", ""}},
    {FACE_HERO, FACE_LEFT, {"ネトロ！！", "", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"ゴロゾが闇をまとったら……", "闇には、光だ……。", "", ""}},
    {FACE_NETORO, FACE_RIGHT, {"…………", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ネトロ……？", "ネトロォォォッ！！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ありがとう、ネトロ。", "ゴロゾは必ず、ぼくが倒してみせる！", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage75 opening", OPENING},
    {"stage75 closing", CLOSING},
};

}  // namespace

void stage75::build()
{
    kit::parkTalk(openingMessenger, OPENING);
    // Left active: the warrior's death alone decides when it runs.
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 9, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = warriorPool});
    kit::fillTileMap(tileMap, maps::NETORO_GROUND);
}

void stage75::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {warriorPool, 600, 400, 0});
}

// The clear reads his alive flag, never the kill count: the blow that takes
// him to 1000 or below only starts his last stand (and may already count a
// kill), and he dies of his own technique. A player killed by it gets no
// clear.
void stage75::script(deer& player)
{
    if (kit::parkedTalk(*this, openingMessenger, player, OPENING_RULE)) kit::switchMusic(*this, FIGHT_MUSIC);
    if (kit::done(openingMessenger) && warriorPool[0].alive == 0 && clearState != 1 && player.hp > 0) {
        kit::switchMusic(*this, FAREWELL_MUSIC);
        closingMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

void stage75::giveClearReward(deer& player)
{
    // The notice names the sword otherwise than the skill list does; it reads
    // as the game shows it.
    kit::rewardBox(*this, player, "「裁きの剣ハイリゲヒルシュ」を会得した！");
    player.skills[SKILL_HOLY_SWORD] = 1;
}

void stage75::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
