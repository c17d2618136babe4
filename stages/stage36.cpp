/*
 * Five rooms make one stage, all built from the constants and talk pages in the anonymous
 * namespace. Rooms 36 and 36B use local tile grids, which are checked against their sizes at
 * compile time; rooms 36C to 36E take their maps and enemy layouts from the otherworld helpers in
 * stage80.h. The hero goes through the doors of 36 and 36C to rooms 140 and 142, leaves 36B by the
 * warp run at the end of Gorozo's talk, reaches 36E through 36D's door, and clears the stage at
 * 36E's goal, which also holds both rewards.
 */
#include "stages/stage36.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/stage80.h"

namespace {

// Consecutive room ids that the doors and the warp name as their destinations: 140 to 143 for
// rooms 36B to 36E.
constexpr int ROOM_36B = 140;
constexpr int ROOM_36C = 141;
constexpr int ROOM_36D = 142;
constexpr int ROOM_36E = 143;
// Lands the hero at (0, 420) of room 141, the same point as stage36C's own startX and startY.
constexpr kit::Warp AFTER_GOROZO = {ROOM_36C, 0, 420};
const kit::ListedEntrance entrance{AFTER_GOROZO};

// Both local grids share this height; each static_assert below checks a grid against its own
// width, so a row or column count that does not match fails the build.
constexpr int HEIGHT = 1000;
constexpr int WIDTH_36 = 1000;
constexpr int WIDTH_36B = 2000;
// The slope down from the start at the left; the door on the single cell
// (19, 2) at the top right.
// clang-format off
constexpr const char* MAP_36[] = {
    "....................",
    "..................3.",
    "...................3",
    "3...................",
    "....................",
    "....................",
    ".3..................",
    "....................",
    "....................",
    "3333................",
    "3333333.............",
    "3333333333..........",
    "3333333333333.......",
    "333333333333333.....",
    "33333333333333333...",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// The tunnel: two sloping floors with the ledge between them, Gorozo at
// the far end.
constexpr const char* MAP_36B[] = {
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    ".......333333333333........3333333333333",
    "..........333333333...........3333333333",
    "3333.........33333...333.........3333333",
    "3333333.........3....333333.........3333",
    "3333333333...........333333333..........",
    "3333333333333.....333333333333333.......",
    "3333333333333333.....333333333333333....",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_36, WIDTH_36, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_36B, WIDTH_36B, HEIGHT, kit::LOAD20));

// Picture kind passed to fillTalk for the messenger that stands at the tunnel's end.
constexpr int GOROZO = 17;  // picture kind
// INTRO_RULE drives room 36's parked talk and ARRIVAL_RULE drives 36C's; they differ only in the
// kit mode.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};
constexpr kit::ParkedRule ARRIVAL_RULE = {20005, kit::COUNT_THEN_SHOW, true};
// Each of 36E's two rewards adds this many stars.
constexpr int GOAL_STARS = 3;

// Each page gives a face, the side it faces and four text lines, with unused lines left empty.
const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"戦争は終わったはずなのに……", "何か邪悪な気配を感じる。", "", ""}},
};
const kit::TalkPage GOROZO_TALK[] = {
    {FACE_HERO, FACE_LEFT, {"ゴロゾ！？", "生きていたのか！", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"ほう……貴様か。", "", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"お前のマナは封印されたはずだ。", "今のお前は、そこらの一番弱い魔物より", "弱いはずだぞ！", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"クックック……", "魔法を使う方法は、まだ残っているのだよ。", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"まさか、自分の生命をマナに変えて……！", "お前、死ぬ気か！？", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"貴様はこの世界から消えるがいい！", "", "転送術発動！", ""}},
    {FACE_HERO, FACE_LEFT, {"か、体が消えていく……！", "うわあああっ！", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"もう……生命力が……", "意識が……遠のいて……", "", ""}},
};
const kit::TalkPage ARRIVAL[] = {
    {FACE_HERO, FACE_LEFT, {"うわっ！", "な、なんだここは！？", "", ""}},
    {FACE_HERO, FACE_LEFT, {"・・・", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"ここは一体どこなんだ……？", "", "", ""}},
};
const kit::TalkPage GOAL[] = {
    {FACE_HERO, FACE_LEFT, {"どうやら別の世界に飛ばされたみたいだ。", "とりあえず、この辺りを調べてみよう。", "", ""}},
    {FACE_NONE, FACE_LEFT,
     {"異世界に飛ばされてしまった鹿。", "これから一体どうなってしまうのか！？", "本バージョンはここで終了！", ""}},
};
// Names each talk array for the kit's listing.
const kit::ListedTalk listed[] = {
    {"stage36 intro", INTRO},
    {"stage36B gorozo", GOROZO_TALK},
    {"stage36C arrival", ARRIVAL},
    {"stage36E goal", GOAL},
};

// A run of spikes every 50 px from x `from` to x `to`, facing right.
void spikeRun(STAGE& stage, EnemyPool pool, int from, int to, int y)
{
    // The bound is inclusive: from 650 to 700 places spikes at 650 and 700, equal bounds place
    // one, and a from above to places none.
    for (int x = from; x <= to; x += 50) kit::place(stage, {pool, x, y, 1});
}

}  // namespace

// ---- stage36 -----------------------------------------------------------------

void stage36::build()
{
    // unitCount 50 equals the size of hariPool.
    kit::applyBuild(*this, {.bgm = 16, .background = 16, .startX = 50, .startY = 420,
                            .doors = {{950, 50, 0, 400, ROOM_36B}},
                            .unitCount = 50, .listPool = hariPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, WIDTH_36, HEIGHT, kit::LOAD20, MAP_36);
}

// Three runs of 2, 2 and 3 spikes, each run 50 px lower and further right than the one before it,
// down to x 950.
void stage36::placeEnemies()
{
    // Runs only while nothing has been spawned, so later calls add nothing.
    if (spawnCount != 0) return;
    spikeRun(*this, hariPool, 650, 700, 625);
    spikeRun(*this, hariPool, 750, 800, 675);
    spikeRun(*this, hariPool, 850, 950, 725);
}

void stage36::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
}

// ---- stage36B ----------------------------------------------------------------

void stage36B::build()
{
    kit::applyBuild(*this, {.bgm = 16, .background = 16, .startX = 50, .startY = 420,
                            .unitCount = 50, .listPool = hariPool});
    // Stands the messenger at (1950, 650), near the right end of the 2000-px tunnel.
    kit::fillTalk(gorozoMessenger, 1950, 650, GOROZO, GOROZO_TALK);
    kit::fillTileMap(tileMap, WIDTH_36B, HEIGHT, kit::LOAD20, MAP_36B);
}

// Two runs of spikes down the tunnel's sloping floors, the patrolling one
// on the ledge between them.
void stage36B::placeEnemies()
{
    // Each run normally covers from, from+50 and from+100 (three spikes) and drops 50 px per step
    // from y 425 to 675. In the first group the last run stretches from 800 to 1000 (five spikes),
    // so the first group places 20 spikes, the second (1050 to 1900) places 18, and the hari2 adds
    // one more.
    if (spawnCount != 0) return;
    for (const int start : {50, 1050}) {
        const bool first = start == 50;
        for (int k = 0; k < 6; ++k) {
            const int from = start + 150 * k;
            const int to = first && k == 5 ? 1000 : from + 100;
            spikeRun(*this, hariPool, from, to, 425 + 50 * k);
        }
    }
    kit::place(*this, {hari2Pool, 950, 575, 1});
}

// Reading Gorozo's talk ends in his spell: the next frame's gate step
// throws the hero into the other world.
void stage36B::script(deer& player)
{
    // The warp is AFTER_GOROZO, so the talk leads into room 141.
    kit::leadingTalk(*this, gorozoMessenger, player, AFTER_GOROZO);
}

void stage36B::drawExtras()
{
    // This room alone overrides drawExtras; its messenger was filled with a position and a
    // picture, unlike the parked ones.
    gorozoMessenger.draw();
}

// ---- stage36C ----------------------------------------------------------------

void stage36C::build()
{
    // unitCount 12 equals the size of linekunPool; 36D (18) and 36E (25) do the same.
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 0, .startY = 420,
                            .doors = {{1950, 100, 0, 400, ROOM_36D}},
                            .unitCount = 12, .listPool = linekunPool});
    kit::parkTalk(arrivalMessenger, ARRIVAL);
    // The map comes from the otherworld helper, so no local grid or gridFits check applies here.
    otherworld::fillMap(tileMap);
}

void stage36C::placeEnemies()
{
    if (spawnCount == 0) otherworld::place(*this, linekunPool);
}

void stage36C::script(deer& player)
{
    kit::parkedStep(*this, arrivalMessenger, player, ARRIVAL_RULE);
}

// ---- stage36D ----------------------------------------------------------------

void stage36D::build()
{
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 50, .startY = 50,
                            .doors = {{1950, 500, 0, 400, ROOM_36E}},
                            .unitCount = 18, .listPool = uranochiPool});
    otherworld::fillMapB(tileMap);
}

void stage36D::placeEnemies()
{
    // placeB fills both of this room's pools.
    if (spawnCount == 0) otherworld::placeB(*this, uranochiPool, linekunPool);
}

// ---- stage36E ----------------------------------------------------------------

void stage36E::build()
{
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 50, .startY = 50,
                            .unitCount = 25, .listPool = linekunPool});
    kit::parkTalk(goalMessenger, GOAL);
    otherworld::fillMapC(tileMap);
}

// The goal stands just above the left end of the ledge (13, 24)-(19, 24).
void stage36E::placeEnemies()
{
    if (spawnCount != 0) return;
    otherworld::placeC(*this, linekunPool);
    // Placed after placeC's walkers.
    kit::place(*this, {goalPool, 650, 1150, 1});
}

// The clear and its great are set before the goal talk.
void stage36E::script(deer& player)
{
    // The && order means setClear is called only on a goal touch, and the talk starts only when
    // setClear returns true.
    if (kit::goalTouched(goalPool, player) && kit::setClear(*this, damageTaken == 0)) goalMessenger.activate(player);
}

// Both rewards add GOAL_STARS and differ only in their box text.
void stage36E::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×3をゲット！");
    player.addStars(GOAL_STARS);
}

void stage36E::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×3をゲット！");
    player.addStars(GOAL_STARS);
}
