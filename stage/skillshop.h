// skillshop: the weapon shop of the town stages, where the player buys mana
// weapons with the stars earned as stage rewards. A shopkeeper standing in
// the level; pressing Up in front of it opens a modal window listing four
// weapons with their star prices and a leave entry.
#pragma once

#include <string>

#include "stage/object.h"

class skillshop : public OBJECT {
public:
    static constexpr int WARES = 4;
    static constexpr int DESCRIPTION_LINES = 4;
    static constexpr int LEAVE_ENTRY = WARES;    // the cursor's last entry
    static constexpr int TITLE_BYTES = 63;       // code-page-932 bytes of the title
    static constexpr int LINE_BYTES = 60;
    static constexpr int UNSOLD_PRICE = 100;     // a weapon the price table does not list
    static constexpr int LEAVE_WAIT_MS = 500;

    std::string title;                        // UTF-8, cut to TITLE_BYTES
    int techniques[WARES] = {};               // weapon ids on sale
    int prices[WARES] = {};                   // stars
    std::string names[WARES];
    std::string descriptions[WARES][DESCRIPTION_LINES];  // description, cost and the two technique lines
    int character = 0;                        // whose weapons the shop sells (CHARACTER_*)

    skillshop() = default;

    // The star price of weapon id for the character's shop.
    static int priceOf(int id, int character);

    // Kind 0 shows the shopkeeper; any other kind has no picture. Prices and
    // texts follow the character given (Mari's weapons for CHARACTER_MARI,
    // the deer hero's otherwise).
    void init(int x, int y, int kind, const char* title, int t0, int t1, int t2, int t3, int character);
    // Falls like any object; opens the shop when the standing player presses
    // Up over it (OBJECT_WINDOW), else OBJECT_NOTHING.
    int update(deer& player) override;
    void activate(deer& player) override;

    // Whether entry i can be bought by the player now: enough stars, not
    // owned yet, and the player plays the shop's character (the teacher
    // buys nothing).
    bool canBuy(const deer& player, int i) const;

private:
    // Marks entry i owned and takes its price (canBuy holds).
    void buy(deer& player, int i) const;
    void drawWindow(int capture, int cursor, const deer& player) const;
};
