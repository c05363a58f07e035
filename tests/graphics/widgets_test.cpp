// Buttons, scroll bar, message list and text fields.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "graphics/buttons.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "graphics/scroll_bar.h"
#include "graphics/symbols.h"
#include "graphics/text_field.h"
#include "platform/font_8x8.h"

namespace {

using graphics::Color;

// Members are built in the order written: canvas refers to fb, and the cursor's image is made from
// canvas.colors, so the cursor has to stay behind canvas.
struct Sheet {
    platform::Framebuffer fb;
    graphics::Canvas canvas{fb};
    graphics::GraphicsCursor cursor{graphics::makeSymbols(canvas.colors).cursor};
};

TEST(Buttons, WidthAndHitArea) {
    // A width is 20 plus 8 for each character but the two parentheses: 20 + 3 * 8 = 44 and 20 + 15
    // * 8 = 140.
    EXPECT_EQ(graphics::buttonWidth("(A)ll"), 44);
    EXPECT_EQ(graphics::buttonWidth("     (Q)uit      "), 140);
    struct Case {
        // The hit area counts the parentheses too, 20 + 5 * 8 = 60, so it reaches 16 pixels
        // further right than the face; its borders at x 370 and 430 and y 445 and 475 are outside.
        int mouseX, mouseY;
        bool hit;
    } cases[] = {
        {370, 460, false},  // on the left edge
        {371, 460, true},
        {414, 460, true},
        {424, 460, true},  // 10 pixels right of the drawn
                           // edge (414)
        {429, 460, true},
        {430, 460, false},
        {400, 445, false},
        {400, 446, true},
        {400, 474, true},
        {400, 475, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graphics::buttonHit(370, 445, c.mouseX, c.mouseY, "(A)ll"), c.hit)
            << c.mouseX << "," << c.mouseY;
}

TEST(Buttons, TheFaceUnderThePointerWinsWhereHitAreasOverlap) {
    const auto buttons = graphics::screenButtons(true, true, false);
    auto label = [&](int x, int y) {
        const auto i = graphics::buttonAt(buttons, x, y);
        return i ? std::string(buttons[*i].label) : std::string("-");
    };
    // Quit starts at 420 and is 140 wide, so its face ends at 560: x 565 still finds it through
    // the wider hit area, but at 572 the face of the next button wins.
    struct Case {
        int x, y;
        std::string expected;
    } cases[] = {
        {572, 460, " ()* "},              // Quit's hit area reaches to 575
        {565, 460, "     (Q)uit      "},  // beside the face of Quit, before "*"
        {572, 420, " ()+ "},              // Prediction's hit area reaches to 575
        {500, 420, "   (P)rediction  "},
        {380, 460, "(A)ll"},
        {417, 460, "(A)ll"},
        {619, 460, " ()* "},
        {650, 460, "-"},
        {300, 200, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(label(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Buttons, LabelShowsTheHotLetterInYellowWithoutParentheses) {
    Sheet sheet;
    graphics::drawButton(sheet.canvas, 370, 445, "(A)ll");
    auto glyphColours = [&](int cellX) {
        std::vector<std::uint8_t> colours;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) colours.push_back(sheet.fb.pixel(cellX + x, 455 + y));
        return colours;
    };
    auto expectGlyph = [&](int cellX, char c, std::uint8_t colour) {
        const auto colours = glyphColours(cellX);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // The font holds 8 bytes for each character, one for each row, with the highest
                // bit leftmost. Going through uint8_t keeps codes above 127 from becoming a
                // negative index.
                const bool on =
                    platform::kFont8x8[std::size_t(std::uint8_t(c)) * 8 + std::size_t(y)] &
                    (0x80 >> x);
                EXPECT_EQ(colours[std::size_t(y * 8 + x)], on ? colour : 7)
                    << c << " " << x << "," << y;
            }
    };
    // The A stands in the first cell, 12 pixels in, because the parentheses take up no room.
    expectGlyph(382, 'A', 14);
    expectGlyph(390, 'l', 8);
    expectGlyph(398, 'l', 8);
    EXPECT_EQ(sheet.fb.pixel(370, 445), 15);  // white top left
    EXPECT_EQ(sheet.fb.pixel(414, 475), 8);   // dark grey bottom right
}

// Stands in for the devices a widget uses: mouse readings come from a script, and waits and clicks
// are only counted, so no test really waits.
class ScriptedDevices : public graphics::WidgetDevices {
  public:
    std::deque<int> buttons;  // button state of each mouse reading; then none
    bool lostFocusAfterWaits = false;
    int waits = 0, waitedMs = 0, clicks = 0;
    platform::MouseReading mouse() override {
        platform::MouseReading m;
        if (!buttons.empty()) {
            m.buttons = buttons.front();
            // The last state is never popped and goes on repeating: {1} is a button held down
            // without end, while a script ending in 0 stays released.
            if (buttons.size() > 1) buttons.pop_front();
        }
        return m;
    }
    void waitMs(int ms) override { ++waits, waitedMs += ms; }
    bool focusLost() override { return lostFocusAfterWaits && waits >= 3; }
    void click() override { ++clicks; }
};

TEST(Buttons, FlashWaitsForTheReleaseWithWaitsAndTakesALostFocusAsRelease) {
    {
        Sheet sheet;
        const platform::Framebuffer before = sheet.fb;
        ScriptedDevices keyboard;  // no button down: shown for 300 ms
        graphics::flashButton(sheet.canvas, sheet.cursor, keyboard, 420, 445, "     (Q)uit      ",
                              "", false);
        EXPECT_EQ(keyboard.waitedMs, 300);
        EXPECT_EQ(keyboard.clicks, 2);
        // Drawing the button again on both pictures levels its face, so the comparison is about
        // what lies around it, above all a leftover cursor.
        graphics::drawButton(sheet.canvas, 420, 445, "     (Q)uit      ");
        platform::Framebuffer expected = before;
        graphics::Canvas c{expected};
        graphics::drawButton(c, 420, 445, "     (Q)uit      ");
        EXPECT_EQ(sheet.fb, expected);  // the cursor toggles cancel out
    }
    {
        Sheet sheet;
        ScriptedDevices held;
        held.buttons = {1, 1, 1, 1, 0};
        graphics::flashButton(sheet.canvas, sheet.cursor, held, 420, 445, "a", "b", true);
        EXPECT_EQ(held.waits, 3);
    }
    {
        Sheet sheet;
        ScriptedDevices lost;  // the release never arrives
        // The script keeps the button down, so the lost focus, reported from the third wait on,
        // has to end the flash.
        lost.buttons = {1};
        lost.lostFocusAfterWaits = true;
        graphics::flashButton(sheet.canvas, sheet.cursor, lost, 420, 445, "a", "b", false);
        EXPECT_EQ(lost.waits, 3);
    }
}

TEST(ScrollBar, HitsAndThumbOffsets) {
    using graphics::ScrollPart;
    // The borders at x 600 and 610 and at y 364 and 401 belong to no part, nor does the stretch
    // between the arrows.
    struct Hit {
        int x, y;
        ScrollPart part;
    } hits[] = {
        {605, 370, ScrollPart::Up},   {605, 365, ScrollPart::Up},   {605, 364, ScrollPart::None},
        {605, 374, ScrollPart::None}, {605, 395, ScrollPart::Down}, {605, 400, ScrollPart::Down},
        {605, 401, ScrollPart::None}, {600, 370, ScrollPart::None}, {610, 395, ScrollPart::None},
        {605, 382, ScrollPart::None},
    };
    for (const auto& h : hits)
        EXPECT_EQ(graphics::scrollHit(600, 364, 610, 401, h.x, h.y), h.part) << h.x << "," << h.y;

    struct Thumb {
        // markY fits 364 + 10 + 15 * position / count, cut to whole pixels: 4 of 50 adds 1.2 and
        // so gives 11, and 50 of 50 gives 25. A count of 0 has to leave the mark at 10 without a
        // division.
        int count, position, markY;
    } thumbs[] = {{4, 4, 364 + 25}, {50, 4, 364 + 11}, {50, 50, 364 + 25}, {0, 3, 364 + 10}};
    for (const auto& t : thumbs) {
        Sheet sheet;
        graphics::drawScrollThumb(sheet.canvas, t.count, t.position, 600, 364, 610, 401);
        EXPECT_EQ(sheet.fb.pixel(605, t.markY), 15) << t.count << " " << t.position;
        EXPECT_EQ(sheet.fb.pixel(605, t.markY - 1), 8);
        EXPECT_EQ(sheet.fb.pixel(605, t.markY + 1), 8);
    }
}

TEST(MessageList, LinesAreCutOrPaddedAndTheNewestFourShow) {
    graphics::MessageList list = graphics::newMessageList();
    EXPECT_EQ(list.count(), 3);
    graphics::appendMessage(list, std::string(40, 'x') + "tail");
    EXPECT_EQ(list.entries.back(), std::string(28, 'x'));
    graphics::appendMessage(list, "short");
    EXPECT_EQ(list.entries.back(), "short" + std::string(23, ' '));
    EXPECT_EQ(list.count(), 5);
    // first counts from 1: with 5 lines and 4 in view, the top one is 5 - 4 + 1 = 2.
    EXPECT_EQ(list.first, 2);
    for (int i = 0; i < 60; ++i) graphics::appendMessage(list, "line " + std::to_string(i));
    EXPECT_EQ(list.count(), 50);
    EXPECT_EQ(list.entries.front().substr(0, 7), "line 10");
    EXPECT_EQ(list.entries.back().substr(0, 7), "line 59");
    EXPECT_EQ(list.first, 47);

    // The view moves a line at a time and stops at 47, where a further step down returns false and
    // changes nothing.
    struct Step {
        bool up;
        bool moved;
        int first;
    } steps[] = {{false, false, 47}, {true, true, 46},  {true, true, 45},
                 {false, true, 46},  {false, true, 47}, {false, false, 47}};
    for (const auto& s : steps) {
        EXPECT_EQ(s.up ? graphics::scrollMessagesUp(list) : graphics::scrollMessagesDown(list),
                  s.moved);
        EXPECT_EQ(list.first, s.first);
    }
    // Three lines don't fill the four rows, so there is nothing to scroll.
    graphics::MessageList top = graphics::newMessageList();
    EXPECT_FALSE(graphics::scrollMessagesUp(top));
    EXPECT_FALSE(graphics::scrollMessagesDown(top));
}

TEST(MessageList, DrawsTheVisibleLinesAndLeavesTheCursorAsItWas) {
    Sheet sheet;
    graphics::toggleCursor(sheet.canvas, sheet.cursor);
    sheet.cursor.x = sheet.cursor.drawnX = 380;  // the cursor over the list
    sheet.cursor.y = sheet.cursor.drawnY = 370;
    // Clearing removes the image the first toggle drew, so the second one leaves a single cursor,
    // at the new place.
    sheet.fb.clear();
    graphics::toggleCursor(sheet.canvas, sheet.cursor);
    graphics::MessageList list = graphics::newMessageList();
    graphics::addMessage(sheet.canvas, sheet.cursor, list, "AOS");
    // The newest line at the bottom (y 392), the cursor still drawn once.
    platform::Framebuffer expected;
    graphics::Canvas c{expected};
    // Four rows, 9 pixels apart, from 365 to the newest at 392; the three lines a new list holds
    // show as blank here.
    for (int k = 0; k < 4; ++k) expected.bar(375, 365 + 9 * k, 594, 374 + 9 * k, 7);
    expected.text(375, 392, "AOS", 0);
    graphics::drawScrollThumb(c, 4, 4, 600, 364, 610, 401);
    // The cursor image starts 5 pixels left of and above its position. Xor depends on what lies
    // beneath, so it goes in after the rest.
    expected.putImage(375, 365, sheet.cursor.image, platform::PutRule::Xor);
    EXPECT_EQ(sheet.fb, expected);
}

TEST(TextField, ShorterValuesLeaveNoStaleCharactersAndEqualOnesDrawNothing) {
    Sheet sheet;
    std::string shown;
    graphics::updateTextField(sheet.canvas, 100, 100, "-120.00", shown, Color::Blue,
                              Color::LightGray);
    graphics::updateTextField(sheet.canvas, 100, 100, " 10.00", shown, Color::Blue,
                              Color::LightGray);
    platform::Framebuffer expected;
    // Seven cells of 8 pixels, x 100 to 155: the last cell, used only by the longer first value,
    // has to be back to the background.
    expected.bar(100, 100, 155, 107, 7);
    expected.text(100, 100, " 10.00", 1);
    EXPECT_EQ(sheet.fb, expected);
    EXPECT_EQ(shown, " 10.00");

    sheet.fb.setPixel(100, 100, 4);  // a mark in an unchanged cell survives
    graphics::updateTextField(sheet.canvas, 100, 100, " 10.00", shown, Color::Blue,
                              Color::LightGray);
    EXPECT_EQ(sheet.fb.pixel(100, 100), 4);
    // Emptying shown forces a full redraw, which also paints over the mark.
    shown.clear();  // an empty shown text draws everything
    graphics::updateTextField(sheet.canvas, 100, 100, " 10.00", shown, Color::Blue,
                              Color::LightGray);
    EXPECT_EQ(sheet.fb, expected);
    graphics::updateTextField(sheet.canvas, 100, 100, std::string(40, '9'), shown, Color::Blue,
                              Color::LightGray);
    EXPECT_EQ(shown.size(), 30u);
}

}  // namespace
