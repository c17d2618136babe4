/*
 * Builds stage 83's square and room 83B, its memory, both on one shared map. In the square, the
 * sign's talk leads straight into room 83B. There, the foe is placed once on the block.
 * talkedFight runs the parked opening talk, switches to the fight music, and after one kill runs
 * the closing talk and clears, with the great going only to a fight won unhurt.
 */
#include "stages/stage83.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_83B = 131;
// The warp that ends the sign's talk, into room 131, stage83B.
constexpr kit::Warp INTO_THE_MEMORY = {ROOM_83B, 0, 500};
const kit::ListedEntrance entrance{INTO_THE_MEMORY};
// Cells are 50 units on each side: 20 columns and 20 rows over 1000.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;

// The floor at y 550, the block of x 500-999 up to y 400, the overhang of
// x 0-349 at y 200-299. One map for the square and its memory.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "2222222.............",
    "2222222.............",
    "....................",
    "....................",
    "..........2222222222",
    "..........2222222222",
    "..........2222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int OFF_MAP = -10000;
// Both rooms start with NO_MUSIC, and FIGHT_MUSIC goes to talkedFight for after the opening.
constexpr int NO_MUSIC = 16;
constexpr int FIGHT_MUSIC = 2;
// The opening counts from OFF_MAP and runs on the room's sixth update.
constexpr kit::ParkedRule OPENING_RULE = {OFF_MAP + 5, kit::STEP_PAST, false};

const kit::TalkPage SIGN[] = {
    {FACE_NONE, FACE_LEFT, {"ヘドロ広場", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"・・・。", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"ここに来ると、", "昔のことを思い出しちゃうな……。", "", ""}},
};
const kit::TalkPage OPENING[] = {
    {FACE_NONE, FACE_LEFT, {"　　　２年前", "", "", ""}},
    {FACE_FOE, FACE_RIGHT, {"誰だ？", "", "", ""}},
    {FACE_MARI, FACE_LEFT,
     {"やっと見つけた。", "やっぱりこっちの世界の人だったんだね。", "私はマリ。", ""}},
    {FACE_FOE, FACE_RIGHT, {"マリ……？", "はて、誰だったかな。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"お父さんとお母さんを殺した人！", "", "", ""}},
    {FACE_FOE, FACE_RIGHT,
     {"ああ、あの時のガキか。", "お前の世界に散歩に行ったついでに、", "いつものクセで始末したんだったな。", ""}},
    {FACE_FOE, FACE_RIGHT,
     {"あの時はピーピー泣いてるだけの", "ガキだったが、わざわざこの世界まで", "来るとは大したもんだ。", ""}},
    {FACE_FOE, FACE_RIGHT, {"だがガキはガキだ。", "すぐに親のところへ送ってやるよ。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"絶対に許さない！", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_FOE, FACE_RIGHT, {"くそっ……なんて強さだ。", "あの時はただの弱虫だったはずなのに……。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"えへへ。", "あなたを探しながら戦ってるうちに、", "すっかり鍛えられちゃった。", ""}},
    {FACE_FOE, FACE_RIGHT, {"とんだ化け物を目覚めさせちまったようだ。", "さあ、とどめを刺せ。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"じゃあ、洗っても落ちないペンで", "全身に落書きしてあげる。", "", ""}},
    {FACE_FOE, FACE_RIGHT, {"ぎゃあああああっ！", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage83 sign", SIGN},
    {"stage83B opening", OPENING},
    {"stage83B closing", CLOSING},
};

// One kill ends the fight. Great::Unhurt ties the great to the damage taken, where 81B's
// Great::Always ignores it.
constexpr kit::TalkedFight FIGHT = {.opening = OPENING_RULE, .music = FIGHT_MUSIC, .kills = 1,
                                     .great = kit::Great::Unhurt};

}  // namespace

// ---- stage83 ---------------------------------------------------------------------

void stage83::build()
{
    // No units and no list pool: the square places nothing.
    kit::applyBuild(*this, {.bgm = NO_MUSIC, .background = 12, .startX = 0, .startY = 400, .unitCount = 0});
    // The sign stands at (900, 350), one cell above the top of the block on the right at y 400.
    kit::fillTalk(sign, 900, 350, 0, SIGN);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// Reading the sign is remembering: the memory follows at once.
void stage83::script(deer& player)
{
    kit::leadingTalk(*this, sign, player, INTO_THE_MEMORY);
}

void stage83::drawExtras()
{
    if (sign.active == 1) sign.draw();
}

// ---- stage83B --------------------------------------------------------------------

void stage83B::build()
{
    // Both talks are parked off the map, so only talkedFight starts them.
    kit::fillTalk(openingMessenger, OFF_MAP, OFF_MAP, 0, OPENING);
    kit::fillTalk(closingMessenger, OFF_MAP, OFF_MAP, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = NO_MUSIC, .background = 12, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = banPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage83B::placeEnemies()
{
    // The spawnCount guard places the foe only once, at (500, 350): the block's left edge, one
    // cell above its top at y 400.
    if (spawnCount == 0) kit::place(*this, {banPool, 500, 350, 0});
}

// The opening on the sixth update, then the fight's music; the defeat is
// tested on every update, the opening's included.
void stage83B::script(deer& player)
{
    kit::talkedFight(*this, openingMessenger, closingMessenger, player, FIGHT);
}

void stage83B::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×4をゲット！");
    // Four stars, the same as the great reward gives.
    player.addStars(4);
}

void stage83B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
