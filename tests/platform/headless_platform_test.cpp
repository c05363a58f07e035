/*
 * Checks the platform without a screen: a clock that moves when a delay is asked for, keys from a
 * script, and the conversion between UTF-8 and code page 437.
 */
#include "platform/headless_platform.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

using namespace platform::literals;

TEST(HeadlessPlatform, DelaysAdvanceTheVirtualClockAcrossMidnight) {
    platform::HeadlessPlatform p;
    // Half a second before midnight on the last day of the year, so one second carries into day,
    // month and year.
    p.setClock(2018, 12, 31, 86399.5L);
    p.delayMs(1000);
    const auto c = p.localClock();
    EXPECT_EQ(c.year, 2019);
    EXPECT_EQ(c.month, 1);
    EXPECT_EQ(c.day, 1);
    EXPECT_NEAR(double(c.secondsOfDay), 0.5, 1e-9);
    EXPECT_EQ(p.elapsedMs(), 1000) << "setting the clock takes no time";
}

TEST(HeadlessPlatform, ClockSetBeyondTheDayCarriesIntoTheDate) {
    platform::HeadlessPlatform p;
    // Two days and 60 seconds from 28 February of a leap year pass the 29th and end on 1 March.
    p.setClock(2020, 2, 28, 2 * 86400.0L + 60);
    const auto c = p.localClock();
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 1);
    EXPECT_NEAR(double(c.secondsOfDay), 60, 1e-9);
}

TEST(HeadlessPlatform, ScriptedKeysArriveInTheDosModel) {
    platform::HeadlessPlatform p;
    p.pushKeys("a");
    p.pushExtendedKey(72);
    EXPECT_TRUE(p.keyPressed());
    EXPECT_EQ(p.readKey(), 'a');
    // An extended key takes two reads, first 0 and then its scan code.
    EXPECT_EQ(p.readKey(), 0);
    EXPECT_EQ(p.readKey(), 72);
    EXPECT_FALSE(p.keyPressed());
    EXPECT_THROW(p.readKey(), platform::OutOfScriptedInput);
}

TEST(Cp437, LiteralsConvertAtCompileTime) {
    // constexpr makes the build fail if the conversion can't run at compile time.
    constexpr std::string_view s = "Höhe ä ö ü Ä Ö Ü ß °"_cp;
    EXPECT_EQ(s, "H\x94he \x84 \x94 \x81 \x8E \x99 \x9A \xE1 \xF8");
    EXPECT_EQ(platform::utf8FromCp437("\xC9\xCD\xBB\x18\x19"), "╔═╗↑↓");
}
