// celvista --update-elements FILE [--add-new]: ELEMENTE.DAT of the current station folder
// refreshed from a catalogue file, without a screen.
#pragma once

#include <string>

namespace app {

// The summary goes to `out`, a reason to `err` (UTF-8 lines); the exit status is the result.
int updateElements(const std::string& file, bool addNew, std::string& out, std::string& err);

}  // namespace app
