// A finished prediction listing in the editor of the real program at a terminal, as a new user
// would try it on the sample station: moving, finding, a block copied and deleted, the save
// that writes exactly the edit, and the view that leaves the file alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

// A prediction that writes a listing runs in simulated time; a slow (or sanitized) build on a
// loaded machine may need a while for a day of it.
constexpr int kListingTimeoutMs = 120000;
constexpr std::size_t kWindowColumns = 67;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The listing's lines without their CR LF; the listing ends with a line end.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the listing ends with CR LF";
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// A place in the text, both counted from 0.
struct Place {
    std::size_t line, column;
};

// What the editor's block commands do, written out independently: a block covers its start
// character up to the character before its end.
std::vector<std::string> blockText(const std::vector<std::string>& lines, Place from, Place to) {
    if (from.line == to.line)
        return {lines[from.line].substr(from.column, to.column - from.column)};
    std::vector<std::string> block{lines[from.line].substr(from.column)};
    for (std::size_t i = from.line + 1; i < to.line; ++i) block.push_back(lines[i]);
    block.push_back(lines[to.line].substr(0, to.column));
    return block;
}

void deleteBlock(std::vector<std::string>& lines, Place from, Place to) {
    lines[from.line] = lines[from.line].substr(0, from.column) + lines[to.line].substr(to.column);
    lines.erase(lines.begin() + std::ptrdiff_t(from.line) + 1,
                lines.begin() + std::ptrdiff_t(to.line) + 1);
}

void insertBlock(std::vector<std::string>& lines, Place at, std::vector<std::string> block) {
    const std::string before = lines[at.line].substr(0, at.column);
    const std::string after = lines[at.line].substr(at.column);
    block.front() = before + block.front();
    block.back() += after;
    lines.erase(lines.begin() + std::ptrdiff_t(at.line));
    lines.insert(lines.begin() + std::ptrdiff_t(at.line), block.begin(), block.end());
}

struct FileStamp {
    std::string bytes;
    std::filesystem::file_time_type modified;
    ino_t inode = 0;
};

FileStamp stampOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return {readFile(path), std::filesystem::last_write_time(path), status.st_ino};
}

// The program under a shell that writes its exit status into the pane when it has ended
// (tmux itself does not always learn the status of a program it ran directly).
std::string reportingCommand() {
    return "sh -c " + e2e::shellQuote("\"$0\"; echo \"EXIT:$?\"; exec sleep 600") + " " +
           e2e::shellQuote(CELVISTA_BINARY);
}

// The program started on a copy of the sample station, past its notice, on the list.
class EditorAtATerminal : public ::testing::Test {
  protected:
    e2e::TemporaryCopy station{CELVISTA_SAMPLE_DIR};
    TmuxSession s{reportingCommand(), station.path()};

    void SetUp() override {
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.waitForText("Important!!!")) << s.capture();
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText("Selection: Prediction for ISS (ZARYA)")) << s.capture();
    }

    std::filesystem::path listingPath(const std::string& name) const {
        return std::filesystem::path(station.path()) / "OUTPUT" / (name + ".SAT");
    }

    // Menu item 1, a one-day listing from now into OUTPUT/<name>.SAT, until the editor shows it.
    void runListingIntoEditor(const std::string& name) {
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText(" Prediction for ISS (ZARYA) ")) << s.capture();
        s.sendKeys({"Enter", "Enter", "Enter", "Enter", "Enter"});  // to the duration
        for (const char* value : {"1", "0", "0"}) s.sendKeys({"C-y", value, "Enter"});
        s.sendKeys({"Enter", "Enter", "Enter", "Enter"});  // increment, elevations, short form
        s.sendKey("C-y");
        s.sendText(name);
        ASSERT_TRUE(s.waitForText("Output File  : " + name)) << s.capture();
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText(" Editor ", kListingTimeoutMs)) << s.capture();
        ASSERT_TRUE(waitForPlace(1, 1)) << s.capture();
        EXPECT_EQ(textRow(1), "Sat-Tracking for DL0DA in JO41RG") << s.capture();
    }

    // The inside of the editor's frame on a row of the window (1 is the status line), without
    // trailing blanks; the frame's cells are several bytes each in the pane's UTF-8.
    std::string windowRow(int row) const {
        const std::vector<std::string> lines = s.lines();
        const std::size_t screenRow = std::size_t(3 + row);  // the frame's top is on row 3
        if (screenRow > lines.size()) return {};
        const std::string& text = lines[screenRow - 1];
        const std::string frame = "║";
        const std::size_t left = text.find(frame);
        if (left == std::string::npos) return {};
        const std::size_t right = text.find(frame, left + frame.size());
        std::string inside = text.substr(left + frame.size(), right - left - frame.size());
        while (!inside.empty() && inside.back() == ' ') inside.pop_back();
        return inside;
    }
    std::string textRow(int row) const { return windowRow(row + 1); }

    // Waits until the status line shows the cursor on this line and column (both from 1).
    bool waitForPlace(std::size_t line, std::size_t column) const {
        static const std::regex kStatus(R"(^    Line (\d+) +Col (\d+) +Insert$)");
        return TmuxSession::waitFor([&] {
            std::smatch m;
            const std::string status = windowRow(1);
            return std::regex_match(status, m, kStatus) && std::stoul(m[1]) == line &&
                   std::stoul(m[2]) == column;
        });
    }

    void find(const std::string& text) {
        s.sendKeys({"C-q", "f"});
        ASSERT_TRUE(s.waitForText("Find:")) << s.capture();
        s.sendText(text);
        s.sendKey("Enter");
        ASSERT_TRUE(s.waitForText("Options:")) << s.capture();
        s.sendKey("Enter");
    }

    void repeat(const std::string& key, std::size_t times) {
        s.sendKeys(std::vector<std::string>(times, key));
    }

    void quit() {
        s.sendKey("Escape");
        ASSERT_TRUE(s.waitForText("Quit Program?")) << s.capture();
        s.sendText("y");
        ASSERT_TRUE(s.waitForText("EXIT:")) << s.captureAll();
        EXPECT_NE(s.captureAll().find("EXIT:0"), std::string::npos) << s.captureAll();
    }
};

TEST_F(EditorAtATerminal, TheListingIsEditedAndSavedWithExactlyTheEdit) {
    ASSERT_NO_FATAL_FAILURE(runListingIntoEditor("EDTEST"));
    const std::filesystem::path path = listingPath("EDTEST");
    const std::string original = readFile(path);
    std::vector<std::string> lines = splitLines(original);
    // The editor drops trailing blanks of the lines it stores back; a listing has none, so the
    // saved file may differ from it only by the edit.
    for (const std::string& l : lines) ASSERT_FALSE(l.ends_with(' ')) << l;
    ASSERT_GE(lines.size(), 40U) << original;
    ASSERT_EQ(lines.back(), "\f");

    // A page down moves by the 18 text rows less one, showing the cursor line on top.
    s.sendKey("PageDown");
    ASSERT_TRUE(waitForPlace(18, 1)) << s.capture();
    EXPECT_EQ(textRow(1), lines[17]) << s.capture();
    s.sendKeys({"Down", "Right", "Right", "Right"});
    ASSERT_TRUE(waitForPlace(19, 4)) << s.capture();
    s.sendKeys({"Up", "Left"});
    ASSERT_TRUE(waitForPlace(18, 3)) << s.capture();
    s.sendKeys({"PageUp", "Home"});
    ASSERT_TRUE(waitForPlace(1, 1)) << s.capture();
    EXPECT_EQ(textRow(1), lines[0]) << s.capture();

    // A text that is not there: the message stays until Esc, which does not end the editor.
    find("no such text");
    ASSERT_TRUE(s.waitForText("Search text not found <ESC>")) << s.capture();
    s.sendText("x");
    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForTextGone("Search text not found")) << s.capture();
    s.sendKey("Down");
    ASSERT_TRUE(waitForPlace(2, 1)) << "the editor is still open: " << s.capture();
    s.sendKey("Up");
    ASSERT_TRUE(waitForPlace(1, 1)) << s.capture();

    // The first orbit separator: the cursor stands just behind the text found.
    const std::string searched = "Orbit-Nr.";
    std::size_t orbitLine = 0;
    while (orbitLine < lines.size() && lines[orbitLine].find(searched) == std::string::npos)
        ++orbitLine;
    ASSERT_LT(orbitLine + 2, lines.size()) << original;
    const std::size_t orbitColumn = lines[orbitLine].find(searched);
    ASSERT_GE(lines[orbitLine + 2].size(), 9U) << "a data line follows the separator";
    find(searched);
    ASSERT_TRUE(waitForPlace(orbitLine + 1, orbitColumn + searched.size() + 1)) << s.capture();

    // Delete from the "O" of the separator to the column behind the time of the data line
    // two lines on: the separator's start joins the rest of that data line.
    s.sendKeys({"C-k", "y"});
    ASSERT_TRUE(s.waitForText("Block start <RETURN>")) << s.capture();
    repeat("Left", searched.size());
    s.sendKey("Enter");
    ASSERT_TRUE(s.waitForText("Block end <RETURN>")) << s.capture();
    s.sendKeys({"Down", "Down", "Home"});
    repeat("Right", 9);
    s.sendKey("Enter");
    deleteBlock(lines, {orbitLine, orbitColumn}, {orbitLine + 2, 9});
    ASSERT_TRUE(waitForPlace(orbitLine + 1, orbitColumn + 1)) << s.capture();
    ASSERT_TRUE(s.waitForText(lines[orbitLine].substr(0, kWindowColumns))) << s.capture();

    // Copy the end of the listing, from the start of the third line from the end to behind
    // the final form feed, to the end of the first line.
    s.sendKeys({"C-k", "c"});
    ASSERT_TRUE(s.waitForText("Block start <RETURN>")) << s.capture();
    s.sendKeys({"C-q", "c", "Up", "Up", "Home", "Enter"});
    ASSERT_TRUE(s.waitForText("Block end <RETURN>")) << s.capture();
    s.sendKeys({"C-q", "c", "Enter"});  // the last line holds only the form feed
    ASSERT_TRUE(s.waitForText("New position <RETURN>")) << s.capture();
    s.sendKeys({"C-q", "r", "End", "Enter"});
    const std::size_t last = lines.size() - 1;
    insertBlock(lines, {0, lines[0].size()}, blockText(lines, {last - 2, 0}, {last, 1}));
    ASSERT_TRUE(s.waitForTextGone("New position")) << s.capture();
    ASSERT_TRUE(TmuxSession::waitFor([&] { return textRow(2) == lines[1]; })) << s.capture();

    // Ctrl+K D leaves and saves: the file holds exactly the edit, with its CR LF line ends,
    // its form feeds and its final line end.
    s.sendKeys({"C-k", "d"});
    ASSERT_TRUE(s.waitForTextGone(" Editor ")) << s.capture();
    ASSERT_TRUE(s.waitForText("   Prediction ")) << s.capture();
    const std::string saved = readFile(path);
    EXPECT_EQ(saved, joinLines(lines));
    EXPECT_NE(saved, original);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\f'),
              std::count(original.begin(), original.end(), '\f') + 1);
    // Nothing beside the listing is left over from the save.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"EDTEST.SAT"});
    quit();
}

TEST_F(EditorAtATerminal, OnlyViewingLeavesTheListingUntouched) {
    ASSERT_NO_FATAL_FAILURE(runListingIntoEditor("VIEW"));
    const std::filesystem::path path = listingPath("VIEW");
    const FileStamp before = stampOf(path);
    const std::vector<std::string> lines = splitLines(before.bytes);
    ASSERT_GE(lines.size(), 40U) << before.bytes;

    const std::string searched = "Orbit-Nr.";
    std::size_t orbitLine = 0;
    while (orbitLine < lines.size() && lines[orbitLine].find(searched) == std::string::npos)
        ++orbitLine;
    ASSERT_LT(orbitLine, lines.size()) << before.bytes;
    find(searched);
    ASSERT_TRUE(waitForPlace(orbitLine + 1, lines[orbitLine].find(searched) + searched.size() + 1))
        << s.capture();
    // An Esc awaited as the second key of a prefix does not end the editor.
    s.sendKeys({"C-q", "Escape", "C-q", "r"});
    ASSERT_TRUE(waitForPlace(1, 1)) << s.capture();
    s.sendKeys({"PageDown", "Down", "Right", "PageDown", "PageUp"});
    ASSERT_TRUE(waitForPlace(19, 2)) << s.capture();
    EXPECT_EQ(textRow(1), lines[17]) << s.capture();

    s.sendKey("Escape");
    ASSERT_TRUE(s.waitForTextGone(" Editor ")) << s.capture();
    ASSERT_TRUE(s.waitForText("   Prediction ")) << s.capture();
    const FileStamp after = stampOf(path);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.modified.time_since_epoch().count(),
              before.modified.time_since_epoch().count());
    EXPECT_EQ(after.inode, before.inode);
    quit();
}

}  // namespace
