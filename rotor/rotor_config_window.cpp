/*
 * Draws the rotator's settings in a framed box and holds the program there until a key is pressed.
 * Small helpers turn the angles and the update mode into text; showRotorConfig writes the lines,
 * clears the keyboard around the wait and then hands the screen back. The configuration is only
 * read, so nothing can be edited here.
 */
#include "rotor/rotor_config_window.h"

#include <string>

#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"
#include "textui/windows.h"

namespace rotor {

namespace {
constexpr int kLeft = 20, kTop = 7, kRight = 60, kBottom = 18;
constexpr int kAngleWidth = 5, kAngleDecimals = 1;
// 248 is the degree sign in code page 437, held as a single byte.
constexpr char kDegreeSign = char(248);
constexpr int kWindowTop = 2;  // the console window afterwards: rows 2..25

std::string angleText(long double deg) {
    return textui::fixed(deg, kAngleWidth, kAngleDecimals) + kDegreeSign;
}

std::string modeText(const files::RotorConfig& c, bool english) {
    const std::string antenna = english ? "antenna system" : "Antennendaten";
    switch (c.mode) {
        case 0:
            return "TIMER";
        case 1:
            return antenna;
        // Mode 2 and any other number land here; rotorUpdateDue likewise applies both rules by
        // default.
        default:
            return "TIMER + " + antenna;
    }
}
}  // namespace

void showRotorConfig(textui::TextKit& kit, const files::RotorConfig& c, bool english) {
    textui::setColors(kit, textui::mapped(kit, textui::color::White),
                      textui::mapped(kit, textui::color::Blue));
    // The writes below name no position, so the frame has to be drawn first.
    textui::drawFrame(kit, kLeft, kTop, kRight, kBottom, " Rotor ");
    textui::writeLine(kit);
    textui::writeLine(kit, " Port              : " + c.portName);
    textui::writeLine(kit, " MODE              : " + modeText(c, english));
    textui::writeLine(kit, " HORIZONTAL        : " + angleText(c.horizontalStepDeg));
    textui::writeLine(kit, " VERTICAL          : " + angleText(c.verticalStepDeg));
    textui::writeLine(kit, " OFFSET_HORIZONTAL : " + angleText(c.azimuthOffsetDeg));
    textui::writeLine(kit, " OFFSET_VERTICAL   : " + angleText(c.elevationOffsetDeg));
    textui::writeLine(kit, " TIMER             : " + std::to_string(c.timerSeconds) + "sec");
    textui::writeText(kit, std::string(" SOUTH             : ") +
                               (c.south ? (english ? "Yes" : "Ja") : (english ? "No" : "Nein")));
    // Without this, the key that opened the window could close it at once.
    textui::flushKeyboard(kit);
    // An extended key leaves its scan code behind; it has no further effect either.
    if (textui::readKey(kit) == 0 && textui::keyPressed(kit)) textui::readKey(kit);
    textui::flushKeyboard(kit);
    textui::setWindow(kit, 1, kWindowTop, platform::kScreenColumns, platform::kScreenRows);
    textui::restoreColor(kit);
}

}  // namespace rotor
