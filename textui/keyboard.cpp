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

void queueKey(state::ProgramState& s, std::uint8_t key) {
    if (s.kit.keyQueue.size() < kKeyQueueCapacity) s.kit.keyQueue.push_back(key);
}

// An extended key produced by the program itself: 0 now, the scan code on the next read.
std::uint8_t extendedKey(state::ProgramState& s, std::uint8_t scanCode) {
    s.kit.lastKey = scanCode;
    s.kit.scanCodePending = true;
    return 0;
}

int mouseButtons(state::ProgramState& s) {
    int buttons = 0, x = 0, y = 0;
    mouseState(s, buttons, x, y);
    return buttons;
}

void waitForButtonRelease(state::ProgramState& s) {
    while (mouseButtons(s) != 0) s.devices.input.waitForInput(kPollMs);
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
bool pollMouse(state::ProgramState& s) {
    return mouseAvailable(s) || s.devices.input.interactive();
}

}  // namespace

void setCursorShape(state::ProgramState& s, int shape) {
    auto& screen = s.devices.display.screen();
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
void flushKeyboard(state::ProgramState& s) {
    s.devices.input.flushKeys();
}

bool keyPressed(state::ProgramState& s) {
    return s.kit.scanCodePending || s.devices.input.keyPressed();
}

// The scan code of an extended key is taken from the buffer together with its 0, so that a
// flush between the two reads cannot lose it.
std::uint8_t readKey(state::ProgramState& s) {
    if (s.kit.scanCodePending) {
        s.kit.scanCodePending = false;
        return s.kit.lastKey;
    }
    const std::uint8_t key = s.devices.input.readKey();
    if (key == 0 && s.devices.input.keyPressed()) {
        s.kit.lastKey = s.devices.input.readKey();
        s.kit.scanCodePending = true;
    } else {
        s.kit.lastKey = key;
    }
    return key;
}

void waitEvent(state::ProgramState& s, Event& event) {
    int buttons = 0, x = 0, y = 0;
    auto readMouse = [&] {
        if (s.run.graphicsActive)
            mouseState(s, buttons, x, y);
        else
            mouseStateCells(s, buttons, x, y);
    };
    if (pollMouse(s)) {
        readMouse();
        while (buttons == 0 && !keyPressed(s)) {
            s.devices.input.waitForInput(kPollMs);
            readMouse();
        }
        if (keyPressed(s)) event.key = readKey(s);
    } else {
        event.key = readKey(s);
    }
    if (buttons == kRightButton) event.key = kEsc;
    event.buttons = buttons;
    event.x = x;
    event.y = y;
    flushKeyboard(s);
}

bool keyOrButtonWaiting(state::ProgramState& s) {
    return s.kit.scanCodePending || mouseButtons(s) != 0 || s.devices.input.keyPressed();
}

std::uint8_t readKeyOrMouse(state::ProgramState& s) {
    if (s.kit.scanCodePending || !pollMouse(s)) return readKey(s);

    s.devices.input.mouseMotion();  // motion from before this read does not count
    for (;;) {
        const platform::MouseMotion motion = s.devices.input.mouseMotion();
        std::uint8_t scanCode = 0;
        if (kHorizontalEmulation &&
            motionKey(motion.dxMickeys, s.kit.mouseAccumX, scan::Left, scan::Right, scanCode))
            return extendedKey(s, scanCode);
        if (kVerticalEmulation &&
            motionKey(motion.dyMickeys, s.kit.mouseAccumY, scan::Up, scan::Down, scanCode))
            return extendedKey(s, scanCode);
        switch (mouseButtons(s)) {
            case kLeftButton:
                waitForButtonRelease(s);
                return kEnter;
            case kRightButton:
                waitForButtonRelease(s);
                return kEsc;
            case kMiddleButton:
                waitForButtonRelease(s);
                return extendedKey(s, scan::F1);
            default:
                break;
        }
        if (s.devices.input.keyPressed()) return readKey(s);
        s.devices.input.waitForInput(kPollMs);
    }
}

std::uint8_t readEditKey(state::ProgramState& s) {
    if (!s.kit.keyQueue.empty()) {
        const std::uint8_t key = s.kit.keyQueue.front();
        s.kit.keyQueue.pop_front();
        return key;
    }
    const std::uint8_t key = readKeyOrMouse(s);
    if (key != 0) return key;
    const std::uint8_t scanCode = readKeyOrMouse(s);
    for (const auto& t : kEditKeys) {
        if (t.scanCode != scanCode) continue;
        if (t.queued != 0) queueKey(s, t.queued);
        return t.first;
    }
    queueKey(s, scanCode);
    return 0;
}

void beep(state::ProgramState& s, int frequencyHz, int milliseconds) {
    s.devices.speaker.toneOn(frequencyHz);
    s.devices.clock.delayMs(milliseconds);
    s.devices.speaker.toneOff();
}

void signalK(state::ProgramState& s) {
    if (!s.settings.soundOn) return;
    for (const int ms : {kLongToneMs, kShortToneMs, kLongToneMs}) {
        beep(s, kSignalHz, ms);
        s.devices.clock.delayMs(kSilenceMs);
    }
}

void signalSK(state::ProgramState& s) {
    if (!s.settings.soundOn) return;
    for (int i = 0; i < 3; ++i) {
        beep(s, kSignalHz, kShortToneMs);
        s.devices.clock.delayMs(kSilenceMs);
    }
    signalK(s);
}

}  // namespace textui
