/*
 * Checks how the text of a configuration line becomes a key, a real, an integer, a yes/no or a cut
 * text. Most tests walk a table of texts and expected values, where std::nullopt means that the
 * text must be refused. Decimals are also compared bit for bit with strtold on generated texts.
 * The last test follows a line from the padded buffer through parseKeyLine to valueText, which
 * starts at the afterKey position the parser returned.
 */
#include "files/key_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct RealCase {
    const char* text;
    std::optional<long double> value;
};

TEST(KeyLineValues, RealsNeedTheWholeTextToBeANumber) {
    const RealCase cases[] = {
        {"120", 120},
        {"-12.5", -12.5L},
        {"+3", 3},
        {"51,5", 51.5L},
        {".5", 0.5L},
        {"5.", 5},
        {"1.2E3", 1200},
        {"1e-2", 0.01L},
        {"  7", 7},
        {"120 ", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e99999", std::nullopt},
        {"0x10", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    // Presence is asserted before the values, so neither optional is dereferenced when only one of
    // them is set.
    for (const auto& c : cases) {
        const auto v = files::realValue(c.text);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_NEAR(double(*v), double(*c.value), 1e-12) << c.text;
        }
    }
}

// The value of a decimal is the library's correctly rounded one to the last bit, whatever
// way it is found: near the limits of exact digits and powers, with signs and zeros.
TEST(KeyLineValues, DecimalsAreTheLibrarysValueToTheLastBit) {
    // The fixed seed gives the same texts in every run, so a failing text can be reproduced.
    std::mt19937_64 random(20180121);
    std::vector<std::string> texts = {"0",
                                      "-0.0",
                                      "0.000000000000000000000000001",
                                      "0.0000000000000000000000000001",
                                      "18446744073709551615",
                                      "18446744073709551616",
                                      "1844674407370955161.5",
                                      "9007199254740993",
                                      "0.1",
                                      "2.5",
                                      "15.54190080",
                                      "-.99999999999999999999",
                                      "3333333333333333333.3333333333"};
    // A text keeps at least one digit, may get up to 24 leading zeros, and may have the point at
    // either end: 75 can become "75", ".75", "7.5", "75." or "-0075.".
    for (int n = 0; n < 20000; ++n) {
        std::string digits = std::to_string(random());
        digits.resize(1 + random() % digits.size());
        if (random() % 4 == 0) digits.insert(0, std::string(random() % 25, '0'));
        const std::size_t point = random() % (digits.size() + 1);
        if (random() % 5 != 0) digits.insert(point, ".");
        if (random() % 3 == 0) digits.insert(0, "-");
        texts.push_back(digits);
    }
    for (const std::string& text : texts) {
        const auto v = files::parseDecimal(text);
        ASSERT_TRUE(v.has_value()) << text;
        const long double expected = std::strtold(text.c_str(), nullptr);
        // With a 64-bit mantissa the value fills ten bytes and the rest is padding with no defined
        // content, so only ten are compared. Comparing bytes also tells -0.0 from 0, which ==
        // would not.
        EXPECT_EQ(0, std::memcmp(
                         &*v, &expected,
                         std::numeric_limits<long double>::digits >= 64 ? 10 : sizeof(long double)))
            << text << ": " << double(*v);
    }
}

// yesNo follows the low byte of value: 256 is 0x100 and gives false, 257 is 0x101 and gives true,
// -32768 is 0x8000 and gives false.
struct IntegerCase {
    const char* text;
    std::optional<int> value;
    std::optional<bool> yesNo;
};

TEST(KeyLineValues, IntegersAreSixteenBitAndYesNoTakesTheLowByte) {
    const IntegerCase cases[] = {
        {"0", 0, false},
        {"1", 1, true},
        {"256", 256, false},
        {"257", 257, true},
        {"-256", -256, false},
        {"32767", 32767, true},
        {"-32768", -32768, false},
        {"32768", std::nullopt, std::nullopt},
        {"1,0", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = files::integerValue(c.text);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
        EXPECT_EQ(files::yesNoValue(c.text), c.yesNo) << c.text;
    }
    // 99999 is beyond the 32767 at which integerValue stops.
    EXPECT_EQ(files::longIntegerValue("99999"), 99999);
}

TEST(KeyLineValues, TextsKeepBlanksAndAreCut) {
    EXPECT_EQ(files::textValue("", 13), std::nullopt);
    EXPECT_EQ(files::textValue("A B ", 13), "A B ");
    // The lower of the given limit and 30 holds: 40 characters with a limit of 100 are cut to 30.
    EXPECT_EQ(files::textValue(std::string(40, 'x'), 100), std::string(30, 'x'));
    EXPECT_EQ(files::textValue("JO51MMXX", 6), "JO51MM");
}

TEST(KeyLines, KeyValueAndComments) {
    // The key ends at the blank or "=", is upper-cased, and repeated "=" and blanks before the
    // value are passed over. The value ends before the ";", so "rest" is dropped.
    const std::string buffer = files::configLineBuffer("  height==  120; rest");
    EXPECT_EQ(buffer.size(), 80u);
    const auto key = files::parseKeyLine(buffer);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, "HEIGHT");
    EXPECT_EQ(files::valueText(buffer, key->afterKey), "120");
    EXPECT_FALSE(files::parseKeyLine(files::configLineBuffer("   # comment")));
    EXPECT_FALSE(files::parseKeyLine(files::configLineBuffer("")));
    // Column 80 alone does not make a line.
    EXPECT_FALSE(files::parseKeyLine(files::configLineBuffer(std::string(79, ' ') + "X")));
    // firstWord upper-cases too and ends at the "=".
    EXPECT_EQ(files::firstWord(files::configLineBuffer("ao-07=x")), "AO-07");
}

}  // namespace
