#include "platform/mouse_decoder.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

constexpr int kButtonMask = 3;
constexpr int kMotionFlag = 32;
constexpr int kWheelFlag = 64;
constexpr int kX10Offset = 32;
constexpr int kMickeysPerCell = 8;
// No terminal has this many columns or rows; larger coordinates come from a damaged or
// forged report, and taking them would overflow the pixel and mickey arithmetic.
constexpr int kMaxReportCells = 10000;

// Button number of the report (low two bits) to the DOS button bit; 0 for "none".
int buttonBit(int buttonCode) {
    switch (buttonCode & kButtonMask) {
        case 0:
            return 1;  // left
        case 1:
            return 4;  // middle
        case 2:
            return 2;  // right
        default:
            return 0;
    }
}

bool parseNumber(std::string_view& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end == text.data()) return false;
    text.remove_prefix(std::size_t(end - text.data()));
    return true;
}

}  // namespace

std::optional<TerminalMouseReport> parseSgrMouse(std::string_view parameters, char finalByte) {
    if (finalByte != 'M' && finalByte != 'm') return std::nullopt;
    TerminalMouseReport r;
    r.released = finalByte == 'm';
    if (!parseNumber(parameters, r.buttonCode) || parameters.empty() || parameters[0] != ';')
        return std::nullopt;
    parameters.remove_prefix(1);
    if (!parseNumber(parameters, r.column) || parameters.empty() || parameters[0] != ';')
        return std::nullopt;
    parameters.remove_prefix(1);
    if (!parseNumber(parameters, r.row) || !parameters.empty()) return std::nullopt;
    if (r.buttonCode < 0 || r.column < 1 || r.row < 1) return std::nullopt;
    if (r.column > kMaxReportCells || r.row > kMaxReportCells) return std::nullopt;
    return r;
}

std::optional<TerminalMouseReport> parseX10Mouse(std::string_view threeBytes) {
    if (threeBytes.size() != 3) return std::nullopt;
    TerminalMouseReport r;
    r.buttonCode = int(std::uint8_t(threeBytes[0])) - kX10Offset;
    r.column = int(std::uint8_t(threeBytes[1])) - kX10Offset;
    r.row = int(std::uint8_t(threeBytes[2])) - kX10Offset;
    if (r.buttonCode < 0 || r.column < 1 || r.row < 1) return std::nullopt;
    // X10 has no release final; button number 3 without motion is the release of all.
    r.released = (r.buttonCode & (kButtonMask | kMotionFlag | kWheelFlag)) == kButtonMask;
    return r;
}

void MouseTracker::apply(const TerminalMouseReport& report) {
    hasReported_ = true;
    if (lastColumn_ != 0) {
        dxMickeys_ += (report.column - lastColumn_) * kMickeysPerCell;
        dyMickeys_ += (report.row - lastRow_) * kMickeysPerCell;
    }
    lastColumn_ = report.column;
    lastRow_ = report.row;
    xPixels_ = (report.column - 1) * kPixelsPerCell;
    yPixels_ = (report.row - 1) * kPixelsPerCell;
    clampPosition();

    if (report.buttonCode & kWheelFlag) return;  // the wheel is no button here
    const int bit = buttonBit(report.buttonCode);
    if (report.released) {
        buttons_ = bit == 0 ? 0 : buttons_ & ~bit;
    } else if (report.buttonCode & kMotionFlag) {
        // Motion tells which button is held; "none" means every button is up.
        buttons_ = bit == 0 ? 0 : buttons_ | bit;
    } else if (bit != 0) {
        buttons_ |= bit;
        pressedSinceReading_ |= bit;
    }
}

MouseReading MouseTracker::reading() {
    const MouseReading r{buttons_ | pressedSinceReading_, xPixels_, yPixels_};
    pressedSinceReading_ = 0;
    return r;
}

MouseMotion MouseTracker::takeMotion() {
    const MouseMotion m{dxMickeys_, dyMickeys_};
    dxMickeys_ = 0;
    dyMickeys_ = 0;
    return m;
}

void MouseTracker::moveTo(int xPixels, int yPixels) {
    xPixels_ = xPixels;
    yPixels_ = yPixels;
    clampPosition();
}

void MouseTracker::setRange(int xMinPixels, int xMaxPixels, int yMinPixels, int yMaxPixels) {
    xMinPixels_ = std::min(xMinPixels, xMaxPixels);
    xMaxPixels_ = std::max(xMinPixels, xMaxPixels);
    yMinPixels_ = std::min(yMinPixels, yMaxPixels);
    yMaxPixels_ = std::max(yMinPixels, yMaxPixels);
    clampPosition();
}

void MouseTracker::clampPosition() {
    xPixels_ = std::clamp(xPixels_, xMinPixels_, xMaxPixels_);
    yPixels_ = std::clamp(yPixels_, yMinPixels_, yMaxPixels_);
}

}  // namespace platform
