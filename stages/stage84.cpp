/*
 * Builds a flat arena with one foe from doublePool and runs a friendly duel around it. build parks
 * the opening talk and sets the closing one at the parked spot. placeEnemies places the foe once.
 * script steps the opening and switches to the duel music when it runs, then clears once the foe
 * is gone and starts the closing talk. The clear sets a skill flag, and the great, passed as no
 * damage taken, gives five stars.
 */
#include "stages/stage84.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
// 13 columns by 20 rows over 650 by 1000 px makes 50 px cells, so row 9, the first row of 2s,
// starts at y 450.
constexpr int HEIGHT = 1000;
// Open above, the floor at y 450, the map's edges for walls.
// clang-format off
constexpr const char* MAP[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int NO_MUSIC = 16;
constexpr int DUEL_MUSIC = 1;
constexpr kit::ParkedRule OPENING_RULE = {20005, kit::SPLIT, true};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_RIGHT, {"あれ？", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"あ！", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"あなた、あの時の鹿さんでしょ！", "ねえ、私と勝負しようよ！", "", ""}},
    {FACE_HERO, FACE_RIGHT,
     {"世界も平和になったことだし、", "楽しむために戦うのも悪くないか。", "いいよ、受けて立とう！", ""}},
    {FACE_MARI, FACE_LEFT, {"やったー！", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_HERO, FACE_RIGHT, {"君は強いね。", "参ったよ。次は負けないからな！", "", ""}},
    {FACE_MARI, FACE_LEFT, {"鹿さんもどんどん強くなってるね。", "次は本気を出せるかも！", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage84 opening", OPENING},
    {"stage84 closing", CLOSING},
};

}  // namespace

void stage84::build()
{
    kit::applyBuild(*this, {.bgm = NO_MUSIC, .background = 12, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = doublePool});
    kit::parkTalk(openingMessenger, OPENING);
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage84::placeEnemies()
{
    // The spawnCount guard places the foe once, at x 600, across the arena from the start at x 50.
    if (spawnCount == 0) kit::place(*this, {doublePool, 600, 420, 0});
}

// One chain: the opening (counting, arming, running) or else the clear,
// which waits for the double to be gone and shows the closing talk after it.
void stage84::script(deer& player)
{
    switch (kit::parkedStep(*this, openingMessenger, player, OPENING_RULE)) {
    // Returning here keeps the clear test from running on the update the talk runs.
    case kit::RAN: kit::switchMusic(*this, DUEL_MUSIC); return;
    case kit::COUNTED:
    case kit::ARMED: return;
    case kit::IDLE: break;
    }
    // The && order calls setClear only after the foe is gone and the opening is done, and the
    // closing talk starts only on an update where setClear returns true.
    if (doublePool[0].alive == 0 && kit::done(openingMessenger) && kit::setClear(*this, damageTaken == 0))
        closingMessenger.activate(player);
}

void stage84::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「デスラッシュ」を会得した！");
    player.skills[SKILL_DEATH_SLASH] = 1;
}

void stage84::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
