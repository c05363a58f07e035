/*
 * Bridges a caller's open text window and the Editor class. An Editor is built for a single run on
 * the caller's list, with its flags kept in s.editor, and the start position is passed by
 * reference so that it comes back as the final one.
 */
#include "editor/edit_text.h"

#include "editor/editor.h"

namespace editor {

void editTextProbed(state::ProgramState& s, LineList& list, int& column, int& row, int& lineNumber,
                    int width, int height, bool statusLine, platform::FileCalls& files,
                    const EditorProbe& probe) {
    const state::TextWindow& w = s.kit.window;
    // Both corners belong to the window, hence the + 1: x1 = 9 and x2 = 75 make 67 columns.
    const EditorWindow window{w.x1, w.y1, w.x2 - w.x1 + 1, w.y2 - w.y1 + 1};
    Editor editor(s, s.editor, s.memoryBudgetBytes, s.settings.mono, files, window, list);
    editor.setProbe(probe);
    editor.run(column, row, lineNumber, width, height, statusLine);
}

void editText(state::ProgramState& s, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine, platform::FileCalls& files) {
    editTextProbed(s, list, column, row, lineNumber, width, height, statusLine, files, {});
}

void editText(state::ProgramState& s, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine) {
    platform::FileCalls files;
    editText(s, list, column, row, lineNumber, width, height, statusLine, files);
}

}  // namespace editor
