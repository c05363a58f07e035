// Text files into a LineList and back, byte for byte: LF and CR LF line ends are kept line by
// line, a final line end (or its absence) too; a lone CR is an ordinary character.
#pragma once

#include <cstddef>
#include <string>

#include "editor/line_list.h"
#include "platform/safe_save.h"

namespace editor {

struct LoadResult {
    bool opened = false;
    bool complete = false;  // false when the memory rule (or a read error) stopped the reading
};

// Appends the lines of the file (found whatever the case of its name) to `list`. A line
// longer than 255 characters continues in the next node. Reading stops when the largest
// free block, with `budgetBytes` of memory for the list, drops below the reserve.
LoadResult loadLines(const std::string& fileName, LineList& list, std::size_t budgetBytes);

// The file's bytes as saveLines writes them.
std::string textBytes(const LineList& list);

// Writes the list safely over the file (see platform::saveFileSafely).
platform::SaveResult saveLines(const std::string& fileName, const LineList& list,
                               platform::FileCalls& calls);
platform::SaveResult saveLines(const std::string& fileName, const LineList& list);

}  // namespace editor
