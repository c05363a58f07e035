/*
 * Reads keys one at a time and turns them into cursor moves, edits and block or search commands on
 * a list of lines. The cursor line is worked on in a buffer in st_, filled by loadBuffer and
 * returned to the list by storeBack. Commands mark what has to be redrawn, and run draws it before
 * waiting for the next key. Two flags in the shared memory, editModified and editMemoryFull, tell
 * the caller afterwards whether the text changed and whether memory ran short.
 */
#include "editor/editor.h"

#include <algorithm>

#include "editor/control_keys.h"
#include "editor/memory_rule.h"
#include "textui/console.h"
#include "textui/keyboard.h"

namespace editor {

namespace {

// The background is in the upper four bits and the foreground in the lower: 31 is 1 * 16 + 15.
constexpr std::uint8_t kNormalAttr = 31;  // white on blue
constexpr std::uint8_t kMonoAttr = 15;    // white on black
constexpr int kBellHz = 880, kBellMs = 100;

}  // namespace

Editor::Editor(const EditorContext& context, platform::FileCalls& files, EditorWindow window,
               LineList& list)
    : kit_(context.kit),
      memory_(context.memory),
      memoryBudgetBytes_(context.memoryBudgetBytes),
      texts_(editorTexts(context.english)),
      textAttr_(context.kit.mono ? kMonoAttr : kNormalAttr),
      mono_(context.kit.mono),
      files_(files),
      window_(window),
      list_(list) {}

// Both flags start cleared, so they describe this session alone; a caller that edits in several
// rounds has to keep the earlier result itself.
void Editor::run(int& column, int& row, int& lineNumber, int width, int height, bool statusLine) {
    memory_.editMemoryFull = false;
    memory_.editModified = false;
    st_ = EditorState{};
    st_.width = std::max(1, width);
    st_.statusLine = statusLine;
    st_.topOffset = statusLine ? 1 : 0;
    // One row fewer than the height is used for text, and another goes to the status line: a
    // height of 20 gives 18 rows with it and 19 without. At least one row remains.
    st_.rows = std::max(1, height - (statusLine ? 2 : 1));

    if (list_.empty()) {
        // An empty list gets one empty line so that st_.current has a line to point at; the
        // caller's start position is not used in this case.
        list_.append("", LineEnd::None);
        st_.current = list_.begin();
        textui::clearScreen(kit_);
        markRows(1);
    } else {
        st_.column = std::clamp(column, 1, kMaxLineLength);
        // Scrolls sideways so that the start column is in view: column 70 in a width of 67 gives
        // an offset of 4.
        if (st_.column >= st_.width) st_.horizontalOffset = st_.column - st_.width + 1;
        st_.current = list_.begin();
        const int wanted = std::max(1, lineNumber);
        // Stops on the last line when the wanted number lies beyond the end, so st_.current never
        // becomes end().
        while (st_.lineNumber < wanted && std::next(st_.current) != list_.end()) {
            ++st_.current;
            ++st_.lineNumber;
        }
        st_.row = std::clamp(row, 1, std::min(st_.lineNumber, st_.rows));
        markRows(1);
    }
    loadBuffer();
    if (st_.statusLine) drawStatusLine();

    while (!leave_) {
        prepareForKey();
        flushDrawing();
        placeCursor();
        const std::uint8_t key = readKey();
        st_.commandKey = key;
        dispatch(key);
    }
    // The cursor line is stored back whichever way the editor is left, and the file lines
    // become what the screen shows (without an edit, every long line is as it was loaded).
    storeBack();
    if (memory_.editModified) list_.settleContinuations();
    column = st_.column;
    row = st_.row;
    lineNumber = st_.lineNumber;
}

// The probe sees the state before prefix letters and scan codes too, not just before command keys.
// Queued keys are used up before the keyboard is asked. Ctrl+C has to arrive as a key because it
// is the page-down command.
std::uint8_t Editor::readKey() {
    if (probe_) probe_(st_, list_);
    if (!pendingKeys_.empty()) {
        const std::uint8_t key = pendingKeys_.front();
        pendingKeys_.pop_front();
        return key;
    }
    return textui::readEditKey(kit_, textui::CtrlC::AsKey);
}

std::uint8_t Editor::readCommandKey() {
    const std::uint8_t key = readKey();
    if (key == kExtendedKey) readKey();  // the scan code of a key without a command
    return key;
}

// Queued keys count as waiting, in step with readKey, which takes them first.
bool Editor::keyWaiting() {
    return !pendingKeys_.empty() || textui::keyOrButtonWaiting(kit_);
}

void Editor::waitForKeyMs(int ms) {
    kit_.input.waitForInput(ms);
}

void Editor::bell() {
    textui::beep(kit_, kBellHz, kBellMs);
}

// extraUsedBytes lets a caller ask what would be left if the text were that much larger, before
// adding anything.
std::size_t Editor::freeBlock(std::size_t extraUsedBytes) const {
    return largestFreeBlock(memoryBudgetBytes_, list_.bytes() + extraUsedBytes);
}

// What happens before every command key is read.
void Editor::prepareForKey() {
    if (st_.statusLine) showStatusNumbers();
    // The check is repeated before each command key, but the flag is not cleared again during the
    // session: editLoadedText refuses to save even if lines are deleted afterwards.
    if (freeBlock() < kMemoryReserveBytes) {
        bell();
        if (st_.statusLine) writeStatus(1, texts_.memoryShort, false);
        memory_.editMemoryFull = true;
    }
    keepColumnVisible();
}

void Editor::dispatch(std::uint8_t key) {
    if (key == kExtendedKey) {
        readKey();  // an extended key without a command: its scan code is not a character
        return;
    }
    // cursorMove gets the key first; the switch sees only what it declines.
    if (cursorMove(key)) return;
    switch (key) {
        case ctrl('G'):
            deleteCharacter();
            break;
        case kBackspaceKey:
            backspace();
            break;
        case ctrl('K'):
            prefixK();
            break;
        case kEnterKey:
            enter();
            break;
        case ctrl('N'):
        case ctrl('Y'):
            repeatable(key);
            break;
        case ctrl('P'):
            controlCharacter();
            break;
        case ctrl('T'):
            deleteWord();
            break;
        case kTabKey:
            // Goes to the next multiple of 8: column 1 to 8, column 8 to 16. The limit makes 248
            // the furthest column reached, from 240 to 245.
            if (st_.column < 246) st_.column = (st_.column / 8 + 1) * 8;
            break;
        case ctrl('V'):
            memory_.overwriteMode = !memory_.overwriteMode;
            if (st_.statusLine) showModeWord();
            break;
        case ctrl('Q'):
            prefixQ();
            break;
        case ctrl('L'):
            repeatSearch();
            break;
        case kEscapeKey:
            leave_ = true;
            break;
        default:
            if (key >= 32) typeCharacter(key);
            break;
    }
}

// Scrolling and line deletion: while the text is redrawn, a further press of the same key
// cuts the drawing short and is carried out at once; any other key waits its turn.
void Editor::repeatable(std::uint8_t key) {
    runRepeatable(key);
    for (;;) {
        if (dirtyFromRow_ == 0 && !lineDirty_) break;
        // The key is set only while drawing, so that flushDrawing knows which press may interrupt
        // it. A false result means the key came again: it is carried out and the drawing starts
        // over with the new marks.
        st_.repeatKey = key;
        const bool completed = flushDrawing(true);
        st_.repeatKey = 0;
        if (completed) break;
        prepareForKey();
        runRepeatable(key);
    }
}

void Editor::runRepeatable(std::uint8_t key) {
    switch (key) {
        case ctrl('E'):
            lineUp();
            break;
        case ctrl('X'):
            lineDown();
            break;
        case ctrl('W'):
            scrollDown();
            break;
        case ctrl('Z'):
            scrollUp();
            break;
        case ctrl('R'):
            pageUp();
            break;
        case ctrl('C'):
            pageDown();
            break;
        case ctrl('Y'):
            deleteLine();
            break;
        case ctrl('N'):
            split();
            memory_.editModified = true;
            // The split moves the lines below, so the redraw runs from the cursor row down.
            markRows(st_.row);
            break;
        default:
            break;
    }
}

// Shows the mark while the second key is awaited, then blanks it. An extended key yields 0, which
// matches no command letter; Ctrl+S, s and S all yield S.
std::uint8_t Editor::readPrefixKey(std::string_view mark) {
    if (st_.statusLine) writeStatus(1, mark, false);
    const std::uint8_t key = readCommandKey();
    if (st_.statusLine) writeStatus(1, "  ", false);
    return key == kExtendedKey ? 0 : prefixLetter(key);
}

bool Editor::quickMovement(std::uint8_t letter) {
    switch (letter) {
        case 'S':
            st_.column = 1;
            return true;
        case 'D':
            storeBack();  // trailing blanks go
            st_.column = std::min(int(st_.line.size()) + 1, kMaxLineLength);
            return true;
        case 'E':
            if (st_.row > 1) stepTo(st_.lineNumber - (st_.row - 1));
            st_.row = 1;
            return true;
        case 'X': {
            const int down = std::min(st_.rows - st_.row, list_.count() - st_.lineNumber);
            stepTo(st_.lineNumber + down);
            st_.row += down;
            return true;
        }
        case 'R':
            toFirstLine();
            return true;
        case 'C':
            toLastLine();
            return true;
        default:
            return false;
    }
}

void Editor::prefixQ() {
    const std::uint8_t letter = readPrefixKey("^Q");
    // With searchEnabled_ off, the movements still work, but Y and L are shut out along with find
    // and replace.
    if (quickMovement(letter) || !searchEnabled_) return;
    switch (letter) {
        case 'Y':
            if (std::size_t(st_.column) <= st_.line.size())
                st_.line.resize(std::size_t(st_.column - 1));
            memory_.editModified = true;
            markLine();
            break;
        case 'L':
            loadBuffer();
            // The column may stand at most one past the reloaded text: with 5 characters, column
            // 20 becomes 6.
            st_.column = std::min(st_.column, std::min(int(st_.line.size()) + 1, kMaxLineLength));
            markLine();
            break;
        case 'F':
            find(true);
            break;
        case 'A':
            replace(true);
            break;
        default:
            break;
    }
}

void Editor::prefixK() {
    const std::uint8_t letter = readPrefixKey("^K");
    // Set before the letter is looked at, so leaving through this prefix makes editLoadedText
    // write the file even without an edit, while Esc leaves the flag as it was.
    memory_.editModified = true;
    switch (letter) {
        case 'D':
        case 'Q':
        case 'X':
        case 'S':
        case 'M':
            // These letters all just end the loop in run; whether the text is saved is decided by
            // the caller.
            leave_ = true;
            break;
        case 'C':
            blockCopy();
            break;
        case 'V':
            blockMove();
            break;
        case 'Y':
            blockDelete();
            break;
        case 'W':
            blockWrite();
            break;
        case 'R':
            blockRead();
            break;
        default:
            break;
    }
}

}  // namespace editor
