// The hot-letter table of the menu bar, in English and in German.
#include "screens/menu/hot_letters.h"

#include <gtest/gtest.h>

namespace {

// Checks the letter lookup of the menu bar against a table for both languages, and which
// characters count as menu letters at all. Each row gives a letter, the language and the two modes
// that change the text of items 1 and 4, and names the item that must result.
struct LetterCase {
    char letter;
    bool english, predicting, twoSiteMode;
    int expected;  // with the current item 3
};

// Passed in as the current item; a letter that selects nothing must give it back.
constexpr int kCurrent = 3;

TEST(HotLetters, SelectTheItemOrKeepTheCurrentOne) {
    // The letters follow the texts on the bar. The German E is item 4 ("eig. Standort") in
    // two-site mode but item 6 ("Einstellung") otherwise, and S is item 1 only while a prediction
    // can be stopped.
    const LetterCase cases[] = {
        // English
        {'P', true, false, false, 1},
        {'P', true, true, false, kCurrent},
        {'V', true, false, false, kCurrent},  // selects nothing, Enter still follows
        {'S', true, true, false, 1},
        {'S', true, false, false, kCurrent},
        {'I', true, false, false, 2},
        {'W', true, false, false, 3},
        {'T', true, false, false, 4},
        {'T', true, false, true, 4},
        {'Z', true, false, false, kCurrent},
        {'O', true, false, true, 4},
        {'O', true, false, false, kCurrent},
        {'L', true, false, false, 5},
        {'C', true, false, false, 6},
        {'E', true, false, false, 6},  // the same as C
        {'E', true, false, true, 6},
        // German
        {'V', false, false, false, 1},
        {'V', false, true, false, kCurrent},
        {'P', false, false, false, kCurrent},
        {'S', false, true, false, 1},
        {'I', false, false, false, 2},
        {'W', false, false, false, 3},
        {'Z', false, false, false, 4},
        {'T', false, false, false, kCurrent},
        {'E', false, false, true, 4},
        {'E', false, false, false, 6},
        {'O', false, false, true, kCurrent},
        {'C', false, false, false, kCurrent},
        {'L', false, false, false, 5},
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(
            screens::menuItemForLetter(c.letter, c.english, c.predicting, c.twoSiteMode, kCurrent),
            c.expected)
            << c.letter << (c.english ? " English" : " German")
            << (c.predicting ? " predicting" : "") << (c.twoSiteMode ? " two sites" : "");
}

TEST(HotLetters, OnlyTheMenuLettersAreTaken) {
    // The letters of both languages together, since this check is not told the language.
    for (const char c : std::string("CEILOPSTVWZ")) EXPECT_TRUE(screens::isMenuLetter(c)) << c;
    for (const char c : std::string("ABDFGHJKMNQRUXY1 \r"))
        EXPECT_FALSE(screens::isMenuLetter(c)) << c;
    // Tested apart because a string built from a literal ends at its first NUL.
    EXPECT_FALSE(screens::isMenuLetter('\0'));
}

}  // namespace
