// Element files in the OMM forms: told by their content, read field by field, the same sets
// as their two-line file, bad records skipped by name and unreadable files refused with the
// parser's position.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/element_file.h"
#include "files/omm_records.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"

namespace {

// Reads in binary so that line ends and bytes reach the reader as stored. A file that can't be
// opened fails the test here but still returns "", which the reader takes for an empty catalogue,
// so the checks on the count fail as well.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(CELVISTA_FIXTURES_DIR) + "/omm/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds what loadElementFile needs: the directory for the file, a headless screen whose rows can
// be read back, and the reader's settings and catalogue.
class OmmFile : public ::testing::Test {
  protected:
    // Every form is written under the same file name, so nothing but the content can tell the
    // reader which one it is. Returns the fatal line, or "" when the load went through.
    std::string load(const std::string& content) {
        dir.write("ELEMENTE.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadElementFile(s.kit, s.settings, s.catalog); });
    }
    // Slots count from 1.
    const orbit::ElementSet& slot(int n) const { return s.catalog[n]; }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

TEST(OmmForm, ToldByTheContent) {
    struct Case {
        std::string text;
        files::OmmForm form;
    };
    using files::OmmForm;
    // A byte order mark and blanks before the first sign are passed over. One bracket is not
    // enough: "[B] NOAA 15" and "{comment}" may be satellite names or remarks, so what follows the
    // bracket decides. In the same way a heading without a comma, "OBJECT_NAME" alone, is not
    // taken for CSV.
    const Case cases[] = {
        {"[{\"OBJECT_NAME\":\"X\"}]", OmmForm::Json},
        {"\xEF\xBB\xBF\r\n  [\n {", OmmForm::Json},
        {"[]", OmmForm::Json},
        {"{\"OBJECT_NAME\":\"X\"}", OmmForm::Json},
        {"<?xml version=\"1.0\"?><ndm/>", OmmForm::Xml},
        {"<ndm><omm/></ndm>", OmmForm::Xml},
        {"OBJECT_NAME,NORAD_CAT_ID\nX,5\n", OmmForm::Csv},
        {"norad_cat_id,epoch\n", OmmForm::Csv},
        // What two-line and keyword files may begin with stays theirs.
        {"[B] NOAA 15\n1 25338U", OmmForm::None},
        {"{comment}\n", OmmForm::None},
        {"<TEST SAT>\n", OmmForm::None},
        {"ISS (ZARYA)\n1 25544U", OmmForm::None},
        {"SATELLITE: AO-7\n", OmmForm::None},
        {"OBJECT_NAME\n", OmmForm::None},
        {"", OmmForm::None},
    };
    for (const Case& c : cases) EXPECT_EQ(files::ommFormOf(c.text), c.form) << c.text;
}

// The OMM samples Debian's python3-sgp4 ships, checked against the values they state and the
// epoch that python-sgp4 computes from them (2020 day 287.2033388, JD 2459135.7033388).
TEST_F(OmmFile, TheDebianSamplesInCsvAndXml) {
    for (const char* name : {"sample_omm.csv", "sample_omm.xml"}) {
        ASSERT_EQ(load(fixture(name)), "") << name;
        ASSERT_EQ(s.catalog.count(), 1) << name;
        const orbit::ElementSet& e = slot(1);
        EXPECT_EQ(e.fullName, "VANGUARD 1") << name;
        // The short name is padded to 11 characters, so the ten of VANGUARD 1 get one blank, while
        // fullName keeps the text as it is.
        EXPECT_EQ(e.name, "VANGUARD 1 ") << name;
        EXPECT_EQ(e.catalogNumber, 5) << name;
        // Years count from 1900, so 2020 is 120.
        EXPECT_EQ(e.epochYear, 120) << name;
        // The epoch counts days from Julian date 2443508.5, which makes this one 15627.2033388.
        EXPECT_NEAR(double(e.epoch), 2459135.7033388 - 2443508.5, 1e-9) << name;
        // The L suffix matters in these exact comparisons: where long double is wider than double,
        // a plain literal would be rounded to double first and differ from the value read.
        EXPECT_EQ(e.meanMotion, 10.84869164L) << name;
        EXPECT_EQ(e.eccentricity, 0.1845686L) << name;
        EXPECT_EQ(e.inclination, 34.2443L) << name;
        EXPECT_EQ(e.raan, 225.5254L) << name;
        EXPECT_EQ(e.argPerigee, 162.2516L) << name;
        EXPECT_EQ(e.meanAnomaly, 205.2356L) << name;
        EXPECT_EQ(e.bstar, -0.22483e-4L) << name;
        EXPECT_EQ(e.decayRate, -1.6e-7L) << name;
        EXPECT_EQ(e.meanMotionDdot, 0) << name;
        EXPECT_EQ(e.epochRev, 21814) << name;
        EXPECT_EQ(e.elementSetNumber, 999) << name;
        EXPECT_EQ(e.classification, 'U') << name;
    }
}

// The same 33 sets of January 2018 as a three-line file and in each OMM form (made with
// tools/tle-to-omm, read back by python-sgp4 to within millimetres of the two-line sets).
TEST_F(OmmFile, EachFormGivesTheSetsOfItsTwoLineFile) {
    ASSERT_EQ(load(fixture("elements-2018-01-part.tle")), "");
    // A copy is needed because the loads below fill s.catalog anew.
    const orbit::SatelliteCatalog twoLine = s.catalog;
    ASSERT_EQ(twoLine.count(), 33);
    for (const char* name :
         {"elements-2018-01-part.json", "elements-2018-01-part.csv", "elements-2018-01-part.xml"}) {
        ASSERT_EQ(load(fixture(name)), "") << name;
        ASSERT_EQ(s.catalog.count(), 33) << name;
        for (int i = 1; i <= 33; ++i) {
            const orbit::ElementSet& a = twoLine[i];
            const orbit::ElementSet& b = slot(i);
            EXPECT_EQ(b.name, a.name) << name << " " << i;
            EXPECT_EQ(b.fullName, a.fullName) << name << " " << i;
            EXPECT_EQ(b.catalogNumber, a.catalogNumber) << name << " " << i;
            EXPECT_EQ(b.epochYear, a.epochYear) << name << " " << i;
            // The epoch is a day of the year with a fraction in one form and a calendar date with
            // a time in the other, so a small difference is allowed: 1e-12 days is less than a
            // tenth of a microsecond. Apart from the eccentricity, which has its own tolerance,
            // the other fields must be equal.
            EXPECT_NEAR(double(b.epoch - a.epoch), 0, 1e-12) << name << " " << i;
            EXPECT_EQ(b.meanMotion, a.meanMotion) << name << " " << i;
            EXPECT_NEAR(double(b.eccentricity - a.eccentricity), 0, 1e-18) << name << " " << i;
            EXPECT_EQ(b.inclination, a.inclination) << name << " " << i;
            EXPECT_EQ(b.raan, a.raan) << name << " " << i;
            EXPECT_EQ(b.argPerigee, a.argPerigee) << name << " " << i;
            EXPECT_EQ(b.meanAnomaly, a.meanAnomaly) << name << " " << i;
            EXPECT_EQ(b.decayRate, a.decayRate) << name << " " << i;
            EXPECT_EQ(b.epochRev, a.epochRev) << name << " " << i;
            EXPECT_EQ(b.bstar, a.bstar) << name << " " << i;
            EXPECT_EQ(b.meanMotionDdot, a.meanMotionDdot) << name << " " << i;
            EXPECT_EQ(b.elementSetNumber, a.elementSetNumber) << name << " " << i;
            EXPECT_EQ(b.classification, a.classification) << name << " " << i;
        }
    }
}

// A record the reader accepts. The cases below change one value in it, so a refusal can be put
// down to that value.
const std::string kGoodRecord =
    R"j({"OBJECT_NAME":"ISS (ZARYA)","EPOCH":"2018-01-20T21:33:14.841216","MEAN_MOTION":15.54190080,)j"
    R"j("ECCENTRICITY":0.0003646,"INCLINATION":51.6424,"RA_OF_ASC_NODE":32.9776,)j"
    R"j("ARG_OF_PERICENTER":28.7227,"MEAN_ANOMALY":39.5332,"NORAD_CAT_ID":25544,)j"
    R"j("BSTAR":0.38550e-4,"MEAN_MOTION_DOT":0.00002078,"MEAN_MOTION_DDOT":0,"REV_AT_EPOCH":9561})j";

// Replaces the value of one field, or removes the field when value is empty. The value goes in as
// written, so a JSON string must bring its own quotes. The field must be present, as replace
// throws when find gives npos.
std::string withField(const std::string& record, const std::string& field,
                      const std::string& value) {
    const std::size_t start = record.find("\"" + field + "\":");
    // The old value ends at the first comma or brace, so it must not contain either itself.
    const std::size_t end = record.find_first_of(",}", start);
    const std::string member = value.empty() ? "" : "\"" + field + "\":" + value;
    std::string out = record;
    // A removal takes one character more, the comma behind the field. For the last field that
    // would be the closing brace, so REV_AT_EPOCH can be replaced but not removed this way.
    out.replace(start, end - start + (value.empty() ? 1 : 0), member);
    return out;
}

// Each bad record is dropped with its name in the list of unusable sets, as a two-line
// pair is; the good ones stay.
TEST_F(OmmFile, BadRecordsAreSkippedByName) {
    struct Case {
        std::string what, record;
    };
    // Three kinds of fault are covered: a required field that is absent, a text that is no number
    // or no date, and a number that is readable but out of range, such as a mean motion of 25.1 or
    // an eccentricity of 1.
    const Case cases[] = {
        {"missing mean motion", withField(kGoodRecord, "MEAN_MOTION", "")},
        {"missing catalogue number", withField(kGoodRecord, "NORAD_CAT_ID", "")},
        {"non-numeric inclination", withField(kGoodRecord, "INCLINATION", "\"51,6x\"")},
        {"non-numeric BSTAR", withField(kGoodRecord, "BSTAR", "\"abc\"")},
        {"epoch without a day", withField(kGoodRecord, "EPOCH", "\"2018-01\"")},
        {"epoch on February 30", withField(kGoodRecord, "EPOCH", "\"2018-02-30T00:00:00\"")},
        {"epoch hour 25", withField(kGoodRecord, "EPOCH", "\"2018-01-20T25:00:00\"")},
        {"epoch before 1957", withField(kGoodRecord, "EPOCH", "\"1956-01-20T00:00:00\"")},
        {"mean motion too high", withField(kGoodRecord, "MEAN_MOTION", "25.1")},
        {"mean motion zero", withField(kGoodRecord, "MEAN_MOTION", "0")},
        {"eccentricity 1", withField(kGoodRecord, "ECCENTRICITY", "1.0")},
        {"revolution of ten digits", withField(kGoodRecord, "REV_AT_EPOCH", "1e30")},
    };
    for (const Case& c : cases) {
        // The name is changed last, so the list on the screen shows which of the three records was
        // dropped.
        const std::string bad = withField(c.record, "OBJECT_NAME", "\"BAD ONE\"");
        // The bad record stands between two good ones, which shows that reading goes on after it.
        // The good ones are identical and both are kept, so the expected count is 2.
        ASSERT_EQ(load("[" + kGoodRecord + "," + bad + "," + kGoodRecord + "]"), "") << c.what;
        EXPECT_EQ(s.catalog.count(), 2) << c.what;
        // The last argument is the length of the expected text, 23 here and 22 for the German one
        // below, which is therefore compared only as far as "unbr".
        EXPECT_EQ(p.rowText(10, 2, 23), "BAD ONE unusable values") << c.what;
    }
    s.settings.english = false;
    // The only record is unusable, yet the load ends without a fatal line. That differs from "[]",
    // which holds no record and is refused in the last test.
    ASSERT_EQ(load("[" + withField(kGoodRecord, "MEAN_MOTION", "\"x\"") + "]"), "");
    EXPECT_EQ(p.rowText(10, 2, 22), "ISS (ZARYA) Werte unbr");
    // Values given as strings, as another catalogue writes them, read the same.
    ASSERT_EQ(load("[" + withField(kGoodRecord, "MEAN_MOTION", "\"15.54190080\"") + "]"), "");
    EXPECT_EQ(slot(1).meanMotion, 15.54190080L);
    EXPECT_EQ(slot(1).name, "ISS (ZARYA)");
    // 21:33:14.841216 is 77594.841216 seconds, and divided by 86400 that is 0.89808844 of a day.
    EXPECT_NEAR(double(slot(1).epoch), 14630.89808844, 1e-9);  // 2018 day 20.89808844
}

// A file cut short names the place just behind its last character.
TEST_F(OmmFile, AnUnreadableFileNamesWhereItsParserStopped) {
    const std::string json = fixture("elements-2018-01-part.json");
    const std::string xml = fixture("elements-2018-01-part.xml");
    struct Case {
        std::string text;
        bool english;
        std::string line;
    };
    // The first 100 characters of the JSON text lie on one line, so the parser stops at column
    // 101. In the second case the cut line has 15 characters and gives column 16. The third keeps
    // only "</o" of the closing tag; its column 982 depends on the length of that line in the
    // sample, so a change to the sample changes the number.
    const Case cases[] = {
        {json.substr(0, 100), true, "ELEMENTE.DAT : line 1, column 101 : JSON not readable!!!"},
        {"[\n" + kGoodRecord + ",\n{\"OBJECT_NAME\":", false,
         "ELEMENTE.DAT : Zeile 3, Spalte 16 : JSON nicht lesbar!!!"},
        {xml.substr(0, xml.find("</omm>") + 3), true,
         "ELEMENTE.DAT : line 3, column 982 : XML not readable!!!"},
    };
    for (const Case& c : cases) {
        s.settings.english = c.english;
        EXPECT_EQ(load(c.text), c.line);
    }
}

TEST_F(OmmFile, AFileWithoutAnySetSaysSo) {
    const std::string english =
        "ELEMENTE.DAT : no element sets found (two-line, keyword or OMM form)!!!";
    // An empty array, an empty document, a heading without rows, plain text and a lone name line
    // end in the same message, whichever form was recognised.
    for (const char* text : {"[]", "<?xml version=\"1.0\"?><ndm></ndm>", "OBJECT_NAME,EPOCH\n",
                             "these are no elements\nEND\n", "ISS (ZARYA)\n"})
        EXPECT_EQ(load(text), english) << text;
    s.settings.english = false;
    // The umlauts are single bytes of the DOS code page, 0x84 for ä and 0x81 for ü. The letters
    // after them, t and s, are not hexadecimal digits, so the escapes end where they should.
    EXPECT_EQ(load("[]"),
              "ELEMENTE.DAT : keine Elements\x84tze gefunden (Zweizeilen-, Schl\x81sselwort- oder "
              "OMM-Form)!!!");
    // An empty file, or one with END alone, is an empty catalogue as it always was.
    for (const char* text : {"", "\n\n", "END\n"}) {
        // END makes an empty catalogue only when nothing else stands before it; after the line of
        // plain text above it did not prevent the message.
        EXPECT_EQ(load(text), "") << text;
        EXPECT_EQ(s.catalog.count(), 0);
    }
}

}  // namespace
