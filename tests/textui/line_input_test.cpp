/*
 * Queues key strokes on a headless platform, lets readLine consume them, and checks both the
 * returned text and the cells left on the screen. One test covers placement inside a window; the
 * other runs a table of editing keys, length limits and preset texts.
 */
#include "textui/line_input.h"

#include "kit_fixture.h"
#include "platform/cp437.h"
#include "textui/console.h"

using namespace platform::literals;
using LineInputTest = KitTest;

TEST_F(LineInputTest, TypedLineIsEchoedAtTheCursor) {
    textui::setWindow(s.kit, 11, 5, 60, 10);
    textui::gotoXY(s.kit, 12, 3);
    p.pushKeys(std::string("M\x81nchen\r"));
    EXPECT_EQ(textui::readLine(s.kit, 15), std::string("M\x81nchen"));
    // Window origin (11, 5) and cursor (12, 3) give cell 11 + 12 - 1 = 22, 5 + 3 - 1 = 7. The
    // eighth cell must still be blank.
    EXPECT_EQ(text(22, 7, 8), std::string("M\x81nchen "));
}

TEST_F(LineInputTest, EditingKeys) {
    struct Case {
        std::string keys;
        int maxChars;
        std::string initial;
        std::optional<std::string> result;
        std::string shown;  // 8 cells from the start
    };
    const Case cases[] = {
        {"abc\b\bx\r", 10, "", "ax", "ax      "},
        {"\b\b\bz\r", 10, "", "z", "z       "},
        {"abcdef\r", 4, "", "abcd", "abcd    "},       // at most N characters
        {"12\x1b", 10, "", std::nullopt, "12      "},  // Esc gives nothing
        {"\r", 10, "DL1ABC", "DL1ABC", "DL1ABC  "},
        {"\b9\r", 10, "-12.5", "-12.9", "-12.9   "},
        {std::string("a\0\x4B", 3) + "\x01\x7F" + "b\r", 10, "", "ab", "ab      "},
        {"\xF8"
         "C\r",
         10, "",
         "\xF8"
         "C",
         "\xF8"
         "C      "},  // the degree sign
    };
    for (const Case& c : cases) {
        // A fresh platform for each case keeps unread keys and old cells out of the next one.
        platform::HeadlessPlatform hp;
        KitHolder st{hp};
        textui::gotoXY(st.kit, 5, 2);
        hp.pushKeys(c.keys);
        EXPECT_EQ(textui::readLine(st.kit, c.maxChars, c.initial), c.result) << c.keys;
        EXPECT_EQ(hp.rowText(2, 5, 8), c.shown) << c.keys;
    }
}
