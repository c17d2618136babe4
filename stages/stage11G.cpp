/*
 * Runs the room of Ares. build parks the intro and outro talks at (2000, 2000), outside the
 * 750x1000 map, and sets the one door to id 84 far off the map. On the update with nothing
 * spawned, script starts the intro, places the single opponent and changes the music. Once one
 * kill is counted, it plays the fanfare, appends outro pages chosen by the sword right, starts the
 * outro and fires gate 0. drawExtras draws the opponent's gauge.
 */
#include "stages/stage11G.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 750;
constexpr int HEIGHT = 1000;
// clang-format off
constexpr const char* MAP[] = {
    "...............",
    "...............",
    "...............",
    "...............",
    ".....2...2.....",
    "..2.........2..",
    "...............",
    "...............",
    "222222222222222",
    "...............",
    "...............",
    "...............",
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

constexpr int PARK = 2000;
constexpr int SWORD_RIGHT = 36;  // the right to the destruction sword
constexpr int DEER_JEWEL = 39;
constexpr int NEXT_ROOM = 84;
// The gauge shows only the hit points above this.
constexpr int GAUGE_FLOOR = 100000;

// Pages without faces: only the lines are read.
const kit::TalkPage INTRO[] = {
    {0, 0, {"我が名はアレス……。", "", "", ""}},
    {0, 0, {"どうやら我が記憶を", "たどって来たようだな。", "", ""}},
    {0, 0, {"我が眠りを妨げる者は", "誰であろうと許さぬ！", "", ""}},
};
const kit::TalkPage OUTRO_FIRST[] = {{0, 0, {"ぐ……ぐおお……", "強くなったな……。", "", ""}}};
const kit::TalkPage OUTRO_SON[] = {
    {0, 0, {"我が息子よ……。", "", "", ""}},
    {0, 0, {"お前に破壊剣「ディア」を授けよう。", "その力を何に使うかは", "お前が決めるのだ。", ""}},
    {0, 0, {"これを持っていれば", "スキル屋で買えるはずだ。", "", ""}},
    {0, 0, {"破壊剣の資格を手に入れた！", "", "", ""}},
    {0, 0, {"これで安らかに眠れる……。", "楽しい戦いだったぞ。", "", ""}},
    {0, 0, {"だがその前に少し眠るとしよう。", "おやすみ……。", "", ""}},
};
const kit::TalkPage OUTRO_AGAIN[] = {{0, 0, {"鹿の宝石を手に入れた！", "", "", ""}}};
const kit::ListedTalk listed[] = {
    {"stage11G intro", INTRO},
    {"stage11G outro", OUTRO_FIRST},
    {"stage11G outro, first victory", OUTRO_SON},
    {"stage11G outro, again", OUTRO_AGAIN},
};

// The first page through init (any earlier pages dropped), the rest appended.
void initPages(Messenger& box, kit::Talk pages)
{
    const auto& first = pages[0].lines;
    box.init(PARK, PARK, 0, first[0], first[1], first[2], first[3]);
    for (size_t i = 1; i < pages.size(); ++i)
        box.addPageText(pages[i].lines[0], pages[i].lines[1], pages[i].lines[2], pages[i].lines[3]);
}
void appendPages(Messenger& box, kit::Talk pages)
{
    for (const kit::TalkPage& page : pages)
        box.addPageText(page.lines[0], page.lines[1], page.lines[2], page.lines[3]);
}

}  // namespace

void stage11G::build()
{
    kit::applyBuild(*this, {.bgm = 16, .background = 10,
                            .doors = {{20000, 20000, 300, 0, NEXT_ROOM}},
                            .unitCount = 1, .listPool = opponentPool});
    // Build gives the outro only its first page; the script appends the rest, so the outro opens
    // with that page before either branch.
    initPages(outroMessenger, OUTRO_FIRST);
    initPages(introMessenger, INTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage11G::script(deer& player)
{
    // Keyed on spawnCount being zero, the test the stages' placeEnemies use to place once. The
    // opponent is placed here because placeEnemies is empty.
    if (spawnCount == 0) {
        introMessenger.activate(player);
        kit::place(*this, {opponentPool, 50, 300, 1});
        noFrameSkip = 1;
        kit::switchMusic(*this, 15);
    }
    if (killCount == 1) {
        sndStopMusic();
        sndPlay(sndFanfa, 0, 1);  // play type 0: waits until it has finished
        // A count of zero for item 36 picks the first-victory pages and grants the right. Any
        // other count gives the deer jewel instead.
        if (player.getItemCount(SWORD_RIGHT) == 0) {
            appendPages(outroMessenger, OUTRO_SON);
            player.addItemCount(SWORD_RIGHT, 1);
        } else {
            appendPages(outroMessenger, OUTRO_AGAIN);
            player.addItemCount(DEER_JEWEL, 1);
        }
        outroMessenger.activate(player);
        noFrameSkip = 1;
        // gates[0] is the room's only door, so this warp leads to id 84.
        gates[0].trigger = GATE_WARP_FADE;
    }
}

void stage11G::drawExtras()
{
    gfxDrawImageStretched(10, 10, 400, 30, imgStetusCellBack, 1);
    const hari& opponent = opponentPool[0];
    // The gauge spans only the hit points above 100000. With hp 100500 and maxHp 101000 it shows
    // 500 of 1000, half of its 389 pixels, inside the 400x30 back drawn at (10, 10).
    drawGaugeH(11, 11, 389, 19, opponent.hp - GAUGE_FLOOR, opponent.maxHp - GAUGE_FLOOR,
               gfxGetColor(255, 255, 100));
}
