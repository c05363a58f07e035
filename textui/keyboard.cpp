// Keys in the DOS model (a character, or 0 and then the scan code), the event wait, the
// mouse-as-keys layer, the editing-key translation, cursor shapes and tones.
#include "textui/keyboard.h"

#include <array>
#include <cstdlib>

#include "textui/mouse.h"

namespace textui {

namespace {

// Between two polls of mouse and keyboard the program sleeps this long.
constexpr int kPollMs = 25;

constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

// Mouse-as-keys: motion of this many mickeys on one axis gives one cursor key.
constexpr int kMickeysPerKey = 25;
constexpr bool kHorizontalEmulation = true, kVerticalEmulation = true;

constexpr std::size_t kKeyQueueCapacity = 80;

constexpr int kSignalHz = 1000;
constexpr int kLongToneMs = 150, kShortToneMs = 50, kSilenceMs = 50;

constexpr std::uint8_t kCtrlQ = 17;

struct EditKeyTranslation {
    std::uint8_t scanCode;
    std::uint8_t first;
    std::uint8_t queued;  // 0 = nothing queued
};

constexpr std::array<EditKeyTranslation, 16> kEditKeys{{
    {scan::Up, 5, 0},
    {scan::Down, 24, 0},
    {scan::Left, 19, 0},
    {scan::Right, 4, 0},
    {scan::PgUp, 18, 0},
    {scan::PgDn, 3, 0},
    {scan::Ins, 22, 0},
    {scan::Del, 7, 0},
    {scan::CtrlLeft, 1, 0},
    {scan::CtrlRight, 6, 0},
    {scan::Home, kCtrlQ, 19},
    {scan::End, kCtrlQ, 4},
    {scan::CtrlPgUp, kCtrlQ, 18},
    {scan::CtrlPgDn, kCtrlQ, 3},
    {scan::CtrlHome, kCtrlQ, 5},
    {scan::CtrlEnd, kCtrlQ, 24},
}};

void queueKey(TextKit& kit, std::uint8_t key) {
    if (kit.keyQueue.size() < kKeyQueueCapacity) kit.keyQueue.push_back(key);
}

// An extended key produced by the program itself: 0 now, the scan code on the next read.
std::uint8_t extendedKey(TextKit& kit, std::uint8_t scanCode) {
    kit.lastKey = scanCode;
    kit.scanCodePending = true;
    return 0;
}

int mouseButtons(TextKit& kit) {
    int buttons = 0, x = 0, y = 0;
    mouseState(kit, buttons, x, y);
    return buttons;
}

void waitForButtonRelease(TextKit& kit) {
    while (mouseButtons(kit) != 0) kit.input.waitForInput(kPollMs);
}

// One axis of the motion emulation: a key when the accumulated motion reaches the threshold.
bool motionKey(int moved, int& accumulator, std::uint8_t negativeKey, std::uint8_t positiveKey,
               std::uint8_t& key) {
    accumulator += moved;
    if (moved == 0 || std::abs(accumulator) < kMickeysPerKey) return false;
    key = accumulator < 0 ? negativeKey : positiveKey;
    accumulator = 0;
    return true;
}

// Whether a wait must poll the mouse: a mouse is known, or, on an interactive platform,
// one may make itself known during the wait. Otherwise only a key can come: block for it.
bool pollMouse(TextKit& kit) {
    return mouseAvailable(kit) || kit.input.interactive();
}

}  // namespace

void setCursorShape(TextKit& kit, int shape) {
    auto& screen = kit.display.screen();
    switch (shape) {
        case kCursorBlock:
            screen.cursorShape = platform::CursorShape::Block;
            break;
        case kCursorHidden:
            screen.cursorShape = platform::CursorShape::Hidden;
            break;
        default:
            screen.cursorShape = platform::CursorShape::Normal;
    }
}

// A pending scan code and the editing-key queue survive: they are the second halves of keys
// already taken from the buffer, and dropping them would split a key.
void flushKeyboard(TextKit& kit) {
    kit.input.flushKeys();
}

bool keyPressed(TextKit& kit) {
    return kit.scanCodePending || kit.input.keyPressed();
}

// The scan code of an extended key is taken from the buffer together with its 0, so that a
// flush between the two reads cannot lose it.
// A scan code is never taken for a typed Ctrl+C.
std::uint8_t readKey(TextKit& kit, CtrlC ctrlC) {
    if (kit.scanCodePending) {
        kit.scanCodePending = false;
        return kit.lastKey;
    }
    std::uint8_t key = kit.input.readKey();
    if (key == 0 && kit.input.keyPressed()) {
        kit.lastKey = kit.input.readKey();
        kit.scanCodePending = true;
    } else {
        if (key == kCtrlC && ctrlC == CtrlC::AsEsc) key = kEsc;
        kit.lastKey = key;
    }
    return key;
}

void waitEvent(TextKit& kit, Event& event) {
    int buttons = 0, x = 0, y = 0;
    auto readMouse = [&] {
        if (kit.graphicsActive)
            mouseState(kit, buttons, x, y);
        else
            mouseStateCells(kit, buttons, x, y);
    };
    if (pollMouse(kit)) {
        readMouse();
        while (buttons == 0 && !keyPressed(kit)) {
            kit.input.waitForInput(kPollMs);
            readMouse();
        }
        if (keyPressed(kit)) event.key = readKey(kit);
    } else {
        event.key = readKey(kit);
    }
    if (buttons == kRightButton) event.key = kEsc;
    event.buttons = buttons;
    event.x = x;
    event.y = y;
    flushKeyboard(kit);
}

bool keyOrButtonWaiting(TextKit& kit) {
    return kit.scanCodePending || mouseButtons(kit) != 0 || kit.input.keyPressed();
}

std::uint8_t readKeyOrMouse(TextKit& kit, CtrlC ctrlC) {
    if (kit.scanCodePending || !pollMouse(kit)) return readKey(kit, ctrlC);

    kit.input.mouseMotion();  // motion from before this read does not count
    for (;;) {
        const platform::MouseMotion motion = kit.input.mouseMotion();
        std::uint8_t scanCode = 0;
        if (kHorizontalEmulation &&
            motionKey(motion.dxMickeys, kit.mouseAccumX, scan::Left, scan::Right, scanCode))
            return extendedKey(kit, scanCode);
        if (kVerticalEmulation &&
            motionKey(motion.dyMickeys, kit.mouseAccumY, scan::Up, scan::Down, scanCode))
            return extendedKey(kit, scanCode);
        switch (mouseButtons(kit)) {
            case kLeftButton:
                waitForButtonRelease(kit);
                return kEnter;
            case kRightButton:
                waitForButtonRelease(kit);
                return kEsc;
            case kMiddleButton:
                waitForButtonRelease(kit);
                return extendedKey(kit, scan::F1);
            default:
                break;
        }
        if (kit.input.keyPressed()) return readKey(kit, ctrlC);
        kit.input.waitForInput(kPollMs);
    }
}

std::uint8_t readEditKey(TextKit& kit, CtrlC ctrlC) {
    if (!kit.keyQueue.empty()) {
        const std::uint8_t key = kit.keyQueue.front();
        kit.keyQueue.pop_front();
        return key;
    }
    const std::uint8_t key = readKeyOrMouse(kit, ctrlC);
    if (key != 0) return key;
    const std::uint8_t scanCode = readKeyOrMouse(kit, ctrlC);
    for (const auto& t : kEditKeys) {
        if (t.scanCode != scanCode) continue;
        if (t.queued != 0) queueKey(kit, t.queued);
        return t.first;
    }
    queueKey(kit, scanCode);
    return 0;
}

void beep(TextKit& kit, int frequencyHz, int milliseconds) {
    kit.speaker.toneOn(frequencyHz);
    if (kit.speaker.heard()) kit.clock.delayMs(milliseconds);
    kit.speaker.toneOff();
}

void signalK(TextKit& kit) {
    if (!kit.soundOn) return;
    for (const int ms : {kLongToneMs, kShortToneMs, kLongToneMs}) {
        beep(kit, kSignalHz, ms);
        if (kit.speaker.heard()) kit.clock.delayMs(kSilenceMs);
    }
}

void signalSK(TextKit& kit) {
    if (!kit.soundOn) return;
    for (int i = 0; i < 3; ++i) {
        beep(kit, kSignalHz, kShortToneMs);
        if (kit.speaker.heard()) kit.clock.delayMs(kSilenceMs);
    }
    signalK(kit);
}

}  // namespace textui
