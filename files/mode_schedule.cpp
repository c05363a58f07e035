#include "files/mode_schedule.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "files/element_file.h"
#include "files/fatal_error.h"
#include "files/key_line.h"
#include "files/satellite_names.h"
#include "platform/checked_integer.h"
#include "platform/file_system.h"

namespace files {

namespace {

constexpr const char* kFileName = "satmode.dat";
constexpr std::size_t kFieldWidth = 3;  // phase and mode name, three characters each
// The columns a header or an entry can use; the rest of a longer line is not read.
constexpr std::size_t kLineColumns = 80;
// The two-line and keyword forms write a catalogue number with five digits, zeros in front.
constexpr std::size_t kWrittenNumberDigits = 5;

// The satellite's name without the blanks that pad it to 11 characters.
std::string_view significantName(const orbit::ElementSet& e) {
    std::string_view name = e.name;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

// The digits at the start of a line name the catalogue number when they are its decimal
// text, or its five-digit form with leading zeros ("07530" for 7530).
bool numberNames(std::string_view line, std::int32_t catalogNumber) {
    const std::string number = std::to_string(catalogNumber);
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (catalogNumber < 0)  // as written, sign included
        return line.compare(0, number.size(), number) == 0 &&
               (line.size() == number.size() || line[number.size()] < '0' ||
                line[number.size()] > '9');
    const std::string_view run = line.substr(0, digits);
    if (run == number) return true;
    if (digits != kWrittenNumberDigits || number.size() > kWrittenNumberDigits) return false;
    return run == std::string(kWrittenNumberDigits - number.size(), '0') + number;
}

// The name's characters in their positions from column 1; a blank inside the name matches
// any character. With `blankAfter`, the line must end or hold a blank behind the name.
bool beginsWithName(std::string_view line, std::string_view name, bool blankAfter) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] != ' ' && (i >= line.size() || line[i] != name[i])) return false;
    return !blankAfter || name.size() >= line.size() || line[name.size()] == ' ';
}

// The Alpha-5 form of a number from 100000 at the start of a line, not followed by a digit.
bool alpha5Names(std::string_view line, std::int32_t catalogNumber) {
    if (catalogNumber < 100000) return false;
    const std::string columns = catalogNumberColumns(catalogNumber);
    if (columns[0] < 'A' || line.compare(0, columns.size(), columns) != 0) return false;
    return line.size() == columns.size() || line[columns.size()] < '0' ||
           line[columns.size()] > '9';
}

// A header names the satellite from column 1: by its name, where a blank inside the name
// matches any character but the padding behind it must stay blank (so AO-7 is no header of
// AO-73), the same for the first 11 characters of its whole name, by its whole name or the
// designation in it, each followed by a blank or the end of the line, or by its catalogue number,
// not followed by a further digit. An all-blank name names nothing.
bool isHeaderOf(std::string_view line, const orbit::ElementSet& e) {
    const std::string_view name = significantName(e);
    const NameForms forms = nameFormsOf(e);
    return beginsWithName(line, name, name.size() < e.name.size()) ||
           beginsWithName(line, forms.cut, forms.cut.back() == ' ') ||
           beginsWithName(line, forms.full, true) ||
           beginsWithName(line, forms.designation, true) || numberNames(line, e.catalogNumber) ||
           alpha5Names(line, e.catalogNumber);
}

[[noreturn]] void wrongMode(bool english, int lineNumber) {
    throw FatalError(std::string(kFileName) + ": " + (english ? "line  " : "Zeile ") +
                     std::to_string(lineNumber) +
                     (english ? " : wrong mode!!!" : " : Mode falsch!!!"));
}

// A block whose header has been read, with the satellites it names; they keep its entries
// only when it reaches its END line.
struct OpenBlock {
    std::vector<int> slots;
    bool firstEntry = true;
    int count = 0;
    std::array<std::uint8_t, orbit::kMaxModes> phases{};
    std::array<std::string, orbit::kMaxModes> names{};
};

enum class EntryResult { Taken, Ended, WrongMode };

EntryResult takeEntry(OpenBlock& block, const std::string& raw, const std::string& upper) {
    // Only the first entry line is taken in upper case.
    const std::string& line = block.firstEntry ? upper : raw;
    block.firstEntry = false;
    if (line.find("END") != std::string::npos) return EntryResult::Ended;
    if (block.count >= orbit::kMaxModes) return EntryResult::Taken;
    std::size_t at = std::min(line.find_first_not_of(' '), line.size());
    const auto phase = integerValue(line.substr(at, kFieldWidth));
    if (!phase) return EntryResult::WrongMode;
    at = std::min(at + kFieldWidth, line.size());
    at = std::min(line.find_first_not_of(' ', at), line.size());
    std::string name = line.substr(at, kFieldWidth);
    name.resize(kFieldWidth, ' ');
    block.phases[std::size_t(block.count)] = std::uint8_t(std::uint16_t(*phase) & 0xFF);
    block.names[std::size_t(block.count)] = name;
    ++block.count;
    return EntryResult::Taken;
}

// The satellites a line can be the header of, found by the line's first character, so that
// a long file is read once and each line compared with a few satellites only.
class HeaderIndex {
  public:
    explicit HeaderIndex(const orbit::SatelliteCatalog& catalog) {
        for (int slot = 1; slot <= catalog.count(); ++slot) {
            const orbit::ElementSet& e = catalog[slot];
            const NameForms forms = nameFormsOf(e);
            const std::string number = std::to_string(e.catalogNumber);
            // Each first character once, so that a slot is visited once per line.
            std::string firsts;
            const auto addFirst = [&](std::string_view name) {
                if (name.empty() || firsts.find(name[0]) != std::string::npos) return;
                firsts += name[0];
                if (name[0] == ' ')
                    anyFirst_.push_back(slot);
                else
                    byFirst_[std::uint8_t(name[0])].push_back(slot);
            };
            addFirst(significantName(e));
            addFirst(forms.full);
            addFirst(forms.designation);
            addFirst(number);
            if (e.catalogNumber >= 0 && number.size() < kWrittenNumberDigits) addFirst("0");
            addFirst(catalogNumberColumns(e.catalogNumber));
        }
    }
    template <typename Visit>
    void forCandidates(std::string_view line, Visit visit) const {
        if (!line.empty())
            for (int slot : byFirst_[std::uint8_t(line[0])]) visit(slot);
        for (int slot : anyFirst_) visit(slot);
    }

  private:
    std::array<std::vector<int>, 256> byFirst_;
    std::vector<int> anyFirst_;
};

}  // namespace

void loadModeSchedules(orbit::SatelliteCatalog& catalog, bool english) {
    const auto file = platform::TextReader::open(kFileName);
    if (!file) return;
    // Only the first header of a satellite counts; its block may hold the header of another
    // satellite, whose block then runs alongside.
    const HeaderIndex index(catalog);
    std::vector<bool> headerSeen(std::size_t(catalog.count() + 1), false);
    std::vector<int> wrongModeLine(std::size_t(catalog.count() + 1), 0);
    std::vector<OpenBlock> open;
    int lineNumber = 0;
    for (std::string raw; file->readLine(raw, kLineColumns);) {
        ++lineNumber;
        const std::string upper = upperCaseAscii(raw);
        for (std::size_t b = 0; b < open.size();) {
            OpenBlock& block = open[b];
            const EntryResult result = takeEntry(block, raw, upper);
            if (result == EntryResult::Taken) {
                ++b;
                continue;
            }
            for (int slot : block.slots) {
                orbit::ElementSet& e = catalog[slot];
                if (result == EntryResult::WrongMode) {
                    wrongModeLine[std::size_t(slot)] = lineNumber;
                    continue;
                }
                e.hasModes = true;
                e.modeCount = block.count;
                e.modeStartPhase = block.phases;
                e.modeName = block.names;
            }
            open.erase(open.begin() + std::ptrdiff_t(b));
        }
        OpenBlock block;
        index.forCandidates(upper, [&](int slot) {
            if (headerSeen[std::size_t(slot)] || !isHeaderOf(upper, catalog[slot])) return;
            headerSeen[std::size_t(slot)] = true;
            block.slots.push_back(slot);
        });
        if (!block.slots.empty()) open.push_back(std::move(block));
    }
    // The satellites are served in catalogue order: the first with a bad phase stops the
    // program.
    for (int slot = 1; slot <= catalog.count(); ++slot)
        if (wrongModeLine[std::size_t(slot)] != 0)
            wrongMode(english, wrongModeLine[std::size_t(slot)]);
}

std::string modeFor(const orbit::ElementSet& e, int phase) {
    if (!e.hasModes || e.modeCount <= 0) return "---";
    const int count = std::min(e.modeCount, orbit::kMaxModes);
    // Below the first start the mode of the last entry still runs from the previous orbit.
    std::string mode = e.modeName[std::size_t(count - 1)];
    for (int i = 0; i < count; ++i)
        if (e.modeStartPhase[std::size_t(i)] <= phase) mode = e.modeName[std::size_t(i)];
    return mode;
}

std::string modeFor(const orbit::ElementSet& e, long double phase) {
    return modeFor(e, platform::clampedInteger<int>(phase));
}

}  // namespace files
