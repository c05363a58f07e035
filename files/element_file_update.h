// Writing one satellite's new element lines into the text of ELEMENTE.DAT.
#pragma once

#include <cstdint>
#include <string>

namespace files {

struct ElementFileText {
    std::string text;
    int replacedPairs = 0;
};

// The file text with the element lines replaced after every name line that matches `name`
// (as nameMatches) and is followed by a line 1 and a line 2 carrying `catalogNumber`, the
// entry's number before the update. Every other byte is kept as it was, line ends included;
// the new lines take the line ends of the lines they replace.
ElementFileText replaceElementLines(const std::string& fileText, const std::string& name,
                                    std::int32_t catalogNumber, const std::string& line1,
                                    const std::string& line2);

}  // namespace files
