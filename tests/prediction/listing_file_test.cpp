// The listing file: its place in the output directory, whatever the case of that directory.
#include "prediction/listing_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/files/file_size_limit.h"
#include "tests/files/temp_dir.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ListingFile, GoesIntoTheOutputDirectoryInTheCaseItExists) {
    const struct { const char* directory; } cases[] = {{"OUTPUT"}, {"output"}, {"Output"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        testing_files::TempDir dir;
        std::filesystem::create_directory(dir.path() / c.directory);
        EXPECT_EQ(files::ListingFile::pathFor("list"), std::string(c.directory) + "/LIST.SAT");
        auto file = files::ListingFile::create("list");
        ASSERT_TRUE(file);
        file->writeLine("ISS");
        ASSERT_TRUE(file->close());
        EXPECT_EQ(contents(dir.path() / c.directory / "LIST.SAT"), "ISS\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator{}),
                  1)
            << "no second output directory";
    }
}

// A link in the listing's place, which the program did not make, is replaced by the listing;
// the file it pointed to stays as it was.
TEST(ListingFile, ALinkInItsPlaceIsReplacedNeverWrittenThrough) {
    testing_files::TempDir dir;
    std::filesystem::create_directory(dir.path() / "OUTPUT");
    dir.write("victim.txt", "keep me\n");
    std::filesystem::create_symlink("../victim.txt", dir.path() / "OUTPUT" / "X.SAT");
    auto file = files::ListingFile::create("X");
    ASSERT_TRUE(file);
    file->writeLine("listing");
    ASSERT_TRUE(file->close());
    EXPECT_EQ(contents(dir.path() / "victim.txt"), "keep me\n");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "OUTPUT" / "X.SAT"));
    EXPECT_EQ(contents(dir.path() / "OUTPUT" / "X.SAT"), "listing\r\n");
}

// Until it is closed whole the listing is written under another name, so the earlier listing
// of the name stays in place, whole, also when the new one fails.
TEST(ListingFile, TheEarlierListingStaysUntilTheNewOneIsWhole) {
    testing_files::TempDir dir;
    std::filesystem::create_directory(dir.path() / "OUTPUT");
    dir.write("OUTPUT/L.SAT", "earlier\r\n");
    {
        auto file = files::ListingFile::create("L");
        ASSERT_TRUE(file);
        file->writeLine("new");
        EXPECT_EQ(contents(dir.path() / "OUTPUT" / "L.SAT"), "earlier\r\n");
        const testing_files::FileSizeLimit full(64);
        file->writeLine(std::string(200, 'x'));
        EXPECT_FALSE(file->close());
    }
    EXPECT_EQ(contents(dir.path() / "OUTPUT" / "L.SAT"), "earlier\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "OUTPUT"),
                            std::filesystem::directory_iterator{}),
              1)
        << "no work file left";
    auto file = files::ListingFile::create("L");
    ASSERT_TRUE(file);
    file->writeLine("new");
    ASSERT_TRUE(file->close());
    EXPECT_EQ(contents(dir.path() / "OUTPUT" / "L.SAT"), "new\r\n");
}

}  // namespace
