/*
 * Checks the question box, the timed message box and the status line by calling them on a headless
 * kit and reading cells, colours and the clock back from the platform. The columns and rows given
 * to cell() and text() count on the whole screen, whatever window the kit has set. An attribute
 * byte is the background times 16 plus the text colour: 0x4E is yellow (14) on red (4). Tests that
 * change mono or graphicsActive do so after the kit was built, so they rely on the kit looking at
 * these switches when it draws.
 */
#include "textui/boxes.h"

#include <string>

#include "kit_fixture.h"
#include "textui/console.h"

using BoxesTest = KitTest;

TEST_F(BoxesTest, AskYesNoAnswersOnlyToItsKeys) {
    struct Case {
        std::string keys;
        bool yes;
    };
    const Case cases[] = {
        {"J", true},
        {"j", true},
        {"Y", true},
        {"y", true},
        {"N", false},
        {"n", false},
        {"\r", false},
        {"\x1b", false},
        {"xq 1J", true},
        {"?\tN", false},
        {std::string("\0\x4A", 2) + "y",
         true},  // the scan code 'J' of an extended key is no answer
    };
    // A fresh platform for each case keeps the unread keys of one case out of the next.
    for (const Case& c : cases) {
        platform::HeadlessPlatform hp;
        KitHolder st{hp};
        hp.pushKeys(c.keys);
        hp.pushKeys("!");  // must be left unread
        EXPECT_EQ(textui::askYesNo(st.kit, "Delete?"), c.yes) << c.keys;
        EXPECT_EQ(hp.readKey(), '!') << c.keys;
    }
}

TEST_F(BoxesTest, QuestionBoxIsCentredInYellowOnRedAndRestoresTheWindow) {
    textui::setWindow(s.kit, 3, 4, 50, 20);
    p.pushKeys("n");
    // The corners lie at 38 - 5 = 33 and 42 + 5 = 47; one blank follows the frame, so the text
    // begins at 35.
    textui::askYesNo(s.kit, "Quit (Y/N)?");  // 11 characters: half 5
    EXPECT_EQ(cell(33, 9).ch, 0xC9);
    EXPECT_EQ(cell(47, 11).ch, 0xBC);
    EXPECT_EQ(text(35, 10, 11), "Quit (Y/N)?");
    EXPECT_EQ(cell(35, 10).attr, 0x4E);
    EXPECT_EQ(s.kit.textAttr, 0x70);
    EXPECT_EQ(s.kit.window.x1, 3);
    EXPECT_EQ(s.kit.window.y2, 20);
}

TEST_F(BoxesTest, MonochromeBoxesAreBlackOnLightGreyAndLeaveWhiteOnBlack) {
    s.settings.mono = true;
    p.pushKeys("y");
    textui::askYesNo(s.kit, std::string(40, 'q'));  // cut to 30
    EXPECT_EQ(cell(23, 9).ch, 0xC9);                // 38 - 15
    EXPECT_EQ(cell(57, 11).ch, 0xBC);               // 42 + 15
    EXPECT_EQ(cell(25, 10).attr, 0x70);
    EXPECT_EQ(text(24, 10, 32), " " + std::string(30, 'q') + " ");
    EXPECT_EQ(s.kit.textAttr, 0x0F);
}

TEST_F(BoxesTest, MessageShowsForThreeSeconds) {
    textui::showMessage(s.kit, std::string(60, 'm'));  // cut to 50
    EXPECT_EQ(p.elapsedMs(), 3000);
    // 50 characters give half 25 and a frame from 13 to 67. Of the 53 columns inside, one blank
    // comes before the text and two after it; an odd length such as 11 leaves one on each side.
    EXPECT_EQ(text(14, 10, 53), " " + std::string(50, 'm') + "  ");
    EXPECT_EQ(s.kit.textAttr, 0x70);
}

TEST_F(BoxesTest, StatusLineIsWrittenFromColumnTenOfRow24AndRestoresTheConsole) {
    // The # marks show that columns 1 to 9 are left alone while 10 to 80 are overwritten: 17
    // characters and 54 blanks.
    for (int c = 1; c <= 80; ++c) p.screen().at(c, 24) = {'#', 0x07};
    textui::setWindow(s.kit, 5, 5, 30, 10);
    textui::setColors(s.kit, 14, 1);
    textui::gotoXY(s.kit, 4, 3);
    textui::showStatus(s.kit, "reading observers");
    EXPECT_EQ(text(1, 24, 9), "#########");
    EXPECT_EQ(text(10, 24, 71), "reading observers" + std::string(54, ' '));
    EXPECT_EQ(cell(10, 24).attr, 0x70);
    EXPECT_EQ(cell(80, 24).attr, 0x70);
    EXPECT_EQ(s.kit.textAttr, 0x1E);
    EXPECT_EQ(s.kit.window.x1, 5);
    EXPECT_EQ(textui::whereX(s.kit), 4);
    EXPECT_EQ(textui::whereY(s.kit), 3);
}

TEST_F(BoxesTest, TheSameStatusTextIsWrittenOnlyOnce) {
    textui::showStatus(s.kit, "busy");
    // Clearing blanks the row but does not forget the text, so showing "busy" again draws nothing.
    textui::clearStatus(s.kit);
    EXPECT_EQ(text(10, 24, 4), "    ");
    textui::showStatus(s.kit, "busy");  // remembered: nothing is written
    EXPECT_EQ(text(10, 24, 4), "    ");
    textui::putCell(s.kit, 10, 24, {'#', 0x07});
    textui::showStatus(s.kit, "busy");
    EXPECT_EQ(cell(10, 24).ch, '#');
    textui::showStatus(s.kit, "idle");
    EXPECT_EQ(text(10, 24, 4), "idle");
}

TEST_F(BoxesTest, StatusLineIsNotWrittenWhileTheGraphicsScreenShows) {
    s.run.graphicsActive = true;
    textui::showStatus(s.kit, "reading world map");
    EXPECT_EQ(text(10, 24, 7), "       ");
    // The text is remembered though nothing was drawn, so the same text stays undrawn after the
    // return to text mode too.
    EXPECT_EQ(s.kit.statusText, "reading world map");
    s.run.graphicsActive = false;
    textui::showStatus(s.kit, "reading world map");
    EXPECT_EQ(text(10, 24, 7), "       ");
}

TEST_F(BoxesTest, MonochromeStatusLineIsLightGreyOnBlack) {
    s.settings.mono = true;
    textui::showStatus(s.kit, std::string(75, 's'));  // cut to 70
    EXPECT_EQ(cell(10, 24).attr, 0x07);
    EXPECT_EQ(text(10, 24, 71), std::string(70, 's') + " ");
}
