/*
 * Keeps the lines in a std::list together with a running count of the bytes they would take on the
 * heap. Each change to a node's text, and each node added, removed or moved, adjusts that count in
 * the same method, so bytes() needs no walk through the list.
 */
#include "editor/line_list.h"

namespace editor {

namespace {

constexpr std::size_t kReferenceBytes = 4;
constexpr std::size_t kReferencesPerNode = 3;  // text, next, previous
constexpr std::size_t kLengthByte = 1;

}  // namespace

std::string_view lineEndBytes(LineEnd end) {
    switch (end) {
        case LineEnd::LF:
            return "\n";
        case LineEnd::CRLF:
            return "\r\n";
        case LineEnd::None:
            break;
    }
    return {};
}

// 3 references of 4 bytes and the length byte make 13, so a line of 80 characters counts as 93.
std::size_t LineList::nodeBytes(std::size_t textLength) {
    return kReferencesPerNode * kReferenceBytes + kLengthByte + textLength;
}

LineList::Node LineList::insertBefore(Node position, std::string_view text, LineEnd end) {
    bytes_ += nodeBytes(text.size());
    return nodes_.insert(position, LineNode{std::string(text), end});
}

LineList::Node LineList::erase(Node node) {
    bytes_ -= nodeBytes(node->text.size());
    return nodes_.erase(node);
}

void LineList::setText(Node node, std::string_view text) {
    auto it = nodes_.erase(node, node);  // the same node, writable
    // The old length must be taken off before the text is replaced.
    bytes_ -= nodeBytes(it->text.size());
    it->text.assign(text);
    it->text.shrink_to_fit();
    bytes_ += nodeBytes(it->text.size());
}

void LineList::setEnd(Node node, LineEnd end) {
    nodes_.erase(node, node)->end = end;
}

// Splicing copies no text, and iterators into `other` stay valid as nodes of this list.
void LineList::spliceBefore(Node position, LineList& other) {
    bytes_ += other.bytes_;
    nodes_.splice(position, other.nodes_);
    other.bytes_ = 0;
}

void LineList::clear() {
    nodes_.clear();
    bytes_ = 0;
}

void freeLines(LineList& list) {
    list.clear();
}

}  // namespace editor
