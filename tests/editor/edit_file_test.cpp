// The editor opened on a file: an unchanged file is not touched, a failing save leaves the
// original and tells the user, Ctrl+K W writes a block safely and reports its failure.
#include "editor/edit_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "tests/editor/editor_fixture.h"
#include "tests/platform/unprivileged_child.h"

namespace {

using editor::EditOutcome;
using editor_testing::keys;
using editor_testing::runEdit;

// Searches every recorded screen, since a message may have been replaced by the time the run ends.
bool shows(const std::vector<std::string>& screens, const std::string& text) {
    for (const auto& screen : screens)
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

// Overrides only the rename, so the other file calls behave as in the base class and a save fails
// at that step.
class FailingRename : public platform::FileCalls {
  public:
    int rename(const std::string&, const std::string&) override { return -1; }
};

TEST(EditFile, ViewingOnlyLeavesTheFileUntouched) {
    editor_testing::EditSetup setup;
    setup.prepare = [](testing_files::TempDir& dir) {
        // An old modification time makes a rewrite visible even if it would put back identical
        // bytes.
        const utimbuf old{1000000000, 1000000000};
        ::utime((dir.path() / "T.SAT").c_str(), &old);
    };
    setup.inspect = [](testing_files::TempDir& dir, editor_testing::EditRun&) {
        struct stat st {};
        ::stat((dir.path() / "T.SAT").c_str(), &st);
        EXPECT_EQ(st.st_mtime, 1000000000);
    };
    // The second script moves around and issues commands, and must still count as unchanged. The
    // blanks after "b" in the text would show any trimming on the way out.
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

// Fails the first rename only, as a full disk does until space is freed.
class FailingFirstRename : public platform::FileCalls {
  public:
    int rename(const std::string& from, const std::string& to) override {
        if (failures_-- > 0) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::rename(from, to);
    }

  private:
    int failures_ = 1;
};

// The user says N to giving the changes up, types on where the cursor was, and saves again.
TEST(EditFile, AFailedSaveKeepsTheUserInTheEditorWithTheText) {
    for (const bool english : {false, true}) {
        FailingFirstRename calls;
        editor_testing::EditSetup setup;
        setup.files = &calls;
        setup.english = english;
        const auto run = runEdit("abc\r\n", keys("X^KDNY^KD"), true, setup);
        EXPECT_EQ(run.outcome, EditOutcome::Saved) << english;
        EXPECT_EQ(run.bytes, "XYabc\r\n") << english;
        EXPECT_TRUE(shows(run.messages, english
                                            ? "Error while saving, file unchanged!!!"
                                            : "Fehler beim Speichern, Datei unver\x84ndert!!!"));
        EXPECT_TRUE(shows(run.readScreens, english ? "Discard the changes (Y/N)?"
                                                   : "\x8Enderungen verwerfen (J/N)?"));
        // Back in the editor, the boxes are gone and the text is as it was typed.
        EXPECT_EQ(run.screen.find("(Y/N)?"), std::string::npos);
        EXPECT_EQ(run.screen.find("(J/N)?"), std::string::npos);
        EXPECT_NE(run.screen.find("\xBAXYabc "), std::string::npos) << run.screen;
    }
}

TEST(EditFile, AFileTheUserMayNotWriteIsRefusedWithAMessage) {
    testing_files::TempDir home;  // where the unprivileged child starts
    ::chmod(home.path().c_str(), 0777);
    const int seen = testing_users::runUnprivileged([] {
        editor_testing::EditSetup setup;
        setup.prepare = [](testing_files::TempDir& dir) {
            ::chmod((dir.path() / "T.SAT").c_str(), 0444);
        };
        const auto run = runEdit("abc\r\n", keys("X^KDJ"), true, setup);
        return run.outcome == EditOutcome::SaveFailed && run.bytes == "abc\r\n" &&
                       shows(run.messages, "Keine Schreibrechte, Datei unver\x84ndert!!!")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(seen, 0);
}

// What an interrupted save left: its unfinished new file goes when the file is opened; the
// copy an in-place rewrite kept goes once a save succeeds.
TEST(EditFile, LeftoversOfAnInterruptedSaveAreRemoved) {
    editor_testing::EditSetup setup;
    setup.prepare = [](testing_files::TempDir& dir) {
        dir.write(".T.SAT.celvista-new.Ab12Cd", "half");
        dir.write(".T.SAT.celvista-old.Ab12Cd", "old");
    };
    std::vector<std::string> left;
    setup.inspect = [&left](testing_files::TempDir& dir, editor_testing::EditRun&) {
        left.clear();
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            left.push_back(e.path().filename());
        std::sort(left.begin(), left.end());
    };
    runEdit("abc\r\n", keys("{Esc}"), true, setup);
    EXPECT_EQ(left, (std::vector<std::string>{".T.SAT.celvista-old.Ab12Cd", "T.SAT"}));
    runEdit("abc\r\n", keys("X^KD"), true, setup);
    EXPECT_EQ(left, std::vector<std::string>{"T.SAT"});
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
    // The block starts after four steps right, before "4" in the first line. One line down and two
    // steps left put its end at column 2 of the second line, so "456789", the line end and "01"
    // are written.
    setup.inspect = [](testing_files::TempDir& dir, editor_testing::EditRun&) {
        EXPECT_EQ(editor_testing::readBytes(dir.path() / "B.TXT"), "456789\r\n01");
    };
    const auto run = runEdit("0123456789\r\n0123456789\r\n",
                             keys("^D^D^D^D^KW{Enter}^X^S^S{Enter}B.TXT{Enter}{Esc}"), true, setup);
    // Writing a block must not alter the edited file itself.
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
