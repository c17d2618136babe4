// The weapon shop: its price table and texts, buying through scripted keys,
// the refusals, the cursor, leaving and the quit on Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/cp932.h"
#include "engine/resources.h"
#include "stage/skillshop.h"
#include "stage/tests/modal_fixture.h"
#include "stage/texts.h"

namespace {

// Fixture with a deer shop at (300, 100) selling ids 0, 2, 9 and 14, which cost 4, 3, 8 and 12
// stars in the price table below. The base SetUp runs first because it loads the pictures and
// sounds and sets the current stage, and init reads imgMesse.
class ShopTest : public ModalTest {
protected:
    void SetUp() override {
        ModalTest::SetUp();
        player.character = CHARACTER_DEER;
        shop.init(300, 100, 0, "武器屋", 0, 2, 9, 14, CHARACTER_DEER);
    }
    // activate runs the shop's own loop until the player leaves or a quit is requested, so the
    // flips counted between the two reads are the shop's frames.
    int run() {
        const int before = headless::flipCount();
        shop.activate(player);
        return headless::flipCount() - before;
    }
    // The brightest red channel of a text row: 255 for white, 150 for grey.
    static int brightest(const std::vector<uint32_t>& frame, int x1, int y1, int x2, int y2) {
        // Starts at zero, so a region holding no red at all reads 0, which no expected value uses.
        int best = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) best = std::max(best, static_cast<int>(frame[y * 640 + x] >> 16 & 255));
        return best;
    }

    skillshop shop;
};

// An id outside a character's table, -1 included, costs 100, and so does every id of the teacher
// and of an unknown character such as 7.
TEST_F(ShopTest, PriceTable) {
    struct Case {
        int character;
        std::vector<int> ids;
        int price;
    };
    const Case cases[] = {
        {CHARACTER_DEER, {0, 1, 3, 6, 7}, 4},   {CHARACTER_DEER, {2}, 3},
        {CHARACTER_DEER, {4, 8}, 6},            {CHARACTER_DEER, {9, 12}, 8},
        {CHARACTER_DEER, {10}, 7},              {CHARACTER_DEER, {13}, 9},
        {CHARACTER_DEER, {14, 15, 16}, 12},     {CHARACTER_DEER, {5, 11, 17, -1}, 100},
        {CHARACTER_MARI, {0}, 6},               {CHARACTER_MARI, {1, 2, 3}, 7},
        {CHARACTER_MARI, {4, 5}, 10},           {CHARACTER_MARI, {6}, 9},
        {CHARACTER_MARI, {7, -1}, 100},         {CHARACTER_SENSEI, {0, 1, 2, 3}, 100},
        {7, {0}, 100},
    };
    for (const Case& c : cases)
        for (int id : c.ids) EXPECT_EQ(skillshop::priceOf(id, c.character), c.price) << c.character << " " << id;
}

// Kind 0 takes imgMesse[8] as its picture. prices[1] is 3 because the second technique is id 2,
// which the deer table prices at 3.
TEST_F(ShopTest, InitTakesPricesAndTextsOfTheShopsCharacter) {
    EXPECT_EQ(shop.image, imgMesse[8]);
    EXPECT_EQ(shop.width, 50);
    EXPECT_EQ(shop.active, 1);
    EXPECT_EQ(shop.prices[1], 3);
    EXPECT_EQ(shop.names[2], "スターボウ");
    EXPECT_EQ(shop.descriptions[2][0], "(刺)敵を貫通する矢を発射する弓");
    EXPECT_EQ(shop.descriptions[2][1], "消費MS:2/3　基本威力:7");
    EXPECT_EQ(shop.descriptions[3][3], "「溜め攻撃2」 | コマンド：2回光るまで武ホールド | 威力：33");

    skillshop mari;
    std::string title(70, 'x');
    // Kind 3 has no picture, and the 70-byte title is kept to its first 63 bytes.
    mari.init(0, 0, 3, title.c_str(), 4, 5, 6, 0, CHARACTER_MARI);
    EXPECT_EQ(mari.image, -1);  // only kind 0 has a picture
    EXPECT_EQ(mari.title, std::string(63, 'x'));
    EXPECT_EQ(mari.names[0], "破壊の鎌");
    EXPECT_EQ(mari.prices[0], 10);
    EXPECT_EQ(mari.names[3], "地獄の罠");

    // Any character but Mari gets the hero's texts.
    skillshop other;
    // A teacher's shop uses the hero's names, but the teacher's prices, so id 1 costs 100.
    other.init(0, 0, 0, "店", 1, 0, 0, 0, CHARACTER_SENSEI);
    EXPECT_EQ(other.names[0], "鉄球");
    EXPECT_EQ(other.prices[0], 100);
}

TEST_F(ShopTest, TheExactPriceBuysAndLeavesNoStars) {
    // Four stars are exactly the knife's price. Attack on the first tapped flip buys entry 0, and
    // Weapon Change then leaves with the cancel sound.
    player.addStars(4);
    std::vector<uint32_t> first;
    headless::setFlipHook([&](int) {
        // Only the first shown frame is kept, so the price colours are read from before the
        // purchase.
        if (first.empty()) first = headless::frontPixels();
    });
    const size_t mark = headless::soundLog().size();
    taps({PAD_ATTACK, PAD_WEAPON_CHANGE});
    run();
    headless::setFlipHook(nullptr);
    EXPECT_EQ(player.deerWeaponsOwned[0], 1);
    EXPECT_EQ(player.getStars(), 0);
    EXPECT_EQ(sounds(mark, "itm00"), 1);
    EXPECT_EQ(sounds(mark, "error"), 0);
    EXPECT_EQ(sounds(mark, "cancel"), 1);
    // Before buying: the knife (4) and the wood (3) white, the rest grey.
    ASSERT_FALSE(first.empty());
    // The four entry rows start at y 130 and are 30 pixels apart. With 4 stars, the prices 4 and 3
    // are affordable and drawn white, while 8 and 12 are grey.
    EXPECT_EQ(brightest(first, 280, 130, 320, 150), 255);
    EXPECT_EQ(brightest(first, 280, 160, 320, 180), 255);
    EXPECT_EQ(brightest(first, 280, 190, 320, 210), 150);
    EXPECT_EQ(brightest(first, 280, 220, 320, 240), 150);
}

// Refusal cases: a weapon already owned, 3 stars against a price of 4, a teacher as the player,
// and a deer in Mari's shop. Each must play the error sound once and change neither the stars nor
// any ownership list.
TEST_F(ShopTest, RefusalsPlayTheErrorSoundAndChangeNothing) {
    struct Case {
        const char* what;
        int playerCharacter;
        int shopCharacter;
        bool owned;
        int stars;
    };
    for (Case c : {Case{"owned", CHARACTER_DEER, CHARACTER_DEER, true, 10},
                   Case{"too few stars", CHARACTER_DEER, CHARACTER_DEER, false, 3},
                   Case{"the teacher", CHARACTER_SENSEI, CHARACTER_DEER, false, 10},
                   Case{"another character's shop", CHARACTER_DEER, CHARACTER_MARI, false, 10}}) {
        SCOPED_TRACE(c.what);
        deer fresh;
        // The player is reset to a default-constructed deer so that an earlier case's purchase
        // cannot leak. The state is set to grounded again because the copy overwrites it.
        player = fresh;
        player.state = STATE_GROUNDED;
        player.character = c.playerCharacter;
        player.addStars(c.stars);
        player.deerWeaponsOwned[0] = c.owned ? 1 : 0;
        // Entry 0 is id 0 in every case. The teacher's list is compared with a fresh deer's rather
        // than with zero.
        shop.init(300, 100, 0, "店", 0, 1, 2, 3, c.shopCharacter);
        const size_t mark = headless::soundLog().size();
        taps({PAD_ATTACK, PAD_WEAPON_CHANGE});
        run();
        EXPECT_EQ(sounds(mark, "error"), 1);
        EXPECT_EQ(sounds(mark, "itm00"), 0);
        EXPECT_EQ(player.getStars(), c.stars);
        EXPECT_EQ(player.deerWeaponsOwned[0], c.owned ? 1 : 0);
        EXPECT_EQ(player.mariWeaponsOwned[0], 0);
        EXPECT_EQ(player.senseiWeaponsOwned[0], fresh.senseiWeaponsOwned[0]);
    }
}

TEST_F(ShopTest, MariBuysIntoHerOwnListAtHerPrices) {
    // Her shop sells 0, 1, 4, 6 at 6, 7, 10, 9 stars; the hero's list and
    // prices (4, 4, 6, 4 for the same ids) play no part.
    struct Case {
        const char* what;
        int stars;
        std::vector<int> mariOwns;
        std::vector<int> heroOwns;
        int entry;          // bought with Attack
        bool buys;
        std::vector<int> colours;  // brightest red of each price row before the purchase
    };
    // A row is grey when its weapon is owned by her or costs more than her stars. For "ten for the
    // scythe": she has 12 stars, already owns id 0, so row 0 is grey, and the rows costing 7, 10
    // and 9 are white. Entry 2 is id 4, and buying it leaves 2 stars.
    const Case cases[] = {
        {"exact price", 6, {}, {}, 0, true, {255, 150, 150, 150}},
        {"the hero's price is not enough", 5, {}, {0, 1, 4, 6}, 0, false, {150, 150, 150, 150}},
        {"the hero owning it does not matter", 9, {}, {0, 4, 6}, 3, true, {255, 255, 150, 255}},
        {"owned by her", 20, {4}, {}, 2, false, {255, 255, 150, 255}},
        {"ten for the scythe", 12, {0}, {}, 2, true, {150, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deer fresh;
        player = fresh;
        player.state = STATE_GROUNDED;
        player.character = CHARACTER_MARI;
        player.addStars(c.stars);
        for (int id : c.mariOwns) player.mariWeaponsOwned[id] = 1;
        for (int id : c.heroOwns) player.deerWeaponsOwned[id] = 1;
        // A copy of the player taken before the shop, so that both weapon lists can be compared
        // entry by entry afterwards.
        const deer before = player;
        shop.init(300, 100, 0, "崖町の秘法", 0, 1, 4, 6, CHARACTER_MARI);
        // The id is read from the shop itself, so the expected deduction uses the price of the
        // entry the cursor actually buys.
        const int id = shop.techniques[c.entry];

        std::vector<uint32_t> first;
        headless::setFlipHook([&](int) {
            if (first.empty()) first = headless::frontPixels();
        });
        // One Down tap per entry moves the cursor to the chosen row. Attack then buys it and
        // Weapon Change leaves.
        std::vector<unsigned> keys(c.entry, PAD_DOWN);
        keys.push_back(PAD_ATTACK);
        keys.push_back(PAD_WEAPON_CHANGE);
        const size_t mark = headless::soundLog().size();
        taps(keys);
        run();
        headless::setFlipHook(nullptr);

        EXPECT_EQ(sounds(mark, "itm00"), c.buys ? 1 : 0);
        EXPECT_EQ(sounds(mark, "error"), c.buys ? 0 : 1);
        EXPECT_EQ(player.getStars(), c.stars - (c.buys ? skillshop::priceOf(id, CHARACTER_MARI) : 0));
        // Only the bought id in her list changes. The hero's list stays as it was, even for ids
        // the two lists share.
        for (int w = 0; w < deer::MARI_WEAPON_ENTRIES; ++w)
            EXPECT_EQ(player.mariWeaponsOwned[w], w == id && c.buys ? 1 : before.mariWeaponsOwned[w]) << w;
        for (int w = 0; w < deer::DEER_WEAPON_ENTRIES; ++w)
            EXPECT_EQ(player.deerWeaponsOwned[w], before.deerWeaponsOwned[w]) << w;
        ASSERT_FALSE(first.empty());
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(brightest(first, 280, 130 + 30 * j, 320, 150 + 30 * j), c.colours[j]) << "row " << j;
    }
}

TEST_F(ShopTest, TheCursorStopsAtBothEndsWithoutASound) {
    player.addStars(50);
    const size_t mark = headless::soundLog().size();
    // Up at the top, five Downs to the leave entry and one more; Attack there leaves.
    taps({PAD_UP, PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_ATTACK});
    const int flips = run();
    EXPECT_EQ(sounds(mark, "cursor"), 4);
    EXPECT_EQ(sounds(mark, "cancel"), 1);
    EXPECT_EQ(sounds(mark, "itm00") + sounds(mark, "error"), 0);
    // One frame before the first tap and one per key and release; the pass
    // that reads the last Attack leaves without drawing.
    EXPECT_EQ(flips, 1 + 2 * 6);
    EXPECT_EQ(player.getStars(), 50);
}

TEST_F(ShopTest, ManaWeaponChangeLeavesFromAnyEntryAndTheKeyDoesNotReachTheStage) {
    // Weapon Change leaves from the top, the middle and the leave entry. Each Down costs a pressed
    // flip and a released flip.
    for (int downs : {0, 2, 4}) {
        SCOPED_TRACE(downs);
        std::vector<headless::InputLine> lines{{headless::flipCount(), 0, false, false}};
        int at = headless::flipCount() + 1;
        for (int i = 0; i < downs; ++i, at += 2) {
            lines.push_back({at, PAD_DOWN, false, false});
            lines.push_back({at + 1, 0, false, false});
        }
        // No release line follows, so the key is still held when the stage takes over again.
        lines.push_back({at, PAD_WEAPON_CHANGE, false, false});  // held on after the shop
        headless::setInputScript(lines);
        const size_t mark = headless::soundLog().size();
        const int64_t start = timNowMicros();
        const int flips = run();
        EXPECT_EQ(flips, 1 + 2 * downs);
        EXPECT_EQ(sounds(mark, "cancel"), 1);
        // Leaving through Weapon Change takes at least half a second of wall time, measured in
        // microseconds.
        EXPECT_GE(timNowMicros() - start, 500000);
        // The stage's frame goes on with input in which the key is held, not pressed.
        EXPECT_EQ(input.pressed[KEY_MANA_WEAPON_CHANGE], 0);
        EXPECT_EQ(input.held[KEY_MANA_WEAPON_CHANGE], 1);
        // The key is released and input updated so that the next case starts with nothing held.
        headless::setInputScript({{headless::flipCount(), 0, false, false}});
        gfxFlip();
        input.update();
    }
}

TEST_F(ShopTest, EscapeRequestsTheEndAtOnce) {
    const size_t mark = headless::soundLog().size();
    script({{0, 0}, {3, 0, true}});
    const int64_t start = timNowMicros();
    // Escape is read with the third flip's input. The shop ends there, with no leaving wait and no
    // cancel sound.
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(sysQuitRequested(), 1);
    EXPECT_LT(timNowMicros() - start, 500000);
    // An empty name matches every logged path, so this counts sounds of any kind.
    EXPECT_EQ(sounds(mark, ""), 0);
    EXPECT_EQ(run(), 0);  // a shop opened while the request stands
}

TEST_F(ShopTest, UpOverTheShopOpensItForAStandingPlayer) {
    // The player's box, from (310, 110) to (340, 140), overlaps the shop at (300, 100), and Up is
    // pressed. Only a grounded player opens the shop, and the Weapon Change tap lets that opened
    // shop leave.
    player.width = player.height = 30;
    player.x = 310;
    player.y = 110;
    shop.y = 100;
    for (int state : {STATE_AIRBORNE, STATE_GROUNDED}) {
        input = InputState();
        input.pressed[KEY_UP] = 1;
        player.state = state;
        taps({PAD_WEAPON_CHANGE});
        EXPECT_EQ(shop.update(player), state == STATE_GROUNDED ? OBJECT_WINDOW : OBJECT_NOTHING);
    }
}

}  // namespace
