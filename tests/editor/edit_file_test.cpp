// The editor opened on a file: an unchanged file is not touched, a failing save leaves the
// original and tells the user, Ctrl+K W writes a block safely and reports its failure.
#include "editor/edit_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "tests/editor/editor_fixture.h"

namespace {

using editor::EditOutcome;
using editor_testing::keys;
using editor_testing::runEdit;

bool shows(const std::vector<std::string>& screens, const std::string& text) {
    for (const auto& screen : screens)
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

class FailingRename : public platform::FileCalls {
  public:
    int rename(const std::string&, const std::string&) override { return -1; }
};

TEST(EditFile, ViewingOnlyLeavesTheFileUntouched) {
    editor_testing::EditSetup setup;
    setup.prepare = [](testing_files::TempDir& dir) {
        const utimbuf old{1000000000, 1000000000};
        ::utime((dir.path() / "T.SAT").c_str(), &old);
    };
    setup.inspect = [](testing_files::TempDir& dir, editor_testing::EditRun&) {
        struct stat st {};
        ::stat((dir.path() / "T.SAT").c_str(), &st);
        EXPECT_EQ(st.st_mtime, 1000000000);
    };
    for (const char* script : {"{Esc}", "{PgDn}{Down}{End}^QFa{Enter}B{Enter}^QC{Esc}"}) {
        const auto run = runEdit("a\r\nb  \r\n", keys(script), true, setup);
        EXPECT_EQ(run.outcome, EditOutcome::Unchanged) << script;
        EXPECT_EQ(run.bytes, "a\r\nb  \r\n");
    }
}

TEST(EditFile, AFailingSaveKeepsTheOriginalAndTellsTheUser) {
    FailingRename failing;
    editor_testing::EditSetup setup;
    setup.files = &failing;
    setup.inspect = [](testing_files::TempDir& dir, editor_testing::EditRun&) {
        // T.SAT and "other", nothing temporary.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  2);
    };
    setup.prepare = [](testing_files::TempDir& dir) { dir.write("other", "x"); };
    const auto run = runEdit("abc\r\n", keys("X^KDJ"), true, setup);
    EXPECT_EQ(run.outcome, EditOutcome::SaveFailed);
    EXPECT_EQ(run.bytes, "abc\r\n");
    EXPECT_TRUE(shows(run.messages, "Fehler beim Speichern, Datei unver\x84ndert!!!"));
}

TEST(EditFile, AMissingFileIsCreatedWhenTextIsTyped) {
    testing_files::TempDir dir;
    editor_testing::DripPlatform p(keys("Hallo^KD"), true);
    state::ProgramState s{p};
    editor::EditRequest request;
    request.fileName = "NEU.TXT";
    EXPECT_EQ(editor::editFile({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, request),
              EditOutcome::Saved);
    EXPECT_EQ(editor_testing::readBytes(dir.path() / "NEU.TXT"), "Hallo");
}

TEST(EditFile, CtrlKWWritesTheBlock) {
    editor_testing::EditSetup setup;
    setup.inspect = [](testing_files::TempDir& dir, editor_testing::EditRun&) {
        EXPECT_EQ(editor_testing::readBytes(dir.path() / "B.TXT"), "456789\r\n01");
    };
    const auto run = runEdit("0123456789\r\n0123456789\r\n",
                             keys("^D^D^D^D^KW{Enter}^X^S^S{Enter}B.TXT{Enter}{Esc}"), true, setup);
    EXPECT_EQ(run.bytes, "0123456789\r\n0123456789\r\n");
}

TEST(EditFile, CtrlKWShowsAFailedWrite) {
    FailingRename failing;
    std::vector<std::string> screens;
    testing_files::TempDir dir;
    dir.write("T.SAT", "abcdef\r\n");
    editor_testing::DripPlatform p(keys("^KW{Enter}^D^D{Enter}B.TXT{Enter}x{Esc}Q{Esc}J"), true);
    state::ProgramState s{p};
    s.settings.english = false;
    editor::EditRequest request;
    request.fileName = "T.SAT";
    const editor::EditorProbe probe = [&](const editor::EditorState&, const editor::LineList&) {
        screens.push_back(p.screenText());
    };
    // The failing writer also refuses the final save.
    EXPECT_EQ(editor::editFileProbed({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english},
                                     request, failing, probe),
              EditOutcome::SaveFailed);
    EXPECT_TRUE(shows(screens, "Datei nicht geschrieben! <ESC>"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "B.TXT"));
    // The message took the first Esc and ignored "x"; Q was typed at the block's end, the
    // second Esc left.
    EXPECT_NE(screens.back().find("\xBA"
                                  "abQcdef "),
              std::string::npos);
    EXPECT_EQ(editor_testing::readBytes(dir.path() / "T.SAT"), "abcdef\r\n");
}

}  // namespace
