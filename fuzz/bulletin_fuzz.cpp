// A two-line bulletin searched for the entries of a catalogue: a pair is taken only when it
// passes the check and carries the entry's catalogue number (or the entry has none).
#include <string>
#include <vector>

#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    files::Settings settings;
    settings.checksumOn = size % 2 == 0;
    struct Entry {
        const char* name;
        std::int32_t number;
    };
    for (const Entry& entry : {Entry{"AO-7       ", 7530}, Entry{"ISS (ZARYA)", 25544},
                               Entry{"SL-14 R/B  ", 18749}, Entry{"FUJI       ", 0}}) {
        orbit::ElementSet e;
        e.name = entry.name;
        e.catalogNumber = entry.number;
        const files::BulletinPair pair = files::findInBulletin(settings, lines, e);
        if (pair.outcome != files::BulletinOutcome::Found) continue;
        FUZZ_CHECK(pair.line1.size() <= 69 && pair.line2.size() <= 69, pair.line1);
        FUZZ_CHECK(files::checkTwoLineSet(settings, pair.line1, pair.line2), pair.line1);
        if (entry.number != 0)
            FUZZ_CHECK(files::catalogNumberField(pair.line1) == entry.number, pair.line1);
    }
    return 0;
}
