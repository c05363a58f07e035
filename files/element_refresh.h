// Refreshing every set of ELEMENTE.DAT at once from a catalogue file: each entry whose
// catalogue number the file carries with a newer epoch takes the file's elements, in the
// entry's own form (two-line or keyword) and under its own name line; every other byte
// stays.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "files/settings.h"
#include "orbit/element_set.h"
#include "textui/text_kit.h"

namespace files {

// The sets of the file by catalogue number (the newest epoch where a number occurs more than
// once), with the two-line lines as the file gives them where it is in the two-line form.
struct FreshSets {
    struct Fresh {
        orbit::ElementSet set;
        std::string line1, line2;  // empty when the file is in another form
    };
    std::map<std::int32_t, Fresh> byNumber;
    std::vector<std::int32_t> order;  // the numbers in file order, for the sets added
};

// Reads the file in any form (two-line, keyword, OMM); throws FatalError as the element
// reader does.
FreshSets readFreshSets(textui::TextKit& kit, const Settings& settings,
                        const std::string& fileName);

struct RefreshCounts {
    int updated = 0, current = 0, olderInFile = 0, notInFile = 0, added = 0;
};

struct RefreshedFile {
    std::string text;
    RefreshCounts counts;
    // Number and name (as ELEMENTE.DAT writes it) of each entry updated.
    std::vector<std::pair<std::int32_t, std::string>> updated;
};

// The text of ELEMENTE.DAT with the entries refreshed; with `addNew` the file's other sets
// are added in the two-line form before the END line. Entries without a number (0) and
// lines after END are left alone.
RefreshedFile refreshElementText(const std::string& elementFileText, const FreshSets& fresh,
                                 bool addNew);

// The two lines of a set in the two-line form; the international designator (columns 10-17
// of line 1) is taken from `designatorLine`.
std::pair<std::string, std::string> twoLineLinesOf(const orbit::ElementSet& e,
                                                   const std::string& designatorLine);

// The summary of a refresh: one line of counts, then one line per updated satellite.
std::string refreshSummary(bool english, const RefreshedFile& result, bool addNew);

}  // namespace files
