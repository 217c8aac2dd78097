/*
 * Checks two parts of the menu that need no scene: the arithmetic behind the progress bars, and
 * the local sign-in. The bar functions turn a count and a threshold into text and a fill value.
 * The local service gets its id from a function passed to its constructor.
 */
#include <gtest/gtest.h>

#include "progress/menu/local_game_services.h"
#include "progress/menu/menu_bars.h"

namespace {

TEST(MenuBars, ChestBarsShowProgressUntilFull) {
    struct Case {
        int have, required;
        const char* text;
        float value;
        bool fillShown;
    };
    const Case cases[] = {
        {1, 10, "1 / 10", 0.1f, true},  // a new player's level chest
        {0, 5, "0 / 5", 0.0f, false},   // a new player's star chest: no fill drawn
        {9, 10, "9 / 10", 0.9f, true}, {10, 10, "Full", 1.0f, true}, {17, 15, "Full", 17.0f / 15.0f, true},
        {3, 0, "Full", 1.0f, true},  // a threshold that is not above 0 never divides by it
    };
    for (const Case& c : cases) {
        const MenuBars::ChestBar bar = MenuBars::Chest(c.have, c.required, "Full");
        EXPECT_EQ(bar.text, c.text) << c.have << "/" << c.required;
        EXPECT_FLOAT_EQ(bar.value, c.value) << c.have << "/" << c.required;
        EXPECT_EQ(bar.fillShown, c.fillShown) << c.have << "/" << c.required;
    }
    EXPECT_FLOAT_EQ(MenuBars::MiniGame(1, 5), 0.2f);
    EXPECT_FLOAT_EQ(MenuBars::MiniGame(12, 10), 1.2f);
    // As with the chests, a threshold of 0 counts as full.
    EXPECT_FLOAT_EQ(MenuBars::MiniGame(4, 0), 1.0f);
}

TEST(LocalGameServices, SignsInUnderTheInstallationIdOrStaysOut) {
    LocalGameServices signedIn([] { return std::string("0123456789abcdef0123456789abcdef"); });
    // Constructing the service does not sign in; that takes the explicit call.
    EXPECT_FALSE(signedIn.IsInitialized());
    signedIn.SignIn();
    EXPECT_TRUE(signedIn.IsInitialized());
    EXPECT_EQ(signedIn.PlayerId(), "0123456789abcdef0123456789abcdef");

    for (const char* bad : {"", "not-an-id"}) {
        LocalGameServices without([bad] { return std::string(bad); });
        without.SignIn();
        // An id that is not accepted leaves the service signed out, and its player id stays empty.
        EXPECT_FALSE(without.IsInitialized()) << bad;
        EXPECT_TRUE(without.PlayerId().empty());
    }
}

}  // namespace
