// The editing commands on the line buffer and the line list.
#include <algorithm>

#include "editor/control_keys.h"
#include "editor/editor.h"
#include "editor/word_characters.h"

namespace editor {

namespace {

constexpr std::size_t kMaxLength = std::size_t(kMaxLineLength);

}  // namespace

// Trailing blanks are never kept; the node gets a new copy only when the text changed. The
// blanks that end a full piece of a longer file line are not trailing: the line goes on.
void Editor::storeBack() {
    const LineList::Node next = std::next(st_.current);
    const bool continued = st_.current->end == LineEnd::None && next != list_.end() &&
                           !next->text.empty() && st_.line.size() == kMaxLength;
    const auto last = st_.line.find_last_not_of(' ');
    if (!continued) st_.line.resize(last == std::string::npos ? 0 : last + 1);
    if (st_.line != st_.current->text) list_.setText(st_.current, st_.line);
}

void Editor::loadBuffer() {
    st_.line = st_.current->text;
}

void Editor::padTo(std::size_t length) {
    if (st_.line.size() < length) st_.line.resize(length, ' ');
}

// A line that has lost its node's text glues a continued piece to the line after it.
void Editor::removeNode(LineList::Node node) {
    if (node != list_.begin()) {
        const LineList::Node before = std::prev(node);
        if (before->end == LineEnd::None) list_.setEnd(before, node->end);
    }
    list_.erase(node);
}

// Appends the next line to the line buffer, first padded to `padLength`; refused with the
// bell when the result would pass 255 characters.
bool Editor::joinNext(std::size_t padLength) {
    const LineList::Node next = std::next(st_.current);
    if (next == list_.end()) return false;
    if (std::max(st_.line.size(), padLength) + next->text.size() > kMaxLength) {
        bell();
        return false;
    }
    padTo(padLength);
    st_.line += next->text;
    list_.setEnd(st_.current, next->end);
    list_.erase(next);
    markRows(st_.row);
    return true;
}

// The part from the cursor on becomes a new line after the cursor line.
void Editor::split() {
    const std::size_t at = std::min(st_.line.size(), std::size_t(st_.column - 1));
    // Where the line was a piece of a longer file line, settleContinuations ends that line
    // where the screen no longer shows it going on.
    list_.insertBefore(std::next(st_.current), std::string_view(st_.line).substr(at),
                       st_.current->end);
    list_.setEnd(st_.current, list_.newLineEnd());
    st_.line.resize(at);
}

void Editor::typeCharacter(std::uint8_t c) {
    memory_.editModified = true;
    if (st_.line.size() == kMaxLength && st_.line.back() == ' ') st_.line.pop_back();
    if (st_.line.size() >= kMaxLength || st_.column > kMaxLineLength) {
        bell();
        return;
    }
    const std::size_t at = std::size_t(st_.column - 1);
    padTo(at);
    if (memory_.overwriteMode && at < st_.line.size())
        st_.line[at] = char(c);
    else
        st_.line.insert(at, 1, char(c));
    st_.column = std::min(st_.column + 1, kMaxLineLength);
    markLine();
}

void Editor::deleteCharacter() {
    memory_.editModified = true;
    if (st_.line.size() < std::size_t(st_.column)) {
        joinNext(std::size_t(st_.column - 1));
        return;
    }
    st_.line.erase(std::size_t(st_.column - 1), 1);
    markLine();
}

void Editor::backspace() {
    memory_.editModified = true;
    if (st_.column == 1) {
        if (st_.lineNumber == 1) return;
        lineUp();
        st_.column = std::min(int(st_.line.size()) + 1, kMaxLineLength);
        joinNext(st_.line.size());
        return;
    }
    --st_.column;
    if (std::size_t(st_.column) <= st_.line.size()) {
        st_.line.erase(std::size_t(st_.column - 1), 1);
        markLine();
    }
}

void Editor::enter() {
    memory_.editModified = true;
    if (!memory_.overwriteMode) {
        split();
        markRows(st_.row);
    }
    st_.column = 1;
    lineDown();
}

// Ctrl+P: the next key as a control character.
void Editor::controlCharacter() {
    memory_.editModified = true;
    if (st_.statusLine) writeStatus(1, "^P", false);
    const std::uint8_t key = readCommandKey();
    if (st_.statusLine) writeStatus(1, "  ", false);
    if (key == kExtendedKey) return;
    const auto c = std::uint8_t(key & 31);
    if (c == ctrl('J') || c == ctrl('M') || c == ctrl('Z')) return;
    typeCharacter(c);
}

// Ctrl+T: the word right of the cursor and the blanks after it, or one other character and
// the blanks after it; at the line's end the next line is joined.
void Editor::deleteWord() {
    memory_.editModified = true;
    const std::size_t at = std::size_t(st_.column - 1);
    if (at >= st_.line.size()) {
        joinNext(at);
        return;
    }
    std::size_t stop = at;
    if (isWordCharacter(std::uint8_t(st_.line[stop])))
        while (stop < st_.line.size() && isWordCharacter(std::uint8_t(st_.line[stop]))) ++stop;
    else
        ++stop;
    while (stop < st_.line.size() && st_.line[stop] == ' ') ++stop;
    st_.line.erase(at, stop - at);
    markLine();
}

// Ctrl+Y: the next line moves up; the last line is emptied instead.
void Editor::deleteLine() {
    memory_.editModified = true;
    st_.column = 1;
    const LineList::Node next = std::next(st_.current);
    if (next == list_.end()) {
        st_.line.clear();
        markLine();
        return;
    }
    removeNode(st_.current);
    st_.current = next;
    loadBuffer();
    markRows(st_.row);
}

}  // namespace editor
