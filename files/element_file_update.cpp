/*
 * Copies the text of an element file line by line and, up to the end mark, puts a new pair of
 * element lines in place of each pair that follows a matching name line and carries the given
 * number. Lines are judged in the reader's form, cut and upper-cased, but copied from the raw
 * text, so the change stays inside the replaced pairs.
 */
#include "files/element_file_update.h"

#include <string_view>
#include <vector>

#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "files/key_line.h"
#include "files/raw_lines.h"

namespace files {

namespace {

constexpr std::size_t kLineColumns = 80;

// The line as the element reader sees it: at most 80 characters, upper case.
std::string readerView(std::string_view text) {
    return upperCaseAscii(text.substr(0, kLineColumns));
}

bool elementLineOf(std::string_view text, char lineNumber, std::int32_t catalogNumber) {
    const std::string line = readerView(text);
    return line.size() >= 2 && line[0] == lineNumber && line[1] == ' ' &&
           catalogNumberField(line) == catalogNumber;
}

}  // namespace

ElementFileText replaceElementLines(const std::string& fileText, const std::string& name,
                                    std::int32_t catalogNumber, const std::string& line1,
                                    const std::string& line2) {
    const std::vector<RawLine> lines = splitLines(fileText);
    ElementFileText result;
    result.text.reserve(fileText.size());
    std::size_t i = 0;
    while (i < lines.size()) {
        const RawLine& line = lines[i];
        result.text.append(line.text).append(line.end);
        // The reader stops here; what follows is no entry of the catalogue.
        if (const std::string view = readerView(line.text); view == "END" || view == "ENDE") {
            for (++i; i < lines.size(); ++i) result.text.append(lines[i].text).append(lines[i].end);
            break;
        }
        // The name line has been copied already, so only the pair is left to write, and all three
        // lines are then skipped. Without a match the step is one line, so that the next line can
        // be a name line in its turn.
        if (i + 2 < lines.size() && nameMatches(name, readerView(line.text)) &&
            elementLineOf(lines[i + 1].text, '1', catalogNumber) &&
            elementLineOf(lines[i + 2].text, '2', catalogNumber)) {
            result.text.append(line1).append(lines[i + 1].end);
            result.text.append(line2).append(lines[i + 2].end);
            ++result.replacedPairs;
            i += 3;
        } else {
            ++i;
        }
    }
    return result;
}

}  // namespace files
