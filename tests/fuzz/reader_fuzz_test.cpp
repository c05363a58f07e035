// Random and mutated files for every reader: each must end with its fatal line or its
// silent rule, never with a crash, a hang or another exception (the sanitizer build
// checks the memory accesses). Fixed seeds keep every run the same.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "files/element_file.h"
#include "files/fatal_error.h"
#include "files/horizon_profile.h"
#include "files/key_line.h"
#include "files/mode_schedule.h"
#include "files/observer_file.h"
#include "files/settings_file.h"
#include "files/world_map.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/temp_dir.h"

namespace {

// The count includes the empty file of run 0, so each call of fuzz tries 999 mutated ones.
constexpr int kRunsPerReader = 1000;

// The seeds are well-formed files, so that a mutated copy can still get deep into its reader
// instead of failing at the first line. This one mixes spacings and decimal signs (9,4 and 51.2)
// and holds each of the lists that END closes.
const std::string kSettingsSeed =
    "# station\nCALL = DL0DA;\nLOCATOR = JO41RG;\nLOCATOR2=JO31OK;\nHEIGHT = 205;\n"
    "LONGITUDE = 9,4;\nLATITUDE = 51.2;\nPOINTS = 72;\nTIME = 1;\nINCREMENT = 60;\nAOS = 1;\n"
    "SOUND = 1;\nTRACK = 1;\nFOOTPRINT = 1;\nCHECKSUM = 1;\nCOPRO387 = 1;\nMILES = 0;\n"
    "ENGLISH = 0;\nMONO = 0;\nTERMINATOR = 1;\nROTOR = 0;\nDOPPLER1 = 145.8;\n"
    "SEQUENCE\nISS\nAO-7\nEND\nORDER\n25544\nEND\nQTH\nBaunatal, 9.4, 51.2;\nEND\n";

// Two-line sets stand on both sides of a labelled one, so mutations also strike where the reader
// changes from one form to the other.
const std::string kElementSeed =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n"
    "SATELLITE: AO-7\nCATALOG NUMBER: 07530\nEPOCH TIME: 18020.92882759\n"
    "INCLINATION: 101.6660\nRA OF NODE: 350.5859\nECCENTRICITY: 0.0011799\n"
    "ARG OF PERIGEE: 260.7489\nMEAN ANOMALY: 115.8236\nMEAN MOTION: 12.53630761\n"
    "DECAY RATE: -3.100e-07\nEPOCH REV: 97591\n\n"
    "NOAA 15\n"
    "1 25338U 98030A   18020.96742132  .00000016  00000-0  25641-4 0  9995\n"
    "2 25338  98.7766  37.2459 0009629 297.3801  62.6398 14.25835947 23784\n"
    "END\n";

// One schedule is headed by a name and one by a catalogue number. Both satellites must be in the
// catalogue that the ModeSchedules test builds.
const std::string kModeSeed = "# modes\nAO-7\n000 B\n128 A\nEND\n25544 ISS\n000 FM\n128 APR\nEND\n";

// The decimal comma in 23,5 meets the commas between the fields, and the last place has the name
// END.
const std::string kObserverSeed =
    "places\n'Berlin' 13.405, 52.520, 34;\n'M\x81nchen' 11.576, 48.137, 519;\n"
    " = 'Oslo' = 10.752, 59.914, 23,5;\n'END' 1, 2, 3;\n";

const std::string kWorldMapSeed =
    "# map\nWOBJEKT Iberia\n-9.5 43.0\n-8.9 36.9\n3.2 42.4\nLOBJEKT\n9.5 47.6\n"
    "ROBJEKT Rhein\n7 50\n8 51\nEND\n";

const std::string kHorizonSeed = "-180 2\n-90 3.5\n0 1\n45 12 tower\n180 2\n";

// One random change of a file: bytes flipped, inserted or removed, lines doubled or
// made overlong, terminators taken out, the file cut, or all of it replaced by noise.
std::string mutate(std::mt19937& rng, std::string text) {
    // The upper bound is included: pick(size) is a valid place to insert, while an index needs
    // pick(size - 1), which would wrap round on empty text. Each call advances the generator, so
    // an added or removed call changes the later files of the same seed.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(rng);
    };
    auto randomBytes = [&](std::size_t n) {
        std::string bytes;
        for (std::size_t i = 0; i < n; ++i) bytes += char(pick(255));
        return bytes;
    };
    // One to five changes are made, each on the result of the one before.
    const int changes = int(pick(4)) + 1;
    for (int c = 0; c < changes; ++c) {
        switch (pick(9)) {
            case 0:
                if (!text.empty()) text[pick(text.size() - 1)] = char(pick(255));
                break;
            case 1:
                text.insert(pick(text.size()), randomBytes(pick(8) + 1));
                break;
            case 2:
                if (!text.empty()) {
                    const std::size_t at = pick(text.size() - 1);
                    text.erase(at, pick(20));
                }
                break;
            case 3: {
                // The copy runs from a random place to the line's end, not from its start: in
                // "ab\ncd" with at = 1 it is "b\n". At the very end of the text it is empty, and
                // the insertions do nothing.
                const std::size_t at = pick(text.size());
                const std::size_t end = text.find('\n', at);
                const std::string line =
                    text.substr(at, end == std::string::npos ? end : end - at + 1);
                for (std::size_t k = pick(50); k > 0; --k) text.insert(at, line);
                break;
            }
            case 4:
                // The string has eight characters, so pick(7) reaches the last one but not the
                // terminating zero. The run is 60 to 360 characters long.
                text.insert(pick(text.size()),
                            std::string(pick(300) + 60, char("x;=, 9.#"[pick(7)])));
                break;
            case 5:
                // Each terminator has one chance in four of becoming a blank.
                for (char& ch : text)
                    if ((ch == ';' || ch == '\n' || ch == ':' || ch == '\'') && pick(3) == 0)
                        ch = ' ';
                break;
            case 6:
                text.resize(pick(text.size()));
                break;
            case 7:
                // This discards the changes made so far, but later rounds of the loop still work
                // on the noise.
                text = randomBytes(pick(2000));
                break;
            case 8: {
                // Digits and signs where numbers stand, to reach the range rules.
                const char* noise[] = {"-",   "99999", "1e4931", "-1e-4940", "0",
                                       "256", ",",     ".",      "E"};
                // The upper bound 8 belongs to the nine entries above and must change with them.
                text.insert(pick(text.size()), noise[pick(8)]);
                break;
            }
            default:
                text += "\r\n\r\r\n";
                break;
        }
    }
    return text;
}

// Runs the reader on `kRunsPerReader` mutated files; only a FatalError may leave it.
void fuzz(unsigned seed, const std::string& fileName, const std::string& seedText,
          const std::function<void(state::ProgramState&)>& reader) {
    // One directory serves all runs, and each write replaces the file. Platform and state are new
    // in each run, so nothing read from one file can influence the next.
    testing_files::TempDir dir;
    std::mt19937 rng(seed);
    for (int run = 0; run < kRunsPerReader; ++run) {
        // The seed is passed by value, so changes do not pile up from run to run.
        dir.write(fileName, run == 0 ? std::string() : mutate(rng, seedText));
        platform::HeadlessPlatform p;
        state::ProgramState s{p};
        try {
            reader(s);
        } catch (const files::FatalError& e) {
            // A fatal error is a valid end, but its text must be a single line that is not empty.
            // Checks inside the reader's lambda are skipped then, as they follow the call that
            // threw.
            EXPECT_FALSE(e.line().empty());
            EXPECT_EQ(e.line().find('\n'), std::string::npos) << "run " << run;
        }
    }
}

TEST(ReaderFuzz, Settings) {
    fuzz(1, "SATELLIT.INI", kSettingsSeed, [](state::ProgramState& s) {
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        // These bounds must hold for any file the loader accepts, whatever numbers or list lengths
        // it contains.
        EXPECT_EQ(s.settings.locator.size(), 6u);
        EXPECT_LE(s.settings.sequenceList.size(), 32u);
        EXPECT_LE(s.settings.orderList.size(), 32u);
        EXPECT_LE(s.settings.qthList.size(), 32u);
        EXPECT_GE(s.settings.footprintPoints, 25);
        EXPECT_LE(s.settings.footprintPoints, 255);
    });
}

TEST(ReaderFuzz, ElementFile) {
    fuzz(2, "ELEMENTE.DAT", kElementSeed, [](state::ProgramState& s) {
        files::loadElementFile(s.kit, s.settings, s.catalog);
        // Satellites are numbered from 1 to count() inclusive. Slot 0 is outside that range and is
        // checked separately below with the other rule.
        for (int i = 1; i <= s.catalog.count(); ++i) {
            EXPECT_TRUE(files::satelliteElementsUsable(s.catalog[i])) << s.catalog[i].name;
            EXPECT_EQ(s.catalog[i].name.size(), 11u);
        }
        EXPECT_TRUE(files::elementsUsable(s.catalog[0]));
    });
}

// The first records of the January 2018 fixtures in each OMM form.
std::string ommSeed(const std::string& form, std::size_t records) {
    std::ifstream in(std::string(CELVISTA_FIXTURES_DIR) + "/omm/elements-2018-01-part." + form,
                     std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string recordEnd = form == "json" ? "}," : form == "xml" ? "</omm>\n" : "\n";
    // The CSV header line is kept ahead of the records, since the search for record ends starts
    // after it.
    std::size_t end = form == "csv" ? text.find('\n') + 1 : 0;
    for (std::size_t i = 0; i < records; ++i) end = text.find(recordEnd, end) + recordEnd.size();
    // The cut JSON text ends in a comma, so an empty object and the bracket make it a complete
    // array again; XML gets its closing root tag back.
    return text.substr(0, end) + (form == "json" ? "{}]" : form == "xml" ? "</ndm>\n" : "");
}

TEST(ReaderFuzz, ElementFileInTheOmmForms) {
    unsigned seed = 20;
    // The three forms use seeds 20, 21 and 22 and the same file name, so the loader has to tell
    // them apart by content.
    for (const std::string form : {"json", "csv", "xml"}) {
        const std::string text = ommSeed(form, 3);
        // A fixture that is missing gives only a few characters here, and the test stops instead
        // of fuzzing next to nothing.
        ASSERT_GT(text.size(), 500u) << form;
        fuzz(seed++, "ELEMENTE.DAT", text, [](state::ProgramState& s) {
            files::loadElementFile(s.kit, s.settings, s.catalog);
            for (int i = 1; i <= s.catalog.count(); ++i) {
                EXPECT_TRUE(files::satelliteElementsUsable(s.catalog[i])) << s.catalog[i].name;
                EXPECT_EQ(s.catalog[i].name.size(), 11u);
            }
        });
    }
}

TEST(ReaderFuzz, ModeSchedules) {
    fuzz(3, "SATMODE.DAT", kModeSeed, [](state::ProgramState& s) {
        // The catalogue is filled by hand, with the names padded to eleven characters as the
        // element loader leaves them. Only the first pair names its type, from which the list's
        // type is deduced.
        for (const auto& [name, number] :
             {std::pair{"AO-7       ", 7530}, {"ISS (ZARYA)", 25544}}) {
            orbit::ElementSet e;
            e.name = name;
            e.catalogNumber = number;
            s.catalog.slots.push_back(e);
        }
        files::loadModeSchedules(s.catalog, s.settings.english);
        for (int i = 1; i <= s.catalog.count(); ++i) {
            EXPECT_LE(s.catalog[i].modeCount, orbit::kMaxModes);
            // Steps of 17 run from 0 to exactly 255 (15 * 17), so both ends of the phase range are
            // tried. The mode text must be three characters wide even where the damaged schedule
            // covers nothing.
            for (int phase = 0; phase < 256; phase += 17)
                EXPECT_EQ(files::modeFor(s.catalog[i], phase).size(), 3u);
        }
    });
}

TEST(ReaderFuzz, ObserverList) {
    fuzz(4, "OBSERVER.DAT", kObserverSeed, [](state::ProgramState& s) {
        files::loadObserverList(s.kit, s.observerList, s.settings.english);
        // Excess places and overlong names must be cut or refused, however often a mutation has
        // doubled a line.
        EXPECT_LE(s.observerList.sites.size(), 2000u);
        for (const auto& site : s.observerList.sites) EXPECT_LE(site.name.size(), 25u);
    });
}

TEST(ReaderFuzz, WorldMap) {
    fuzz(5, "WELT.MAP", kWorldMapSeed, [](state::ProgramState& s) {
        files::readWorldMap(s.kit, s.worldMap, s.settings.english);
        for (const auto* list :
             {&s.worldMap.landAreas, &s.worldMap.waterAreas, &s.worldMap.waterLines}) {
            EXPECT_LE(list->size(), std::size_t(files::kMaxMapObjects));
            for (const auto& object : *list)
                EXPECT_LE(object.points.size(), std::size_t(files::kMaxMapPoints));
        }
    });
}

TEST(ReaderFuzz, HorizonProfile) {
    // The profile is not examined; the run only has to end normally or with a fatal line.
    fuzz(6, "umgebung.dat", kHorizonSeed,
         [](state::ProgramState&) { files::readHorizonProfile(); });
}

// No files are needed here: the mutated text goes straight to the converters. Their results are
// ignored, because any value will do as long as the call returns.
TEST(ReaderFuzz, KeyLineConverters) {
    std::mt19937 rng(7);
    for (int run = 0; run < 10000; ++run) {
        const std::string text = mutate(rng, "  HEIGHT == -12,5e3 ;rest");
        const std::string buffer = files::configLineBuffer(text);
        // The buffer has its full width for short, empty and overlong text alike, which the
        // column-based functions after it work on.
        EXPECT_EQ(buffer.size(), files::kConfigLineColumns);
        if (const auto key = files::parseKeyLine(buffer)) {
            const std::string value = files::valueText(buffer, key->afterKey);
            EXPECT_LT(value.size(), files::kConfigLineColumns);
            files::realValue(value);
            files::integerValue(value);
            files::yesNoValue(value);
            files::textValue(value, 13);
        }
        // Starts run from -5 to 84 and the last argument from -2 to 14, on the raw text, so fields
        // before, across and beyond its ends occur. As 90 and 17 share no factor, all 1530 pairs
        // come up within the 10000 runs.
        files::fieldReal(text, int(run % 90) - 5, int(run % 17) - 2);
        files::fieldInteger(text, int(run % 90) - 5, int(run % 17) - 2);
    }
}

}  // namespace
