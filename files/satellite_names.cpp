/*
 * Works out the forms in which a satellite can be named and matches text against them. The
 * matching and the list of forms both start from the whole name without trailing blanks and take
 * the designation from it, so the two agree on what names an entry.
 */
#include "files/satellite_names.h"

#include "files/key_line.h"

namespace files {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string nameDesignation(std::string_view fullName) {
    fullName = trimmedRight(fullName);
    if (fullName.size() <= kShortNameWidth) return {};
    // Searching from the right picks the last pair: a long name ending in "(A) (B)" gives "B".
    const std::size_t close = fullName.rfind(')');
    if (close == std::string_view::npos) return {};
    const std::size_t open = fullName.rfind('(', close);
    if (open == std::string_view::npos) return {};
    const std::string_view inside = trimmed(fullName.substr(open + 1, close - open - 1));
    if (inside.empty() || inside.size() > kShortNameWidth) return {};
    return std::string(inside);
}

std::string shortNameOf(std::string_view fullName) {
    const std::string_view name = trimmedRight(fullName);
    if (name.size() <= kShortNameWidth) return std::string(name);
    if (std::string designation = nameDesignation(name); !designation.empty()) return designation;
    return std::string(name.substr(0, kShortNameWidth));
}

// The result is a view, so it must not outlive the entry's strings.
std::string_view fullNameOf(const orbit::ElementSet& e) {
    return trimmedRight(e.fullName.empty() ? std::string_view(e.name) : e.fullName);
}

bool namesSatellite(const orbit::ElementSet& e, std::string_view text) {
    const std::string wanted = upperCaseAscii(trimmed(text));
    // A blank text would otherwise equal the empty designation of an entry that has none.
    if (wanted.empty()) return false;
    const std::string_view full = fullNameOf(e);
    return wanted == full || wanted == trimmed(e.name) || wanted == nameDesignation(full);
}

NameForms nameFormsOf(const orbit::ElementSet& e) {
    const std::string_view full = fullNameOf(e);
    NameForms forms{std::string(full), nameDesignation(full),
                    std::string(full.substr(0, kShortNameWidth))};
    // Longer names are already cut, so this only pads: "ISS" gets eight blanks.
    forms.cut.resize(kShortNameWidth, ' ');
    return forms;
}

}  // namespace files
