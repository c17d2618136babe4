/*
 * Builds the trial hub: three doors, two post-clear extras left inactive, eleven talkers and signs
 * wired into the object list, the boxes at the four trial spots, the arena keeper and two
 * challenger pairs, then the map. Each trial spot, at (0, 1100), (950, 1100), (0, 950) or (950,
 * 950), holds a question and an offer, and the first three also hold a no-money reply. drawExtras
 * shows only the questions, the arena keeper and whichever other boxes are active. The offers and
 * no-money replies are built but drawn nowhere here.
 */
#include "stages/stage11A.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 2000;
// Shelves up a tall tower; the kind-1 cells of rows 1 and 2 frame door 1.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "........111.........",
    "........1.1.....8888",
    "888....8888.........",
    "....................",
    "....8........8......",
    "....................",
    "........88..........",
    ".......8888.........",
    "....................",
    "....................",
    "...888......888.....",
    "....................",
    "....................",
    "......88888.........",
    "....................",
    "....................",
    "...888......8888....",
    "........888.........",
    "....................",
    "8888............8888",
    "....................",
    "......88....88......",
    "8888............8888",
    "...88....88....88...",
    "....................",
    "....................",
    ".....888888888888...",
    "....................",
    "....................",
    "..8888........8888..",
    "....................",
    "........888.........",
    ".......88.88........",
    "......88...88.......",
    "....................",
    "....................",
    "88888888888888888888",
    "....................",
    "....................",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD60));

// The talkers and signs: object entry, place, picture, one page.
struct TalkBox {
    int entry, x, y, kind;
    const char* lines[4];
};
// clang-format off
const TalkBox TALK_BOXES[] = {
    {0, 200, 1800, 0, {"天国へようこそ！", "ここは強者の集う危険な場所。", "覚悟のない者は引き返すがよい。", ""}},
    {1, 150, 1450, 6, {"くそっ、また負けた……。", "今度こそ闘技場を制覇してやる！", "", ""}},
    {2, 800, 1450, 8, {"四つの試練をすべて越えると、", "伝説の技の館が開くらしい。", "……まあ、無理な話だけどな。", ""}},
    {8, 100, 950, 0, {"←", "風の試練", "", ""}},
    {9, 850, 950, 0, {"→", "土の試練", "", ""}},
    {10, 100, 1100, 0, {"←", "炎の試練", "", ""}},
    {11, 850, 1100, 0, {"→", "水の試練", "", ""}},
    {12, 450, 1150, 5, {"試練の中では、使える力が", "制限されるそうだよ。", "", ""}},
    {17, 450, 850, 2, {"奥義はとても強いけど、", "怒ゲージが満タンの時しか使えないの。", "うふふ。", ""}},
    {18, 350, 100, 0, {"「王の証」「鬼神の証」揃いし時", "扉は開かれん", "", ""}},
    {19, 150, 800, 4, {"いつか王ノチを倒して、", "あの王冠を手に入れてやるんだ！", "", ""}},
};
// clang-format on

void trialQuestion(YNMessenger& box, int x, int y, const char* question)
{
    // Each YNMessenger init here takes position and kind, then three four-line pages: the question
    // with the shared warning, the page for yes and the page for no. Only the question's first
    // line differs between the four trials.
    box.init(x, y, 1, question, "一度受けたら、クリアするまで", "戻ってこられないぞ。", "", "健闘を祈る！", "", "", "",
             "それが賢明だな。", "", "", "");
}

}  // namespace

void stage11A::build()
{
    kit::applyBuild(*this, {.bgm = 7, .background = 7,
                            .doors = {{0, 1800, 950, 50, 141}, {450, 100, 950, 800, 171}, {950, 50, 0, 2650, 211}}});
    extras[0].init(0, 100, 0, "クリア後オマケ１「伝説の闘技場」", "メニュー禁止", "鹿orノチ編それぞれに特典があります",
                   "やるかい？", "健闘を祈る！", "", "", "", "だよね。", "", "", "");
    // Zeroed after init so that drawExtras skips both extras until something sets them active.
    extras[0].active = 0;
    extras[1].init(100, 100, 0, "クリア後オマケ「サバイバル」", "（メニュー禁止）", "敵を倒して目指せハイスコア！",
                   "ＭＳが尽きないように注意しよう！", "健闘を祈る！", "死んでしまうと記録は残らないぞ。",
                   "死ぬ前に左の人に話しかければ脱出できる。", "賞品は５０、７０、１００体で。", "だよね。", "", "", "");
    extras[1].active = 0;

    for (const TalkBox& box : TALK_BOXES) {
        // The index is the entry's position in TALK_BOXES, worked out by pointer difference, so
        // TALK_BOXES[i] always fills talkBoxes[i]. The table's eleven entries match the eleven
        // boxes.
        Messenger& talk = talkBoxes[static_cast<size_t>(&box - TALK_BOXES)];
        talk.init(box.x, box.y, box.kind, box.lines[0], box.lines[1], box.lines[2], box.lines[3]);
        // The object list keeps the address of a member box, which lives as long as the stage.
        // Slots not named in the table (3 to 7 and 13 to 16) are left as they were.
        objects[box.entry] = &talk;
    }

    questions[RETURN].init(950, 1800, 1, "下界に帰る？", "", "", "", "ＯＫ！", "", "", "", "シャーッ！", "", "", "");
    // Fire and water sit at the left and right ends of y 1100, wind and earth at y 950, beside the
    // arrow signs of entries 8 to 11.
    trialQuestion(questions[FIRE], 0, 1100, "炎の試練を受けるか・・？");
    trialQuestion(questions[WATER], 950, 1100, "水の試練を受けるか・・？");
    trialQuestion(questions[WIND], 0, 950, "風の試練を受けるか・・？");
    trialQuestion(questions[EARTH], 950, 950, "土の試練を受けるか・・？");

    // offers[1] to [4] take the same four spots, in the same order, as the fire, water, wind and
    // earth questions.
    offers[1].init(0, 1100, 1, "ゲーム「ノチ狩り」、５０００円で", "遊んでいくかい？", "", "",
                   "ノチを５００匹狩れば賞品だ。", "グッドラック！", "", "", "チキンが！", "", "", "");
    offers[2].init(950, 1100, 1, "ゲーム「金集め」、３０００円で", "遊んでいくかい？", "袋：スコアプラス　針：スコアマイナス",
                   "氷：硬直", "グッドラック！", "", "", "", "チキンが！", "", "", "");
    offers[3].init(0, 950, 1, "ゲーム「hit＆away」、３０００円で", "遊んでいくかい？", "攻撃を当てる：１点",
                   "攻撃を食らう：－５点", "グッドラック！", "", "", "", "チキンが！", "", "", "");
    offers[4].init(950, 950, 1, "あんたたちには試練なんて必要ないね。", "", "", "", "グッドラック！", "", "", "",
                   "チキンが！", "", "", "");
    noMoneyReplies[1].init(0, 1100, 1, "ゲーム「ノチ狩り」、５０００円だよ。", "……なんだ、お金がないのかい。", "", "");
    noMoneyReplies[2].init(950, 1100, 1, "ゲーム「金集め」、３０００円だよ。", "……なんだ、お金がないのかい。", "", "");
    noMoneyReplies[3].init(0, 950, 1, "ゲーム「hit＆away」、３０００円だよ。", "……なんだ、お金がないのかい。", "", "");

    arenaKeeper.init(350, 650, 1, "闘技場やるかい？", "死んでも責任は取らないよ。", "", "", "ひっひっひ……。", "", "", "",
                     "チキンが！", "", "", "");
    // The challengers come in pairs that share a spot and a picture: kind 13 at (650, 500) and
    // kind 11 at (200, 500). Each has a refusal and a question, and all four are left inactive.
    refusalB.init(650, 500, 13, "エレレレを倒せるほどの者でなければ、", "戦う価値はない。", "", "");
    refusalB.active = 0;
    refusalA.init(200, 500, 11, "四つの試練と闘技場を制覇してから", "また来るがいい。", "", "");
    refusalA.active = 0;
    questionB.init(650, 500, 13, "エレレレを倒したのか。", "ならば、手合わせ願おう。", "", "", "死ぬかもしれんぞ？", "", "",
                   "", "くっくっく……。", "", "", "");
    questionB.active = 0;
    questionA.init(200, 500, 11, "よく来たな。", "最強の鹿を決める勝負といこう。", "", "", "いざ！", "", "", "",
                   "そう・・・。", "", "", "");
    questionA.active = 0;

    // The grid is 20 by 40 cells of 50 pixels. Door 1 at (450, 100) therefore falls in the open
    // cell of column 9, row 2, framed by the kind-1 cells of rows 1 and 2.
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD60, MAP);
}

// Drawn only: nothing updates these boxes, so no question is ever asked.
void stage11A::drawExtras()
{
    // Fire, water, return and the arena keeper are drawn whatever their active flag; the other
    // boxes are drawn only when active.
    questions[FIRE].draw();
    questions[WATER].draw();
    questions[RETURN].draw();
    if (questions[WIND].active) questions[WIND].draw();
    if (questions[EARTH].active) questions[EARTH].draw();
    if (refusalB.active) refusalB.draw();
    if (refusalA.active) refusalA.draw();
    if (questionB.active) questionB.draw();
    if (questionA.active) questionA.draw();
    arenaKeeper.draw();
    if (extras[0].active) extras[0].draw();
    if (extras[1].active) extras[1].draw();
}
