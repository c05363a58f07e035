// A safe save keeps what makes the file the user's: it refuses a file the user may not
// write, keeps owner, group, mode and hard links (rewriting in place where a rename could
// not), loses nothing when an in-place rewrite fails, and clears its own leftovers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/safe_save.h"
#include "tests/files/temp_dir.h"
#include "tests/platform/unprivileged_child.h"

namespace {

namespace fs = std::filesystem;
using testing_users::kNobody;
using testing_users::kNogroup;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat statOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// A directory everybody may enter and write in, so that an unprivileged child can save.
void openToAll(const testing_files::TempDir& dir) {
    ::chmod(dir.path().c_str(), 0777);
}

TEST(SafeSaveRefuses, AFileTheUserMayNotWrite) {
    testing_files::TempDir dir;
    openToAll(dir);
    dir.write("MINE.TXT", "mine\n");
    dir.write("ROOTS.TXT", "root's\n");
    if (testing_users::root()) {
        ::chown((dir.path() / "MINE.TXT").c_str(), kNobody, kNogroup);
        ::chmod((dir.path() / "ROOTS.TXT").c_str(), 0644);
    }
    ::chmod((dir.path() / "MINE.TXT").c_str(), 0444);
    const int seen = testing_users::runUnprivileged([] {
        for (const char* name : {"MINE.TXT", "ROOTS.TXT"}) {
            const auto r = platform::saveFileSafely(name, "new\n");
            if (r.ok || !r.notPermitted) return 1;
        }
        return 0;
    });
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(contents(dir.path() / "MINE.TXT"), "mine\n");
    EXPECT_EQ(statOf(dir.path() / "MINE.TXT").st_mode & 07777, 0444u);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"MINE.TXT", "ROOTS.TXT"}));
    if (!testing_users::root()) GTEST_SKIP() << "a file owned by another user needs root to make";
    EXPECT_EQ(contents(dir.path() / "ROOTS.TXT"), "root's\n");
    EXPECT_EQ(statOf(dir.path() / "ROOTS.TXT").st_uid, 0u);
}

// The file may be written, its directory not: no file can be made beside it, so the save
// fails without touching the file (the editor then keeps the text).
TEST(SafeSaveFails, InADirectoryTheUserMayNotWrite) {
    testing_files::TempDir dir;
    openToAll(dir);
    fs::create_directory(dir.path() / "shut");
    dir.write("shut/OPEN.TXT", "old\n");
    if (testing_users::root()) {
        ::chown((dir.path() / "shut").c_str(), kNobody, kNogroup);
        ::chown((dir.path() / "shut/OPEN.TXT").c_str(), kNobody, kNogroup);
    }
    ::chmod((dir.path() / "shut").c_str(), 0555);
    const int seen = testing_users::runUnprivileged([] {
        const auto r = platform::saveFileSafely("shut/OPEN.TXT", "new\n");
        return !r.ok && !r.notPermitted ? 0 : 1;
    });
    ::chmod((dir.path() / "shut").c_str(), 0755);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(contents(dir.path() / "shut/OPEN.TXT"), "old\n");
    EXPECT_EQ(entries(dir.path() / "shut"), std::vector<std::string>{"OPEN.TXT"});
}

TEST(SafeSaveKeeps, OwnerGroupAndModeOfAnotherUsersFile) {
    if (!testing_users::root()) GTEST_SKIP() << "giving a file to another user needs root";
    testing_files::TempDir dir;
    dir.write("THEIRS.TXT", "old\n");
    ::chown((dir.path() / "THEIRS.TXT").c_str(), kNobody, kNogroup);
    ::chmod((dir.path() / "THEIRS.TXT").c_str(), 0640);
    const auto r = platform::saveFileSafely("THEIRS.TXT", "new\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.inPlace);
    const struct stat st = statOf(dir.path() / "THEIRS.TXT");
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(dir.path() / "THEIRS.TXT"), "new\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"THEIRS.TXT"});
}

TEST(SafeSaveKeeps, BothNamesOfAHardLinkedFileAndItsOwner) {
    if (!testing_users::root()) GTEST_SKIP() << "giving a file to another user needs root";
    testing_files::TempDir dir;
    dir.write("A.TXT", "old text\n");
    fs::create_hard_link(dir.path() / "A.TXT", dir.path() / "B.TXT");
    ::chown((dir.path() / "A.TXT").c_str(), kNobody, kNogroup);
    ::chmod((dir.path() / "A.TXT").c_str(), 0640);
    const ino_t inode = statOf(dir.path() / "A.TXT").st_ino;
    const auto r = platform::saveFileSafely("A.TXT", "new\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.inPlace);
    const struct stat st = statOf(dir.path() / "A.TXT");
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(dir.path() / "A.TXT"), "new\n");
    EXPECT_EQ(contents(dir.path() / "B.TXT"), "new\n");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"A.TXT", "B.TXT"}));
}

// The user owns the file, but its group is one the user is not in: a new file could not
// have it, so the file is rewritten in place.
TEST(SafeSaveKeeps, AGroupTheUserCannotGiveByRewritingInPlace) {
    if (!testing_users::root()) GTEST_SKIP() << "a group the user is not in needs root to set";
    testing_files::TempDir dir;
    openToAll(dir);
    dir.write("SHARED.TXT", "old\n");
    ::chown((dir.path() / "SHARED.TXT").c_str(), kNobody, 0);
    ::chmod((dir.path() / "SHARED.TXT").c_str(), 0664);
    const int seen = testing_users::runUnprivileged([] {
        const auto r = platform::saveFileSafely("SHARED.TXT", "new text\n");
        return r.ok && r.inPlace ? 0 : 1;
    });
    EXPECT_EQ(seen, 0);
    const struct stat st = statOf(dir.path() / "SHARED.TXT");
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(contents(dir.path() / "SHARED.TXT"), "new text\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"SHARED.TXT"});
}

// An in-place rewrite that runs out of space half way (the first write into the file
// lands three bytes, the next fails) puts the old content back.
class FailingRewrite : public platform::FileCalls {
  public:
    int openExisting(const std::string& path) override {
        file_ = FileCalls::openExisting(path);
        return file_;
    }
    int createTemporary(std::string& pathTemplate) override {
        if (failCopy) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::createTemporary(pathTemplate);
    }
    long write(int fd, const char* data, std::size_t size) override {
        if (fd == file_ && ++writes_ == 2) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::write(fd, data, fd == file_ && writes_ == 1 ? 3 : size);
    }
    bool failCopy = false;

  private:
    int file_ = -1;
    int writes_ = 0;
};

TEST(SafeSaveInPlace, AFailedRewriteOrCopyLeavesTheOldContent) {
    for (const bool failCopy : {false, true}) {
        testing_files::TempDir dir;
        dir.write("A.TXT", "old text\r\n");
        fs::create_hard_link(dir.path() / "A.TXT", dir.path() / "B.TXT");
        FailingRewrite calls;
        calls.failCopy = failCopy;
        const auto r = platform::saveFileSafely("A.TXT", "a much longer new text\r\n", calls);
        EXPECT_FALSE(r.ok) << failCopy;
        EXPECT_EQ(contents(dir.path() / "A.TXT"), "old text\r\n") << failCopy;
        EXPECT_EQ(contents(dir.path() / "B.TXT"), "old text\r\n") << failCopy;
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"A.TXT", "B.TXT"})) << failCopy;
    }
}

// A save killed while it flushes its new file leaves that file; it carries the name of the
// file it was for, and goes the next time that file is opened or saved. The copy an
// interrupted in-place rewrite kept stays until a save succeeds, since the file may be
// incomplete until then.
class KilledInSync : public platform::FileCalls {
  public:
    int sync(int) override {
        ::kill(::getpid(), SIGKILL);
        return -1;
    }
};

TEST(SafeSaveLeftovers, AreRecognisedAndRemoved) {
    testing_files::TempDir dir;
    dir.write("LIST.SAT", "old\r\n");
    dir.write("OTHER.SAT", "other\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KilledInSync calls;
        platform::saveFileSafely("LIST.SAT", std::string(5 * 1024 * 1024, 'z'), calls);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = entries(dir.path());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].substr(0, 23), ".LIST.SAT.celvista-new.");
    EXPECT_EQ(contents(dir.path() / "LIST.SAT"), "old\r\n");

    dir.write(".LIST.SAT.celvista-old.Ab12Cd", "old\r\n");
    dir.write(".OTHER.SAT.celvista-new.Ab12Cd", "x");
    dir.write(".LIST.SAT.celvista-new.notours", "x");
    platform::removeSaveLeftovers("list.sat");
    EXPECT_EQ(
        entries(dir.path()),
        (std::vector<std::string>{".LIST.SAT.celvista-new.notours", ".LIST.SAT.celvista-old.Ab12Cd",
                                  ".OTHER.SAT.celvista-new.Ab12Cd", "LIST.SAT", "OTHER.SAT"}));
    ASSERT_TRUE(platform::saveFileSafely("LIST.SAT", "new\r\n").ok);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{".LIST.SAT.celvista-new.notours",
                                                             ".OTHER.SAT.celvista-new.Ab12Cd",
                                                             "LIST.SAT", "OTHER.SAT"}));
}

}  // namespace
