// Blocks: marking, delete, copy, move, and the block file commands.
#include <algorithm>
#include <string>

#include "editor/control_keys.h"
#include "editor/editor.h"
#include "editor/line_file.h"
#include "editor/memory_rule.h"
#include "textui/line_input.h"

namespace editor {

namespace {

constexpr int kMaxFileNameLength = 40;

bool before(const Position& a, const Position& b) {
    return a.lineNumber < b.lineNumber || (a.lineNumber == b.lineNumber && a.column < b.column);
}

// The part of `node` that lies in the block from `start` to before `end`.
std::string_view blockPart(LineList::Node node, const Position& start, const Position& end) {
    std::string_view text = node->text;
    const std::size_t from =
        std::min(node == start.node ? std::size_t(start.column - 1) : 0, text.size());
    const std::size_t to =
        std::clamp(node == end.node ? std::size_t(end.column - 1) : text.size(), from, text.size());
    return text.substr(from, to - from);
}

// Whether a list inserted at `column` of `line` leaves every line within 255 characters.
bool insertionFits(std::string_view line, int column, const LineList& lines) {
    if (lines.empty()) return true;
    const std::size_t at = std::size_t(column - 1);
    const std::size_t head = at;  // the line is padded up to the cursor
    const std::size_t tail = line.size() > at ? line.size() - at : 0;
    const auto fits = [](std::size_t n) { return n <= std::size_t(kMaxLineLength); };
    if (lines.count() == 1) return fits(head + lines.begin()->text.size() + tail);
    return fits(head + lines.begin()->text.size()) && fits(lines.last()->text.size() + tail);
}

}  // namespace

// One position of a block, confirmed with Enter; Ctrl+U cancels. Only the cursor commands
// work meanwhile.
std::optional<Position> Editor::markPosition(std::string_view word) {
    searchEnabled_ = false;
    std::optional<Position> result;
    const std::string prompt = "  " + std::string(word) + " <RETURN>";
    for (;;) {
        writeStatus(1, prompt, true);
        keepColumnVisible();
        flushDrawing();
        placeCursor();
        const std::uint8_t key = readCommandKey();
        if (key == kEnterKey) {
            storeBack();
            // A mark beyond the line's end stands at its end.
            const int column = std::min(st_.column, int(st_.line.size()) + 1);
            result = Position{st_.current, column, st_.row, st_.lineNumber};
            break;
        }
        if (key == ctrl('U')) break;
        if (key == ctrl('Q'))
            quickMovement(readPrefixKey("^Q"));
        else
            cursorMove(key);
    }
    searchEnabled_ = true;
    restoreStatusRow();
    return result;
}

// A valid block: its start lies before its end.
bool Editor::markBlock(Position& start, Position& end) {
    const auto first = markPosition(texts_.blockStart);
    if (!first) return false;
    const auto last = markPosition(texts_.blockEnd);
    if (!last || !before(*first, *last)) return false;
    start = *first;
    end = *last;
    return true;
}

// False when memory runs short before the copy is complete.
bool Editor::copyBlock(const Position& start, const Position& end, LineList& copy) {
    for (LineList::Node node = start.node;; ++node) {
        if (freeBlock(copy.bytes()) <= kMemoryReserveBytes) return false;
        copy.append(blockPart(node, start, end), node == end.node ? LineEnd::None : node->end);
        if (node == end.node) return true;
    }
}

// Removes the block from the nodes (the cursor line stored back). Refused with the bell when
// the two remaining parts would not fit one line.
bool Editor::removeBlock(const Position& start, const Position& end) {
    if (start.node == end.node) {
        std::string text = start.node->text;
        text.erase(std::size_t(start.column - 1), std::size_t(end.column - start.column));
        list_.setText(start.node, text);
        return true;
    }
    const std::string_view head =
        std::string_view(start.node->text).substr(0, std::size_t(start.column - 1));
    const std::string_view tail =
        std::string_view(end.node->text).substr(std::size_t(end.column - 1));
    if (head.size() + tail.size() > std::size_t(kMaxLineLength)) {
        bell();
        return false;
    }
    const std::string joined = std::string(head) + std::string(tail);
    list_.setEnd(start.node, end.node->end);
    list_.setText(start.node, joined);
    const LineList::Node stop = std::next(end.node);
    for (LineList::Node node = std::next(start.node); node != stop;) node = list_.erase(node);
    return true;
}

// Inserts the list at the cursor: one line into the line buffer; several lines split the
// cursor line around them. Refused with the bell when a line would pass 255 characters.
bool Editor::insertList(LineList& lines) {
    if (lines.empty()) return true;
    if (!insertionFits(st_.line, st_.column, lines)) {
        bell();
        return false;
    }
    memory_.editModified = true;
    const std::size_t at = std::size_t(st_.column - 1);
    padTo(at);
    const std::string tail = st_.line.substr(at);
    st_.line.resize(at);
    if (lines.count() == 1) {
        st_.line += lines.begin()->text;
        st_.line += tail;
        markLine();
        return true;
    }
    // Split at its start, the cursor line no longer continues the line before it.
    if (at == 0) list_.endContinuationBefore(st_.current);
    const LineEnd cursorLineEnd = st_.current->end;
    st_.line += lines.begin()->text;
    list_.setEnd(st_.current, lines.begin()->end);
    lines.erase(lines.begin());
    lines.setText(lines.last(), lines.last()->text + tail);
    lines.setEnd(lines.last(), cursorLineEnd);
    list_.spliceBefore(std::next(st_.current), lines);
    markRows(st_.row);
    return true;
}

// Puts the cursor on a position; the nodes must be up to date (no store-back here).
void Editor::goTo(const Position& p) {
    st_.current = p.node;
    st_.lineNumber = p.lineNumber;
    st_.row = std::min(p.row, st_.rows);
    st_.column = std::clamp(p.column, 1, kMaxLineLength);
    loadBuffer();
}

void Editor::blockDelete() {
    Position start, end;
    if (!markBlock(start, end)) return;
    storeBack();
    if (!removeBlock(start, end)) return;
    goTo(start);
    markRows(1);
}

void Editor::blockCopy() {
    Position start, end;
    if (!markBlock(start, end)) return;
    if (!markPosition(texts_.newPosition)) return;
    storeBack();
    LineList copy;
    if (!copyBlock(start, end, copy)) {
        bell();  // nothing is inserted rather than a part of the block
        return;
    }
    insertList(copy);
}

void Editor::blockMove() {
    Position start, end;
    if (!markBlock(start, end)) return;
    auto target = markPosition(texts_.newPosition);
    if (!target) return;
    const bool oneLine = start.node == end.node;
    if (!oneLine && target->lineNumber >= start.lineNumber && target->lineNumber <= end.lineNumber)
        return;
    if (oneLine && target->node == start.node && target->column > start.column &&
        target->column < end.column) {
        bell();  // a block cannot move into itself
        return;
    }
    storeBack();
    LineList copy;
    if (!copyBlock(start, end, copy)) {
        bell();
        return;
    }
    // The target line as it will be once the block is gone must take the block.
    std::string targetText = target->node->text;
    int targetColumn = target->column;
    if (oneLine && target->node == start.node) {
        targetText.erase(std::size_t(start.column - 1), std::size_t(end.column - start.column));
        if (targetColumn >= end.column) targetColumn -= end.column - start.column;
    }
    if (!insertionFits(targetText, targetColumn, copy)) {
        bell();
        return;
    }
    if (!removeBlock(start, end)) return;
    if (!oneLine && target->lineNumber > end.lineNumber) {
        const int removed = end.lineNumber - start.lineNumber;
        target->lineNumber -= removed;
        target->row = std::max(1, target->row - removed);
    }
    target->column = targetColumn;
    goTo(*target);
    insertList(copy);
    markRows(1);
}

std::string Editor::askFileName(std::string_view prompt) {
    writeStatus(1, prompt, true);
    const auto name = textui::readLine(kit_, kMaxFileNameLength);
    restoreStatusRow();
    return name.value_or("");
}

void Editor::blockWrite() {
    Position start, end;
    if (!markBlock(start, end)) return;
    const std::string name = askFileName(texts_.fileToWrite);
    if (name.empty()) return;
    storeBack();
    list_.settleContinuations();
    std::string bytes;
    for (LineList::Node node = start.node;; ++node) {
        bytes += blockPart(node, start, end);
        if (node == end.node) break;
        bytes += lineEndBytes(node->end);
    }
    if (!platform::saveFileSafely(name, bytes, files_).ok) {
        bell();
        waitForEscape(texts_.fileNotWritten);
    }
}

void Editor::blockRead() {
    for (;;) {
        const std::string name = askFileName(texts_.fileToRead);
        if (name.empty()) return;
        const std::size_t used = list_.bytes();
        const std::size_t budget = memoryBudgetBytes_ > used ? memoryBudgetBytes_ - used : 0;
        LineList lines;
        const LoadResult loaded = loadLines(name, lines, budget);
        if (!loaded.opened) continue;
        if (!loaded.complete) {
            bell();  // nothing is inserted rather than a part of the file
            return;
        }
        // The lines take the text's line end, as lines made with Enter do.
        for (LineList::Node node = lines.begin(); node != lines.end(); ++node)
            if (node->end != LineEnd::None) lines.setEnd(node, list_.newLineEnd());
        insertList(lines);
        return;
    }
}

}  // namespace editor
