/*
 * Checks how key presses, mouse motion and buttons become the bytes the kit's readers return, and
 * how cursor shapes and tones reach the platform. An extended key comes in as 0 followed by a scan
 * code, so one press can take two reads; the half still to come is held over and must survive a
 * flush. The mouse readers turn motion and clicks into the same kind of bytes, while waitEvent
 * reports a key or a click with its position. Queued input and the platform's own clock drive the
 * tests, so input has to be pushed before the reader is called.
 */
#include "textui/keyboard.h"

#include <vector>

#include "kit_fixture.h"

using KeyboardTest = KitTest;
using namespace textui;

TEST_F(KeyboardTest, ReadEditKeyTranslatesExtendedKeys) {
    struct Case {
        std::uint8_t scanCode;
        std::vector<std::uint8_t> keys;
    };
    // Keys with a list of two give a prefix first and the second code on the next read: Home is
    // 17, then 19. Function keys have no editing code and pass as 0 and their scan code, so a
    // caller that gets 0 must read once more.
    const Case cases[] = {
        {scan::Up, {5}},
        {scan::Down, {24}},
        {scan::Left, {19}},
        {scan::Right, {4}},
        {scan::PgUp, {18}},
        {scan::PgDn, {3}},
        {scan::Ins, {22}},
        {scan::Del, {7}},
        {scan::CtrlLeft, {1}},
        {scan::CtrlRight, {6}},
        {scan::Home, {17, 19}},
        {scan::End, {17, 4}},
        {scan::CtrlPgUp, {17, 18}},
        {scan::CtrlPgDn, {17, 3}},
        {scan::CtrlHome, {17, 5}},
        {scan::CtrlEnd, {17, 24}},
        {scan::F1, {0, scan::F1}},
        {scan::F10, {0, scan::F10}},
    };
    for (const Case& c : cases) {
        platform::HeadlessPlatform hp;
        KitHolder st{hp};
        hp.pushExtendedKey(c.scanCode);
        for (const std::uint8_t expected : c.keys)
            EXPECT_EQ(readEditKey(st.kit), expected) << "scan " << int(c.scanCode);
        EXPECT_FALSE(hp.keyPressed());
    }
}

TEST_F(KeyboardTest, QueuedSecondKeyComesWithoutReadingTheKeyboard) {
    p.pushExtendedKey(scan::Home);
    EXPECT_EQ(readEditKey(s.kit), 17);
    // The "a" is typed while the 19 is still owed. The flush drops the "a" but not the 19; losing
    // it would leave the caller with a lone prefix that takes the next typed key as its second
    // half.
    p.pushKeys("a");
    flushKeyboard(s.kit);  // the queued half of Home survives a flush
    EXPECT_EQ(readEditKey(s.kit), 19);
    p.pushKeys("b");
    EXPECT_EQ(readEditKey(s.kit), 'b');
}

TEST_F(KeyboardTest, PlainKeysPassUntranslated) {
    p.pushKeys("a\r\x1b\x11\x84");
    // Where char is signed '\x84' is negative; the conversion to std::uint8_t makes it 0x84, the
    // byte the reader returns.
    for (const std::uint8_t expected : {'a', '\r', '\x1b', '\x11', '\x84'})
        EXPECT_EQ(readEditKey(s.kit), std::uint8_t(expected));
}

// A typed Ctrl+C is Esc, except for the readers that ask for it as it is (the tracking list
// and the text editor); PgDn's editing key and a scan code of 3 stay what they are.
TEST_F(KeyboardTest, CtrlCIsReadAsEscUnlessAskedForAsItIs) {
    struct Case {
        std::vector<std::uint8_t> typed;  // 0 then a scan code for an extended key
        CtrlC ctrlC;
        bool editKey;
        std::vector<std::uint8_t> read;
    };
    // The number 3 can mean three things: a typed Ctrl+C, the editing key made from PgDn, or a
    // scan code after 0. Only the first becomes 27, so the rule cannot be applied to whatever
    // value a reader is about to return.
    const Case cases[] = {
        {{3}, CtrlC::AsEsc, false, {27}},
        {{3}, CtrlC::AsKey, false, {3}},
        {{3}, CtrlC::AsEsc, true, {27}},
        {{3}, CtrlC::AsKey, true, {3}},
        {{0, scan::PgDn}, CtrlC::AsEsc, true, {3}},
        {{0, 3}, CtrlC::AsEsc, false, {0, 3}},
        {{'c'}, CtrlC::AsEsc, false, {'c'}},
    };
    for (const Case& c : cases) {
        platform::HeadlessPlatform hp;
        KitHolder st{hp};
        // Pushed byte by byte, a 0 and the code after it form an extended key.
        for (const std::uint8_t key : c.typed) hp.pushKey(key);
        for (const std::uint8_t expected : c.read)
            EXPECT_EQ(c.editKey ? readEditKey(st.kit, c.ctrlC) : readKey(st.kit, c.ctrlC), expected)
                << int(c.typed.back()) << (c.editKey ? " edit" : "");
    }
}

TEST_F(KeyboardTest, APendingScanCodeSurvivesAFlush) {
    p.pushExtendedKey(scan::F3);
    p.pushKeys("xyz");
    EXPECT_TRUE(keyPressed(s.kit));
    // Reading the 0 leaves the scan code pending, and it counts as a key waiting. The flush
    // removes "xyz" only, so after the scan code nothing is left.
    EXPECT_EQ(readKey(s.kit), 0);
    flushKeyboard(s.kit);
    EXPECT_TRUE(keyPressed(s.kit));
    EXPECT_EQ(readKey(s.kit), scan::F3);
    EXPECT_FALSE(keyPressed(s.kit));
}

class MouseKeysTest : public KitTest {
  protected:
    // Two flags are needed: the platform's says that a mouse exists, and the kit keeps its own,
    // which setting the first after the kit was built does not change here.
    void SetUp() override {
        p.setMousePresent(true);
        s.kit.mousePresent = true;
    }
};

TEST_F(MouseKeysTest, MotionGivesACursorKeyAtTwentyFiveMickeys) {
    p.pushMotion({0, 0});  // the motion before the read is thrown away
    p.pushMotion({24, 0});
    p.pushKeys("k");
    EXPECT_EQ(readKeyOrMouse(s.kit), 'k');  // 24 mickeys: no key
    // The 24 mickeys from the read above are still counted, so one more makes 25 and gives the
    // key. The {0, 0} is needed because each read throws its first motion away.
    p.pushMotion({0, 0});
    p.pushMotion({1, 0});
    EXPECT_EQ(readKeyOrMouse(s.kit), 0);
    EXPECT_EQ(readKeyOrMouse(s.kit), scan::Right);
    EXPECT_EQ(s.kit.mouseAccumX, 0);  // the count restarts
}

TEST_F(MouseKeysTest, MotionDirectionsGiveTheirKeys) {
    struct Case {
        platform::MouseMotion motion;
        std::uint8_t scanCode;
    };
    // Positive x is right and positive y is down. 30 and 40 show that more than 25 works as well
    // as exactly 25. Each case has a new machine, so no count is carried over.
    const Case cases[] = {{{-25, 0}, scan::Left},
                          {{30, 0}, scan::Right},
                          {{0, -25}, scan::Up},
                          {{0, 40}, scan::Down}};
    for (const Case& c : cases) {
        Machine m(true);
        auto& hp = m.p;
        auto& st = m.s;
        hp.pushMotion({0, 0});
        hp.pushMotion(c.motion);
        hp.pushKeys("z");  // ends the read should the motion give no key
        EXPECT_EQ(readKeyOrMouse(st.kit), 0);
        EXPECT_EQ(readKeyOrMouse(st.kit), c.scanCode);
    }
}

TEST_F(MouseKeysTest, MotionBeforeTheReadDoesNotCount) {
    p.pushMotion({100, 0});
    p.pushKeys("k");
    EXPECT_EQ(readKeyOrMouse(s.kit), 'k');
    EXPECT_EQ(s.kit.mouseAccumX, 0);
}

TEST_F(MouseKeysTest, ButtonsGiveKeysAfterTheyAreReleased) {
    struct Case {
        int buttons;
        std::vector<std::uint8_t> keys;
    };
    const Case cases[] = {{1, {kEnter}}, {2, {kEsc}}, {4, {0, scan::F1}}};
    for (const Case& c : cases) {
        Machine m(true);
        auto& hp = m.p;
        auto& st = m.s;
        // Were the key returned while the button is still down, the next read could take the same
        // press for a second one and the "z" would not come next.
        hp.pushMouse({c.buttons, 0, 0}, 3);  // held for three readings
        hp.pushKeys("z");
        for (const std::uint8_t expected : c.keys) EXPECT_EQ(readKeyOrMouse(st.kit), expected);
        EXPECT_EQ(hp.mouseState().buttons, 0);  // returned only after the release
        EXPECT_EQ(readKeyOrMouse(st.kit), 'z');
    }
}

TEST_F(MouseKeysTest, TwoButtonsAtOnceGiveNoKey) {
    // 3 is the left button (1) and the right button (2) together; it must give neither Enter nor
    // Esc.
    p.pushMouse({3, 0, 0}, 2);
    p.pushKeys("z");
    EXPECT_EQ(readKeyOrMouse(s.kit), 'z');
}

TEST_F(MouseKeysTest, TheWaitingTestCountsButtonsAndKeysButNotMotion) {
    p.pushMotion({50, 50});
    EXPECT_FALSE(keyOrButtonWaiting(s.kit));
    // One reading is pushed and the first test uses it up, so the second finds no button.
    p.pushMouse({1, 0, 0});
    EXPECT_TRUE(keyOrButtonWaiting(s.kit));
    EXPECT_FALSE(keyOrButtonWaiting(s.kit));
    p.pushKeys("a");
    EXPECT_TRUE(keyOrButtonWaiting(s.kit));
}

TEST_F(KeyboardTest, WaitEventWithoutAMouseEndsOnAKeyAndFlushesTheRest) {
    p.pushKeys("ab");
    Event e;
    waitEvent(s.kit, e);
    EXPECT_EQ(e.key, 'a');
    EXPECT_EQ(e.buttons, 0);
    // The "b" is gone: a key typed ahead does not end the next wait as well.
    EXPECT_FALSE(keyPressed(s.kit));
}

TEST_F(KeyboardTest, WaitEventKeepsTheScanCodeOfAnExtendedKey) {
    p.pushExtendedKey(scan::F2);
    Event e;
    waitEvent(s.kit, e);
    EXPECT_EQ(e.key, 0);
    // The flush at the end of the wait spares the scan code, so after a key of 0 the caller can
    // still fetch it.
    EXPECT_EQ(readKey(s.kit), scan::F2);
}

TEST_F(MouseKeysTest, WaitEventReportsTheClickedCell) {
    struct Case {
        int buttons;
        bool graphics;
        std::uint8_t expectedKey;
        int x, y;
    };
    // Pixels (40, 16) are cell 6, 3 in text mode; only the right button alone gives Esc,
    // the others leave the key unchanged.
    const Case cases[] = {
        {1, false, '?', 6, 3}, {4, false, '?', 6, 3},  {2, false, kEsc, 6, 3},
        {3, false, '?', 6, 3}, {1, true, '?', 40, 16},
    };
    for (const Case& c : cases) {
        Machine m(true);
        auto& hp = m.p;
        auto& st = m.s;
        st.run.graphicsActive = c.graphics;
        // Five readings without a button come first, so the wait has to go on past them and not
        // end on the first reading.
        hp.pushMouse({0, 0, 0}, 5);
        hp.pushMouse({c.buttons, 40, 16});
        Event e;
        e.key = '?';
        waitEvent(st.kit, e);
        // The cell is the pixel divided by 8 plus 1: 40 / 8 + 1 = 6 and 16 / 8 + 1 = 3. In
        // graphics mode the pixels come back as they are. The '?' set before shows whether the key
        // was touched.
        EXPECT_EQ(e.key, c.expectedKey) << c.buttons;
        EXPECT_EQ(e.buttons, c.buttons);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
    }
}

TEST_F(MouseKeysTest, WaitEventEndsOnAKeyWhileTheMouseIsStill) {
    p.pushKeys("q");
    Event e;
    waitEvent(s.kit, e);
    EXPECT_EQ(e.key, 'q');
    EXPECT_EQ(e.buttons, 0);
}

TEST_F(KeyboardTest, CursorShapesMapToThePlatformsShapes) {
    setCursorShape(s.kit, 2);
    EXPECT_EQ(p.screen().cursorShape, platform::CursorShape::Hidden);
    setCursorShape(s.kit, 1);
    EXPECT_EQ(p.screen().cursorShape, platform::CursorShape::Block);
    // With 0 last, Normal is a change from Block and not just the shape the platform may have
    // started with.
    setCursorShape(s.kit, 0);
    EXPECT_EQ(p.screen().cursorShape, platform::CursorShape::Normal);
}

// The tones as (frequency, start ms) pairs, frequency 0 = off.
std::vector<std::pair<int, int>> toneList(const platform::HeadlessPlatform& hp) {
    std::vector<std::pair<int, int>> out;
    for (const auto& t : hp.tones()) out.emplace_back(t.frequencyHz, int(t.atMs));
    return out;
}

TEST_F(KeyboardTest, BeepAndSignals) {
    beep(s.kit, 440, 100);
    EXPECT_EQ(toneList(p), (std::vector<std::pair<int, int>>{{440, 0}, {0, 100}}));

    platform::HeadlessPlatform k;
    KitHolder sk{k};
    // Long, short, long, the Morse K: 150, 50 and 150 ms, each followed by 50 ms of silence. The
    // last silence counts too, so the tone ends at 450 but the call at 500.
    signalK(sk.kit);
    EXPECT_EQ(toneList(k), (std::vector<std::pair<int, int>>{
                               {1000, 0}, {0, 150}, {1000, 200}, {0, 250}, {1000, 300}, {0, 450}}));
    EXPECT_EQ(k.elapsedMs(), 500);

    platform::HeadlessPlatform sks;
    KitHolder ssk{sks};
    signalSK(ssk.kit);
    // Six tones, each with an entry for on and one for off. Three short ones with their pauses
    // take 3 * 100 = 300 ms before the 500 of the K pattern.
    ASSERT_EQ(sks.tones().size(), 12u);
    EXPECT_EQ(sks.elapsedMs(), 300 + 500);
}

// With no one to hear them, tones and their silences take no time; the tones still go out.
TEST(Tones, TakeNoTimeWithoutAListener) {
    platform::HeadlessPlatform p;
    platform::UnheardSpeaker nobody;
    // Only the speaker is replaced, so the clock being checked is still the headless platform's.
    // The kit asks the speaker whether it is heard and leaves the waiting out if not.
    KitHolder s{platform::Devices{p, p, p, nobody, p}};
    beep(s.kit, 440, 100);
    signalK(s.kit);
    signalSK(s.kit);
    EXPECT_EQ(p.elapsedMs(), 0);
    EXPECT_FALSE(nobody.heard());
    EXPECT_TRUE(platform::Speaker{}.heard()) << "a terminal's user hears the pauses";
}

TEST_F(KeyboardTest, SignalsAreSilentWhenSoundIsOff) {
    // Switched off, the signals skip their pauses along with the tones, so a caller is not held up
    // by silence.
    s.settings.soundOn = false;
    signalK(s.kit);
    signalSK(s.kit);
    EXPECT_TRUE(p.tones().empty());
    EXPECT_EQ(p.elapsedMs(), 0);
}

// A terminal whose mouse makes itself known with a click during the third wait.
class TerminalWithLateMouse : public platform::HeadlessPlatform {
  public:
    bool interactive() const override { return true; }
    void waitForInput(int maxMs) override {
        // The click is queued together with the mouse's appearance, so it is there for the wait to
        // find once the third pause is over.
        if (++waits == 3) {
            setMousePresent(true);
            pushMouse({1, 80, 80});
        }
        HeadlessPlatform::waitForInput(maxMs);
    }
    int waits = 0;
};

TEST(WaitEvent, OnATerminalAClickEndsTheWaitEvenBeforeTheMouseWasKnown) {
    TerminalWithLateMouse terminal;
    // The kit's own mousePresent is not set here, unlike in MouseKeysTest, so the wait must notice
    // during its loop that a mouse has turned up.
    KitHolder st{terminal};
    textui::Event e;
    e.key = '?';
    waitEvent(st.kit, e);
    EXPECT_EQ(e.buttons, 1);
    EXPECT_EQ(e.key, '?');
    // Pixel 80 is cell 80 / 8 + 1 = 11. Three waits, not more, mean that the click was seen right
    // after it came.
    EXPECT_EQ(e.x, 11);
    EXPECT_EQ(terminal.waits, 3);
}
