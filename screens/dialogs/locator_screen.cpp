// The locator calculation window's dialogue: the first key decides between a locator and a
// pair of numbers; the result and the distance stay shown until the next entry.
#include "screens/dialogs/locator_screen.h"

#include <optional>

#include "files/key_line.h"
#include "geo/great_circle.h"
#include "geo/locator.h"
#include "platform/cp437.h"
#include "state/current_time.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/line_input.h"
#include "textui/number_text.h"
#include "textui/show_clock.h"

namespace screens {

namespace {

using namespace platform::literals;

// The labels take ten columns from column 2, that is 2 to 11, so the values start right after them
// at 12.
constexpr int kLabelColumn = 2, kValueColumn = 12;
constexpr int kLocatorRow = 1, kLongitudeRow = 3, kLatitudeRow = 5, kDistanceRow = 7;
constexpr int kRestColumn = 35, kRestRow = 8;
constexpr int kMaxNumberChars = 15;
constexpr std::size_t kLocatorLength = 6;
constexpr std::size_t kShortLocatorLength = 4;
// Appended to a four-character locator: JO62 becomes JO62MM, a subsquare in the middle of the
// square.
constexpr const char* kSubsquareCentre = "MM";
constexpr int kPollMs = 50;
constexpr int kEndPauseMs = 300;
constexpr int kErrorToneHz = 1000, kErrorToneMs = 200, kErrorPauseMs = 300;
constexpr int kNormalCursor = 0, kHiddenCursor = 2;
constexpr int kBlack = 0, kBlue = 1, kRed = 4;  // colorMap slots
constexpr char kDegree = char(248);
constexpr long double kLongitudeLimit = 180, kLatitudeLimit = 90;
// Just below the north pole: the top row of the grid.
constexpr long double kTopRowLatitude = 90 - 1e-9L;

struct Point {
    long double longitude = 0, latitude = 0;
    std::string locator;
};

std::string_view invalidNumberText(const state::ProgramState& s) {
    return s.settings.english ? " invalid number!!! " : " Zahl fehlerhaft!!!";
}

void color(state::ProgramState& s, int slot) {
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, slot));
}

// Clearing to the end of the row also removes the value that stood there, which writeDistance
// relies on.
void label(state::ProgramState& s, int row, std::string_view english, std::string_view german) {
    color(s, kBlack);
    textui::gotoXY(s.kit, kLabelColumn, row);
    textui::writeText(s.kit, s.settings.english ? english : german);
    textui::clearToEndOfLine(s.kit);
}

void writeLabels(state::ProgramState& s) {
    label(s, kLocatorRow, "Locator : ", "Locator : ");
    label(s, kLongitudeRow, "Long.   :", "Länge   : "_cp);
    label(s, kLatitudeRow, "Lat.    : ", "Breite  : ");
    label(s, kDistanceRow, "Distance: ", "Distanz : ");
}

void writeValue(state::ProgramState& s, int row, int slot, std::string_view text) {
    textui::gotoXY(s.kit, kValueColumn, row);
    textui::clearToEndOfLine(s.kit);
    color(s, slot);
    textui::writeText(s.kit, text);
}

std::string degreesText(long double value) {
    return textui::fixed(value, 7, 4) + kDegree;
}

// No key passes both this test and startsLocator, so the first key alone settles the kind of
// entry; 0 passes neither and therefore can stand for no key.
bool startsNumber(std::uint8_t key) {
    return key == '+' || key == '-' || (key >= '0' && key <= '9');
}
bool startsLocator(std::uint8_t key) {
    return key >= 'A' && key <= 'R';
}

// Whether the character may stand at position `index` (from 0) of a locator.
bool allowedAt(std::size_t index, std::uint8_t c) {
    // In JO62QM the letters J and O fall under the first rule, 6 and 2 under the second, Q and M
    // under the third. The entry loop stops at six characters, so no higher index is asked for.
    if (index < 2) return c >= 'A' && c <= 'R';
    if (index < 4) return c >= '0' && c <= '9';
    return c >= 'A' && c <= 'X';
}

// A key typed by the user, upper case; an extended key (0 and its scan code) gives 0 so that
// its scan code is never read as a letter.
std::uint8_t typedKey(state::ProgramState& s) {
    const std::uint8_t key = textui::readKey(s.kit);
    if (key == 0) {
        textui::readKey(s.kit);
        return 0;
    }
    return platform::asciiUpper(key);
}

// Waits for a key, the clock running unless a prediction runs.
std::uint8_t waitForKey(state::ProgramState& s) {
    // The wait of kPollMs between two looks at the keyboard keeps the loop from spinning while the
    // clock stays current.
    while (!textui::keyPressed(s.kit)) {
        if (!s.run.predicting) textui::showClock(s.kit, orbit::currentTime(s));
        s.devices.input.waitForInput(kPollMs);
    }
    return typedKey(s);
}

// A number typed at the value column of the row after the characters already typed;
// nothing on Esc.
std::optional<std::string> readNumberText(state::ProgramState& s, int row,
                                          const std::string& typed) {
    textui::gotoXY(s.kit, kValueColumn, row);
    textui::clearToEndOfLine(s.kit);
    color(s, kRed);
    textui::setCursorShape(s.kit, kNormalCursor);
    // The first key has already been taken from the keyboard, so it goes in as the start of the
    // line.
    const auto text = textui::readLine(s.kit, kMaxNumberChars, typed);
    textui::setCursorShape(s.kit, kHiddenCursor);
    return text;
}

std::optional<long double> numberIn(const std::string& text, long double limit) {
    // Trailing blanks are cut before the conversion, and a text of blanks only goes in as an empty
    // string. The limits themselves are accepted: 180 passes for a longitude, 180.5 does not.
    const std::size_t last = text.find_last_not_of(' ');
    const auto value =
        files::realValue(last == std::string::npos ? std::string() : text.substr(0, last + 1));
    if (!value || *value < -limit || *value > limit) return std::nullopt;
    return value;
}

// Done means the point is filled in, Retry that a new first key is awaited, End that the dialogue
// is over.
enum class Entry { Done, Retry, End };

// Longitude and latitude typed in; End after an error or Esc.
Entry numberEntry(state::ProgramState& s, std::uint8_t first, Point& point) {
    const auto longitudeText = readNumberText(s, kLongitudeRow, std::string(1, char(first)));
    if (!longitudeText) return Entry::End;
    const auto longitude = numberIn(*longitudeText, kLongitudeLimit);
    if (!longitude) {
        textui::gotoXY(s.kit, kValueColumn, kLongitudeRow);
        showInputError(s, invalidNumberText(s));
        return Entry::End;
    }
    const auto latitudeText = readNumberText(s, kLatitudeRow, "");
    if (!latitudeText) return Entry::End;
    const auto latitude = numberIn(*latitudeText, kLatitudeLimit);
    if (!latitude) {
        textui::gotoXY(s.kit, kValueColumn, kLatitudeRow);
        showInputError(s, invalidNumberText(s));
        return Entry::End;
    }
    // Reached only with both numbers valid, so a half-finished entry never changes the point. Red
    // marks what was typed and blue what was calculated, which is why locatorEntry has the two
    // colours the other way round.
    point = {*longitude, *latitude, locatorOfPoint(*longitude, *latitude)};
    writeValue(s, kLocatorRow, kBlue, point.locator);
    writeValue(s, kLongitudeRow, kRed, degreesText(point.longitude));
    writeValue(s, kLatitudeRow, kRed, degreesText(point.latitude));
    return Entry::Done;
}

// A locator typed in from its first character; Retry when it is not a valid one.
Entry locatorEntry(state::ProgramState& s, std::uint8_t first, Point& point) {
    std::string typed(1, char(first));
    writeValue(s, kLocatorRow, kRed, typed);
    textui::setCursorShape(s.kit, kNormalCursor);
    for (;;) {
        // The sixth character completes the locator without Enter.
        const std::uint8_t key = typed.size() == kLocatorLength ? textui::kEnter : waitForKey(s);
        if (key == textui::kEsc) return Entry::End;
        if (key == textui::kEnter) break;
        if (key == textui::kBackspace) {
            if (!typed.empty()) typed.pop_back();
            // With JO6 left after the deletion the cursor goes to column 12 + 3 = 15, the place of
            // the next character.
            textui::gotoXY(s.kit, kValueColumn + int(typed.size()), kLocatorRow);
            textui::clearToEndOfLine(s.kit);
        } else if (key != 0 && allowedAt(typed.size(), key)) {
            // The present length is the position of the new character, so after JO only a digit is
            // taken; a key that does not fit is dropped.
            typed += char(key);
            textui::writeText(s.kit, std::string(1, char(key)));
        }
    }
    textui::setCursorShape(s.kit, kHiddenCursor);
    if (typed.size() == kShortLocatorLength) typed += kSubsquareCentre;
    // After a Retry the loop in locatorCalculation waits for a fresh first key; the coordinates of
    // an earlier entry stay on the screen.
    if (!geo::locatorValid(typed)) {
        textui::gotoXY(s.kit, kValueColumn, kLocatorRow);
        textui::clearToEndOfLine(s.kit);
        return Entry::Retry;
    }
    point.locator = typed;
    geo::locatorToLonLat(typed, point.longitude, point.latitude);
    writeValue(s, kLocatorRow, kRed, typed);
    writeValue(s, kLongitudeRow, kBlue, degreesText(point.longitude));
    writeValue(s, kLatitudeRow, kBlue, degreesText(point.latitude));
    return Entry::Done;
}

void writeDistance(state::ProgramState& s, const Point& point, const std::string& stationLocator) {
    label(s, kDistanceRow, "Distance: ", "Distanz : ");
    const std::string unit = s.settings.milesOn ? "mi" : "km";
    const orbit::Observer& station = s.observers[1];
    // Equal locators give 0 without a calculation, so a point typed as numbers inside the
    // station's own subsquare shows 0 although its coordinates may differ. Otherwise the distance
    // starts from the coordinates of observer 1, not from the locator.
    const std::string value =
        point.locator == stationLocator
            ? "0"
            : textui::fixed(
                  geo::greatCircleDistance(station.longitude, station.latitude, point.longitude,
                                           point.latitude, s.settings.milesOn),
                  5, 0);
    writeValue(s, kDistanceRow, kBlue, value + unit);
}

}  // namespace

std::string locatorOfPoint(long double longitudeDeg, long double latitudeDeg) {
    // 180 becomes 180 - 360 = -180, the same meridian at the grid's western edge; a latitude of 90
    // is lowered by a billionth of a degree so that it falls into the top row.
    if (longitudeDeg >= kLongitudeLimit) longitudeDeg -= 2 * kLongitudeLimit;
    if (latitudeDeg >= kLatitudeLimit) latitudeDeg = kTopRowLatitude;
    return geo::lonLatToLocator(longitudeDeg, latitudeDeg);
}

void showInputError(state::ProgramState& s, std::string_view text) {
    textui::clearToEndOfLine(s.kit);
    textui::writeText(s.kit, text);
    textui::beep(s.kit, kErrorToneHz, kErrorToneMs);
    textui::setCursorShape(s.kit, kHiddenCursor);
    s.devices.clock.delayMs(kErrorPauseMs);
}

void locatorCalculation(state::ProgramState& s, long double& longitudeDeg, long double& latitudeDeg,
                        std::string& locator, const std::string& stationLocator) {
    textui::flushKeyboard(s.kit);
    textui::setCursorShape(s.kit, kNormalCursor);
    writeLabels(s);
    // Holds the key that ended the showing of a result, so that it opens the next entry without
    // being typed twice; 0 means there is none.
    std::uint8_t carried = 0;
    for (;;) {
        std::uint8_t key = carried;
        carried = 0;
        if (!startsNumber(key) && !startsLocator(key)) {
            textui::setCursorShape(s.kit, kHiddenCursor);
            do {
                key = waitForKey(s);
            } while (key != textui::kEsc && !startsNumber(key) && !startsLocator(key));
        }
        if (key == textui::kEsc) break;
        Point point;
        const Entry entry =
            startsNumber(key) ? numberEntry(s, key, point) : locatorEntry(s, key, point);
        // Esc within a number takes this way as well. The return skips the pause at the end, and
        // the caller keeps the point of the last whole entry.
        if (entry == Entry::End && startsNumber(key)) {
            // An invalid number ends the screen at once.
            textui::flushKeyboard(s.kit);
            return;
        }
        if (entry == Entry::End) break;
        if (entry == Entry::Retry) continue;
        // Only a whole entry moves the point handed back.
        longitudeDeg = point.longitude;
        latitudeDeg = point.latitude;
        locator = point.locator;
        writeDistance(s, point, stationLocator);

        textui::gotoXY(s.kit, kRestColumn, kRestRow);
        textui::Event event;
        textui::waitEvent(s.kit, event);
        // A mouse button closes the dialogue just as Esc does.
        if (event.buttons != 0 || event.key == textui::kEsc) break;
        if (event.key == 0) {
            // An extended key's second byte is taken out here, or the next pass would read it as a
            // character. Nothing is carried then.
            if (s.kit.scanCodePending) textui::readKey(s.kit);
        } else {
            carried = platform::asciiUpper(event.key);
        }
    }
    s.devices.clock.delayMs(kEndPauseMs);
    textui::flushKeyboard(s.kit);
}

}  // namespace screens
