/*
 * Runs one editing session in the text window that is current in the kit, turning its inclusive
 * corners into a size; the editText forms add an empty probe and, if needed, their own FileCalls.
 */
#include "editor/edit_text.h"

#include "editor/editor.h"

namespace editor {

void editTextProbed(const EditorContext& context, LineList& list, int& column, int& row,
                    int& lineNumber, int width, int height, bool statusLine,
                    platform::FileCalls& files, const EditorProbe& probe) {
    const textui::TextWindow& w = context.kit.window;
    const EditorWindow window{w.x1, w.y1, w.x2 - w.x1 + 1, w.y2 - w.y1 + 1};
    // Built anew for each session, because run does not reset leave_. What must outlast it goes
    // through the context's memory, the list and the in-out position.
    Editor editor(context, files, window, list);
    editor.setProbe(probe);
    editor.run(column, row, lineNumber, width, height, statusLine);
}

void editText(const EditorContext& context, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine, platform::FileCalls& files) {
    editTextProbed(context, list, column, row, lineNumber, width, height, statusLine, files, {});
}

void editText(const EditorContext& context, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine) {
    platform::FileCalls files;
    editText(context, list, column, row, lineNumber, width, height, statusLine, files);
}

}  // namespace editor
