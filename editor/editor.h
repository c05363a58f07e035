// The editor at work: one object per editText call, holding the cursor, the line buffer and
// the drawing state. Its methods are spread over files by job: editor.cpp (the loop and the
// keys), editor_screen.cpp, editor_lines.cpp, editor_cursor.cpp, editor_search.cpp and
// editor_blocks.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_context.h"
#include "editor/editor_texts.h"
#include "editor/line_list.h"
#include "editor/search_text.h"
#include "platform/safe_save.h"

namespace editor {

// Where the editor draws: the text window's top left cell and its size, in screen cells.
struct EditorWindow {
    int left = 1, top = 1;
    int columns = 80, rows = 25;
};

struct EditorState {
    LineList::Node current;
    std::string line;  // working copy of the cursor line, at most 255 characters
    int column = 1;    // 1..255, may lie beyond the line's end
    int row = 1;       // 1..rows
    int lineNumber = 1;
    int horizontalOffset = 0;  // columns scrolled off to the left
    int width = 0;             // visible columns
    int rows = 0;              // text rows
    int topOffset = 0;         // 1 when window row 1 is the status line
    bool statusLine = false;
    std::uint8_t commandKey = 0;
    std::uint8_t repeatKey = 0;
};

// A marked block position.
struct Position {
    LineList::Node node;
    int column = 1;
    int row = 1;
    int lineNumber = 1;
};

// For tests: shown the editor's state before every key it reads.
using EditorProbe = std::function<void(const EditorState&, const LineList&)>;

class Editor {
  public:
    Editor(const EditorContext& context, platform::FileCalls& files, EditorWindow window,
           LineList& list);

    // Runs until the user leaves; the cursor arguments are in-out (see editText).
    void run(int& column, int& row, int& lineNumber, int width, int height, bool statusLine);
    void setProbe(EditorProbe probe) { probe_ = std::move(probe); }

  private:
    // ---- keys and the loop (editor.cpp)
    std::uint8_t readKey();
    std::uint8_t readCommandKey();  // an extended key's scan code is read and dropped: 0
    bool keyWaiting();
    void waitForKeyMs(int ms);
    void prepareForKey();
    void dispatch(std::uint8_t key);
    void repeatable(std::uint8_t key);
    void runRepeatable(std::uint8_t key);
    void prefixQ();
    void prefixK();
    std::uint8_t readPrefixKey(std::string_view mark);  // the second key as a capital letter
    bool quickMovement(std::uint8_t letter);            // the Ctrl+Q moves; false if none
    void bell();
    std::size_t freeBlock(std::size_t extraUsedBytes = 0) const;

    // ---- screen (editor_screen.cpp)
    void drawText(std::string_view text, int row);
    bool drawRows(int fromRow, bool pollRepeat);
    bool pollRepeat();
    void markLine() { lineDirty_ = true; }
    void markRows(int fromRow);
    bool flushDrawing(bool pollRepeat = false);
    void placeCursor();
    void drawStatusLine();
    void showStatusNumbers();
    std::uint8_t statusAttr() const;
    bool statusShows(int column, std::string_view text) const;
    void showModeWord();
    std::string_view modeWord() const;
    void writeStatus(int column, std::string_view text, bool clearRest);
    void restoreStatusRow();
    void promptLine(std::string& answer);
    void waitForEscape(std::string_view message);
    LineList::Node nodeAtRow(int row) const;

    // ---- lines (editor_lines.cpp)
    void storeBack();
    void loadBuffer();
    void padTo(std::size_t length);
    bool joinNext(std::size_t padLength);
    void split();
    void typeCharacter(std::uint8_t c);
    void deleteCharacter();
    void backspace();
    void enter();
    void controlCharacter();
    void deleteWord();
    void deleteLine();
    void removeNode(LineList::Node node);

    // ---- cursor (editor_cursor.cpp)
    bool cursorMove(std::uint8_t key);  // the plain movement keys; false if none
    void keepColumnVisible();
    void lineUp();
    void lineDown();
    void scrollDown();
    void scrollUp();
    void pageUp();
    void pageDown();
    void wordLeft();
    void wordRight();
    void toFirstLine();
    void toLastLine();
    void stepTo(int lineNumber);  // walks the cursor line, the row unchanged

    // ---- search and replace (editor_search.cpp)
    void find(bool ask);
    void replace(bool ask);
    void repeatSearch();
    bool askSearch(bool withReplacement);
    bool search(const SearchOptions& options, int fromColumn, int& matchColumn);
    std::uint8_t askReplace(int matchColumn);
    void finishReplace();

    // ---- blocks and block files (editor_blocks.cpp)
    std::optional<Position> markPosition(std::string_view word);
    bool markBlock(Position& start, Position& end);
    bool copyBlock(const Position& start, const Position& end, LineList& copy);
    bool removeBlock(const Position& start, const Position& end);
    bool insertList(LineList& lines);
    void goTo(const Position& p);
    void blockDelete();
    void blockCopy();
    void blockMove();
    void blockWrite();
    void blockRead();
    std::string askFileName(std::string_view prompt);

    textui::TextKit& kit_;
    state::EditorMemory& memory_;
    std::size_t memoryBudgetBytes_;
    const EditorTexts& texts_;
    std::uint8_t textAttr_;
    bool mono_;
    platform::FileCalls& files_;
    EditorWindow window_;
    LineList& list_;
    EditorState st_;

    EditorProbe probe_;
    std::deque<std::uint8_t> pendingKeys_;  // keys read while drawing, served first
    bool leave_ = false;
    bool searchEnabled_ = true;  // off while a block is marked
    bool redrawOn_ = true;       // off during a replacement run the user hurried
    int dirtyFromRow_ = 0;       // 0: no rows to redraw
    bool lineDirty_ = false;
    int statusShift_ = 0;  // columns a long line number pushes the status line right
};

}  // namespace editor
