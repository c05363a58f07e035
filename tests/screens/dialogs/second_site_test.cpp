/*
 * Checks the window that picks the second station from the observer list: searching by typed
 * letters, paging, and what Enter and Esc leave behind. Each test fills the list with sites(),
 * then select() queues the keys, looks at the window once they are used up and sends the key that
 * closes it. The helpers read the headless screen at fixed rows and columns, and the selected row
 * is found by its colour. Enter copies the chosen site into observers[2] and sets locator2, while
 * Esc changes neither.
 */
#include "screens/dialogs/second_site.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "textui/keyboard.h"

namespace {

namespace scan = textui::scan;

// The window's inner area starts at column 6, row 5 of the screen.
constexpr int kFirstEntryRow = 7, kPositionRow = 23, kNameColumn = 6, kSearchColumn = 54;
// Attributes of the selected row and of the plain window area. selectedRow() relies on the first
// one occurring only in the selected row.
constexpr std::uint8_t kSelected = 0x5F, kWindow = 0x30;

class SecondSiteTest : public ::testing::Test {
  protected:
    // Gives the second station known values before each test, so that a change, or the lack of one
    // after Esc, can be seen.
    SecondSiteTest() {
        s.observers[2].siteName = "Before";
        s.observers[2].longitude = 7.193L;
        s.observers[2].latitude = 51.427L;
        s.settings.locator2 = "JO31OK";
    }

    void sites(const std::vector<std::string>& names) {
        s.observerList.sites.clear();
        // Each site gets its own coordinates from its index: the third one (i = 2) lies at
        // longitude 12 and latitude 50.2. This shows which entry was taken.
        for (std::size_t i = 0; i < names.size(); ++i)
            s.observerList.sites.push_back(
                {names[i], 10.0f + float(i), 50.0f + float(i) / 10, 100});
        // The list keeps its count apart from the vector, so both have to be set together.
        s.observerList.count = int(names.size());
    }
    // The last letter counts up from A: entry 1 is SITE AA, entry 5 is SITE AE and entry 20 is
    // SITE AT. Only counts up to 26 stay within the letters.
    std::vector<std::string> numbered(int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) names.push_back(std::string("SITE A") + char('A' + i - 1));
        return names;
    }

    // Types the keys, looks at the window once they are used up, then ends with `last`.
    void select(const std::function<void()>& typeKeys, std::uint8_t last,
                const std::function<void()>& look) {
        typeKeys();
        bool looked = false;
        // Looks only the first time the queue runs dry, but pushes the closing key every time, so
        // the window cannot wait without end.
        p.setOutOfKeys([&] {
            if (!looked) look();
            looked = true;
            p.pushKey(last);
        });
        screens::selectSecondSite(s);
    }
    void extended(std::uint8_t code) { p.pushExtendedKey(code); }

    std::string name(int listRow) const {
        return p.rowText(kFirstEntryRow + listRow - 1, kNameColumn, 25);
    }
    std::string position() const { return p.rowText(kPositionRow, 7, 12); }
    std::string searchField() const { return p.rowText(kPositionRow, kSearchColumn, 19); }
    // Returns the list row from 1 to 16, or 0 if no row has the selection colour.
    int selectedRow() const {
        for (int r = 1; r <= 16; ++r)
            if (p.attrAt(kNameColumn, kFirstEntryRow + r - 1) == kSelected) return r;
        return 0;
    }

    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

TEST_F(SecondSiteTest, TypedLettersFindTheFirstNameAndRefuseWhatBeginsNone) {
    sites({"Baunatal", "Dortmund", "DL0XYZ Kassel", "dl1abc Bochum", "Essen"});
    select([&] { p.pushKeys("dl3x"); },  // "3" is not a search character; "X" begins no name
           textui::kEnter,
           [&] {
               EXPECT_EQ(selectedRow(), 3);
               EXPECT_EQ(name(3), "DL0XYZ Kassel            ");
               EXPECT_EQ(position(), "3/5         ");
               EXPECT_EQ(searchField().substr(0, 4), "DL_.");
               // The two accepted letters are followed by the cursor mark in the third column of
               // the field. Bit 0x80 of an attribute makes it blink.
               EXPECT_EQ(p.attrAt(kSearchColumn + 2, kPositionRow) & 0x80, 0x80);  // blinking
               EXPECT_EQ(p.rowText(kFirstEntryRow + 2, kNameColumn + 25, 42),
                         "\xB3  12.0000\xB3  50.2000  \xB3 100.000 \xB3   JO60AE");
           });
    // One tone: for the "X", none for the digit.
    int tones = 0;
    for (const platform::ToneEvent& tone : p.tones()) tones += tone.frequencyHz == 1000;
    EXPECT_EQ(tones, 1);
    EXPECT_EQ(s.observers[2].siteName, "DL0XYZ Kassel");
    EXPECT_FLOAT_EQ(float(s.observers[2].longitude), 12.0f);
    EXPECT_FLOAT_EQ(float(s.observers[2].latitude), 50.2f);
    EXPECT_FLOAT_EQ(float(s.observers[2].altitude), 100.0f);
    // Computed from the site's coordinates: longitude 12 + 180 = 192 gives J, 6 and A, and
    // latitude 50.2 + 90 = 140.2 gives O, 0 and E, the last because 0.2 * 24 = 4.8 falls into the
    // fifth letter.
    EXPECT_EQ(s.settings.locator2, "JO60AE");
}

TEST_F(SecondSiteTest, PagesOfTwentyEntries) {
    sites(numbered(20));
    struct Case {
        std::vector<std::uint8_t> keys;
        std::string firstShown;
        int selectedRow;
        std::string position;
    };
    // With 20 entries and 16 rows the last page begins at entry 5, SITE AE. The first PgDn selects
    // its last row, entry 20; the second leaves the page and selects its first row, entry 5.
    const Case cases[] = {
        {{scan::PgDn}, "SITE AE", 16, "20/20       "},
        {{scan::PgDn, scan::PgDn}, "SITE AE", 1, "5/20        "},
        {{scan::PgDn, scan::PgDn, scan::PgUp}, "SITE AA", 1, "1/20        "},
        {{scan::Up}, "SITE AA", 1, "1/20        "},
        {{scan::PgDn, scan::Down, scan::PgUp}, "SITE AA", 1, "1/20        "},
    };
    // Each case opens the window anew, and it starts with the first entry selected.
    for (const Case& c : cases) {
        select(
            [&] {
                for (const std::uint8_t key : c.keys) extended(key);
            },
            textui::kEsc,
            [&] {
                EXPECT_EQ(name(1).substr(0, 7), c.firstShown);
                EXPECT_EQ(selectedRow(), c.selectedRow);
                EXPECT_EQ(position(), c.position);
            });
    }
    // Down from the last row scrolls by one entry.
    select(
        [&] {
            // Fifteen steps reach row 16 with entry 16. The sixteenth selects entry 17 on the same
            // row and moves the list up by one.
            for (int i = 0; i < 16; ++i) extended(scan::Down);
        },
        textui::kEsc,
        [&] {
            EXPECT_EQ(name(1).substr(0, 7), "SITE AB");
            EXPECT_EQ(selectedRow(), 16);
        });
    // A name among the last 16 shows the last 16 with it selected on its row.
    select([&] { p.pushKeys("SITE AR"); }, textui::kEsc,
           [&] {
               EXPECT_EQ(name(1).substr(0, 7), "SITE AE");
               // SITE AR is entry 18. On the page that begins with entry 5 it stands on row 18 - 5
               // + 1 = 14.
               EXPECT_EQ(selectedRow(), 14);
           });
    EXPECT_EQ(s.observers[2].siteName, "Before");  // Esc leaves the second station
    EXPECT_EQ(s.settings.locator2, "JO31OK");
}

TEST_F(SecondSiteTest, AShortListNeverScrollsAndTheWindowLeavesTheScreenAsItWas) {
    sites(numbered(5));
    const platform::ScreenBuffer before = p.screen();
    select(
        [&] {
            // All five entries are in view, so PgDn must not move the list. The typed name then
            // selects row 4.
            extended(scan::PgDn);
            p.pushKeys("SITE AD");
        },
        textui::kEsc,
        [&] {
            EXPECT_EQ(name(1).substr(0, 7), "SITE AA");
            EXPECT_EQ(selectedRow(), 4);
            EXPECT_EQ(name(6), std::string(25, ' '));  // rows after the last entry are empty
            EXPECT_EQ(p.attrAt(kNameColumn, kFirstEntryRow + 5), kWindow);
        });
    EXPECT_EQ(p.screen().cells, before.cells);
}

}  // namespace
