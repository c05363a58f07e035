// A text file opened in the editor inside a framed window, and written back safely when the
// user changed it: how a finished prediction listing and the information texts are shown.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/editor_context.h"
#include "editor/line_list.h"
#include "platform/safe_save.h"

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
                         // be read in the first place) and the user gave the changes up
    NotSavedMemoryFull,  // the text may be incomplete, so it was not written; the user was told
};

// Where and how a loaded text is edited and written back.
struct EditPlace {
    int column = 1, row = 1, lineNumber = 1;  // in-out, as for editText
    int width = 0, height = 0;
    bool statusLine = true;
};

// Edits a text loaded from `fileName` in the caller's text window and writes it back when it
// was changed. A save that fails, or is refused because the user may not write the file,
// is reported, and the user is asked whether to give the changes up; unless they do,
// editing goes on where it stopped, so that space can be freed and the text saved again or
// written elsewhere with Ctrl+K W. `complete` is false when the memory rule cut the text
// short while loading: it is then never written back. `notSavedText`, when given, is shown
// instead of the editor's own messages for a text cut short and for a failed save.
EditOutcome editLoadedText(const EditorContext& context, LineList& list,
                           const std::string& fileName, bool complete, EditPlace& place,
                           platform::FileCalls& files, const EditorProbe& probe = {},
                           std::string_view notSavedText = {});

// Opens the window in white on blue (white on black when the screen is monochrome), hides
// the mouse pointer and shows the cursor while the editor runs, then writes the file back if
// needed and puts the screen back (pointer shown, cursor hidden). The caller resets window
// and colours.
EditOutcome editFile(const EditorContext& context, const EditRequest& request,
                     platform::FileCalls& files);
EditOutcome editFile(const EditorContext& context, const EditRequest& request);
// For tests: with a probe that sees the editor's state before every key it reads.
EditOutcome editFileProbed(const EditorContext& context, const EditRequest& request,
                           platform::FileCalls& files, const EditorProbe& probe);

}  // namespace editor
