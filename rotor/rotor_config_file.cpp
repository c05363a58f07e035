/*
 * Reads the rotator and radio settings from rotor.ini into a RotorConfig. readRotorConfig takes
 * the file line by line and hands each key to applyKey, which converts the value and stores it at
 * once. A bad value ends the reading with a FatalError that carries the line number, built by
 * Reader::fail and rotorError. loadRotorConfig adds a short wait in which a key press opens the
 * configuration window.
 */
#include "rotor/rotor_config_file.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "files/fatal_error.h"
#include "files/key_line.h"
#include "files/settings_file.h"
#include "platform/file_system.h"
#include "rotor/rotor_config_window.h"
#include "textui/keyboard.h"

namespace rotor {

namespace {

constexpr const char* kFileName = "rotor.ini";
constexpr std::size_t kPortNameWidth = 4;
constexpr int kMaxMode = 2;
constexpr int kConfigWindowDelayMs = 500;
constexpr std::size_t kMaxHostLength = 253;
constexpr int kMaxPort = 65535;
constexpr int kDopplerFrequencies = 3;
constexpr std::string_view kTransponderWord = "TRANSPONDER";

struct Message {
    std::string_view english;
    std::string_view german;
};

// `target` refers to the caller's config, so the values of earlier lines are already stored there
// when a later line fails. The messages take their line number from `file`, so fail() must be
// called before the next line is read.
struct Reader {
    files::RotorConfig& target;
    bool english;
    files::KeyLineFile file;

    [[noreturn]] void fail(const Message& m) const {
        rotorError(english, std::string(english ? m.english : m.german), file.lineNumber());
    }
    files::RotorConfig& config() { return target; }
};

long double realOrFail(Reader& r, const std::string& value, const Message& m) {
    const auto number = files::realValue(value);
    if (!number) r.fail(m);
    return *number;
}

// The absolute value is taken in a type wider than the file's 16 bits, so -32768 turns
// positive.
int absoluteIntegerOrFail(Reader& r, const std::string& value, const Message& m) {
    const auto number = files::integerValue(value);
    if (!number) r.fail(m);
    // Widened before the sign is dropped: -32768 gives 32768, which 16 bits cannot hold.
    return std::abs(int(*number));
}

void readDaemon(Reader& r, const std::string& value, int defaultPort, const Message& m,
                std::string& host, int& port) {
    DaemonAddress address;
    // Host and port change together, after the whole value has parsed.
    if (!parseDaemonAddress(value, defaultPort, address)) r.fail(m);
    host = address.host;
    port = address.port;
}

// Keys are compared exactly, and a key given twice keeps its last value.
void applyKey(Reader& r, const std::string& key, const std::string& value) {
    files::RotorConfig& c = r.config();
    if (key == "PORT") {
        const auto text = files::textValue(value, kPortNameWidth);
        if (!text) r.fail({"PORT expected or invalid!!!", "PORT falsch oder fehlend!!!"});
        c.portName = *text;
    } else if (key == "HORIZONTAL") {
        c.horizontalStepDeg = realOrFail(r, value, {"Bad HORIZONTAL!!!", "HORIZONTAL falsch!!!"});
    } else if (key == "VERTICAL") {
        c.verticalStepDeg = realOrFail(r, value, {"Bad VERTICAL!!!", "VERTICAL falsch!!!"});
    } else if (key == "OFFSET_VERTICAL") {
        c.elevationOffsetDeg =
            realOrFail(r, value, {"Bad OFFSET_VERTICAL!!!", "OFFSET_VERTICAL falsch!!!"});
    } else if (key == "OFFSET_HORIZONTAL") {
        c.azimuthOffsetDeg =
            realOrFail(r, value, {"Bad OFFSET_HORIZONTAL!!!", "OFFSET_HORIZONTAL falsch!!!"});
    } else if (key == "MODE") {
        const int mode = absoluteIntegerOrFail(r, value, {"Bad MODE!!", "MODE falsch!!!"});
        // The sign is dropped and the rest capped: -1 gives mode 1, 7 gives mode 2.
        c.mode = mode > kMaxMode ? kMaxMode : mode;
    } else if (key == "TIMER") {
        c.timerSeconds = absoluteIntegerOrFail(r, value, {"Bad TIMER!!", "TIMER falsch!!!"});
    } else if (key == "SOUTH") {
        const auto on = files::yesNoValue(value);
        if (!on) r.fail({"Bad SOUTH!!!", "SOUTH falsch!!!"});
        c.south = *on;
    } else if (key == "ROTCTLD") {
        // The default port comes from a fresh RotorConfig, not from `c`, so a second ROTCTLD line
        // without a port does not inherit the port of the first.
        readDaemon(r, value, files::RotorConfig{}.rotctldPort,
                   {"Bad ROTCTLD!!!", "ROTCTLD falsch!!!"}, c.rotctldHost, c.rotctldPort);
    } else if (key == "RIGCTLD") {
        readDaemon(r, value, files::RotorConfig{}.rigctldPort,
                   {"Bad RIGCTLD!!!", "RIGCTLD falsch!!!"}, c.rigctldHost, c.rigctldPort);
    } else if (key == "RIGCTLD_UPLINK") {
        readDaemon(r, value, files::RotorConfig{}.rigctldUplinkPort,
                   {"Bad RIGCTLD_UPLINK!!!", "RIGCTLD_UPLINK falsch!!!"}, c.rigctldUplinkHost,
                   c.rigctldUplinkPort);
    } else if (key == "RIG_DOPPLER") {
        // The word is tried before the number, in either case and with trailing blanks dropped; as
        // an integer it would be refused.
        std::string word = files::upperCaseAscii(value);
        while (!word.empty() && word.back() == ' ') word.pop_back();
        if (word == kTransponderWord) {
            c.rigDoppler = files::kRigDopplerTransponder;
            return;
        }
        const auto number = files::integerValue(value);
        // The range check must stay ahead of the assignment, since the same field also holds the
        // transponder choice.
        if (!number || *number < 1 || *number > kDopplerFrequencies)
            r.fail({"Bad RIG_DOPPLER!!!", "RIG_DOPPLER falsch!!!"});
        c.rigDoppler = *number;
    }
    // Other keys are ignored.
}

bool isHostNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// Checks characters, not the form of the address: a misplaced colon passes here. The dot admits an
// IPv4 tail; a zone after '%' is refused.
bool isIpv6Character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == ':' ||
           c == '.';
}

std::optional<int> portNumber(std::string_view text) {
    int port = 0;
    // from_chars stops at the first character that is no digit, so `end` must be compared too:
    // "45x" would otherwise pass as 45. A number too large for int comes back as an error, 70000
    // fails the upper limit and "0" the lower.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 ||
        port > kMaxPort)
        return std::nullopt;
    return port;
}

}  // namespace

// Accepts "host", "host:port", "[ipv6]" and "[ipv6]:port". `address` is written only on success,
// so the caller's value survives a refusal.
bool parseDaemonAddress(const std::string& raw, int defaultPort, DaemonAddress& address) {
    std::string_view text = raw;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The limit covers the whole text, brackets and port included.
    if (text.empty() || text.size() > kMaxHostLength) return false;
    std::string_view host, port;
    bool hasPort = false;
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return false;
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        // After the bracket may come nothing or a colon. A colon with nothing behind it counts as
        // a port and is then refused by portNumber.
        if (!rest.empty() && rest.front() != ':') return false;
        hasPort = !rest.empty();
        if (hasPort) port = rest.substr(1);
        if (host.empty()) return false;
        for (char c : host)
            if (!isIpv6Character(c)) return false;
    } else {
        // The first colon ends the host, so an IPv6 address without brackets fails: the rest of it
        // is no port number.
        const std::size_t colon = text.find(':');
        // Without a colon `colon` is npos and substr takes the whole text.
        host = text.substr(0, colon);
        hasPort = colon != std::string_view::npos;
        if (hasPort) port = text.substr(colon + 1);
        // '-' is allowed inside a name but not as its first character.
        if (host.empty() || host.front() == '-') return false;
        for (char c : host)
            if (!isHostNameCharacter(c)) return false;
    }
    int number = defaultPort;
    if (hasPort) {
        const auto parsed = portNumber(port);
        if (!parsed) return false;
        number = *parsed;
    }
    address.host = std::string(host);
    address.port = number;
    return true;
}

void rotorError(bool english, const std::string& message, int lineNumber) {
    // Has to throw in every case: Reader::fail is declared noreturn and relies on it.
    throw files::FatalError(files::configErrorLine(english, kFileName, message, lineNumber));
}

void readRotorConfig(files::RotorConfig& config, bool english) {
    const auto file = platform::TextReader::open(kFileName);
    // The file name is written once before the error line, so it shows twice.
    if (!file)
        throw files::FatalError(std::string(kFileName) + " " +
                                files::configErrorLine(english, kFileName,
                                                       english ? "not found!" : "nicht gefunden!",
                                                       0));
    Reader r{config, english, files::KeyLineFile(*file)};
    std::string buffer;
    while (r.file.next(buffer)) {
        const auto keyLine = files::parseKeyLine(buffer);
        // Lines that hold no key are passed over without an error.
        if (!keyLine) continue;
        applyKey(r, keyLine->key, files::valueText(buffer, keyLine->afterKey));
    }
    // Done after the loop, so the last PORT line decides. With another name the number keeps the
    // value it had before the call.
    if (config.portName == "LPT1") config.portNumber = 1;
    if (config.portName == "LPT2") config.portNumber = 2;
}

void loadRotorConfig(textui::TextKit& kit, files::RotorConfig& config, bool english) {
    // Read before the wait, so a missing or faulty file is reported at once and the window shows
    // the values just read.
    readRotorConfig(config, english);
    // Gives the user half a second to press a key; without the wait the single test below would
    // hardly catch one.
    kit.clock.delayMs(kConfigWindowDelayMs);
    if (textui::keyPressed(kit)) showRotorConfig(kit, config, english);
}

}  // namespace rotor
