// The text editor: a full-screen editor with control-key commands, working on a LineList
// inside the caller's text window.
#pragma once

#include "editor/editor.h"
#include "editor/editor_context.h"
#include "editor/line_list.h"
#include "platform/safe_save.h"

namespace editor {

// Runs until the user leaves with Esc or a leaving Ctrl+K command. The caller sets the text
// window (the editor draws inside it, in `width` columns and `height` rows, window row 1
// being the status line when `statusLine` is on). Column, row and line number are in-out:
// the start position, and on return the final one, so that a caller can reopen there.
// Sets the memory's editModified and editMemoryFull; the list stays the caller's.
// Ctrl+K W writes its files through `files`.
void editText(const EditorContext& context, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine, platform::FileCalls& files);
void editText(const EditorContext& context, LineList& list, int& column, int& row, int& lineNumber,
              int width, int height, bool statusLine);
// For tests: the same with a probe that sees the editor's state before every key read.
void editTextProbed(const EditorContext& context, LineList& list, int& column, int& row,
                    int& lineNumber, int width, int height, bool statusLine,
                    platform::FileCalls& files, const EditorProbe& probe);

}  // namespace editor
