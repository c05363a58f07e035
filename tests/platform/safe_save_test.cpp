// Safe replacement of a file: the original survives every failing step, no temporary file is
// left behind, and a success keeps the name's spelling, the mode and symbolic links.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/files/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so that the CR LF in the text is compared as stored.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because a directory is listed in no fixed order. Comparing the whole list reveals any
// temporary file left behind, whatever its name.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

enum class Step { Create, FirstWrite, LaterWrite, ShortWriteThenFail, Mode, Sync, Close, Rename };

// The real calls, except that one step fails (as a full disk or a lost device would).
class FailingCalls : public platform::FileCalls {
  public:
    // The step stays the same for the object's life, and the write count starts at 0, so one
    // object serves one save.
    explicit FailingCalls(Step step) : step_(step) {}
    int createTemporary(std::string& pathTemplate) override {
        // Fails before the real call, so in this case no temporary file ever exists.
        if (step_ == Step::Create) return fail();
        return FileCalls::createTemporary(pathTemplate);
    }
    long write(int fd, const char* data, std::size_t size) override {
        // Counts calls, not bytes. At most 3 bytes go out per call, so the 25 bytes of the new
        // text need 9 calls, and the saving code has to go on after each short write.
        ++writes_;
        if (step_ == Step::FirstWrite && writes_ == 1) return fail();
        if (step_ == Step::LaterWrite && writes_ == 2) return fail();
        if (step_ == Step::ShortWriteThenFail && writes_ == 2) return fail();
        // Writes in small pieces, so that a second write exists.
        return FileCalls::write(fd, data, std::min<std::size_t>(size, 3));
    }
    int changeMode(int fd, mode_t mode) override {
        return step_ == Step::Mode ? fail() : FileCalls::changeMode(fd, mode);
    }
    int sync(int fd) override { return step_ == Step::Sync ? fail() : FileCalls::sync(fd); }
    int close(int fd) override {
        // The real close comes first, even when a failure is reported, so the test does not leak
        // the descriptor.
        const int r = FileCalls::close(fd);
        return step_ == Step::Close ? fail() : r;
    }
    int rename(const std::string& from, const std::string& to) override {
        // The real rename is skipped on failure, so the finished temporary file still exists and
        // the saving code has to remove it.
        return step_ == Step::Rename ? fail() : FileCalls::rename(from, to);
    }

  private:
    // Fails as a system call does, with -1 and a reason in errno.
    static int fail() {
        errno = ENOSPC;
        return -1;
    }
    Step step_;
    int writes_ = 0;
};

class SafeSaveFailure : public ::testing::TestWithParam<Step> {};

TEST_P(SafeSaveFailure, LeavesTheOriginalAndNoTemporaryFile) {
    testing_files::TempDir dir;
    dir.write("LIST.SAT", "old text\r\n");
    FailingCalls calls(GetParam());
    // Whichever step fails, the result must carry a message, the old text must remain and the
    // directory must hold this one file.
    const auto result = platform::saveFileSafely("LIST.SAT", "new text that is longer\r\n", calls);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(contents(dir.path() / "LIST.SAT"), "old text\r\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"LIST.SAT"});
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SafeSaveFailure,
                         ::testing::Values(Step::Create, Step::FirstWrite, Step::LaterWrite,
                                           Step::ShortWriteThenFail, Step::Mode, Step::Sync,
                                           Step::Close, Step::Rename));

TEST(SafeSave, ReplacesUnderTheExistingSpellingAndKeepsTheMode) {
    testing_files::TempDir dir;
    dir.write("List.Sat", "old");
    ::chmod((dir.path() / "List.Sat").c_str(), 0640);
    // Saved as LIST.SAT while the disk has List.Sat: the list of entries must show the old
    // spelling and no second file.
    const auto result = platform::saveFileSafely("LIST.SAT", "new");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"List.Sat"});
    EXPECT_EQ(contents(dir.path() / "List.Sat"), "new");
    struct stat st {};
    ::stat((dir.path() / "List.Sat").c_str(), &st);
    // The mask removes the file type bits from st_mode and leaves the permissions to compare with
    // 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SafeSave, FollowsASymbolicLinkToItsTarget) {
    testing_files::TempDir dir;
    fs::create_directory(dir.path() / "real");
    dir.write("real/text.txt", "old");
    // The target is relative to the directory of the link. Renaming the new file onto the link's
    // own name would replace the link and leave the old text in real/text.txt.
    fs::create_symlink("real/text.txt", dir.path() / "LINK.TXT");
    ASSERT_TRUE(platform::saveFileSafely("LINK.TXT", "new").ok);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.TXT"));
    EXPECT_EQ(contents(dir.path() / "real/text.txt"), "new");
    // Looks in the target's directory for a leftover temporary file.
    EXPECT_EQ(entries(dir.path() / "real"), std::vector<std::string>{"text.txt"});
}

TEST(SafeSave, CreatesANewFileWithTheUsualMode) {
    testing_files::TempDir dir;
    // Fixes the mask so that the expected mode does not depend on the user's settings: 0666
    // without the bits of 022 is 0644. The old mask is put back before the first ASSERT, which
    // could leave the test early.
    const mode_t mask = ::umask(022);
    const auto result = platform::saveFileSafely("New.txt", "");
    ::umask(mask);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"New.txt"});
    struct stat st {};
    ::stat((dir.path() / "New.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    // Empty text is a valid save and creates a file of size 0.
    EXPECT_EQ(st.st_size, 0);
}

}  // namespace
