// The replace that keeps a backup, on a file system without the atomic exchange (NFS, CIFS,
// exFAT) and without hard links: the target holds its old or its new text at every step.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/files/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file system without the exchange (and, when asked, without hard links) that looks at
// the target after every step, as a kill at that moment would leave it.
class PlainFileSystem : public platform::ReplaceCalls {
  public:
    PlainFileSystem(bool hardLinks, const fs::path& target) : links_(hardLinks), target_(target) {}
    int exchange(const std::string&, const std::string&) override {
        errno = EINVAL;
        return -1;
    }
    int hardLink(const std::string& from, const std::string& to) override {
        if (links_) return ReplaceCalls::hardLink(from, to);
        errno = EPERM;
        return -1;
    }
    void stepDone() override {
        ++steps;
        seen.insert(fs::exists(target_) ? contents(target_) : "(missing)");
    }
    int steps = 0;
    std::set<std::string> seen;

  private:
    bool links_;
    fs::path target_;
};

TEST(FileReplace, WithoutTheExchangeTheTargetIsNeverMissing) {
    for (const bool hardLinks : {true, false}) {
        testing_files::TempDir dir;
        dir.write("ELEMENTE.DAT", "old\r\n");
        dir.write("elemente.old", "older\r\n");
        PlainFileSystem calls(hardLinks, dir.path() / "ELEMENTE.DAT");
        ASSERT_TRUE(platform::replaceKeepingBackup("ELEMENTE.DAT", "elemente.old", "tmp.dat",
                                                   "new\r\n", calls))
            << hardLinks;
        EXPECT_GE(calls.steps, 3);
        EXPECT_EQ(calls.seen, (std::set<std::string>{"old\r\n", "new\r\n"})) << hardLinks;
        EXPECT_EQ(contents(dir.path() / "ELEMENTE.DAT"), "new\r\n");
        EXPECT_EQ(contents(dir.path() / "elemente.old"), "old\r\n");
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename());
        EXPECT_EQ(names, (std::set<std::string>{"ELEMENTE.DAT", "elemente.old"})) << hardLinks;
    }
}

// A backup that cannot be replaced stops the replace before the target is touched.
TEST(FileReplace, WithoutTheExchangeAFailedBackupLeavesTheTarget) {
    testing_files::TempDir dir;
    dir.write("ELEMENTE.DAT", "old\r\n");
    fs::create_directory(dir.path() / "elemente.old");
    dir.write("elemente.old/keep", "x");
    PlainFileSystem calls(true, dir.path() / "ELEMENTE.DAT");
    EXPECT_FALSE(platform::replaceKeepingBackup("ELEMENTE.DAT", "elemente.old", "tmp.dat",
                                                "new\r\n", calls));
    EXPECT_EQ(contents(dir.path() / "ELEMENTE.DAT"), "old\r\n");
    EXPECT_EQ(contents(dir.path() / "elemente.old/keep"), "x");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "tmp.dat")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "tmp.dat.old")));
}

}  // namespace
