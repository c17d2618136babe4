#include "stages/stage00C.h"

#include "engine/resources.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// A hall rising to the right in three steps: the floor at y 450 up to column
// 4, then 400, 350 from column 11 and 300 from column 16, where the king stands.
// clang-format off
constexpr const char* MAP[] = {
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "...................6",
    "...................6",
    "...................6",
    "................6666",
    "...........666666666",
    ".....666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int TALK_PICTURE = 1;
constexpr int KING_PICTURE = 16;
constexpr int SILENCE = 16;

// The help's x counts the updates from here; above HELP_AFTER it opens.
constexpr int HELP_AT = 2000;
constexpr int HELP_AFTER = 2004;

const kit::TalkPage HELP[] = {{FACE_NONE, FACE_RIGHT, {"↑キー：話しかける", "↓キー：文字をおくる", "Ｘキー：ジャンプ", "Ｚキー：攻撃"}}};
const kit::TalkPage GUARD[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"ここは王の間である。", "……おっと、これは鹿殿！", "戦士の鹿殿でしたか。失礼しました。", ""}},
};
const kit::TalkPage WAR[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"人間と精霊の戦争は、", "日に日にはげしくなっている……。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"昔は人間と精霊は、いっしょに", "暮らしていたというのに。", "どうして人間は戦争を始めたんだろう。", ""}},
};
const kit::TalkPage INSECT[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"あっ、虫だ！", "……じゃなかった、鹿だ。", "", ""}},
};
const kit::TalkPage KING[] = {
    {FACE_KING, FACE_RIGHT, {"よく来たな、鹿よ。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"王様。人間と精霊の、この無意味な戦争……", "ぼくはもう見ていられません。", "", ""}},
    {FACE_KING, FACE_RIGHT,
     {"うむ、わしも同じ思いじゃ。", "それにしても、賢く皆に慕われていた", "人間の王が、なぜ戦争など始めたのか……。", ""}},
    {FACE_HERO, FACE_LEFT, {"ぼくが人間の城へ行って、", "人間の王と話をしてきます！", "", ""}},
    {FACE_KING, FACE_RIGHT, {"人間の城への道のりは長い。", "しかも戦場を通らねばならん。", "", ""}},
    {FACE_KING, FACE_RIGHT, {"人間たちや、戦いで気が立った精霊たちが", "おぬしにおそいかかってくるじゃろう。", "", ""}},
    {FACE_KING, FACE_RIGHT,
     {"中でも気をつけるのは、魔術師ゴロゾじゃ。", "やつは精霊の中の異端者。戦いを好み、", "この戦争を楽しんでおる。",
      "きっとおぬしを止めようとするはずじゃ。"}},
    {FACE_HERO, FACE_LEFT, {"わかりました。気をつけます。", "", "", ""}},
    {FACE_KING, FACE_RIGHT,
     {"それから、人間の戦士にマリという者がおる。", "とてつもなく強いらしいが、", "それ以外のことは何もわかっておらん。", ""}},
    {FACE_HERO, FACE_LEFT,
     {"人間に恐ろしい新しい戦士が現れたという", "うわさは聞いています。", "……でも、ぼくは行きます！", ""}},
    {FACE_KING, FACE_RIGHT, {"うむ。気をつけて行くのじゃぞ、鹿よ。", "", "", ""}},
    {FACE_NONE, FACE_LEFT, {"こうして、鹿の旅が始まった……。", "", "", ""}},
};

const kit::ListedTalk listed[] = {
    {"stage00C help", HELP}, {"stage00C guard", GUARD}, {"stage00C war", WAR},
    {"stage00C insect", INSECT}, {"stage00C king", KING},
};

}  // namespace

void stage00C::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 6, .startX = 0, .startY = 420});
    kit::fillTalk(talkBoxes[0], HELP_AT, HELP_AT, TALK_PICTURE, HELP);
    kit::fillTalk(talkBoxes[1], 250, 350, TALK_PICTURE, GUARD);
    kit::fillTalk(talkBoxes[2], 600, 300, TALK_PICTURE, WAR);
    kit::fillTalk(talkBoxes[3], 350, 350, TALK_PICTURE, INSECT);
    for (int i = 1; i <= 3; ++i) objects[i] = &talkBoxes[static_cast<std::size_t>(i)];
    kit::fillTalk(kingTalk, 900, 250, KING_PICTURE, KING);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// The help counts its own updates in its x while it waits: it opens on the
// fifth, wherever the player is, and never again. The king's talk is the
// only way out; it leaves without the clear sequence, the music silenced.
void stage00C::script(deer& player)
{
    Messenger& help = talkBoxes[0];
    if (help.active == 1) {
        help.x += 1;
        if (help.x > HELP_AFTER) {
            help.activate(player);
            help.active = 0;
        }
    }
    if (kingTalk.update(player) == OBJECT_WINDOW) {
        clearState = 2;
        playBgm(SILENCE);
    }
}

void stage00C::drawExtras()
{
    if (kingTalk.active == 1) kingTalk.draw();
}
