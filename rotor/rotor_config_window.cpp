#include "rotor/rotor_config_window.h"

#include <string>

#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"
#include "textui/windows.h"

namespace rotor {

namespace {
constexpr int kBlue = 1, kWhite = 15;
constexpr int kLeft = 20, kTop = 7, kRight = 60, kBottom = 18;
constexpr int kAngleWidth = 5, kAngleDecimals = 1;
constexpr char kDegreeSign = char(248);
constexpr int kWindowTop = 2;  // the console window afterwards: rows 2..25

std::string angleText(long double deg) {
    return textui::fixed(deg, kAngleWidth, kAngleDecimals) + kDegreeSign;
}

std::string modeText(const state::ProgramState& s) {
    const std::string antenna = s.settings.english ? "antenna system" : "Antennendaten";
    switch (s.rotor.mode) {
        case 0:
            return "TIMER";
        case 1:
            return antenna;
        default:
            return "TIMER + " + antenna;
    }
}
}  // namespace

void showRotorConfig(state::ProgramState& s) {
    const state::RotorConfig& c = s.rotor;
    const bool english = s.settings.english;
    textui::setColors(s, textui::mapped(s, kWhite), textui::mapped(s, kBlue));
    textui::drawFrame(s, kLeft, kTop, kRight, kBottom, " Rotor ");
    textui::writeLine(s);
    textui::writeLine(s, " Port              : " + c.portName);
    textui::writeLine(s, " MODE              : " + modeText(s));
    textui::writeLine(s, " HORIZONTAL        : " + angleText(c.horizontalStepDeg));
    textui::writeLine(s, " VERTICAL          : " + angleText(c.verticalStepDeg));
    textui::writeLine(s, " OFFSET_HORIZONTAL : " + angleText(c.azimuthOffsetDeg));
    textui::writeLine(s, " OFFSET_VERTICAL   : " + angleText(c.elevationOffsetDeg));
    textui::writeLine(s, " TIMER             : " + std::to_string(c.timerSeconds) + "sec");
    textui::writeText(s, std::string(" SOUTH             : ") +
                             (c.south ? (english ? "Yes" : "Ja") : (english ? "No" : "Nein")));
    textui::flushKeyboard(s);
    // An extended key leaves its scan code behind; it has no further effect either.
    if (textui::readKey(s) == 0 && textui::keyPressed(s)) textui::readKey(s);
    textui::flushKeyboard(s);
    textui::setWindow(s, 1, kWindowTop, platform::kScreenColumns, platform::kScreenRows);
    textui::restoreColor(s);
}

}  // namespace rotor
