// The setup dialog and the effects of its values.
#include "screens/dialogs/setup_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/fatal_error.h"
#include "geo/locator.h"
#include "orbit/observer_geometry.h"
#include "platform/cp437.h"
#include "rotor/rotor_follow.h"
#include "rotor/rotor_on_demand.h"
#include "screens/dialogs/dialog_labels.h"
#include "screens/tracking/visible_pass_times.h"
#include "state/current_time.h"
#include "state/model_setup.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace screens {

namespace {

constexpr int kWindowLeft = 10, kWindowTop = 7, kWindowRight = 70, kWindowBottom = 22;
constexpr int kFormWidth = 60;
constexpr int kShownFormPauseMs = 1000;
constexpr int kStation = 1;
constexpr long double kHoursPerDay = 24;
constexpr long double kMaxTimeShiftHours = 12;
constexpr int kMinFootprintPoints = 0, kMaxFootprintPoints = 255;
// The error window of a ROTOR.INI that cannot be read, in screen cells.
constexpr int kRotorErrorLeft = 12, kRotorErrorTop = 10, kRotorErrorRight = 68,
              kRotorErrorBottom = 13;
constexpr int kErrorToneHz = 1000, kErrorToneMs = 200;
// The note on TIME = AUTO, right of the time shift field, in positions of the window.
constexpr int kTimeShiftNoteColumn = 43, kTimeShiftNoteRow = 4;
constexpr std::size_t kTimeShiftNoteWidth = 11;

std::string upperCase(const std::string& text) {
    std::string upper;
    for (const char c : text) upper += char(platform::asciiUpper(std::uint8_t(c)));
    return upper;
}

// The station moves to the locator; with AOS on every satellite's next pass is searched again.
void moveStation(state::ProgramState& s, const std::string& locator, bool aosOn) {
    s.settings.locator = locator;
    orbit::Observer& station = s.observers[kStation];
    geo::locatorToLonLat(locator, station.longitude, station.latitude);
    orbit::prepareObserver(s, kStation);
    if (!aosOn) return;
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        orbit::ElementSet& e = s.catalog[slot];
        e.pass.los = orbit::PassMark::None;
        e.pass.losTime = 0;
        e.pass.aosTime = 0;
        updatePassTimesOf(s, slot);
    }
}

// Another orbit model: every satellite's next pass is searched again with it, and the range
// rate starts afresh.
void changeModel(state::ProgramState& s, orbit::OrbitModel model) {
    s.settings.orbitModel = model;
    orbit::selectMathFunctions(s);
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        orbit::ElementSet& e = s.catalog[slot];
        e.pass = orbit::PassEvent{};
        e.lastRange = 0;
        if (s.settings.aosOn) updatePassTimesOf(s, slot);
    }
}

// The file's error line and that the rotator stays off, until a key or a mouse button.
void rotorErrorBox(state::ProgramState& s, const std::string& line) {
    textui::mouseHide(s.kit);
    textui::beep(s.kit, kErrorToneHz, kErrorToneMs);
    const bool mono = s.settings.mono;
    textui::setColors(s.kit,
                      textui::mapped(s.kit, mono ? textui::color::Black : textui::color::White),
                      textui::mapped(s.kit, mono ? textui::color::LightGrey : textui::color::Red));
    textui::SavedRect saved;
    textui::openWindow(s.kit, kRotorErrorLeft, kRotorErrorTop, kRotorErrorRight, kRotorErrorBottom,
                       s.settings.english ? " Error!!! " : " Achtung!!! ", saved);
    textui::writeAt(s.kit, 2, 1, line);
    if (!mono) textui::setTextColor(s.kit, textui::mapped(s.kit, textui::color::Yellow));
    textui::writeAt(s.kit, 2, 2, s.settings.english ? "Rotor stays off!!!" : "Rotor bleibt aus!!!");
    textui::flushKeyboard(s.kit);
    textui::Event event;
    textui::waitEvent(s.kit, event);
    if (event.key == 0 && s.kit.scanCodePending) textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
    textui::closeWindow(s.kit, saved);
    textui::setWindow(s.kit, kWindowLeft + 1, kWindowTop + 1, kWindowRight - 1, kWindowBottom - 1);
    textui::restoreColor(s.kit);
    textui::mouseShow(s.kit);
}

// Switching the rotator on reads ROTOR.INI the first time; a missing or bad file is shown and
// the rotator stays off.
bool rotorCanBeOn(state::ProgramState& s) {
    try {
        rotor::readRotorConfigOnce(s, false);
        return true;
    } catch (const files::FatalError& e) {
        rotorErrorBox(s, e.line());
        return false;
    }
}

// Beside the time shift field, with TIME = AUTO in force: "AUTO" and the time zone's offset
// to the minute (the field shows whole hours), e.g. "AUTO +5:30". A note shown before is
// blanked when AUTO has gone; without AUTO the dialog stays as it always was.
void showTimeShiftNote(state::ProgramState& s, const SetupValues& v, bool shownBefore) {
    if (!v.timeShiftAuto && !shownBefore) return;
    std::string note(kTimeShiftNoteWidth, ' ');
    if (v.timeShiftAuto) {
        const long minutes = std::lround(v.timeShiftHours * 60);
        char text[32];
        std::snprintf(text, sizeof text, "AUTO %c%ld:%02ld", minutes < 0 ? '-' : '+',
                      std::labs(minutes) / 60, std::labs(minutes) % 60);
        note.replace(0, std::min(std::strlen(text), kTimeShiftNoteWidth), text);
    }
    textui::setColors(
        s.kit, textui::mapped(s.kit, textui::color::Black),
        textui::mapped(s.kit, s.settings.mono ? textui::color::LightGrey : textui::color::Cyan));
    textui::writeAt(s.kit, kTimeShiftNoteColumn, kTimeShiftNoteRow, note);
}

}  // namespace

SetupValues setupValuesOf(state::ProgramState& s) {
    const files::Settings& t = s.settings;
    SetupValues v;
    v.locator = t.locator;
    v.footprintPoints = std::int16_t(std::clamp(t.footprintPoints, -32768, 32767));
    v.timeShiftHours = orbit::timeShiftInForceDays(s) * kHoursPerDay;
    v.timeShiftAuto = t.timeShiftAuto;
    v.aosOn = t.aosOn;
    v.trackOn = t.trackOn;
    v.footprintOn = t.footprintOn;
    v.soundOn = t.soundOn;
    v.milesOn = t.milesOn;
    v.rotorOn = t.rotorOn;
    v.english = t.english;
    v.sgp4On = t.orbitModel == orbit::OrbitModel::Sgp4;
    return v;
}

textui::FormData setupFormData(const SetupValues& v) {
    return {v.locator, v.footprintPoints, v.timeShiftHours, v.aosOn,   v.trackOn, v.footprintOn,
            v.soundOn, v.milesOn,         v.rotorOn,        v.english, v.sgp4On};
}

SetupValues takeSetupFormData(const textui::FormData& data) {
    using namespace setupField;
    auto yes = [&](int field) { return textui::fieldAs<bool>(data, field); };
    SetupValues v;
    v.locator = textui::fieldAs<std::string>(data, locator);
    v.footprintPoints = textui::fieldAs<std::int16_t>(data, footprintPoints);
    v.timeShiftHours = textui::fieldAs<long double>(data, timeShiftHours);
    v.aosOn = yes(aosOn);
    v.trackOn = yes(trackOn);
    v.footprintOn = yes(footprintOn);
    v.soundOn = yes(soundOn);
    v.milesOn = yes(milesOn);
    v.rotorOn = yes(rotorOn);
    v.english = yes(english);
    v.sgp4On = yes(sgp4On);
    return v;
}

void applySetupValues(state::ProgramState& s, SetupValues& edited) {
    files::Settings& t = s.settings;

    // A locator that is no locator would put the station wherever the conversion lands:
    // it is refused and the field shows the locator in force again.
    const std::string locator = upperCase(edited.locator);
    if (locator != t.locator && geo::locatorValid(locator)) moveStation(s, locator, edited.aosOn);
    edited.locator = t.locator;

    t.footprintPoints =
        std::clamp(int(edited.footprintPoints), kMinFootprintPoints, kMaxFootprintPoints);

    if (edited.timeShiftAuto) {
        edited.timeShiftHours = orbit::timeShiftInForceDays(s) * kHoursPerDay;
    } else if (edited.timeShiftHours > kMaxTimeShiftHours ||
               edited.timeShiftHours < -kMaxTimeShiftHours) {
        edited.timeShiftHours = orbit::timeShiftInForceDays(s) * kHoursPerDay;
        edited.timeShiftAuto = t.timeShiftAuto;
    } else {
        t.timeShiftDays = edited.timeShiftHours / kHoursPerDay;
        t.timeShiftAuto = false;
    }

    t.aosOn = edited.aosOn;
    t.trackOn = edited.trackOn;
    t.footprintOn = edited.footprintOn;
    t.soundOn = edited.soundOn;
    if (edited.rotorOn && !t.rotorOn) edited.rotorOn = rotorCanBeOn(s);
    rotor::setRotorOn(s.settings, s.run, edited.rotorOn);
    t.milesOn = edited.milesOn;
    t.english = edited.english;  // the forms' yes/no texts follow at once
    const orbit::OrbitModel model =
        edited.sgp4On ? orbit::OrbitModel::Sgp4 : orbit::OrbitModel::Kepler;
    if (model != t.orbitModel) changeModel(s, model);
}

void setupDialog(state::ProgramState& s) {
    using namespace platform::literals;
    textui::setColors(
        s.kit, textui::mapped(s.kit, textui::color::Black),
        textui::mapped(s.kit, s.settings.mono ? textui::color::LightGrey : textui::color::Cyan));
    textui::SavedRect saved;
    textui::openWindow(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
                       s.settings.english ? " Setup " : " Programmeinstellungen ", saved);
    const SetupValues opened = setupValuesOf(s);
    textui::FormData data = setupFormData(opened);

    showTimeShiftNote(s, opened, false);
    textui::setCursorShape(s.kit, textui::kCursorNormal);
    textui::editForm(s.kit, data, setupFields(s), kFormWidth);
    textui::setCursorShape(s.kit, textui::kCursorHidden);

    SetupValues edited = takeSetupFormData(data);
    edited.timeShiftAuto = opened.timeShiftAuto && edited.timeShiftHours == opened.timeShiftHours;
    applySetupValues(s, edited);

    buildDialogLabels(s);
    textui::showForm(s.kit, setupFormData(edited), setupFields(s));
    showTimeShiftNote(s, edited, opened.timeShiftAuto);
    s.devices.clock.delayMs(kShownFormPauseMs);

    textui::closeWindow(s.kit, saved);
    textui::setFullWindow(s.kit);
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, textui::color::Black));
}

}  // namespace screens
