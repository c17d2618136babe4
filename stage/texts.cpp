// The menu texts of the 32 skills and of the three characters' mana weapons,
// and the lines of the deer hero's hidden techniques once learned. Each text
// fits a 60-byte code-page-932 row; the spaces inside them, full-width and
// ordinary, and the mix of "|" and "｜", ":" and "：" are the game's own.
#include "stage/texts.h"

#include "player/deer.h"

// Ties each text table's size to the character's weapon count, so adding a weapon without its
// texts fails to compile.
static_assert(DEER_WEAPON_TEXT_COUNT == deer::DEER_WEAPONS && MARI_WEAPON_TEXT_COUNT == deer::MARI_WEAPONS &&
              SENSEI_WEAPON_TEXT_COUNT == deer::SENSEI_WEAPONS);

namespace {

// One row per skill, indexed by skill number as the trailing comments show.
struct SkillRow {
    const char* name;
    const char* description;
    const char* command;
};

// Fields are in the order the weapon-text functions take their output strings.
struct WeaponRow {
    const char* name;
    const char* description;
    const char* cost;
    const char* technique1;
    const char* technique2;
};

// clang-format off
constexpr SkillRow SKILLS[SKILL_TEXT_COUNT] = {
    {"バックキャンセル", "通常攻撃をバックステップでキャンセルする", "通常攻撃中に↓"},  // 0
    {"ダッシュ", "早く移動する", "→→or←←"},  // 1
    {"リサーチ", "敵のHPを表示する", "-"},  // 2
    {"ロージャンプ", "低いジャンプをする", "(地上)↓＋J"},  // 3
    {"二段ジャンプ", "ジャンプ中にもう一回ジャンプ", "(空中)J"},  // 4
    {"ハイジャンプ", "高いジャンプをする", "(地上)↑＋J"},  // 5
    {"スラッシュ", "範囲の広い回転斬り", "(ダッシュジャンプ中)攻"},  // 6
    {"ロングレンジ", "通常攻撃のリーチが伸びる", "-"},  // 7
    {"トリプルウェポン", "マナウェポンを3つ装備できる", "-"},  // 8
    {"マナドレイン", "通常攻撃を当てるとマナが回復", "-"},  // 9
    {"グライド", "ダッシュし続ける", "(ダッシュ中十字キーホールド)"},  // 10
    {"空中ダッシュ", "空中でダッシュする", "(空中で)→→or←←"},  // 11
    {"ダッシュアタック", "ダッシュ中の攻撃を強化", "(ダッシュ中)攻"},  // 12
    {"ホーリーチャージ", "次に放つ通常攻撃を強化", "(地上で)↓↓"},  // 13
    {"エコノミー", "マナウェポン消費が1/6減る", "-"},  // 14
    {"急降下", "早く落ちる(二段ジャンプ後)", "(空中で)↓＋ジャンプ"},  // 15
    {"アクセラレート", "限界を超えたスピード", "アクションボタン＋移動"},  // 16
    {"ウィング", "滞空する", "(空中で)ジャンプホールド"},  // 17
    {"光剣ハイリゲヒルシュ", "(秘奥技)エレレレの光の剣。消費MS1", "(怒ゲージMAXで)↓↑↓攻"},  // 18
    {"低速移動", "", "↓ホールドしながら(←or→)"},  // 19
    {"HPアップ", "最大HPが増える", ""},  // 20
    {"HPアップ2", "最大HPが増える", ""},  // 21
    {"HPアップ3", "最大HPが増える", ""},  // 22
    {"HPアップ4", "最大HPが増える", ""},  // 23
    {"HPアップ5", "最大HPが増える", ""},  // 24
    {"MSアップ", "最大MSが増える", ""},  // 25
    {"MSアップ2", "最大MSが増える", ""},  // 26
    {"MSアップ3", "最大MSが増える", ""},  // 27
    {"MSアップ4", "最大MSが増える", ""},  // 28
    {"MSアップ5", "最大MSが増える", ""},  // 29
    {"デスラッシュ", "(マリ秘奥技)最強の鎌による一撃。消費MS2", "(怒ゲージMAXで)↓↑↓攻"},  // 30
    {"マリチャージ", "次の通常攻撃が万能属性＋威力強化", "(攻↓＋攻)or(攻攻↓＋攻)"},  // 31
};

// "-" marks a technique line with nothing to show; HIDDEN_TECHNIQUES replaces some of these once
// learned. Row 15's second line is the empty string instead.
constexpr WeaponRow DEER_WEAPONS[DEER_WEAPON_TEXT_COUNT] = {
    {"ナイフ", "(刺)軽い投げナイフ、連射可能",
     "消費MS:1/6　基本威力:1",
     "「連射」 ｜ コマンド：武武武 ｜ 威力：1×4",
     "-"},  // 0
    {"鉄球", "(打)放物線に投げる鉄球",
     "消費MS:1/2　基本威力:3",
     "-",
     "-"},  // 1
    {"木片", "(打)真下に木の塊を投下",
     "消費MS:1/3　基本威力:3",
     "-",
     "-"},  // 2
    {"ライフストーン", "回復の石。他のマナウェポンを使っていると光を取り戻す。",
     "消費MS:1/6　回復量:1",
     "-",
     "-"},  // 3
    {"ブーメラン", "(打)もどってくる飛び道具。",
     "消費MS:2/3　基本威力:4",
     "-",
     "-"},  // 4
    {"ライトソード", "(斬)軽くて扱いやすい剣",
     "消費MS:1/2　基本威力:4",
     "-",
     "-"},  // 5
    {"打シールド", "1度だけ打攻撃を無効化する",
     "消費MS:1/3　基本威力:-",
     "-",
     "-"},  // 6
    {"斬シールド", "1度だけ斬攻撃を無効化する",
     "消費MS:1/3　基本威力:-",
     "-",
     "-"},  // 7
    {"魔シールド", "1度だけ炎水風土攻撃を無効化する",
     "消費MS:1/2　基本威力:-",
     "-",
     "-"},  // 8
    {"スターボウ", "(刺)敵を貫通する矢を発射する弓",
     "消費MS:2/3　基本威力:7",
     "「上射ち」 | コマンド：↑＋武 | 威力：7",
     "-"},  // 9
    {"グリーム", "(打)敵を叩くと回復する杖",
     "消費MS:1/5　基本威力:2",
     "「キュアコンボ」 | コマンド：武武武 | 威力：2×3",
     "-"},  // 10
    {"ソニックスピア", "(刺)真横に突く槍",
     "消費MS:2/3　基本威力:9",
     "「チャージ」 | コマンド：(ダッシュ中)武 | 威力：11",
     "-"},  // 11
    {"トンファー", "(打)回転して叩き込む連撃",
     "消費MS:2/3　基本威力:2",
     "「移動」：コマンド：攻撃中→or←",
     "-"},  // 12
    {"飛刀", "(斬)跳ねて、斬る",
     "消費MS:2/3　基本威力:11",
     "-",
     "-"},  // 13
    {"トールハンマー", "(打)溜めることで非常に高い攻撃力となるハンマー",
     "消費MS:1　基本威力:11",
     "「溜め攻撃1」 | コマンド：光るまで武ホールド | 威力：22",
     "「溜め攻撃2」 | コマンド：2回光るまで武ホールド | 威力：33"},  // 14
    {"ストロールソー", "(斬)地面を滑り、切り刻む",
     "消費MS:2/3　基本威力:8",
     "「２連投」| コマンド：武武 | 威力：8×2",
     ""},  // 15
    {"エナジーレイピア", "(刺)気を攻撃に変換できる小剣",
     "消費MS:1/2　基本威力:6",
     "「気力突き」 | コマンド：↑＋武 | 威力:6×2",
     "「コンボ」 | コマンド：武武↑＋武 | 威力:6×4"},  // 16
};

// Mari's weapons; only row 2 has a technique line.
constexpr WeaponRow MARI_WEAPONS[MARI_WEAPON_TEXT_COUNT] = {
    {"地獄の罠", "(斬)刃を3つ仕掛ける",
     "消費MS:1/2　基本威力:6×3",
     "-",
     "-"},  // 0
    {"マリアッパー", "(打)真上にアッパー！",
     "消費MS:1/2　基本威力:26",
     "-",
     "-"},  // 1
    {"ウェッジブルーム", "(斬)刃物を一斉に発射する",
     "消費MS:2/3　基本威力:3×11",
     "「方向指定」 | 発動中方向キー押し続ける",
     "-"},  // 2
    {"再生法", "一回だけ回復する",
     "消費MS:1　回復量:3",
     "-",
     "-"},  // 3
    {"破壊の鎌", "(斬)全てを破壊する鎌",
     "消費MS:3/2　基本威力:30",
     "-",
     "-"},  // 4
    {"ブラッディクロウ", "(刺)手を連続で突き刺す",
     "消費MS:3/2　基本威力:10×5",
     "-",
     "-"},  // 5
    {"ジェットキック", "(打)横に突進してキック！",
     "消費MS:1　基本威力:22",
     "-",
     "-"},  // 6
};

// The teacher's weapons; row 2 has an empty cost line.
constexpr WeaponRow SENSEI_WEAPONS[SENSEI_WEAPON_TEXT_COUNT] = {
    {"アクアショット", "(水)正面に発射する水の弾",
     "消費MS:0　基本威力:0",
     "-",
     "-"},  // 0
    {"ウインドショット", "(風)真横に発射する風の刃",
     "消費MS:0　基本威力:15",
     "-",
     "-"},  // 1
    {"アースショット", "(土)周囲を攻撃する土の衝撃",
     "",
     "-",
     "-"},  // 2
    {"S・フォース", "(光)生命のマナを解放。敵の弾を消し攻撃。",
     "消費MS:3　基本威力:20",
     "-",
     "-"},  // 3
};

// A hidden technique replaces one technique line of a deer hero weapon once
// its progress flag is 1.
struct HiddenTechnique {
    // Index into DEER_WEAPONS.
    int weapon;
    int flag;  // index into deer::progressFlags
    // 1 replaces technique1; any other value replaces technique2.
    int line;  // 1 or 2
    const char* text;
};

// Weapons 0, 2, 5, 9 and 10 each appear once, each with a different flag from 1 to 5, so the order
// of entries does not change any result.
constexpr HiddenTechnique HIDDEN_TECHNIQUES[] = {
    {0, 4, 2, "「ナイフレイン」 | コマンド：(空中で)↓＋武武武 | 威力：1×6"},
    {2, 1, 1, "「上投げ」 | コマンド：↑＋武 | 威力：3"},
    {5, 2, 1, "「無影斬」 | コマンド：↑＋武 | 威力：7"},
    {9, 5, 2, "「ライトアロー」 | コマンド：↓＋武 | 威力：4×4"},
    {10, 3, 2, "「ヒール」 | コマンド：↑＋武 | 回復量：2"},
};
// clang-format on

void writeWeapon(const WeaponRow& row, std::string& name, std::string& description, std::string& cost,
                 std::string& technique1, std::string& technique2) {
    // Every field is assigned, so all five of the caller's strings are overwritten, even with an
    // empty text.
    name = row.name;
    description = row.description;
    cost = row.cost;
    technique1 = row.technique1;
    technique2 = row.technique2;
}

}  // namespace

void skillTexts(int i, std::string& name, std::string& description, std::string& command) {
    // An index such as -1 or 32 returns before any write, leaving the caller's strings as they
    // were.
    if (i < 0 || i >= SKILL_TEXT_COUNT) return;
    name = SKILLS[i].name;
    description = SKILLS[i].description;
    command = SKILLS[i].command;
}

void deerWeaponTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
               std::string& technique2) {
    // Same guard as for skills, with 17 as the limit.
    if (i < 0 || i >= DEER_WEAPON_TEXT_COUNT) return;
    writeWeapon(DEER_WEAPONS[i], name, description, cost, technique1, technique2);
}

void mariWeaponTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
               std::string& technique2) {
    // Limit 7 for Mari's weapons.
    if (i < 0 || i >= MARI_WEAPON_TEXT_COUNT) return;
    writeWeapon(MARI_WEAPONS[i], name, description, cost, technique1, technique2);
}

void senseiWeaponTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
                 std::string& technique2) {
    // Limit 4 for the teacher's weapons.
    if (i < 0 || i >= SENSEI_WEAPON_TEXT_COUNT) return;
    writeWeapon(SENSEI_WEAPONS[i], name, description, cost, technique1, technique2);
}

// Needs no range check on i, because i is only compared with the table's weapon numbers; an
// unmatched i writes nothing. Only the progress flags 1 to 5 named in the table are read.
void techniqueTexts(int i, std::string&, std::string&, std::string&, std::string& technique1,
                    std::string& technique2, const deer& player) {
    for (const HiddenTechnique& t : HIDDEN_TECHNIQUES) {
        // Only a flag equal to 1 counts. For example, with weapon 0 and flag 4 at 1, technique2
        // becomes the Knife Rain line, while technique1 keeps the table's text.
        if (t.weapon != i || player.progressFlags[t.flag] != 1) continue;
        (t.line == 1 ? technique1 : technique2) = t.text;
    }
}
