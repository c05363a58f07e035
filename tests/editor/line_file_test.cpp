// Loading and saving a LineList: long lines in pieces, line ends kept, the memory rule.
#include "editor/line_file.h"

#include <gtest/gtest.h>

#include "editor/memory_rule.h"
#include "tests/editor/editor_fixture.h"

namespace {

using editor::LineEnd;
using editor::LineList;

std::vector<std::pair<std::string, LineEnd>> nodes(const LineList& list) {
    std::vector<std::pair<std::string, LineEnd>> out;
    for (const auto& n : list) out.emplace_back(n.text, n.end);
    return out;
}

struct LoadCase {
    std::string bytes;
    std::vector<std::pair<std::string, LineEnd>> lines;
};

TEST(LoadLines, SplitsLinesAndKeepsTheirEndsSoThatSavingGivesTheSameBytes) {
    const std::string a300(300, 'a');
    const LoadCase cases[] = {
        {"", {}},
        {"x", {{"x", LineEnd::None}}},
        {"x\r\n", {{"x", LineEnd::CRLF}}},
        {"x\ny\r\n\n", {{"x", LineEnd::LF}, {"y", LineEnd::CRLF}, {"", LineEnd::LF}}},
        {"a\rb\r\r\n", {{"a\rb\r", LineEnd::CRLF}}},
        {a300 + "\r\n",
         {{std::string(255, 'a'), LineEnd::None}, {std::string(45, 'a'), LineEnd::CRLF}}},
        {std::string(255, 'b') + "\n", {{std::string(255, 'b'), LineEnd::LF}}},
    };
    for (const auto& c : cases) {
        testing_files::TempDir dir;
        dir.write("in.txt", c.bytes);
        LineList list;
        const auto result = editor::loadLines("IN.TXT", list, state::kDefaultMemoryBudgetBytes);
        EXPECT_TRUE(result.opened && result.complete);
        EXPECT_EQ(nodes(list), c.lines) << c.bytes;
        EXPECT_EQ(editor::textBytes(list), c.bytes);
        ASSERT_TRUE(editor::saveLines("in.txt", list).ok);
        EXPECT_EQ(editor_testing::readBytes(dir.path() / "in.txt"), c.bytes);
    }
}

TEST(LoadLines, NewLinesTakeTheFilesFirstLineEnd) {
    testing_files::TempDir dir;
    dir.write("lf.txt", "a\nb\r\n");
    dir.write("none.txt", "a");
    LineList lf, none;
    editor::loadLines("lf.txt", lf, state::kDefaultMemoryBudgetBytes);
    editor::loadLines("none.txt", none, state::kDefaultMemoryBudgetBytes);
    EXPECT_EQ(lf.newLineEnd(), LineEnd::LF);
    EXPECT_EQ(none.newLineEnd(), LineEnd::CRLF);
}

TEST(LoadLines, AMissingFileIsNotOpened) {
    testing_files::TempDir dir;
    LineList list;
    EXPECT_FALSE(editor::loadLines("nope.txt", list, state::kDefaultMemoryBudgetBytes).opened);
    EXPECT_TRUE(list.empty());
}

// Each line of "line nn" takes nodeBytes(7); reading stops before a line when less than the
// reserve would be left free, and says so.
TEST(LoadLines, StopsWhenMemoryRunsShortAndSaysSo) {
    testing_files::TempDir dir;
    std::string text;
    for (int i = 10; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
    dir.write("t.txt", text);
    const std::size_t perLine = LineList::nodeBytes(7);
    for (const std::size_t lines : {std::size_t(0), std::size_t(5), std::size_t(18)}) {
        // After `lines` lines exactly the reserve is free: one more line is read, then no more.
        const std::size_t budget = editor::kMemoryReserveBytes + lines * perLine;
        LineList list;
        const auto result = editor::loadLines("t.txt", list, budget);
        EXPECT_TRUE(result.opened);
        EXPECT_FALSE(result.complete) << lines;
        EXPECT_EQ(list.count(), int(lines) + 1) << lines;  // the last one is still allowed
    }
    LineList all;
    const std::size_t enough = editor::kMemoryReserveBytes + 19 * perLine;
    EXPECT_TRUE(editor::loadLines("t.txt", all, enough).complete);
    EXPECT_EQ(all.count(), 20);
}

}  // namespace
