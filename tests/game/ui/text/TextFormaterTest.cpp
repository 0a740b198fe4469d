/*
 * Pins the exact text that TextFormater returns for counts and for durations in seconds. One table
 * runs the same durations through four formats side by side, and separate checks cover the
 * optional flag and the timer form. Leading spaces and empty strings in the expected values are
 * part of the result.
 */
#include <gtest/gtest.h>

#include "game/ui/text/TextFormater.h"

namespace {

using game::TextFormater;

TEST(TextFormaterTest, CountsAboveAThousandAreCutToOneDecimal) {
    // The tenth is cut, not rounded: 1299 gives 1.2K. A zero tenth is left out, thousands stay the
    // unit even at 2500000, and a negative count comes back unshortened.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},   {1000, "1K"},       {1250, "1.2K"},     {1299, "1.2K"},   {1999, "1.9K"},
        {10000, "10K"}, {999999, "999.9K"}, {2500000, "2500K"}, {-5000, "-5000"}, {0, "0"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(TextFormater::CountTextToThousand(count), text) << count;
    EXPECT_EQ(TextFormater::CountTextToThousand(12.5f), "12.5");
    EXPECT_EQ(TextFormater::CountTextToThousand(1250.0f), "1.2K");
}

struct DurationCase {
    float seconds;
    const char* full;
    const char* shortText;
    const char* smart;
    const char* clock;
};

TEST(TextFormaterTest, DurationsInEveryFormat) {
    // The short form ends at minutes, so 5 seconds gives an empty string. The smart form shows
    // seconds only while there are no hours: 3605 is just 1h. In both, a cut hour part leaves its
    // space behind.
    const DurationCase cases[] = {
        {0, "", "", "", "00:00"},
        {5, "5s", "", " 5s", "00:00"},
        {65, "1m:5s", " 1m", " 1m 5s", "00:01"},
        {300, "5m", " 5m", " 5m", "00:05"},
        {3600, "1h", "1h", "1h", "01:00"},
        {3605, "1h:5s", "1h", "1h", "01:00"},
        {3665, "1h:1m:5s", "1h 1m", "1h 1m", "01:01"},
        {90000, "1h", "1h", "1h", "01:00"}, // whole days are dropped
        {86400, "", "", "", "00:00"},
        {59.9996f, "1m", " 1m", " 1m", "00:01"}, // rounds to whole milliseconds first
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(TextFormater::SecondsFormater(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(TextFormater::SecondsFormaterShort(c.seconds), c.shortText) << c.seconds;
        EXPECT_EQ(TextFormater::SecondsFormaterSmart(c.seconds), c.smart) << c.seconds;
        EXPECT_EQ(TextFormater::SecondsFormaterClock(c.seconds), c.clock) << c.seconds;
    }
}

TEST(TextFormaterTest, TheFormatsWithoutCuttingAndTheTimerForm) {
    EXPECT_EQ(TextFormater::SecondsFormater(65, false), "0h:1m:5s");
    EXPECT_EQ(TextFormater::SecondsFormaterShort(300, false), "0h 5m");
    EXPECT_EQ(TextFormater::SecondsFormaterSmart(3600, false), "1h 0m");
    EXPECT_EQ(TextFormater::SecondsFormaterClock(3600, true), "01");
    EXPECT_EQ(TextFormater::SecondsFormaterClock(32700), "09:05");

    // The timer form cuts the fraction, so 65.9 shows 05. Passing false drops the hours only when
    // they are zero, and days are kept: 90061 is 86400 + 3600 + 60 + 1.
    EXPECT_EQ(TextFormater::SecondsFormatterCutLetters(65.9f), "00:01:05");
    EXPECT_EQ(TextFormater::SecondsFormatterCutLetters(65.9f, false), "01:05");
    EXPECT_EQ(TextFormater::SecondsFormatterCutLetters(3665, false), "01:01:05");
    EXPECT_EQ(TextFormater::SecondsFormatterCutLetters(90061), "1.01:01:01");
}

} // namespace
