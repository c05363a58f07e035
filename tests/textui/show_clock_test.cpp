/*
 * Checks the clock text, its colours in both display modes, and that drawing it leaves window,
 * attributes and cursor untouched.
 */
#include "textui/show_clock.h"

#include "kit_fixture.h"
#include "orbit/day_number.h"
#include "textui/console.h"

using ShowClockTest = KitTest;

TEST_F(ShowClockTest, ClockIsWrittenAtColumn57OfRow1AndTheConsoleIsLeftAsItWas) {
    p.setClock(1995, 5, 3, 12 * 3600.0L);
    textui::setWindow(s.kit, 5, 5, 40, 20);
    // Two calls give the current and the previous attribute different values, 0x4E and 0x21, so
    // that losing or swapping either one shows up.
    textui::setColors(s.kit, 1, 2);
    textui::setColors(s.kit, 14, 4);
    textui::gotoXY(s.kit, 3, 4);
    textui::showClock(s.kit, orbit::dayNumberOfDate(1995, 5, 3) + 0.5L);
    // 24 characters from column 57 end exactly in column 80, so the cursor wraps during the write.
    EXPECT_EQ(text(57, 1, 24), "We, 03 MAY 95  12:00:00 ");
    EXPECT_EQ(cell(57, 1).attr, 0x17);
    EXPECT_EQ(cell(80, 1).attr, 0x17);
    EXPECT_EQ(s.kit.textAttr, 0x4E);
    EXPECT_EQ(s.kit.previousAttr, 0x21);
    EXPECT_EQ(s.kit.window.x1, 5);
    EXPECT_EQ(s.kit.window.y2, 20);
    EXPECT_EQ(textui::whereX(s.kit), 3);
    EXPECT_EQ(textui::whereY(s.kit), 4);
    EXPECT_EQ(row(2), std::string(80, ' '));  // the cursor's wrap after column 80 scrolled nothing
}

TEST_F(ShowClockTest, GermanMonochrome) {
    s.settings.english = false;
    s.settings.mono = true;
    textui::showClock(s.kit, 6332.5L);
    EXPECT_EQ(text(57, 1, 24), "Mi, 03 MAI 95  12:00:00 ");
    EXPECT_EQ(cell(57, 1).attr, 0x70);
}
