// Find, replace and their repetition with Ctrl+L.
#include <algorithm>

#include "editor/control_keys.h"
#include "editor/editor.h"
#include "platform/cp437.h"
#include "textui/console.h"

namespace editor {

namespace {

constexpr int kBlinkMs = 300;  // the J/N question's cursor changes place this often
constexpr int kBeyondLine = kMaxLineLength + 1;  // a column behind every line's end

}  // namespace

bool Editor::askSearch(bool withReplacement) {
    std::string text = memory_.searchText;
    writeStatus(1, texts_.find, true);
    promptLine(text);
    if (text.empty()) {
        restoreStatusRow();
        return false;
    }
    memory_.searchText = text;
    if (withReplacement) {
        writeStatus(1, texts_.replaceWith, true);
        promptLine(memory_.replacementText);
    }
    writeStatus(1, texts_.options, true);
    promptLine(memory_.optionText);
    restoreStatusRow();
    return true;
}

// From the cursor line: forward the first match at or after `fromColumn`, then each
// following line from its start; backward the last match ending before `fromColumn`, then
// each earlier line. A match becomes the cursor position.
bool Editor::search(const SearchOptions& options, int fromColumn, int& matchColumn) {
    storeBack();
    const std::string& text = memory_.searchText;
    LineList::Node node = st_.current;
    int lineNumber = st_.lineNumber, row = st_.row;
    int found = 0;
    if (!options.backward) {
        found = findForward(node->text, text, fromColumn, options);
        while (found == 0) {
            if (std::next(node) == list_.end()) return false;
            ++node;
            ++lineNumber;
            row = std::min(row + 1, st_.rows);
            found = findForward(node->text, text, 1, options);
        }
    } else {
        found = findBackward(node->text, text, fromColumn, options);
        while (found == 0) {
            if (node == list_.begin()) return false;
            --node;
            --lineNumber;
            row = std::max(row - 1, 1);
            found = findBackward(node->text, text, kBeyondLine, options);
        }
    }
    st_.current = node;
    st_.lineNumber = lineNumber;
    st_.row = row;
    loadBuffer();
    st_.column = found;
    if (found > st_.horizontalOffset + st_.width)
        st_.horizontalOffset = found - st_.width;
    else if (found <= st_.horizontalOffset)
        st_.horizontalOffset = found - 1;
    if (redrawOn_) markRows(1);
    matchColumn = found;
    return true;
}

void Editor::find(bool ask) {
    if (ask && !askSearch(false)) return;
    memory_.lastSearch = state::LastSearch::Find;
    const SearchOptions options = decodeOptions(memory_.optionText);

    // With G the search starts at the first (last) line; the cursor stays if nothing is found.
    const EditorState before = st_;
    int from = st_.column;
    if (options.wholeText) {
        storeBack();
        const int lineNumber = st_.lineNumber;
        stepTo(options.backward ? list_.count() : 1);
        st_.row = std::clamp(st_.row + st_.lineNumber - lineNumber, 1, st_.rows);
        from = options.backward ? kBeyondLine : 1;
    }
    int match = 0;
    if (!search(options, from, match)) {
        if (options.wholeText) {
            storeBack();
            st_ = before;
            loadBuffer();
        }
        waitForEscape(texts_.notFound);
        return;
    }
    if (!options.backward)
        st_.column = std::min(match + int(memory_.searchText.size()), kMaxLineLength);
}

// J (Y in English), N or Ctrl+U; while the answer is awaited the cursor changes between the
// question and the match, so that both blink.
std::uint8_t Editor::askReplace(int matchColumn) {
    writeStatus(1, texts_.replaceQuestion, true);
    const int questionCursorColumn = int(texts_.replaceQuestion.size()) + 1;
    flushDrawing();
    bool onQuestion = true;
    for (;;) {
        if (onQuestion)
            textui::gotoXY(kit_, questionCursorColumn, 1);
        else
            textui::gotoXY(kit_, matchColumn - st_.horizontalOffset, st_.topOffset + st_.row);
        if (!keyWaiting()) {
            waitForKeyMs(kBlinkMs);
            onQuestion = !onQuestion;
            continue;
        }
        const std::uint8_t key = readCommandKey();
        if (key == ctrl('U')) return key;
        const std::uint8_t letter = platform::asciiUpper(key);
        if (letter == std::uint8_t(texts_.yesLetter)) return 'J';
        if (letter == 'N') return letter;
    }
}

void Editor::replace(bool ask) {
    if (ask && !askSearch(true)) return;
    memory_.lastSearch = state::LastSearch::Replace;
    const SearchOptions options = decodeOptions(memory_.optionText);
    const std::string& text = memory_.searchText;
    const std::string& replacement = memory_.replacementText;

    int from = st_.column;
    if (options.wholeText) {
        if (options.backward) {
            toLastLine();
            from = kBeyondLine;
        } else {
            toFirstLine();
            from = 1;
        }
    }
    int match = 0;
    if (!search(options, from, match)) {
        waitForEscape(texts_.notFound);
        if (options.wholeText) options.backward ? toFirstLine() : toLastLine();
        finishReplace();
        return;
    }
    for (;;) {
        std::uint8_t answer = 'J';
        if (!options.noQuestions)
            answer = askReplace(match);
        else if (redrawOn_ && keyWaiting()) {
            // The user is in a hurry: the key only switches the screen updates off.
            readCommandKey();
            redrawOn_ = false;
        }
        if (answer == ctrl('U')) {
            finishReplace();
            return;
        }
        int next = options.backward ? match : match + 1;
        if (answer == 'J') {
            if (st_.line.size() - text.size() + replacement.size() > std::size_t(kMaxLineLength)) {
                bell();
            } else {
                st_.line.replace(std::size_t(match - 1), text.size(), replacement);
                memory_.editModified = true;
                if (redrawOn_) markLine();
                if (!options.backward) next = match + int(replacement.size());
            }
        }
        if (!options.backward) st_.column = std::min(next, kMaxLineLength);
        if (!options.wholeText || !search(options, next, match)) break;
    }
    if (options.wholeText) options.backward ? toFirstLine() : toLastLine();
    finishReplace();
}

// Every way out of a replacement: the text area is redrawn and redrawing is on again.
void Editor::finishReplace() {
    redrawOn_ = true;
    markRows(1);
    restoreStatusRow();
}

// Ctrl+L; nothing while no search text is stored.
void Editor::repeatSearch() {
    if (memory_.searchText.empty()) return;
    if (memory_.lastSearch == state::LastSearch::Replace)
        replace(false);
    else
        find(false);
}

}  // namespace editor
