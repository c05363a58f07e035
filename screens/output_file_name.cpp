// The listing name rule.
#include "screens/output_file_name.h"

#include "platform/cp437.h"

namespace screens {

namespace {
constexpr std::size_t kMaxNameLength = 8;
constexpr std::string_view kSpecialCharacters = "!#$%&'()-@^_`{}~";

// The ranges are compared directly, not through isalpha, so the C locale has no say and a byte
// above 127, such as a CP437 umlaut, is refused.
bool nameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kSpecialCharacters.find(c) != std::string_view::npos;
}
}  // namespace

bool plainOutputName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name)
        if (!nameCharacter(c)) return false;
    return true;
}

// Does not check the name; that is plainOutputName's job. "ab1" gives "OUTPUT/AB1.SAT".
std::string outputFilePath(std::string_view name) {
    std::string upper;
    for (const char c : name) upper += char(platform::asciiUpper(std::uint8_t(c)));
    return "OUTPUT/" + upper + ".SAT";
}

}  // namespace screens
