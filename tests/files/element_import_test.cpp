/*
 * Checks how newer element sets from a bulletin get into the catalogue in memory and into
 * ELEMENTE.DAT on disk. The fixture loads the sample file; a test then writes a bulletin, types
 * its name into the input window and compares the catalogue entry, the bytes of the files and the
 * messages shown. An import that succeeds makes the new text in tmp.dat, keeps the previous file
 * as elemente.old and puts the new one in its place. Expected texts are rebuilt from the sample
 * line by line, so a byte changed elsewhere shows up too.
 */
#include "files/element_import.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "element_lines.h"
#include "files/bulletin_search.h"
#include "files/element_file.h"
#include "files/element_file_update.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/temp_dir.h"
#include "textui/pass_text.h"

namespace {

namespace fs = std::filesystem;

// The file is opened in binary and read through streambuf iterators, which skip nothing, so CR, LF
// and blanks come back as they stand. A file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample is read at the first call and kept for the whole run, so the reference stays valid.
const std::string& sampleElementFile() {
    static const std::string bytes = readBytes(CELVISTA_SOURCE_DIR "/sample/ELEMENTE.DAT");
    return bytes;
}

// The sample file's lines without their CR LF ends.
std::vector<std::string> sampleLines() {
    std::vector<std::string> lines;
    std::istringstream in(sampleElementFile());
    for (std::string line; std::getline(in, line);) {
        // getline takes off only the LF, so the CR of a CR LF end is still there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Index of the name line of the entry with that name and catalogue number.
std::size_t sampleEntry(const std::string& name, const std::string& number) {
    // The name is compared first, so the number is looked up only in the line below a matching
    // name; index 2 with length 5 means columns 3 to 7. The bound i + 2 leaves room for both lines
    // of the pair. When nothing fits, the test is marked as failed and 0 is returned so that the
    // caller can go on.
    const auto lines = sampleLines();
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i] == name && lines[i + 1].substr(2, 5) == number) return i;
    ADD_FAILURE() << name << " " << number << " not in the sample";
    return 0;
}

using files_test::checkDigit;
using files_test::patched;

// Both lines are kept without line ends, which bulletinOf and sampleWith add.
struct Pair {
    std::string line1, line2;
};

// The sample entry with a newer epoch (day 25.5 of 2018) and a new mean anomaly.
Pair newerPair(std::size_t nameLine) {
    // Column 19 starts the epoch, with two digits for the year and then the day, and column 44
    // starts the mean anomaly. The tests look for 123.4567 to see whether a set was taken.
    const auto lines = sampleLines();
    return {patched(lines[nameLine + 1], 19, "18025.50000000"),
            patched(lines[nameLine + 2], 44, "123.4567")};
}

std::string bulletinOf(const std::string& name, const Pair& pair) {
    return name + "\r\n" + pair.line1 + "\r\n" + pair.line2 + "\r\n";
}

// The sample file text with the lines after a name line replaced, built line by line.
std::string sampleWith(std::size_t nameLine, const Pair& pair) {
    // The joined text equals the file's bytes only because each line of the sample, the last one
    // too, ends in CR LF.
    auto lines = sampleLines();
    lines[nameLine + 1] = pair.line1;
    lines[nameLine + 2] = pair.line2;
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The screen's rows at every delay, so that a message shown for a moment can be read.
class RecordingPlatform : public platform::HeadlessPlatform {
  public:
    // Each delay adds three rows, columns 22 to 59, so an empty list means that no message was
    // held on the screen.
    std::vector<std::string> shown;
    // The rows are read first and the delay is then passed on, so the base class still counts the
    // time.
    void delayMs(int ms) override {
        for (int row = 11; row <= 13; ++row) shown.push_back(rowText(row, 22, 38));
        HeadlessPlatform::delayMs(ms);
    }
    // The text has to stand within a single row; a message of two rows needs two calls.
    bool showed(const std::string& text) const {
        for (const auto& row : shown)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
};

class ElementImport : public ::testing::Test {
  protected:
    // Rows recorded while the sample loads are dropped, so that shown has only what the test
    // itself brings to the screen.
    ElementImport() {
        dir.write("ELEMENTE.DAT", sampleElementFile());
        files::loadElementFile(s.kit, s.settings, s.catalog);
        p.shown.clear();
    }

    // The name is matched by its beginning, so a caller adds a blank to AO-7 to leave out AO-71,
    // and the number separates entries of equal name. Slot 1 is returned after a failure so that
    // later indexing stays valid.
    int slotOf(const std::string& name, std::int32_t number) const {
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            if (s.catalog[slot].name.starts_with(name) && s.catalog[slot].catalogNumber == number)
                return slot;
        ADD_FAILURE() << name << " not loaded";
        return 1;
    }

    // The keys go in before the call, because importElements reads the file name from the keyboard
    // and returns only when it is done.
    void import(int slot, const std::string& typed) {
        p.pushKeys(typed + "\r");
        files::importElements(s.kit, s.settings, s.catalog, s.tracking.passBackup, slot);
    }

    // The set sorts the names, so the order in which the folder lists them does not matter, and a
    // work file left behind makes the comparison fail.
    std::set<std::string> directoryNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::string bytes(const std::string& name) const { return readBytes(dir.path() / name); }
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // existing.
    bool exists(const std::string& name) const {
        return fs::exists(fs::symlink_status(dir.path() / name));
    }

    // The folder is declared first, so it exists before p and s are built and before the
    // constructor writes into it. A TempDir made later in a test becomes the folder in which the
    // import works.
    testing_files::TempDir dir;
    RecordingPlatform p;
    state::ProgramState s{p};
};

// Compares the orbital fields of two entries.
void expectSameElements(const orbit::ElementSet& a, const orbit::ElementSet& b) {
    EXPECT_EQ(a.catalogNumber, b.catalogNumber);
    EXPECT_EQ(a.epochYear, b.epochYear);
    EXPECT_EQ(a.epoch, b.epoch);
    EXPECT_EQ(a.meanAnomaly, b.meanAnomaly);
    EXPECT_EQ(a.meanMotion, b.meanMotion);
    EXPECT_EQ(a.eccentricity, b.eccentricity);
    EXPECT_EQ(a.inclination, b.inclination);
    EXPECT_EQ(a.raan, b.raan);
    EXPECT_EQ(a.argPerigee, b.argPerigee);
    EXPECT_EQ(a.decayRate, b.decayRate);
}

TEST(NameMatches, BlanksOfTheNameMatchAnyCharacterAndShortLinesOnlyBlanks) {
    struct Case {
        std::string name, line;
        bool matches;
    };
    // The name is compared position by position: a blank in it fits any character, so AO-10 also
    // fits AO-101, and a position beyond the end of the line counts as a blank. A match is
    // therefore only a first choice, and the catalogue number has to decide between such names.
    const Case cases[] = {
        {"AO-10      ", "AO-10", true},
        {"AO-10      ", "AO-101", true},
        {"NOAA 15    ", "NOAA-15", true},
        {"NOAA 15    ", "noaa 15 [b]", true},  // compared in upper case
        {"AO-10      ", "AO-1", false},        // position 5 lies beyond the line
        {"AO-10      ", "AO-11", false},
        {"AO-10      ", " AO-10", false},
        {"           ", "ANYTHING", false},  // a name of blanks matches nothing
        {"           ", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::nameMatches(c.name, c.line), c.matches) << c.name << "|" << c.line;
}

TEST(BulletinSearch, TheEntrysOwnNumberWinsThenTheFirstGoodPair) {
    const auto lines = sampleLines();
    const std::size_t ao71 = sampleEntry("AO-71", "37854");
    const Pair good{lines[ao71 + 1], lines[ao71 + 2]};
    const Pair other = newerPair(sampleEntry("AO-85", "40967"));  // another number
    Pair damaged = good;
    damaged.line2[68] = damaged.line2[68] == '0' ? '1' : '0';

    platform::HeadlessPlatform p;
    state::ProgramState s{p};
    orbit::ElementSet entry;
    entry.name = "AO-71      ";
    entry.catalogNumber = 37854;

    // The entry is captured by reference, so the changes made to it after the table take effect in
    // the later searches.
    auto search = [&](const std::string& text, bool checksumOn = true) {
        s.settings.checksumOn = checksumOn;
        std::vector<std::string> bulletin;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            bulletin.push_back(line);
        }
        return files::findInBulletin(s.settings, bulletin, entry);
    };
    using files::BulletinOutcome;
    struct Case {
        const char* what;
        std::string bulletin;
        bool checksumOn;
        BulletinOutcome outcome;
        std::string line1;
    };
    // BadChecksum means that the name was met but no good pair came with it, because the pair was
    // damaged or no lines were left. A good pair with another number is no find and alone gives
    // NoSuchSatellite, but a damaged pair after it turns the answer into BadChecksum. A name in
    // prose is passed over because the lines below it are not a pair.
    const Case cases[] = {
        {"plain", bulletinOf("AO-71", good), true, BulletinOutcome::Found, good.line1},
        {"name in prose first",
         "AO-71 was heard again this week.\nKeps follow.\n" + bulletinOf("AO-71", good), true,
         BulletinOutcome::Found, good.line1},
        {"a longer name with another number first",
         bulletinOf("AO-710", other) + bulletinOf("AO-71", good), true, BulletinOutcome::Found,
         good.line1},
        {"only another number", bulletinOf("AO-710", other), true, BulletinOutcome::NoSuchSatellite,
         ""},
        {"another number, then damaged", bulletinOf("AO-710", other) + bulletinOf("AO-71", damaged),
         true, BulletinOutcome::BadChecksum, ""},
        {"damaged, then good", bulletinOf("AO-71", damaged) + bulletinOf("AO-71", good), true,
         BulletinOutcome::Found, good.line1},
        {"damaged only", bulletinOf("AO-71", damaged), true, BulletinOutcome::BadChecksum, ""},
        {"damaged, checksum off", bulletinOf("AO-71", damaged), false, BulletinOutcome::Found,
         damaged.line1},
        {"name on the last line", "AO-71\n", true, BulletinOutcome::BadChecksum, ""},
        {"not there", bulletinOf("AO-85", other), true, BulletinOutcome::NoSuchSatellite, ""},
        {"empty", "", true, BulletinOutcome::NoSuchSatellite, ""},
    };
    for (const Case& c : cases) {
        const files::BulletinPair found = search(c.bulletin, c.checksumOn);
        EXPECT_EQ(found.outcome, c.outcome) << c.what;
        EXPECT_EQ(found.line1, c.line1) << c.what;
    }
    // An entry without a number (a keyword entry may have none) takes the first good pair.
    entry.catalogNumber = 0;
    EXPECT_EQ(search(bulletinOf("AO-710", other) + bulletinOf("AO-71", good)).line1, other.line1);
    entry.name = std::string(11, ' ');
    EXPECT_EQ(search(bulletinOf("", good)).outcome, BulletinOutcome::NoSuchSatellite);
}

TEST(ElementFileUpdate, OnlyThePairWithTheEntrysNumberChangesByteForByte) {
    // More than one object is called SL-14 R/B, so the name alone does not settle the pair and the
    // number has to.
    const std::size_t second = sampleEntry("SL-14 R/B", "18749");
    const Pair fresh = newerPair(second);
    const files::ElementFileText updated = files::replaceElementLines(
        sampleElementFile(), "SL-14 R/B  ", 18749, fresh.line1, fresh.line2);
    // The count lets a caller tell a changed text from an unchanged one.
    EXPECT_EQ(updated.replacedPairs, 1);
    EXPECT_EQ(updated.text, sampleWith(second, fresh));

    // LF ends, small letters and long lines elsewhere stay; lines after END are not entries.
    const std::string name =
        "NOAA 15 [b] is this one and its name line is a long one, longer "
        "than eighty columns of text\n";
    // The name line has more than 80 columns and a small b, yet its first 11 characters fit NOAA
    // 15 [B]. The second element line ends without LF because the text appended to it begins with
    // one.
    const std::string text =
        "# a comment in small letters\n" + name +
        "1 25338U 98030A   18020.96742132  .00000016  00000-0  25641-4 0  9995\n"
        "2 25338  98.7766  37.2459 0009629 297.3801  62.6398 14.25835947 23784";
    const std::string after = "\nEND\nNOAA 15 [B]\n1 25338U\n2 25338\n";
    // The new lines are put in as given, without a check, so short marks such as 1 NEW will do.
    // The copy below END has the same name and number and must stay, hence a count of 1.
    const auto result =
        files::replaceElementLines(text + after, "NOAA 15 [B]", 25338, "1 NEW", "2 NEW");
    EXPECT_EQ(result.replacedPairs, 1);
    EXPECT_EQ(result.text, "# a comment in small letters\n" + name + "1 NEW\n2 NEW" + after);
    // Ende closes the entries in the same way as END, so the copy below it stays as well.
    const std::string afterEnde = "\nEnde\nNOAA 15 [B]\n1 25338U\n2 25338\n";
    const auto german =
        files::replaceElementLines(text + afterEnde, "NOAA 15 [B]", 25338, "1 NEW", "2 NEW");
    EXPECT_EQ(german.replacedPairs, 1);
    EXPECT_EQ(german.text, "# a comment in small letters\n" + name + "1 NEW\n2 NEW" + afterEnde);
}

TEST_F(ElementImport, ReplacesOnlyTheTargetPairKeepsTheOldFileAndAReloadAgrees) {
    const std::size_t nameLine = sampleEntry("AO-71", "37854");
    const Pair fresh = newerPair(nameLine);
    // The first pair stands under AO-7, which does not fit the entry AO-71: the fifth character of
    // the name is a 1, and the shorter line has only a blank to set against it.
    dir.write("keps.txt", bulletinOf("AO-7", newerPair(sampleEntry("AO-71", "37854"))) +
                              bulletinOf("AO-71", fresh));
    const int slot = slotOf("AO-71", 37854);
    // Old pass results are planted in the slot and in its backup. They belong to the old elements,
    // so the import has to clear both.
    s.catalog[slot].pass.aosTime = 9999;
    s.catalog[slot].pass.aos = orbit::PassMark::Decay;
    // The index is the slot number and slot 0 is the Sun's, so the list needs one element more
    // than count().
    s.tracking.passBackup.resize(std::size_t(s.catalog.count() + 1));
    s.tracking.passBackup[std::size_t(slot)].losTime = 9999;
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (int i = 1; i <= s.catalog.count(); ++i) names.push_back(s.catalog[i].name);
        return names;
    }();

    import(slot, "keps.txt");

    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleWith(nameLine, fresh));
    EXPECT_EQ(bytes("elemente.old"), sampleElementFile());
    EXPECT_EQ(directoryNames(),
              (std::set<std::string>{"ELEMENTE.DAT", "elemente.old", "keps.txt"}));
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(p.shown.empty()) << p.shown.front();
    const orbit::ElementSet& e = s.catalog[slot];
    EXPECT_EQ(e.meanAnomaly, 123.4567L);
    EXPECT_EQ(e.name, "AO-71      ");
    EXPECT_EQ(e.pass.aosTime, 0);
    EXPECT_EQ(textui::aosText(e.pass), "*****");
    EXPECT_EQ(s.tracking.passBackup[std::size_t(slot)].losTime, 0);

    // A second state reads the file just written. Equal elements in each slot show that memory and
    // disk agree, and equal names show that the order of the entries has not changed.
    platform::HeadlessPlatform p2;
    state::ProgramState reloaded{p2};
    files::loadElementFile(reloaded.kit, reloaded.settings, reloaded.catalog);
    ASSERT_EQ(reloaded.catalog.count(), s.catalog.count());
    for (int i = 1; i <= s.catalog.count(); ++i) {
        EXPECT_EQ(reloaded.catalog[i].name, before[std::size_t(i - 1)]);
        expectSameElements(reloaded.catalog[i], s.catalog[i]);
    }
}

TEST_F(ElementImport, ASecondImportKeepsTheFirstImportsFileAsBackup) {
    const std::size_t nameLine = sampleEntry("AO-71", "37854");
    const Pair first = newerPair(nameLine);
    // The second pair differs from the first only in its epoch, one day later, and in the check
    // digit that goes with it.
    const Pair second{patched(first.line1, 19, "18026.50000000"), first.line2};
    const int slot = slotOf("AO-71", 37854);
    dir.write("a.txt", bulletinOf("AO-71", first));
    dir.write("b.txt", bulletinOf("AO-71", second));
    import(slot, "a.txt");
    import(slot, "b.txt");
    // The backup goes back one import only: it has the result of the first, and the original
    // sample is no longer kept.
    EXPECT_EQ(bytes("elemente.old"), sampleWith(nameLine, first));
    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleWith(nameLine, second));
}

TEST_F(ElementImport, ExistingNamesInAnyCaseKeepTheirSpelling) {
    // Names are found without regard to case, and the folder keeps its own spelling. The typed
    // KEPS.TXT opens keps.txt, and the old elements go into the existing ELEMENTE.OLD, not into a
    // second backup beside it.
    dir.remove("ELEMENTE.DAT");
    dir.write("elemente.dat", sampleElementFile());
    dir.write("ELEMENTE.OLD", "the backup before\r\n");
    dir.write("keps.txt", bulletinOf("AO-71", newerPair(sampleEntry("AO-71", "37854"))));
    import(slotOf("AO-71", 37854), "KEPS.TXT");
    EXPECT_EQ(directoryNames(),
              (std::set<std::string>{"elemente.dat", "ELEMENTE.OLD", "keps.txt"}));
    EXPECT_EQ(bytes("ELEMENTE.OLD"), sampleElementFile());
}

TEST_F(ElementImport, AKeywordEntryIsUpdatedInMemoryOnlyAndTheFilesAreNotRotated) {
    // AO-7 stands in the keyword form; its name also begins "AO-71", whose pair must stay.
    dir.write("elemente.old", "the real backup\r\n");
    const std::size_t ao71 = sampleEntry("AO-71", "37854");
    // The pair is that of AO-71 with the number 7530 put into both lines, so the search accepts it
    // for AO-7.
    Pair ao7 = newerPair(ao71);
    ao7.line1 = patched(ao7.line1, 3, "07530");
    ao7.line2 = patched(ao7.line2, 3, "07530");
    dir.write("keps.txt", bulletinOf("AO-7", ao7));
    const int slot = slotOf("AO-7 ", 7530);
    import(slot, "keps.txt");
    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleElementFile());
    // No pair in the file could be replaced, so nothing is rotated; a rotation would have put a
    // copy of the unchanged file in place of the real backup.
    EXPECT_EQ(bytes("elemente.old"), "the real backup\r\n");
    EXPECT_EQ(s.catalog[slot].meanAnomaly, 123.4567L);
    EXPECT_TRUE(p.showed("ELEMENTE.DAT: no two-line set!!!"));
    EXPECT_TRUE(p.showed("new elements in memory only"));
}

// The fixture catalogue's lines, LF ends taken off.
std::vector<std::string> fixtureLines() {
    std::vector<std::string> lines;
    std::istringstream in(readBytes(CELVISTA_SOURCE_DIR "/tests/fixtures/elements-2018-01.tle"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Real bulletins that carry the entry's name but only other satellites' numbers: the entry,
// ELEMENTE.DAT and elemente.old stay as they were, and the user reads that the satellite is
// not in the bulletin.
TEST_F(ElementImport, APairOfAnotherNumberIsNeverTaken) {
    const auto lines = sampleLines();
    const std::size_t ao71 = sampleEntry("AO-71", "37854");
    std::string otherSl14;  // every SL-14 R/B of the catalogue but 18749
    const auto fixture = fixtureLines();
    for (std::size_t i = 0; i + 2 < fixture.size(); ++i)
        if (fixture[i] == "SL-14 R/B" && fixture[i + 1].substr(2, 5) != "18749")
            otherSl14 += bulletinOf(fixture[i], {fixture[i + 1], fixture[i + 2]});
    // Without such pairs the second case would search an empty bulletin and give the expected
    // message for the wrong reason.
    ASSERT_FALSE(otherSl14.empty());
    struct Case {
        std::string name;
        std::int32_t number;
        std::string bulletin;
    };
    // The blank after AO-7 fits the 1 of AO-71, so only the number keeps that pair out. In the
    // second case the names are even equal.
    const Case cases[] = {
        {"AO-7 ", 7530, bulletinOf("AO-71", {lines[ao71 + 1], lines[ao71 + 2]})},
        {"SL-14 R/B", 18749, otherSl14},
    };
    for (const Case& c : cases) {
        dir.write("keps.txt", c.bulletin);
        const int slot = slotOf(c.name, c.number);
        // This is a copy and not a reference, so the comparison below is with the values from
        // before the import.
        const orbit::ElementSet before = s.catalog[slot];
        p.shown.clear();
        import(slot, "keps.txt");
        EXPECT_TRUE(p.showed("no such satellite!!!")) << c.name;
        expectSameElements(s.catalog[slot], before);
        EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleElementFile()) << c.name;
        EXPECT_FALSE(exists("elemente.old")) << c.name;
    }
}

// An entry without a number takes the bulletin's pair, and its old pair in the file is the
// one that carries the old number.
TEST_F(ElementImport, TheOldPairIsFoundByTheOldNumber) {
    const auto lines = sampleLines();
    const std::size_t ao85 = sampleEntry("AO-85", "40967");
    // The columns 00000 read as 0, the value of an entry without a number.
    const Pair unnumbered{patched(lines[ao85 + 1], 3, "00000"),
                          patched(lines[ao85 + 2], 3, "00000")};
    // The new entry goes in before the final END, because lines after it are not read as entries.
    const std::string withEntry = sampleElementFile().substr(0, sampleElementFile().rfind("END")) +
                                  bulletinOf("HOMEMADE", unnumbered) + "END\r\n";
    dir.write("ELEMENTE.DAT", withEntry);
    files::loadElementFile(s.kit, s.settings, s.catalog);
    const Pair fresh = newerPair(ao85);
    dir.write("keps.txt", bulletinOf("HOMEMADE", fresh));
    const int slot = slotOf("HOMEMADE", 0);

    import(slot, "keps.txt");

    // The entry takes over the bulletin's number. Its pair in the file has to be looked for under
    // the number from before, 0, since the file still has 00000 at that time.
    EXPECT_EQ(s.catalog[slot].catalogNumber, 40967);
    EXPECT_EQ(bytes("ELEMENTE.DAT"),
              sampleElementFile().substr(0, sampleElementFile().rfind("END")) +
                  bulletinOf("HOMEMADE", fresh) + "END\r\n");
    EXPECT_EQ(bytes("elemente.old"), withEntry);
}

// A catalogue as it comes: the long name line "OSCAR 7 (AO-7)" is found by a bulletin that
// names the satellite by its designation or by its whole name, and only its pair changes.
TEST_F(ElementImport, AWholeNameAndItsDesignationFindTheEntry) {
    auto fixture = fixtureLines();
    // These 300 lines are 100 entries of three lines each, and index 267 is the name line of the
    // 90th.
    fixture.resize(300);
    const auto join = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    };
    ASSERT_EQ(fixture[267], "OSCAR 7 (AO-7)");
    for (const char* bulletinName : {"AO-7", "OSCAR 7 (AO-7)"}) {
        // Each round starts from the same file and without a backup, and the reload puts the old
        // elements back into the catalogue.
        dir.write("ELEMENTE.DAT", join(fixture));
        dir.remove("elemente.old");
        files::loadElementFile(s.kit, s.settings, s.catalog);
        const int slot = slotOf("AO-7 ", 7530);
        const Pair fresh{patched(fixture[268], 19, "18025.50000000"),
                         patched(fixture[269], 44, "123.4567")};
        dir.write("keps.txt", bulletinOf(bulletinName, fresh));
        p.shown.clear();
        import(slot, "keps.txt");
        auto expected = fixture;
        expected[268] = fresh.line1;
        expected[269] = fresh.line2;
        EXPECT_EQ(bytes("ELEMENTE.DAT"), join(expected)) << bulletinName;
        EXPECT_EQ(s.catalog[slot].meanAnomaly, 123.4567L) << bulletinName;
        EXPECT_TRUE(p.shown.empty()) << bulletinName;
    }
}

// "update All": every entry the file carries with a newer epoch, in memory and in the file,
// and the counts in the window.
TEST_F(ElementImport, UpdateAllTakesEveryNewerSetAndShowsTheCounts) {
    const std::size_t ao71 = sampleEntry("AO-71", "37854");
    const Pair fresh = newerPair(ao71);
    dir.write("catalogue.tle", bulletinOf("AO-71", fresh));
    const int slot = slotOf("AO-71", 37854);
    s.catalog[slot].pass.aosTime = 9999;
    p.pushKeys("catalogue.tle\r");
    files::importAllElements(s.kit, s.settings, s.catalog, s.tracking.passBackup);
    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleWith(ao71, fresh));
    EXPECT_EQ(bytes("elemente.old"), sampleElementFile());
    EXPECT_EQ(s.catalog[slot].meanAnomaly, 123.4567L);
    EXPECT_EQ(s.catalog[slot].name, "AO-71      ");
    EXPECT_EQ(s.catalog[slot].pass.aosTime, 0);
    EXPECT_TRUE(p.showed("updated 1, current 0")) << p.shown.front();
    // The counts cover the whole catalogue: one entry was updated and 399 are not in the bulletin,
    // which makes the sample's 400.
    EXPECT_TRUE(p.showed("older 0, not in file 399"));

    // Once more: nothing changes, elemente.old stays.
    p.shown.clear();
    s.settings.english = false;
    p.pushKeys("catalogue.tle\r");
    files::importAllElements(s.kit, s.settings, s.catalog, s.tracking.passBackup);
    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleWith(ao71, fresh));
    // Equal epochs count as current, so nothing is written and nothing is rotated. A second
    // rotation would have replaced the sample in elemente.old by the updated text.
    EXPECT_EQ(bytes("elemente.old"), sampleElementFile());
    EXPECT_TRUE(p.showed("erneuert 0, aktuell 1"));

    p.shown.clear();
    p.pushKeys("missing.tle\r");
    files::importAllElements(s.kit, s.settings, s.catalog, s.tracking.passBackup);
    EXPECT_TRUE(p.showed("Datei nicht gefunden!!!"));
}

// A tmp.dat left as a link leads nowhere: the link is taken away, its target keeps its bytes,
// and the update is made in a new work file.
TEST_F(ElementImport, ATmpDatLinkIsNeverFollowed) {
    // Being outside the folder, it does not appear in the listing at the end, and the test has to
    // remove it itself.
    const fs::path victim = dir.path().string() + "-victim.txt";  // beside the folder
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the import runs.
    std::ofstream(victim, std::ios::binary) << "not an element file\n";
    const std::size_t nameLine = sampleEntry("AO-71", "37854");
    const Pair fresh = newerPair(nameLine);
    dir.write("keps.txt", bulletinOf("AO-71", fresh));
    fs::create_symlink(victim, dir.path() / "tmp.dat");

    import(slotOf("AO-71", 37854), "keps.txt");

    EXPECT_EQ(readBytes(victim), "not an element file\n");
    fs::remove(victim);
    // symlink_status does not follow links, so this shows that ELEMENTE.DAT is a file of its own
    // and not the link under a new name.
    EXPECT_EQ(fs::symlink_status(dir.path() / "ELEMENTE.DAT").type(), fs::file_type::regular);
    EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleWith(nameLine, fresh));
    EXPECT_EQ(bytes("elemente.old"), sampleElementFile());
    EXPECT_EQ(directoryNames(),
              (std::set<std::string>{"ELEMENTE.DAT", "elemente.old", "keps.txt"}));
}

// After each failure ELEMENTE.DAT and elemente.old are as before, no work file is left, the
// entry has the new elements and the user is told that they are in memory only.
TEST_F(ElementImport, InjectedFailuresLeaveTheElementFileIntact) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> inject;
        // Set for the case in which ELEMENTE.DAT is gone beforehand; it then has to stay missing
        // and must not be made anew.
        bool elementFileRemoved = false;
    };
    // Each function puts one obstacle in the way just before the import. When tmp.dat is a second
    // hard link to ELEMENTE.DAT, both names lead to the same bytes, so merely opening it for a new
    // text would destroy the element file.
    const Case cases[] = {
        {"a directory named tmp.dat",
         [](const fs::path& d) { fs::create_directory(d / "tmp.dat"); }},
        {"tmp.dat cannot be written whole (a file size limit)",
         [](const fs::path&) {
             // The soft limit goes down to 4096 bytes, less than the new text needs. The hard
             // limit is left open, so the soft one can be raised again afterwards.
             const rlimit small{4096, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &small);
         }},
        {"ELEMENTE.DAT removed before the import",
         [](const fs::path& d) { fs::remove(d / "ELEMENTE.DAT"); }, true},
        {"elemente.old a directory that cannot be replaced",
         [](const fs::path& d) {
             // With a file in it the directory can be neither taken away by a plain remove nor
             // replaced by a rename.
             fs::create_directory(d / "elemente.old");
             std::ofstream(d / "elemente.old" / "keep") << "x";
         }},
        {"tmp.dat a second name of ELEMENTE.DAT",
         [](const fs::path& d) { fs::create_hard_link(d / "ELEMENTE.DAT", d / "tmp.dat"); }},
    };
    const std::size_t nameLine = sampleEntry("AO-71", "37854");
    // The default action of SIGXFSZ ends the process and would take the whole test run with it.
    std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
    // Takes the limit in force before the first case, which is set again after each import.
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const Case& c : cases) {
        // Each case has a folder of its own, so no obstacle is left over for the next one.
        testing_files::TempDir caseDir;
        caseDir.write("ELEMENTE.DAT", sampleElementFile());
        caseDir.write("keps.txt", bulletinOf("AO-71", newerPair(nameLine)));
        const int slot = slotOf("AO-71", 37854);
        // The catalogue is shared by the cases, and an earlier one has already left 123.4567 in
        // this slot. Setting it to 0 makes the check after the import tell something about this
        // case.
        s.catalog[slot].meanAnomaly = 0;
        p.shown.clear();
        c.inject(caseDir.path());
        const auto typeOf = [&](const std::string& name) {
            return fs::symlink_status(caseDir.path() / name).type();
        };
        // The types are taken after the obstacle is in place, so they show what the import itself
        // will find.
        const fs::file_type workBefore = typeOf("tmp.dat");
        const fs::file_type backupBefore = typeOf("elemente.old");

        import(slot, "keps.txt");
        ::setrlimit(RLIMIT_FSIZE, &unlimited);

        // The size limit is lifted again by now; left in force it would also stop the sample from
        // being written for the next case.
        if (c.elementFileRemoved) {
            EXPECT_FALSE(fs::exists(caseDir.path() / "ELEMENTE.DAT")) << c.what;
        } else {
            EXPECT_EQ(readBytes(caseDir.path() / "ELEMENTE.DAT"), sampleElementFile()) << c.what;
        }
        EXPECT_EQ(typeOf("elemente.old"), backupBefore) << c.what;
        const fs::file_type workAfter = typeOf("tmp.dat");
        // What the case itself put under this name may remain, a directory for example, but where
        // there was nothing before, nothing may be left.
        EXPECT_TRUE(workAfter == fs::file_type::not_found ||
                    (workAfter == workBefore && workBefore != fs::file_type::symlink))
            << c.what;
        // The entry gets the new elements even though the file could not be changed, which is what
        // the second message tells the user.
        EXPECT_EQ(s.catalog[slot].meanAnomaly, 123.4567L) << c.what;
        EXPECT_TRUE(p.showed("ELEMENTE.DAT not updated!!!")) << c.what;
        EXPECT_TRUE(p.showed("new elements in memory only")) << c.what;
    }
}

TEST_F(ElementImport, MessagesLeaveEverythingAsItWas) {
    const std::size_t nameLine = sampleEntry("AO-71", "37854");
    Pair damaged = newerPair(nameLine);
    damaged.line1[68] = damaged.line1[68] == '0' ? '1' : '0';
    dir.write("damaged.txt", bulletinOf("AO-71", damaged));
    dir.write("other.txt", bulletinOf("AO-85", newerPair(sampleEntry("AO-85", "40967"))));
    // This bulletin has a good pair for the entry, so the refusal can only come from its name. The
    // import makes its new text under that name and would overwrite its own input.
    dir.write("tmp.dat", bulletinOf("AO-71", newerPair(nameLine)));
    const int slot = slotOf("AO-71", 37854);
    const orbit::ElementSet before = s.catalog[slot];
    struct Case {
        std::string typed;
        bool english;
        std::string message;
    };
    // The texts come in both languages, chosen at the time of the import. The last two rows show
    // that neither a path in front nor capital letters hide the work file.
    const Case cases[] = {
        {"missing.txt", true, "no such file!!!"},
        {"missing.txt", false, "Datei nicht gefunden!!!"},
        {"other.txt", true, "no such satellite!!!"},
        {"other.txt", false, "Satellit nicht gefunden!!!"},
        {"damaged.txt", true, "bad checksum!!!"},
        {"damaged.txt", false, "Checksumme falsch!!!"},
        {"./TMP.DAT", true, "tmp.dat is the work file!!!"},
        {"tmp.dat", false, "tmp.dat ist die Arbeitsdatei!!!"},
    };
    for (const Case& c : cases) {
        s.settings.english = c.english;
        // Messages of earlier cases would otherwise still be found and satisfy the check.
        p.shown.clear();
        import(slot, c.typed);
        EXPECT_TRUE(p.showed(c.message)) << c.typed << " " << c.message;
        expectSameElements(s.catalog[slot], before);
        EXPECT_EQ(bytes("ELEMENTE.DAT"), sampleElementFile());
        EXPECT_FALSE(exists("elemente.old"));
    }
}

TEST_F(ElementImport, TheWindowAsksForTheFileAndAnEmptyNameClosesIt) {
    // These rows lie under the window, so finding them equal afterwards shows that closing it
    // gives back what it covered.
    const std::string screenBefore = p.rowText(11) + p.rowText(12);
    bool asked = false;
    // The function runs when a key is wanted and none is waiting, which is while the window is
    // open. It has to push a key itself, because the import cannot go on without one.
    p.setOutOfKeys([&] {
        asked = true;
        EXPECT_NE(p.rowText(10, 20, 41).find(" Input "), std::string::npos);
        EXPECT_EQ(p.rowText(12, 22, 11), "Filename : ");
        EXPECT_EQ(p.attrAt(22, 12), 0x30);  // black on cyan
        p.pushKeys("\r");
    });
    files::importElements(s.kit, s.settings, s.catalog, s.tracking.passBackup, 1);
    // If no key had been asked for, the checks inside the function would not have run at all.
    EXPECT_TRUE(asked);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(p.rowText(11) + p.rowText(12), screenBefore);
    EXPECT_FALSE(exists("elemente.old"));
}

}  // namespace
