// A satellite's names: the whole name of its element set, the 11-character form the screens
// and listings show, and the designation a long name may carry in parentheses.
#pragma once

#include <string>
#include <string_view>

#include "orbit/element_set.h"

namespace files {

inline constexpr std::size_t kShortNameWidth = 11;

// The designation of a name longer than 11 characters: the text inside its last pair of
// parentheses when that is 1 to 11 characters long ("OSCAR 7 (AO-7)" gives "AO-7");
// otherwise empty.
std::string nameDesignation(std::string_view fullName);

// The 11-character form (without padding): a name of at most 11 characters itself, a longer
// one its designation, failing that its first 11 characters.
std::string shortNameOf(std::string_view fullName);

// The entry's whole name without trailing blanks (its 11-character form when it has none).
std::string_view fullNameOf(const orbit::ElementSet& e);

// True when the text (compared in upper case, blanks at either end ignored) is the entry's
// whole name, its 11-character form or its designation.
bool namesSatellite(const orbit::ElementSet& e, std::string_view text);

// The alternatives a name line may begin with: the whole name, the designation, and the
// first 11 characters of the whole name padded with blanks (the form names were always
// matched by).
struct NameForms {
    std::string full, designation, cut;
};
NameForms nameFormsOf(const orbit::ElementSet& e);

}  // namespace files
