/*
 * Shows a text file in a framed window, lets the user edit it and decides afterwards whether the
 * result may be written back. The lines are loaded into a list, the editor works on that list in
 * place, and the two flags it leaves in s.editor, together with the load result, choose between
 * saving, refusing with a message and doing nothing. The shorter forms of editFile only supply
 * default file calls and an empty probe.
 */
#include "editor/edit_file.h"

#include "editor/edit_text.h"
#include "editor/line_file.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "textui/boxes.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace editor {

using namespace platform::literals;

namespace {

constexpr int kWhite = 15, kBlue = 1, kBlack = 0;
constexpr int kNormalCursor = 0, kHiddenCursor = 2;

}  // namespace

EditOutcome editFileProbed(state::ProgramState& s, const EditRequest& request,
                           platform::FileCalls& files, const EditorProbe& probe) {
    textui::setColors(s, textui::mapped(s, kWhite),
                      textui::mapped(s, s.settings.mono ? kBlack : kBlue));
    // Filled by openWindow and handed to closeWindow at the end, so no path between the two may
    // return early.
    state::SavedRect saved;
    textui::openWindow(s, request.x1, request.y1, request.x2, request.y2, request.title, saved);
    textui::mouseHide(s);
    textui::setCursorShape(s, kNormalCursor);

    LineList list;
    const LoadResult loaded = loadLines(request.fileName, list, s.memoryBudgetBytes);
    int column = 1, row = 1, lineNumber = request.lineNumber;
    // The frame takes one column or row on each side: 8 to 76 leaves 67 columns, 3 to 24 leaves 20
    // rows. The editor clears both flags when it starts, so the load result can go into
    // editMemoryFull only after this call.
    editTextProbed(s, list, column, row, lineNumber, request.x2 - request.x1 - 1,
                   request.y2 - request.y1 - 1, request.statusLine, files, probe);
    // A text the memory rule cut short while loading is never written back.
    if (loaded.opened && !loaded.complete) s.editor.editMemoryFull = true;
    // A file that exists but could not be read is not replaced by what was typed instead.
    const bool unreadable = !loaded.opened && platform::findFile(request.fileName).has_value();

    // Stays Unchanged when nothing was modified, even if the file was unreadable or memory ran
    // out. The unreadable case is tested before the memory case, so its message wins when both
    // apply.
    EditOutcome outcome = EditOutcome::Unchanged;
    if (s.editor.editModified && unreadable) {
        textui::showMessage(s, "Datei nicht lesbar, nicht gespeichert!!!");
        outcome = EditOutcome::SaveFailed;
    } else if (s.editor.editModified && s.editor.editMemoryFull) {
        textui::showMessage(s, "Speicher voll: Text nicht gespeichert!!!");
        outcome = EditOutcome::NotSavedMemoryFull;
    } else if (s.editor.editModified) {
        if (saveLines(request.fileName, list, files).ok) {
            outcome = EditOutcome::Saved;
        } else {
            textui::showMessage(s, "Fehler beim Speichern, Datei unverändert!!!"_cp);
            outcome = EditOutcome::SaveFailed;
        }
    }
    freeLines(list);

    textui::mouseShow(s);
    textui::setCursorShape(s, kHiddenCursor);
    textui::closeWindow(s, saved);
    return outcome;
}

EditOutcome editFile(state::ProgramState& s, const EditRequest& request,
                     platform::FileCalls& files) {
    return editFileProbed(s, request, files, {});
}

EditOutcome editFile(state::ProgramState& s, const EditRequest& request) {
    platform::FileCalls files;
    return editFile(s, request, files);
}

}  // namespace editor
