// The listing file: its place in the output directory, whatever the case of that directory.
#include "prediction/listing_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
