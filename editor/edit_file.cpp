/*
 * Shows a file's lines in a framed window for editing and decides afterwards whether the file may
 * be written. editFileProbed opens the window, loads the lines and normally hands them to
 * editLoadedText, which works in rounds: edit, look at the flags the editor left in the context's
 * memory, save, and edit again when the save fails and the user keeps the changes. An existing
 * file that could not be read takes a separate path without that save step.
 */
#include "editor/edit_file.h"

#include <vector>

#include "editor/edit_text.h"
#include "editor/editor_texts.h"
#include "editor/line_file.h"
#include "platform/file_system.h"
#include "textui/boxes.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace editor {

namespace {

// The screen and the text colours as the editor left them, put back after the boxes of a
// failed save, so that editing goes on as it was.
class ScreenUnderBoxes {
  public:
    // Has to be built before a box is drawn, because it copies what the screen shows at that
    // moment, row after row.
    explicit ScreenUnderBoxes(textui::TextKit& kit)
        : kit_(kit), window_(kit.window), textAttr_(kit.textAttr), previousAttr_(kit.previousAttr) {
        for (int row = 1; row <= platform::kScreenRows; ++row)
            for (int column = 1; column <= platform::kScreenColumns; ++column)
                cells_.push_back(textui::getCell(kit, column, row));
    }
    // Walks rows and columns in the constructor's order, since the index i alone ties a stored
    // cell to its place. Nothing is put back unless this is called.
    void restore() {
        std::size_t i = 0;
        for (int row = 1; row <= platform::kScreenRows; ++row)
            for (int column = 1; column <= platform::kScreenColumns; ++column)
                textui::putCell(kit_, column, row, cells_[i++]);
        textui::setWindow(kit_, window_.x1, window_.y1, window_.x2, window_.y2);
        kit_.textAttr = textAttr_;
        kit_.previousAttr = previousAttr_;
    }

  private:
    textui::TextKit& kit_;
    textui::TextWindow window_;
    std::uint8_t textAttr_, previousAttr_;
    std::vector<platform::Cell> cells_;
};

}  // namespace

EditOutcome editLoadedText(const EditorContext& context, LineList& list,
                           const std::string& fileName, bool complete, EditPlace& place,
                           platform::FileCalls& files, const EditorProbe& probe,
                           std::string_view notSavedText) {
    const EditorTexts& texts = editorTexts(context.english);
    // The caller's notSavedText replaces whichever text is passed here; the message for a save
    // that is not permitted does not go through it and keeps its own wording.
    const auto tell = [&](std::string_view text) {
        textui::showMessage(context.kit, notSavedText.empty() ? text : notSavedText);
    };
    // A save interrupted earlier may have left its temporary file beside this one.
    platform::removeSaveLeftovers(fileName);
    // Each run of the editor clears editModified, so without this a second round with no further
    // edit would count as unchanged and drop the edits still unsaved.
    bool changed = false;  // by an earlier round whose save failed
    for (;;) {
        editTextProbed(context, list, place.column, place.row, place.lineNumber, place.width,
                       place.height, place.statusLine, files, probe);
        changed = changed || context.memory.editModified;
        // A text the memory rule cut short while loading is never written back.
        if (!complete) context.memory.editMemoryFull = true;
        // An untouched text ends here without a message even when loading cut it short;
        // editMemoryFull then stays set for the caller.
        if (!changed) return EditOutcome::Unchanged;
        if (context.memory.editMemoryFull) {
            tell(texts.memoryFullNotSaved);
            return EditOutcome::NotSavedMemoryFull;
        }
        const platform::SaveResult saved = saveLines(fileName, list, files);
        if (saved.ok) return EditOutcome::Saved;
        ScreenUnderBoxes screen(context.kit);
        if (saved.notPermitted)
            textui::showMessage(context.kit, texts.notPermitted);
        else
            tell(texts.saveFailed);
        // A yes leaves with the edits given up. Otherwise the next round starts from the column,
        // row and line that the editor stored in place.
        if (textui::askYesNo(context.kit, texts.discardQuestion)) return EditOutcome::SaveFailed;
        screen.restore();
    }
}

EditOutcome editFileProbed(const EditorContext& context, const EditRequest& request,
                           platform::FileCalls& files, const EditorProbe& probe) {
    textui::TextKit& kit = context.kit;
    const EditorTexts& texts = editorTexts(context.english);
    textui::setColors(kit, textui::mapped(kit, textui::color::White),
                      textui::mapped(kit, kit.mono ? textui::color::Black : textui::color::Blue));
    textui::SavedRect saved;
    textui::openWindow(kit, request.x1, request.y1, request.x2, request.y2, request.title, saved);
    textui::mouseHide(kit);
    textui::setCursorShape(kit, textui::kCursorNormal);

    LineList list;
    const LoadResult loaded = loadLines(request.fileName, list, context.memoryBudgetBytes);
    EditPlace place;
    place.lineNumber = request.lineNumber;
    // The frame takes a column on either side and a row above and below: the default 8 to 76
    // leaves 67 columns, and 3 to 24 leaves 20 rows.
    place.width = request.x2 - request.x1 - 1;
    place.height = request.y2 - request.y1 - 1;
    place.statusLine = request.statusLine;

    EditOutcome outcome = EditOutcome::Unchanged;
    // A file that exists but could not be read is not replaced by what was typed instead.
    if (!loaded.opened && platform::findFile(request.fileName).has_value()) {
        // Calls the editor directly, so an edit here ends in a message and SaveFailed instead of a
        // save.
        editTextProbed(context, list, place.column, place.row, place.lineNumber, place.width,
                       place.height, place.statusLine, files, probe);
        if (context.memory.editModified) {
            textui::showMessage(kit, texts.unreadableNotSaved);
            outcome = EditOutcome::SaveFailed;
        }
    } else {
        // A missing file passes as complete: nothing was cut off, so the typed text may be saved
        // as a new file.
        outcome = editLoadedText(context, list, request.fileName, !loaded.opened || loaded.complete,
                                 place, files, probe);
    }
    freeLines(list);

    textui::mouseShow(kit);
    textui::setCursorShape(kit, textui::kCursorHidden);
    textui::closeWindow(kit, saved);
    return outcome;
}

EditOutcome editFile(const EditorContext& context, const EditRequest& request,
                     platform::FileCalls& files) {
    return editFileProbed(context, request, files, {});
}

EditOutcome editFile(const EditorContext& context, const EditRequest& request) {
    platform::FileCalls files;
    return editFile(context, request, files);
}

}  // namespace editor
