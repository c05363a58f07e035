// Cursor movement and scrolling.
#include <algorithm>

#include "editor/control_keys.h"
#include "editor/editor.h"
#include "editor/word_characters.h"

namespace editor {

namespace {

// One past the last character, where typing appends; a full line of 255 characters gives 255, the
// last character itself.
int endColumn(const std::string& line) {
    return std::min(int(line.size()) + 1, kMaxLineLength);
}

}  // namespace

// Sideways moves change only the column, which may run past the text up to 255; the window follows
// later in keepColumnVisible.
bool Editor::cursorMove(std::uint8_t key) {
    switch (key) {
        case ctrl('S'):
            st_.column = std::max(1, st_.column - 1);
            return true;
        case ctrl('D'):
            st_.column = std::min(kMaxLineLength, st_.column + 1);
            return true;
        case ctrl('A'):
            wordLeft();
            return true;
        case ctrl('F'):
            wordRight();
            return true;
        case ctrl('E'):
        case ctrl('X'):
        case ctrl('W'):
        case ctrl('Z'):
        case ctrl('R'):
        case ctrl('C'):
            repeatable(key);
            return true;
        default:
            return false;
    }
}

// Visible are the columns from horizontalOffset + 1 to horizontalOffset + width: with width 80 and
// offset 0, column 81 makes the offset 1, and going back to column 1 makes it 0 again.
void Editor::keepColumnVisible() {
    const int before = st_.horizontalOffset;
    if (st_.column > st_.horizontalOffset + st_.width)
        st_.horizontalOffset = st_.column - st_.width;
    else if (st_.horizontalOffset >= st_.column)
        st_.horizontalOffset = st_.column - 1;
    if (st_.horizontalOffset != before) {
        storeBack();
        markRows(1);
    }
}

// The buffer belongs to the node being left, so it is stored before the walk and reloaded after
// it. A number outside the list stops at the first or last line; the row and any redraw are left
// to the caller.
void Editor::stepTo(int lineNumber) {
    storeBack();
    while (st_.lineNumber < lineNumber && std::next(st_.current) != list_.end()) {
        ++st_.current;
        ++st_.lineNumber;
    }
    while (st_.lineNumber > lineNumber && st_.current != list_.begin()) {
        --st_.current;
        --st_.lineNumber;
    }
    loadBuffer();
}

void Editor::lineUp() {
    if (st_.lineNumber == 1) return;
    stepTo(st_.lineNumber - 1);
    if (st_.row > 1)
        --st_.row;
    else
        markRows(1);
}

void Editor::lineDown() {
    if (std::next(st_.current) == list_.end()) return;
    stepTo(st_.lineNumber + 1);
    if (st_.row < st_.rows)
        ++st_.row;
    else
        markRows(1);
}

// Ctrl+W: the window shows one earlier line.
void Editor::scrollDown() {
    const int top = st_.lineNumber - st_.row + 1;
    if (top <= 1) return;
    // The cursor stays on its line while the text slides down; on the last row that line would
    // leave the window, so the cursor takes the line before.
    if (st_.row < st_.rows)
        ++st_.row;
    else
        stepTo(st_.lineNumber - 1);
    markRows(1);
}

// Ctrl+Z: the window shows one later line.
void Editor::scrollUp() {
    const int top = st_.lineNumber - st_.row + 1;
    // Scrolling ends when the last line stands on row 1.
    if (top >= list_.count()) return;
    if (st_.row > 1)
        --st_.row;
    else
        stepTo(st_.lineNumber + 1);
    markRows(1);
}

void Editor::pageUp() {
    // One line less than the window, so that neighbouring pages overlap by a line.
    const int page = st_.rows - 1;
    const int top = st_.lineNumber - st_.row + 1;
    const int newTop = std::max(1, top - page);
    stepTo(st_.lineNumber - std::min(page, st_.lineNumber - 1));
    st_.row = std::clamp(st_.lineNumber - newTop + 1, 1, st_.rows);
    if (newTop != top) markRows(1);
}

// Ctrl+C: the last line, once reached, is shown on the first row.
void Editor::pageDown() {
    const int page = st_.rows - 1;
    const int top = st_.lineNumber - st_.row + 1;
    stepTo(st_.lineNumber + std::min(page, list_.count() - st_.lineNumber));
    if (st_.lineNumber == list_.count()) st_.row = 1;
    if (st_.lineNumber - st_.row + 1 != top) markRows(1);
}

// Ctrl+A: left over non-word characters, then over the word to its first character.
void Editor::wordLeft() {
    if (st_.column == 1) {
        if (st_.lineNumber == 1) return;
        lineUp();
        st_.column = endColumn(st_.line);
        return;
    }
    // Columns count from 1, and those beyond the text are no word characters, so a cursor out
    // there first runs back to the text.
    const auto word = [this](int column) {
        return std::size_t(column) <= st_.line.size() &&
               isWordCharacter(std::uint8_t(st_.line[std::size_t(column - 1)]));
    };
    int column = st_.column - 1;
    while (column >= 1 && !word(column)) --column;
    while (column > 1 && word(column - 1)) --column;
    // Without a word to the left the first loop ends at column 0.
    st_.column = std::max(column, 1);
}

// Ctrl+F: over the rest of the word, then over the non-word characters; from the end of a
// line to the first word of the next line.
void Editor::wordRight() {
    const auto word = [this](int column) {
        return std::size_t(column) <= st_.line.size() &&
               isWordCharacter(std::uint8_t(st_.line[std::size_t(column - 1)]));
    };
    const int length = int(st_.line.size());
    int column = st_.column;
    if (column > length) {
        if (std::next(st_.current) == list_.end()) return;
        lineDown();
        column = 1;
    } else {
        while (column <= length && word(column)) ++column;
    }
    // Measured again, since lineDown may have loaded another line into the buffer.
    const int lineLength = int(st_.line.size());
    while (column <= lineLength && !word(column)) ++column;
    st_.column = std::min(column, kMaxLineLength);
}

void Editor::toFirstLine() {
    stepTo(1);
    st_.column = 1;
    st_.row = 1;
    st_.horizontalOffset = 0;
    markRows(1);
}

// Ctrl+Q C: the row grows with every line passed, up to the last row.
void Editor::toLastLine() {
    // Taken before stepTo changes the line number.
    const int passed = list_.count() - st_.lineNumber;
    stepTo(list_.count());
    st_.row = std::min(st_.rows, st_.row + passed);
    // Drops trailing blanks, so that the end column follows the last non-blank character.
    storeBack();
    st_.column = endColumn(st_.line);
    markRows(1);
}

}  // namespace editor
