// The observer list read in its window: the count shown while reading, Esc stopping it, and
// the screen put back.
#include "screens/dialogs/observer_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/temp_dir.h"

namespace {

// Builds a list file of n records, each closed by a semicolon, so the number of sites the reader
// should find is exactly n.
std::string entries(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "'P" + std::to_string(i) + "' 1, 2, 3;\n";
    return text;
}

// Looks at the screen each time the reader tests for a key, while its window is open.
class RecordingPlatform : public platform::HeadlessPlatform {
  public:
    // Takes its sample before the base class answers, so counts[i] holds what the window showed at
    // key test number i + 1. The label fills columns 22 to 31 and the count follows from column
    // 32.
    bool keyPressed() override {
        label = rowText(9, 22, 10);
        counts.push_back(rowText(9, 32, 5));
        return HeadlessPlatform::keyPressed();
    }
    std::string label;
    std::vector<std::string> counts;
};

class ObserverLoading : public ::testing::Test {
  protected:
    void load(int n) {
        dir.write("observer.dat", entries(n));
        screens::loadObserverList(s.kit, s.observerList, s.settings.english);
    }
    testing_files::TempDir dir;
    // Declared before s, because s is built on p and members are constructed in the order of their
    // declaration.
    RecordingPlatform p;
    state::ProgramState s{p};
};

TEST_F(ObserverLoading, ShowsTheLabelAndEveryThirtySecondCount) {
    load(40);
    // One key test per record makes the index a record number: at index 30 (record 31) the count
    // is still blank, at index 31 it is 32, and at index 39 it is still 32, as the next change
    // would come at 64.
    ASSERT_EQ(p.counts.size(), 40u);
    EXPECT_EQ(p.label, "Observer: ");
    EXPECT_EQ(p.counts[30].substr(0, 2), "  ");
    EXPECT_EQ(p.counts[31].substr(0, 2), "32");
    EXPECT_EQ(p.counts[39].substr(0, 2), "32");
}

TEST_F(ObserverLoading, TheWindowAndTheStatusTextAreGoneAfterwards) {
    for (int c = 1; c <= 80; ++c)
        for (int r = 1; r <= 25; ++r) p.screen().at(c, r) = {'.', 0x07};
    load(40);
    EXPECT_EQ(s.observerList.count, 40);
    for (int r = 7; r <= 11; ++r) EXPECT_EQ(p.rowText(r), std::string(80, '.')) << r;
    EXPECT_EQ(p.rowText(24, 10, 71), std::string(71, ' '));
}

TEST_F(ObserverLoading, EscAbortsAndLeavesTheListUnloaded) {
    // The key waits in the queue before reading starts, so the first key test finds it.
    p.pushKey(27);
    load(40);
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_TRUE(s.observerList.sites.empty());
}

TEST_F(ObserverLoading, OtherKeysDoNotAbort) {
    p.pushKey('a');
    p.pushExtendedKey(72);
    load(5);
    EXPECT_EQ(s.observerList.count, 5);
}

}  // namespace
