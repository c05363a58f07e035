/*
 * Checks file access that ignores the case of names: lookup, line-by-line reading, writing, and
 * removal, renaming and directory changes. A test first makes a TempDir, creates files through it,
 * and then names them by relative paths, so the code relies on TempDir's directory being the
 * current one. What a call wrote or removed is checked with contentOf, std::filesystem or a second
 * lookup. Several expectations need a file system that itself tells upper from lower case.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/files/temp_dir.h"

namespace {

using testing_files::TempDir;

// Opens in binary mode so that carriage returns stay visible to the comparison. A file that can't
// be opened gives an empty string, not an error.
std::string contentOf(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FindFile, MatchesTheNameWhateverItsCase) {
    // The expected value is the spelling on disk, not the one asked for. A name one letter short
    // finds nothing, so a prefix is no match, and neither is an empty name.
    const struct {
        const char* onDisk;
        const char* asked;
        std::optional<std::string> found;
    } cases[] = {
        {"ELEMENTE.DAT", "ELEMENTE.DAT", "ELEMENTE.DAT"},
        {"ELEMENTE.DAT", "elemente.dat", "ELEMENTE.DAT"},
        {"satellit.ini", "SATELLIT.INI", "satellit.ini"},
        {"SatMode.Dat", "SATMODE.DAT", "SatMode.Dat"},
        {"SATMODE.DAT", "SATMODE.DA", std::nullopt},
        {"SATMODE.DAT", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new directory for each row: otherwise SatMode.Dat of one row would lie beside
        // SATMODE.DAT of the next.
        TempDir dir;
        dir.write(c.onDisk, "x");
        EXPECT_EQ(platform::findFile(c.asked), c.found) << c.onDisk << " asked as " << c.asked;
    }
}

TEST(FindFile, ExactSpellingWinsAndDirectoriesAreNoFiles) {
    TempDir dir;
    // Two files that differ in case alone: each exact request must get its own file and not the
    // first match of any case.
    dir.write("welt.map", "lower");
    dir.write("WELT.MAP", "upper");
    EXPECT_EQ(platform::findFile("WELT.MAP"), "WELT.MAP");
    EXPECT_EQ(platform::findFile("welt.map"), "welt.map");
    // The directory matches "OUTPUT" apart from case, so the empty result shows that the kind of
    // entry is checked too.
    std::filesystem::create_directory("output");
    EXPECT_EQ(platform::findFile("OUTPUT"), std::nullopt);
}

TEST(FindFile, LooksUpTheLastPartInTheNamedDirectory) {
    TempDir dir;
    std::filesystem::create_directory("OUTPUT");
    // The directory part is given here as it is spelled on disk; the any-case match is asked of
    // the last part. The result joins the directory with the spelling found.
    dir.write("OUTPUT/ISS.SAT", "x");
    EXPECT_EQ(platform::findFile("OUTPUT/iss.sat"), "OUTPUT/ISS.SAT");
    EXPECT_EQ(platform::findFile("iss.sat", "OUTPUT"), "OUTPUT/ISS.SAT");
    // Without a directory the lookup stays in the current one and does not descend into OUTPUT.
    EXPECT_EQ(platform::findFile("iss.sat"), std::nullopt);
}

TEST(TextReader, LinesWithCrLfLfOrCrEndsAMarkAndTabs) {
    // A CR LF pair counts as one line end, but two CRs in a row enclose an empty line: "c\r\rd"
    // gives "c", "" and "d". A last line without an end still counts, while an end at the very end
    // of the file adds no empty line.
    const struct {
        const char* name;
        // A std::string, since one row holds a zero byte and needs an explicit length. Literals
        // are split after \xbf because a following "C" or "b" would be read as another hex digit.
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"CrLf", "AO-7\r\n1 07530U\r\n", {"AO-7", "1 07530U"}},
        {"Lf", "AO-7\n1 07530U\n", {"AO-7", "1 07530U"}},
        {"MixedEnds", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        {"EmptyLinesKept", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
        {"CrOnlyEndsOfOldMacEditors",
         "CALL = DL1XYZ;\rHEIGHT = 120;\r",
         {"CALL = DL1XYZ;", "HEIGHT = 120;"}},
        {"LoneCrBetweenOtherEnds", "a\rb\nc\r\rd", {"a", "b", "c", "", "d"}},
        {"ByteOrderMarkSkipped",
         "\xef\xbb\xbf"
         "CALL = X;\r\n",
         {"CALL = X;"}},
        {"MarkOnlyAtTheStart",
         "a\n\xef\xbb\xbf"
         "b\n",
         {"a",
          "\xef\xbb\xbf"
          "b"}},
        {"TabIsABlank", "\tHEIGHT\t= 120;\n", {" HEIGHT = 120;"}},
        {"EmptyFile", "", {}},
        {"BytesPassUntouched",
         std::string("H\x94he\0\xf8\r\n", 8),
         {std::string("H\x94he\0\xf8", 6)}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("SATMODE.DAT", c.content);
        // Written in upper case and opened in lower case, so open is also tested for the any-case
        // lookup.
        const auto reader = platform::TextReader::open("satmode.dat");
        ASSERT_TRUE(reader) << c.name;
        std::vector<std::string> lines;
        // readLine returns false once nothing is left, so the empty file gives no line at all, not
        // one empty line.
        for (std::string line; reader->readLine(line);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_TRUE(reader->atEnd()) << c.name;
    }
}

TEST(TextReader, TabsKeptWhenTheFormatSaysSo) {
    TempDir dir;
    dir.write("WELT.MAP", "10.5\t20\n");
    // The default mode turns a tab into a blank; with Tabs::Kept it must come through unchanged.
    const auto reader = platform::TextReader::open("welt.map", platform::TextReader::Tabs::Kept);
    ASSERT_TRUE(reader);
    std::string line;
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_EQ(line, "10.5\t20");
}

TEST(TextReader, KeepsOnlyTheColumnsAskedForAndSkipsTheRest) {
    TempDir dir;
    // One line of 100000 characters read with a limit of 80: the first call returns 80 of them and
    // drops the rest up to the line end. If the rest stayed unread, the second call would return
    // more x's instead of "next".
    dir.write("ELEMENTE.DAT", std::string(100000, 'x') + "\r\nnext\r\n");
    const auto reader = platform::TextReader::open("ELEMENTE.DAT");
    ASSERT_TRUE(reader);
    std::string line;
    ASSERT_TRUE(reader->readLine(line, 80));
    EXPECT_EQ(line, std::string(80, 'x'));
    ASSERT_TRUE(reader->readLine(line, 80));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(reader->readLine(line, 80));
}

TEST(TextReader, RewindReadsFromTheStartAgain) {
    TempDir dir;
    dir.write("OBSERVER.DAT",
              "\xef\xbb\xbf"
              "first\r\nsecond\r\n");
    const auto reader = platform::TextReader::open("OBSERVER.DAT");
    ASSERT_TRUE(reader);
    std::string line;
    ASSERT_TRUE(reader->readLine(line));
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_FALSE(reader->readLine(line));
    // Called after a read has already failed at the end, so rewind must clear that state too. The
    // byte order mark has to be skipped again, or the line would not equal "first".
    reader->rewind();
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_EQ(line, "first");
}

TEST(TextReader, MissingFileGivesNothing) {
    TempDir dir;
    // A missing file is reported by a null pointer, so callers test the reader before its first
    // use.
    EXPECT_EQ(platform::TextReader::open("ELEMENTE.DAT"), nullptr);
}

TEST(TextWriter, ReplacesTheFileOfAnyCaseAndEndsLinesWithCrLf) {
    TempDir dir;
    dir.write("satinfo.eng", "old text\r\n");
    auto writer = platform::TextWriter::create("SATINFO.ENG");
    ASSERT_TRUE(writer);
    // writeLine adds CR LF and write adds nothing, which gives "AO-7\r\nend" below.
    writer->writeLine("AO-7");
    writer->write("end");
    EXPECT_TRUE(writer->close());
    EXPECT_EQ(contentOf("satinfo.eng"), "AO-7\r\nend");
    EXPECT_FALSE(std::filesystem::exists("SATINFO.ENG")) << "no second file beside it";
}

TEST(TextWriter, NewFileGetsTheSpellingGiven) {
    TempDir dir;
    auto writer = platform::TextWriter::create("Iss.Sat");
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->close());
    // With no file of that name in any case, the spelling passed to create is the one that lands
    // on disk.
    EXPECT_EQ(platform::findFile("ISS.SAT"), "Iss.Sat");
}

TEST(FileOperations, RemoveFindsTheFileWhateverItsCaseRenameAndDirectories) {
    TempDir dir;
    dir.write("tmp.dat", "x");
    EXPECT_TRUE(platform::removeFile("TMP.DAT"));
    EXPECT_FALSE(std::filesystem::exists("tmp.dat"));
    // The second removal finds nothing and has to report that with false.
    EXPECT_FALSE(platform::removeFile("TMP.DAT"));

    dir.write("ELEMENTE.DAT", "new");
    EXPECT_TRUE(platform::renameFile("ELEMENTE.DAT", "elemente.old"));
    EXPECT_EQ(contentOf("elemente.old"), "new");

    EXPECT_TRUE(platform::makeDirectory("OUTPUT"));
    // An existing directory counts as a failure to make one.
    EXPECT_FALSE(platform::makeDirectory("OUTPUT"));
    EXPECT_TRUE(platform::changeDirectory("OUTPUT"));
    EXPECT_EQ(std::filesystem::path(platform::currentDirectory()).filename(), "OUTPUT");
    // Leaves OUTPUT again, so that the test does not end inside the subdirectory.
    EXPECT_TRUE(platform::changeDirectory(".."));
}

}  // namespace
