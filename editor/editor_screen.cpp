// The editor's screen: the text area written straight into the cells of the caller's text
// window, the status line, the prompts and the messages on the status row.
#include <algorithm>
#include <string>

#include "editor/control_keys.h"
#include "editor/editor.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"

namespace editor {

namespace {

constexpr std::uint8_t kControlAttr = 4;  // red on black
constexpr int kStatusHighColor = 15;      // white, high intensity
constexpr std::size_t kMaxAnswerLength = 32;

constexpr int kLineNumberColumn = 10, kLineNumberWidth = 5;
constexpr int kColumnColumn = 22, kColumnWidth = 3;
constexpr int kModeColumn = 26;

// Columns a line number takes beyond its field: a number that needs more room takes it,
// and the rest of the status line moves right.
int overflowOf(const std::string& number) {
    return std::max(0, int(number.size()) - kLineNumberWidth);
}

}  // namespace

LineList::Node Editor::nodeAtRow(int row) const {
    LineList::Node node = st_.current;
    for (int r = st_.row; r < row && node != list_.end(); ++r) ++node;
    for (int r = st_.row; r > row && node != list_.begin(); --r) --node;
    return node;
}

// The visible part of a line on a text row; cells beyond the window are never written.
void Editor::drawText(std::string_view text, int row) {
    const int windowRow = st_.topOffset + row;
    if (row < 1 || windowRow > window_.rows) return;
    const int columns = std::min(st_.width, window_.columns);
    for (int c = 1; c <= columns; ++c) {
        const std::size_t at = std::size_t(st_.horizontalOffset + c - 1);
        platform::Cell cell{' ', textAttr_};
        if (at < text.size()) {
            const auto ch = std::uint8_t(text[at]);
            cell = ch < 32 ? platform::Cell{std::uint8_t(ch + 64), kControlAttr}
                           : platform::Cell{ch, textAttr_};
        }
        textui::putCell(kit_, window_.left + c - 1, window_.top + windowRow - 1, cell);
    }
}

void Editor::markRows(int fromRow) {
    fromRow = std::max(fromRow, 1);
    dirtyFromRow_ = dirtyFromRow_ == 0 ? fromRow : std::min(dirtyFromRow_, fromRow);
}

// A key read while a repeatable command redraws: the same key again cuts the drawing short,
// any other is kept for the main loop.
bool Editor::pollRepeat() {
    if (!pendingKeys_.empty() || !keyWaiting()) return false;
    const std::uint8_t key = textui::readEditKey(kit_, textui::CtrlC::AsKey);
    if (key == st_.repeatKey) return true;
    pendingKeys_.push_back(key);
    return false;
}

// False when the drawing was cut short; the whole area is then drawn again later.
bool Editor::drawRows(int fromRow, bool pollRepeatKey) {
    LineList::Node node = nodeAtRow(fromRow);
    for (int row = fromRow; row <= st_.rows; ++row) {
        if (pollRepeatKey && pollRepeat()) {
            dirtyFromRow_ = 1;
            return false;
        }
        if (node == list_.end()) {
            drawText({}, row);
            continue;
        }
        drawText(node == st_.current ? std::string_view(st_.line) : node->text, row);
        ++node;
    }
    return true;
}

bool Editor::flushDrawing(bool pollRepeatKey) {
    if (dirtyFromRow_ > 0) {
        const int from = dirtyFromRow_;
        dirtyFromRow_ = 0;
        lineDirty_ = false;
        return drawRows(from, pollRepeatKey);
    }
    if (lineDirty_) {
        lineDirty_ = false;
        drawText(st_.line, st_.row);
    }
    return true;
}

void Editor::placeCursor() {
    textui::gotoXY(kit_, st_.column - st_.horizontalOffset, st_.topOffset + st_.row);
}

// Text on window row 1 in high intensity. The last column is left alone, so that the
// console never wraps into the text area.
void Editor::writeStatus(int column, std::string_view text, bool clearRest) {
    if (column >= window_.columns) return;
    textui::setColors(kit_, kStatusHighColor, mono_ ? textui::color::Black : textui::color::Blue);
    textui::gotoXY(kit_, column, 1);
    textui::writeText(kit_, text.substr(0, std::size_t(window_.columns - column)));
    if (clearRest) textui::clearToEndOfLine(kit_);
    textui::restoreColor(kit_);
}

std::string_view Editor::modeWord() const {
    return memory_.overwriteMode ? texts_.overwriteMode : texts_.insertMode;
}

void Editor::drawStatusLine() {
    statusShift_ = overflowOf(std::to_string(st_.lineNumber));
    const std::string_view labels = texts_.statusLabels;
    const auto numberEnd = std::size_t(kLineNumberColumn - 1 + kLineNumberWidth);
    std::string text(labels.substr(0, numberEnd));
    text.append(std::size_t(statusShift_), ' ');
    text += labels.substr(numberEnd);
    text += modeWord();
    writeStatus(1, text, true);
}

std::uint8_t Editor::statusAttr() const {
    const int background = mono_ ? textui::color::Black : textui::color::Blue;
    return std::uint8_t(((background & 7) << 4) | (kStatusHighColor & 15));
}

// Whether the status row already shows the text at the column, in the status colours.
bool Editor::statusShows(int column, std::string_view text) const {
    if (column + int(text.size()) > window_.columns) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const platform::Cell cell =
            textui::getCell(kit_, window_.left + column - 1 + int(i), window_.top);
        if (cell.ch != std::uint8_t(text[i]) || cell.attr != statusAttr()) return false;
    }
    return true;
}

void Editor::showStatusNumbers() {
    std::string number = std::to_string(st_.lineNumber);
    if (overflowOf(number) != statusShift_) drawStatusLine();
    writeStatus(kLineNumberColumn,
                textui::padRight(std::move(number), kLineNumberWidth + statusShift_), false);
    // Most keys leave the column as it was: its cells are then left alone.
    const std::string columnText = textui::padRight(std::to_string(st_.column), kColumnWidth);
    if (!statusShows(kColumnColumn + statusShift_, columnText))
        writeStatus(kColumnColumn + statusShift_, columnText, false);
}

void Editor::showModeWord() {
    writeStatus(kModeColumn + statusShift_, modeWord(), true);
}

// After a prompt or a message: the status line again, or without one the first text row,
// which the prompt was written over.
void Editor::restoreStatusRow() {
    if (st_.statusLine) {
        drawStatusLine();
        return;
    }
    const LineList::Node node = nodeAtRow(1);
    if (node == list_.end())
        drawText({}, 1);
    else
        drawText(node == st_.current ? std::string_view(st_.line) : node->text, 1);
}

// An answer of at most 32 characters typed at the cursor. A first key Ctrl+R keeps the
// previous answer; Ctrl+G, H, J, M or Z gives an empty one.
void Editor::promptLine(std::string& answer) {
    const std::uint8_t first = readCommandKey();
    if (first == ctrl('G') || first == ctrl('H') || first == ctrl('J') || first == ctrl('M') ||
        first == ctrl('Z')) {
        answer.clear();
        return;
    }
    if (first == kExtendedKey)
        answer.clear();
    else if (first != ctrl('R'))
        answer = std::string(1, char(first));
    if (answer.size() > kMaxAnswerLength) answer.resize(kMaxAnswerLength);
    textui::writeText(kit_, answer);
    while (answer.size() < kMaxAnswerLength) {
        const std::uint8_t key = readCommandKey();
        if (key == kEnterKey) break;
        if (key >= 32) {
            answer += char(key);
            textui::writeText(kit_, std::string(1, char(key)));
        } else if (key == kBackspaceKey && !answer.empty()) {
            answer.pop_back();
            textui::writeText(kit_, "\b \b");
        }
    }
    if (textui::whereY(kit_) != 1) markRows(1);
}

void Editor::waitForEscape(std::string_view message) {
    writeStatus(1, message, true);
    while (readCommandKey() != kEscapeKey) {
    }
    restoreStatusRow();
}

}  // namespace editor
