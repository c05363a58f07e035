// OMM as CSV: a header line of field names, then one record a line; a value may stand in
// double quotes (with "" for a quote inside), so that it can hold a comma.
#include <string>
#include <vector>

#include "files/key_line.h"
#include "files/omm_forms.h"

namespace files {

namespace {

// Gives at least one value, even for an empty line. For example A,"B,""C""" gives two values: A
// and B,"C".
std::vector<std::string> splitCsvLine(std::string_view line) {
    std::vector<std::string> values(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the pair
            // would end the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                values.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                values.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            values.emplace_back();
        } else {
            values.back() += c;
        }
    }
    return values;
}

}  // namespace

void readCsvRecords(std::string_view text, const OmmRecordVisit& record) {
    // Left in place, the mark would become part of the first field name, and a lookup by that name
    // would miss it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> header;
    OmmFields fields;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        std::vector<std::string> values = splitCsvLine(line);
        // The first line that is not blank is the header; splitting yields at least one value, so
        // this branch runs once.
        if (header.empty()) {
            for (std::string& name : values) header.push_back(upperCaseAscii(name));
            continue;
        }
        fields.clear();
        // A short record simply lacks its last fields, and values beyond the header's width are
        // dropped.
        for (std::size_t i = 0; i < values.size() && i < header.size(); ++i)
            fields.emplace_back(header[i], std::move(values[i]));
        record(fields);
    }
}

}  // namespace files
