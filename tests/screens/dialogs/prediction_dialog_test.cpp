// The prediction dialog through the headless backend: its form, its checks with the error
// window, the start, end and step it sets, and the listing file it creates.
#include "screens/dialogs/prediction_dialog.h"

#include <filesystem>
#include <fstream>

#include "orbit/day_number.h"
#include "platform/cp437.h"
#include "tests/screens/dialog_fixture.h"

namespace {

using platform::literals::operator""_cp;

using namespace dialogs_test;  // the form keys, toField, typeInto

// Gives the day number of midnight. The tests add fractions of a day to it: 0.5 is noon and 1.0 /
// 1440 is one minute.
long double day(int year, int month, int dayOfMonth) {
    return orbit::dayNumberOfDate(year, month, dayOfMonth);
}

class PredictionDialogTest : public DialogTest {
  protected:
    void open(int satellite = 1) { screens::predictionDialog(s, satellite); }
};

TEST_F(PredictionDialogTest, OpensWithTheClocksDateAndTimeAndPutsTheScreenBack) {
    // Something recognisable below the form, so that the comparison at the end proves the covered
    // cells were put back.
    textui::writeAt(s.kit, 1, 10, "under the window");
    const std::vector<std::string> before = screen();
    // Each string of the list answers one wait for keys, and each wait leaves one entry in
    // screensSeen. Esc does not cancel here: the values standing in the form are still taken into
    // s.run, as the checks at the end show.
    answer({kEsc});
    open();
    ASSERT_EQ(screensSeen.size(), 1u);
    const std::vector<std::string>& form = screensSeen[0];
    // The title in the top row of the frame from column 10 to column 70.
    EXPECT_EQ(form[6][9], '\xC9');
    // The recorded screen is indexed from 0, so form[6] is row 7 and offset 25 is column 26. The
    // calls of inside() count from 1 within the frame instead.
    EXPECT_EQ(form[6].substr(25, 28), " Prediction for ISS (ZARYA) ");
    EXPECT_EQ(form[6][69], '\xBB');
    EXPECT_EQ(inside(form, 2, 2, 10), "Day   : 21");
    EXPECT_EQ(inside(form, 2, 3, 10), "Month : 1_");
    EXPECT_EQ(inside(form, 2, 4, 10), "Year  : 18");
    EXPECT_EQ(inside(form, 2, 5, 39), "Start (h) : 12         Start (min) : 0_");
    EXPECT_EQ(inside(form, 2, 7, 15), "Durat.(d) : 01_");
    EXPECT_EQ(inside(form, 2, 9, 22), "Increment (min): 1.000");
    EXPECT_EQ(inside(form, 2, 11, 42), "elev (min)  : 0.000    elev (max)  : 90.00");
    EXPECT_EQ(inside(form, 2, 13, 46), "short output?  : NO    Output File  : ________");
    // Position 2, 2 inside the frame is column 12, row 9 of the screen. The label "Day   : " takes
    // eight columns from there, so its value starts at column 20.
    EXPECT_EQ(attributeSeen(0, 12, 9), 0x30) << "label black on cyan";
    EXPECT_EQ(attributeSeen(0, 20, 9), 0x31) << "value blue on cyan";

    EXPECT_EQ(screen(), before);
    // The text window must be the full screen again, or later output would still be placed
    // relative to the form.
    EXPECT_EQ(s.kit.window.x1, 1);
    EXPECT_EQ(s.kit.window.y2, 25);
    // The form shows 12 h 0 min and a duration of one day, so the start is the day number plus a
    // half and the end lies exactly one day later.
    EXPECT_EQ(s.run.simulatedTime, day(2018, 1, 21) + 0.5L);
    EXPECT_EQ(s.run.predictionEnd, day(2018, 1, 22) + 0.5L);
    EXPECT_EQ(s.run.timeStep, 1.0L / 1440);
    EXPECT_EQ(s.run.predictedSatellite, 1);
    EXPECT_FALSE(s.run.predictionToFile);
    EXPECT_FALSE(s.run.shortOutput);
}

// The date is that of the same moment as the hour and minute: the clock less the time shift.
TEST_F(PredictionDialogTest, DateAndStartTimeComeFromTheSameMoment) {
    // The clock is given as local day and seconds since midnight. The remaining members are the
    // field texts and the start expected once the shift is taken off.
    struct Case {
        int localDay;
        long double localSeconds;
        long double shiftHours;
        std::string dayText, hourText, minuteText;
        long double start;
    };
    // Case one: 0:30 on day 21 less 1 h is 23:30 on day 20. Case two: 23:30 less -1 h is 0:30 on
    // day 22. The extra 5 seconds must not reach the start time: they are about 6e-5 of a day, far
    // more than the tolerance of 1e-9.
    const Case cases[] = {
        {21, 0.5L * 3600 + 5, 1, "20", "23", "30", day(2018, 1, 20) + 23.5L / 24},
        {21, 23.5L * 3600 + 5, -1, "22", "0", "30", day(2018, 1, 22) + 0.5L / 24},
        {21, 23.5L * 3600 + 5, 0, "21", "23", "30", day(2018, 1, 21) + 23.5L / 24},
    };
    for (const Case& c : cases) {
        p.setClock(2018, 1, c.localDay, c.localSeconds);
        // The setting is held in days, the case in hours.
        s.settings.timeShiftDays = c.shiftHours / 24;
        answer({kEsc});
        open();
        EXPECT_EQ(s.prediction.day, c.dayText) << c.shiftHours;
        EXPECT_EQ(s.prediction.startHour, c.hourText) << c.shiftHours;
        EXPECT_EQ(s.prediction.startMinute, c.minuteText) << c.shiftHours;
        EXPECT_NEAR(double(s.run.simulatedTime), double(c.start), 1e-9) << c.shiftHours;
    }
}

TEST_F(PredictionDialogTest, WrongFieldsShowTheErrorWindowAndTheFormIsEditedAgain) {
    // The field number counts from 1 in the order of the form: date 1 to 3, start 4 and 5,
    // duration 6 to 8, increment 9, elevation limits 10 and 11, short output 12, file name 13.
    struct Case {
        int field;
        std::string typed;
        std::string message;
    };
    // The numbers lie just outside their ranges: day 0 and 32, month 13, hour 25, minute 61. Hour
    // 24 and minute 60 are still accepted, which StartFromTheTypedDate checks. The file names hold
    // a dot, a slash, a colon or a blank, so only plain names get through.
    const Case cases[] = {
        {1, "0", "Day wrong!!!"},
        {1, "32", "Day wrong!!!"},
        {1, "", "Day wrong!!!"},
        {1, "1a", "Day wrong!!!"},
        {2, "13", "Month wrong!!!"},
        {3, "x", "Year wrong!!!"},
        {4, "25", "Start (h) wrong!!!"},
        {5, "61", "Start (min) wrong!!!"},
        {6, "-1", "Duration (d) wrong!!!"},
        {7, "25", "Duration (h) wrong!!!"},
        {8, "61", "Duration (min) wrong!!!"},
        // A step that cannot move the clock would hold the listing at one moment.
        {9, "0", "Increment (min) wrong!!!"},
        {9, "-1", "Increment (min) wrong!!!"},
        {13, "../x", "Output File wrong!!!"},
        {13, "a.b", "Output File wrong!!!"},
        {13, "a/b", "Output File wrong!!!"},
        {13, "c:x", "Output File wrong!!!"},
        {13, "a b", "Output File wrong!!!"},
    };
    // The directory has to exist, since without it no listing is created and the count of files at
    // the end would prove nothing.
    std::filesystem::create_directory("OUTPUT");
    for (const Case& c : cases) {
        screensSeen.clear();
        // The tones of earlier cases stay in the list, so the old size is the index of the first
        // tone this case makes.
        const std::size_t tones = p.tones().size();
        // The wrong value, a key for the error window, then the field made right.
        const std::string good = c.field == 13 ? "ok" : "1";
        answer({typeInto(c.field, c.typed), "x", typeInto(c.field, good)});
        open();
        // The three screens are the form, the error window over it, and the form opened for
        // editing again.
        ASSERT_EQ(screensSeen.size(), 3u) << c.message;
        const std::vector<std::string>& box = screensSeen[1];
        // The top edge is 41 columns wide, from column 20 to 60: a corner, 14 lines, the title of
        // 10 characters, 15 lines and a corner.
        EXPECT_EQ(box[8].substr(19, 41), "\xC9" + std::string(14, '\xCD') + " Error!!! " +
                                             std::string(15, '\xCD') + "\xBB")
            << c.message;
        EXPECT_EQ(box[9].substr(29, c.message.size()), c.message);
        EXPECT_EQ(attributeSeen(1, 30, 10), 0x4F) << "white on red";
        // An assertion that stops the test, because the next line reads the element at this index.
        ASSERT_GT(p.tones().size(), tones);
        EXPECT_EQ(p.tones()[tones].frequencyHz, 1000);
        // The form again, with the box gone.
        EXPECT_EQ(screensSeen[2][9].find("!!!"), std::string::npos) << c.message;
    }
    // The listing takes its place when it is closed whole.
    ASSERT_TRUE(s.predictionOutput);
    // The listing left open comes from the last case, where the refused name was replaced by "ok".
    // The name is put in capitals, hence OK.SAT.
    EXPECT_TRUE(s.predictionOutput->close());
    EXPECT_TRUE(std::filesystem::exists("OUTPUT/OK.SAT"));
    // Counts the directory's entries. Exactly one means that the refused names left nothing behind
    // and that the repeated "ok" went to the same file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("OUTPUT"),
                            std::filesystem::directory_iterator()),
              1)
        << "no file of a name refused";
}

TEST_F(PredictionDialogTest, ErrorWindowInGerman) {
    s.settings.english = false;
    // The labels are kept in the program state, so they have to be built again after the language
    // is changed by hand.
    screens::buildDialogLabels(s);
    // Field 8 is the duration in minutes: 99 is above the limit of 60, and 0 lets the form close.
    answer({typeInto(8, "99"), "x", typeInto(8, "0")});
    open();
    ASSERT_EQ(screensSeen.size(), 3u);
    EXPECT_EQ(inside(screensSeen[0], 2, 7, 11), "Dauer (d) :");
    EXPECT_EQ(screensSeen[1][8].substr(33, 12), " Achtung!!! ");
    EXPECT_EQ(screensSeen[1][9].substr(29, 21), "Dauer (min) falsch!!!");
    EXPECT_EQ(screensSeen[0][6].substr(22, 34), " Vorausberechnung f\x81r ISS (ZARYA) ");
}

TEST_F(PredictionDialogTest, StartFromTheTypedDate) {
    struct Case {
        std::string day, month, year, hour, minute;
        long double start;
    };
    // Hour 24 and minute 60 on 21 January add up to 25 hours, which is 1:00 on the 22nd. Two-digit
    // years split between 56 and 57: 56 is read as 2056 and 57 as 1957.
    const Case cases[] = {
        // A day 31 in a 30-day month is the first of the next month.
        {"31", "4", "18", "0", "0", day(2018, 5, 1)},
        // Hour 24 and minute 60 are taken as they are.
        {"21", "1", "18", "24", "60", day(2018, 1, 22) + 1.0L / 24},
        {"1", "1", "56", "6", "30", day(2056, 1, 1) + 6.5L / 24},
        {"1", "1", "57", "6", "30", day(1957, 1, 1) + 6.5L / 24},
    };
    // A typed date stays in the form for the next opening, so each case clears and fills all five
    // fields and takes nothing over from the case before.
    for (const Case& c : cases) {
        answer({kClear + c.day + kEnter + kClear + c.month + kEnter + kClear + c.year + kEnter +
                kClear + c.hour + kEnter + kClear + c.minute + kEsc});
        open();
        EXPECT_NEAR(double(s.run.simulatedTime), double(c.start), 1e-9) << c.year;
        // The duration is not typed here and stays at one day, so the end follows the start by 1.
        EXPECT_NEAR(double(s.run.predictionEnd), double(c.start + 1), 1e-9) << c.year;
    }
}

// A date the user typed stays from one opening to the next; the start time follows the clock.
TEST_F(PredictionDialogTest, ATypedDateIsKeptForTheNextOpening) {
    // Only day and month are typed. The year keeps the 18 that the clock gave when the form was
    // opened.
    answer({kClear + "15" + kEnter + kClear + "3" + kEsc});
    open();
    // The clock moves to the next day and to 8:00:05. If the date followed it, the form would show
    // 22 January. Instead the start must be 8:00 on 15 March.
    p.setClock(2018, 1, 22, 8 * 3600 + 5);
    answer({kEsc});
    open();
    EXPECT_EQ(s.prediction.day, "15");
    EXPECT_EQ(s.prediction.month, "3");
    EXPECT_EQ(s.prediction.year, "18");
    EXPECT_EQ(s.prediction.startHour, "8");
    EXPECT_NEAR(double(s.run.simulatedTime), double(day(2018, 3, 15) + 8.0L / 24), 1e-9);
}

TEST_F(PredictionDialogTest, StepDurationAndShortForm) {
    // The first two members are set up or typed, the last two are the results expected in s.run.
    struct Case {
        bool shortForm, twoSites;
        long double step;
        bool shortOutput;
    };
    // The short form brings its own step of 1/5760 day, which is 15 seconds, in place of the 2.5
    // minutes typed. With two sites the answer "y" has no effect and the typed step counts.
    const Case cases[] = {
        {false, false, 2.5L / 1440, false},
        {true, false, 1.0L / 5760, true},
        {true, true, 2.5L / 1440, false},  // no short form with two sites
    };
    for (const Case& c : cases) {
        s.run.twoSiteMode = c.twoSites;
        // Duration 2 d 3 h 30 min, increment 2.5 minutes, the short form as the case says.
        answer({toField(6) + kClear + "2" + kEnter + kClear + "3" + kEnter + kClear + "30" +
                kEnter + kClear + "2.5" + kEnter + kEnter + kEnter + (c.shortForm ? "y" : "n") +
                kEsc});
        open();
        EXPECT_EQ(s.run.timeStep, c.step);
        EXPECT_EQ(s.run.shortOutput, c.shortOutput);
        // The typed increment is kept in the form's data even where the short form runs with
        // another step, so the next opening can show it again.
        EXPECT_EQ(s.prediction.incrementMinutes, 2.5L);
        // In days: 2 + 3/24 + 30/1440, about 2.1458. The start is subtracted first, so the check
        // does not depend on the clock.
        EXPECT_NEAR(double(s.run.predictionEnd - s.run.simulatedTime), 2 + 3.0 / 24 + 30.0 / 1440,
                    1e-12);
    }
}

TEST_F(PredictionDialogTest, ElevationLimitsAreHeldToNinetyDegreesAndValuesAreKept) {
    // toField() moves on from the current field, so toField(5) after field 6 arrives at field 10,
    // the lower elevation limit. A minus typed after the digits makes the number negative: "100-"
    // is -100 and is held to -90, and the 100 in field 11 is held to 90.
    answer({toField(6) + kClear + "3" + toField(5) + "100-" + kEnter + "100" + kEsc});
    open();
    EXPECT_EQ(s.prediction.minElevationLimit, -90);
    EXPECT_EQ(s.prediction.maxElevationLimit, 90);
    EXPECT_EQ(s.prediction.durationDays, "3");

    // Nothing is typed this time, so all that the form shows and the run uses must come from the
    // opening before.
    answer({kEsc});
    open();
    EXPECT_EQ(inside(screensSeen.back(), 2, 11, 42), "elev (min)  : -90.0    elev (max)  : 90.00");
    EXPECT_EQ(inside(screensSeen.back(), 2, 7, 15), "Durat.(d) : 3__");
    EXPECT_NEAR(double(s.run.predictionEnd - s.run.simulatedTime), 3, 1e-12);
}

TEST_F(PredictionDialogTest, OutputFileIsCreatedInOutputAndKeptOpen) {
    std::filesystem::create_directory("OUTPUT");
    // An older file under the same name, to show that its content is not appended to or left in
    // part.
    directory.write("OUTPUT/ISS.SAT", "an older listing");
    // Enter on field 13, the last one, closes the form, so no Esc is needed.
    answer({toField(13) + "iss" + kEnter});
    open();
    EXPECT_TRUE(s.run.predictionToFile);
    ASSERT_TRUE(s.predictionOutput);
    EXPECT_FALSE(s.predictionOutput->failed());
    // The listing must still be open after the dialog, because the prediction writes its lines
    // later through this same object.
    s.predictionOutput->writeLine("first line");
    EXPECT_TRUE(s.predictionOutput->close());
    // Opened in binary mode so that the line end is compared as written, CR and LF, without any
    // translation on reading.
    std::ifstream in("OUTPUT/ISS.SAT", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "first line\r\n") << "the older file is replaced";
}

TEST_F(PredictionDialogTest, WithoutOutputDirectoryOrNameThePredictionStaysOnTheScreen) {
    // The name is good, but there is no OUTPUT directory. The dialog falls back to the screen
    // without an error window.
    answer({toField(13) + "iss" + kEnter});
    open();
    EXPECT_FALSE(s.run.predictionToFile);
    EXPECT_FALSE(s.predictionOutput);
    EXPECT_EQ(screensSeen.size(), 1u) << "no message";

    std::filesystem::create_directory("OUTPUT");
    // The other way round: the directory exists and the name is cleared.
    answer({toField(13) + kClear + kEnter});
    open();
    EXPECT_FALSE(s.run.predictionToFile);
    EXPECT_TRUE(std::filesystem::is_empty("OUTPUT"));
}

TEST_F(PredictionDialogTest, BatchAnswersAreTakenWithoutAsking) {
    std::filesystem::create_directory("OUTPUT");
    prediction::BatchJob& job = s.batch;
    // This flag makes the dialog take its values from the batch job instead of opening the form.
    job.satelliteGiven = true;
    job.days = 2;
    job.incrementMinutes = 2;
    job.minElevationDeg = 10;
    // Above 90 on purpose: values from a batch job are held to the same limits as typed ones, so
    // 90 is expected below.
    job.maxElevationDeg = 120;
    job.outputFile = "BATCH";
    screens::predictionDialog(s, 2);
    EXPECT_TRUE(screensSeen.empty()) << "no key read";
    // The start still comes from the clock, noon on 21 January. The job gives only the 2 days of
    // duration and the step of 2 minutes.
    EXPECT_EQ(s.run.simulatedTime, day(2018, 1, 21) + 0.5L);
    EXPECT_EQ(s.run.predictionEnd, day(2018, 1, 23) + 0.5L);
    EXPECT_EQ(s.run.timeStep, 2.0L / 1440);
    EXPECT_EQ(s.run.predictedSatellite, 2);
    EXPECT_EQ(s.prediction.minElevationLimit, 10);
    EXPECT_EQ(s.prediction.maxElevationLimit, 90);
    EXPECT_TRUE(s.run.predictionToFile);
    ASSERT_TRUE(s.predictionOutput);
    EXPECT_TRUE(s.predictionOutput->close());
    EXPECT_TRUE(std::filesystem::exists("OUTPUT/BATCH.SAT"));

    // A name that is no plain name writes no file and asks nothing either.
    s.run.predictionToFile = false;
    job.outputFile = "../BATCH";
    // The duration is kept as text of at most three digits, so 5000 days become "999".
    job.days = 5000;
    screens::predictionDialog(s, 2);
    EXPECT_TRUE(screensSeen.empty());
    EXPECT_FALSE(s.run.predictionToFile);
    EXPECT_EQ(s.prediction.durationDays, "999");
    // "OUTPUT/../BATCH.SAT" would land in the current directory, so that is where the check looks.
    EXPECT_FALSE(std::filesystem::exists("BATCH.SAT"));
}

}  // namespace
