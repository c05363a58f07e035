/*
 * Keeps the editor's lines together with a running count of the bytes they stand for. Whatever
 * adds, removes or rewrites a node adjusts that count in the same step. Two further methods repair
 * line ends after edits, so that pieces of one long file line stay distinct from separate lines.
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

// An 80-character line counts 3 * 4 + 1 + 80 = 93 bytes, whatever std::list really takes.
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
    // Erasing an empty range removes nothing, but turns the const iterator into a writable one.
    auto it = nodes_.erase(node, node);  // the same node, writable
    bytes_ -= nodeBytes(it->text.size());
    it->text.assign(text);
    it->text.shrink_to_fit();
    bytes_ += nodeBytes(it->text.size());
}

void LineList::setEnd(Node node, LineEnd end) {
    nodes_.erase(node, node)->end = end;
}

// With pieces ending None, None, LF, a call for the second gives the first LF, found by looking
// ahead; if no later node has an end, newLineEnd_ serves.
void LineList::endContinuationBefore(Node node) {
    if (node == nodes_.begin()) return;
    const auto before = std::prev(nodes_.erase(node, node));
    if (before->end != LineEnd::None) return;
    LineEnd end = newLineEnd_;
    for (auto n = std::next(before); n != nodes_.end(); ++n) {
        if (n->end != LineEnd::None) {
            end = n->end;
            break;
        }
    }
    before->end = end;
}

void LineList::settleContinuations() {
    if (nodes_.empty()) return;
    auto node = std::prev(nodes_.end());
    // The end of the file line the node belongs to; the last line may have none.
    LineEnd lineEnd = node->end == LineEnd::None ? newLineEnd_ : node->end;
    // Backwards, because a file line's end stands on its last piece: with CRLF there, an earlier
    // piece cut to 200 characters gets CRLF, while a full one stays None.
    while (node != nodes_.begin()) {
        const auto next = node;
        --node;
        if (node->end != LineEnd::None)
            lineEnd = node->end;
        else if (node->text.size() != std::size_t(kMaxLineLength) || next->text.empty())
            node->end = lineEnd;
    }
}

// The nodes are relinked, not copied, so iterators to them stay valid.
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
