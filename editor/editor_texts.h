// The editor's status line, prompts and messages in German or in English. The English forms
// keep the German ones' positions; none needs more room.
#pragma once

#include <string_view>

namespace editor {

struct EditorTexts {
    // The status line's labels: the line number goes at column 10, the column at 22, the
    // mode word at 26.
    std::string_view statusLabels;
    std::string_view insertMode, overwriteMode;
    std::string_view memoryShort;  // at column 1 before every key while memory is short
    std::string_view find, replaceWith, options;
    std::string_view replaceQuestion;  // the cursor blinks just behind it
    char yesLetter;                    // the answer that replaces
    std::string_view notFound;
    std::string_view blockStart, blockEnd, newPosition;
    std::string_view fileToWrite, fileToRead, fileNotWritten;
    // When the editor ends and the text cannot be written back.
    std::string_view unreadableNotSaved, memoryFullNotSaved, saveFailed, notPermitted;
    std::string_view discardQuestion;
};

const EditorTexts& editorTexts(bool english);

}  // namespace editor
