// A text file opened in the editor inside a framed window, and written back safely when the
// user changed it: how a finished prediction listing and the information texts are shown.
#pragma once

#include <string>

#include "editor/editor.h"
#include "platform/safe_save.h"
#include "state/program_state.h"

namespace editor {

struct EditRequest {
    std::string fileName;  // found whatever the case of its name; created when missing
    // The frame; the text window is its inside. The default is the listing's window.
    int x1 = 8, y1 = 3, x2 = 76, y2 = 24;
    std::string title = " Editor ";
    int lineNumber = 1;  // the line the editor opens at
    bool statusLine = true;
};

enum class EditOutcome {
    Unchanged,           // nothing to write back
    Saved,               // the file holds the edited text
    SaveFailed,          // the file was left as it was (it could not be written, or could not
                         // be read in the first place); the user was told
    NotSavedMemoryFull,  // the text may be incomplete, so it was not written; the user was told
};

// Opens the window in white on blue (white on black with `mono`), hides the mouse pointer
// and shows the cursor while the editor runs, then writes the file back if needed and puts
// the screen back (pointer shown, cursor hidden). The caller resets window and colours.
EditOutcome editFile(state::ProgramState& s, const EditRequest& request,
                     platform::FileCalls& files);
EditOutcome editFile(state::ProgramState& s, const EditRequest& request);
// For tests: with a probe that sees the editor's state before every key it reads.
EditOutcome editFileProbed(state::ProgramState& s, const EditRequest& request,
                           platform::FileCalls& files, const EditorProbe& probe);

}  // namespace editor
