// The short texts of counts and durations: counters, prices, cooldowns and timers all look alike through these.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Pure functions; the exact spacing (the leading blank of the short formats) is part of the look.
class TextFormater {
public:
    static constexpr std::string_view HoursLocale = "h";
    static constexpr std::string_view MinutesLocale = "m";
    static constexpr std::string_view SecondsLocale = "s";

    /// Plain digits below 1000 (negatives too); above, thousands with at most one decimal, cut not rounded: 1.9K.
    static std::string CountTextToThousand(int count);
    /// As the int form from 1000 on; below it the shortest text of the float, fractions kept.
    static std::string CountTextToThousand(float count);

    // Durations keep only the hours within a day: 25 h reads as 1 h.

    /// "1h:1m:5s"; with `cutZero` only the parts that are not zero, so zero is the empty text.
    static std::string SecondsFormater(float seconds, bool cutZero = true);
    /// "09:05" (hours and minutes); with `cutZero` only the parts that are not zero.
    static std::string SecondsFormaterClock(float seconds, bool cutZero = false);
    /// "1h 1m", never seconds; with `cutZero` and no hours it starts with a blank: " 5m".
    static std::string SecondsFormaterShort(float seconds, bool cutZero = true);
    /// Hours and minutes, or minutes and seconds when under an hour: " 1m 5s".
    static std::string SecondsFormaterSmart(float seconds, bool cutZero = true);
    /// "hh:mm:ss" of whole seconds, "d.hh:mm:ss" from a day on; without `withHours` and under an hour "mm:ss".
    static std::string SecondsFormatterCutLetters(float seconds, bool withHours = true);
};

} // namespace game
