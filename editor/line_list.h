// The editor's text: a doubly linked list of lines of at most 255 characters, each held as
// an exact-length copy, with the line end each line had in its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace editor {

inline constexpr int kMaxLineLength = 255;

// The bytes that followed a line in its file. None in the middle of the list: the next node
// continues the same file line (a line longer than 255 characters is cut into pieces);
// None on the last node: the file has no final line end.
enum class LineEnd : std::uint8_t { None, LF, CRLF };

std::string_view lineEndBytes(LineEnd end);

struct LineNode {
    std::string text;  // never holds a line end
    LineEnd end = LineEnd::None;
};

class LineList {
  public:
    // Nodes stay valid until they are erased; their text changes only through setText, so
    // that the list's byte count stays exact.
    using Node = std::list<LineNode>::const_iterator;

    LineList() = default;
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;
    LineList(LineList&&) = default;
    LineList& operator=(LineList&&) = default;

    bool empty() const { return nodes_.empty(); }
    int count() const { return int(nodes_.size()); }
    Node begin() const { return nodes_.begin(); }
    Node end() const { return nodes_.end(); }
    Node last() const { return std::prev(nodes_.end()); }

    Node insertBefore(Node position, std::string_view text, LineEnd end);
    Node append(std::string_view text, LineEnd end) {
        return insertBefore(nodes_.end(), text, end);
    }
    Node erase(Node node);  // the node after it
    void setText(Node node, std::string_view text);
    void setEnd(Node node, LineEnd end);
    // A piece that no longer continues the line before it: that line gets the end of the
    // file line the two were part of.
    void endContinuationBefore(Node node);
    // Ends every continuation that reading the file back would not make again: a piece goes
    // on in the next node only while it holds 255 characters and the next is not empty.
    // So the file lines are what the screen shows; an unedited long line stays one line.
    void settleContinuations();
    // Moves every node of `other` before `position`; `other` is left empty.
    void spliceBefore(Node position, LineList& other);
    void clear();

    // The memory the text takes as the heap counts it: per node its three references and
    // the counted string (a length byte and the characters).
    std::size_t bytes() const { return bytes_; }
    static std::size_t nodeBytes(std::size_t textLength);

    // The line end given to lines the user makes: the file's first line end, else CR LF.
    LineEnd newLineEnd() const { return newLineEnd_; }
    void setNewLineEnd(LineEnd end) { newLineEnd_ = end; }

  private:
    std::list<LineNode> nodes_;
    std::size_t bytes_ = 0;
    LineEnd newLineEnd_ = LineEnd::CRLF;
};

// Releases every line; the list is empty afterwards.
void freeLines(LineList& list);

}  // namespace editor
