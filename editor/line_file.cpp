/*
 * Reads a file into list nodes and turns a list back into file bytes. loadLines reads in chunks
 * and gathers the characters up to each LF in the collector's pending string, so a line may span
 * several chunks; finishLine then cuts that string into nodes. The line end goes on the last piece
 * of a line, which lets textBytes join the pieces again without a break. saveLines hands the
 * joined bytes to the safe save in one string.
 */
#include "editor/line_file.h"

#include <array>
#include <cstring>

#include "editor/memory_rule.h"
#include "platform/file_bytes.h"

namespace editor {

namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;

// Collects file lines and hands them to the list in pieces of at most 255 characters.
class LineCollector {
  public:
    LineCollector(LineList& list, std::size_t budgetBytes)
        : list_(list), budgetBytes_(budgetBytes), firstLineEnd_(list.empty()) {}

    bool full() const { return full_; }
    std::string& pending() { return pending_; }

    // Ends the pending line with `end`; false once memory has run short.
    bool finishLine(LineEnd end) {
        // The first real line end counts, and only if the list was empty at the start; loading
        // into existing text leaves its setting alone.
        if (firstLineEnd_ && end != LineEnd::None) {
            list_.setNewLineEnd(end);
            firstLineEnd_ = false;
        }
        // The loop body runs once even for an empty line, so a blank line gets its node too. 600
        // characters give pieces of 255, 255 and 90; exactly 255 give one piece with no empty node
        // behind it.
        std::size_t at = 0;
        do {
            const std::size_t piece = std::min(pending_.size() - at, std::size_t(kMaxLineLength));
            // Tested before each piece, so a long line can stop halfway: the pieces already
            // appended stay in the list.
            if (largestFreeBlock(budgetBytes_, list_.bytes()) < kMemoryReserveBytes) {
                full_ = true;
                return false;
            }
            const bool lastPiece = at + piece == pending_.size();
            list_.append(std::string_view(pending_).substr(at, piece),
                         lastPiece ? end : LineEnd::None);
            at += piece;
        } while (at < pending_.size());
        pending_.clear();
        return true;
    }

  private:
    LineList& list_;
    std::size_t budgetBytes_;
    bool firstLineEnd_;
    bool full_ = false;
    std::string pending_;
};

}  // namespace

LoadResult loadLines(const std::string& fileName, LineList& list, std::size_t budgetBytes) {
    LoadResult result;
    const auto reader = platform::ByteReader::open(fileName);
    if (!reader) return result;
    result.opened = true;

    LineCollector lines(list, budgetBytes);
    std::array<char, kReadChunkBytes> chunk{};
    for (;;) {
        const std::size_t n = reader->read(chunk.data(), chunk.size());
        if (n == 0) break;
        std::size_t at = 0;
        while (at < n) {
            const void* found = std::memchr(chunk.data() + at, '\n', n - at);
            const std::size_t stop =
                found ? std::size_t(static_cast<const char*>(found) - chunk.data()) : n;
            lines.pending().append(chunk.data() + at, stop - at);
            at = stop;
            if (!found) break;
            ++at;  // the LF
            std::string& line = lines.pending();
            LineEnd end = LineEnd::LF;
            // The CR is looked for in the pending string, not in the chunk, because a chunk may
            // end between CR and LF.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
                end = LineEnd::CRLF;
            }
            if (!lines.finishLine(end)) return result;
        }
    }
    if (!lines.pending().empty() && !lines.finishLine(LineEnd::None)) return result;
    // A read error is not the end of the file: the text is then incomplete as well.
    result.complete = !reader->failed();
    return result;
}

std::string textBytes(const LineList& list) {
    std::size_t size = 0;
    // Two bytes is the longest line end, so the reserved size is an upper bound.
    for (const auto& node : list) size += node.text.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto& node : list) {
        bytes += node.text;
        bytes += lineEndBytes(node.end);
    }
    return bytes;
}

platform::SaveResult saveLines(const std::string& fileName, const LineList& list,
                               platform::FileCalls& calls) {
    return platform::saveFileSafely(fileName, textBytes(list), calls);
}

platform::SaveResult saveLines(const std::string& fileName, const LineList& list) {
    platform::FileCalls calls;
    return saveLines(fileName, list, calls);
}

}  // namespace editor
