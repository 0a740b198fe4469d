/*
 * Turns counts and durations into short display text without keeping any state. The letter and
 * clock formats share one path: PartsOf rounds the seconds and splits them into hours, minutes and
 * seconds, and each formatter then picks the parts it shows and joins them.
 * SecondsFormatterCutLetters goes its own way, because it cuts fractions instead of rounding them
 * and counts days. Both count overloads meet in Thousands once the value reaches 1000.
 */
#include "game/ui/text/TextFormater.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Format.h"

namespace game {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kHoursPerDay = 24;
constexpr int kThousand = 1000;

// One duration split up; the default, all zeroes, also stands for input that is not finite.
struct Parts {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

// Whole milliseconds first, halves away from zero, so 59.9996 s is already a full minute.
Parts PartsOf(float seconds) {
    const double ms = std::round(double(seconds) * double(kMsPerSecond));
    // NaN or infinity must be caught before the cast below, which is undefined for them.
    if (!std::isfinite(ms)) return {};
    const auto total = std::int64_t(ms);
    // Each unit is cut down and wrapped by the next larger one: 90061 s gives 25 hours, which wrap
    // to 1, then 1 minute and 1 second.
    return {(total / kMsPerHour) % kHoursPerDay, (total / kMsPerMinute) % 60, (total / kMsPerSecond) % 60};
}

std::string Thousands(float count) {
    // Scaled to tenths so that truncation leaves one decimal: 1999 gives 19.99, cut to 19, then
    // 1.9.
    const float scaled = count / float(kThousand) * 10.0f;
    const double tenths = std::trunc(double(scaled)) / 10.0;
    return engine::Format("{}K", tenths);
}

} // namespace

std::string TextFormater::CountTextToThousand(int count) {
    if (count < kThousand) return std::to_string(count);
    return Thousands(float(count));
}

std::string TextFormater::CountTextToThousand(float count) {
    if (count < float(kThousand)) return engine::Format("{}", count);
    return Thousands(count);
}

std::string TextFormater::SecondsFormater(float seconds, bool cutZero) {
    const Parts parts = PartsOf(seconds);
    std::string text;
    const auto add = [&](std::int64_t value, std::string_view unit) {
        if (cutZero && value == 0) return;
        // The separator goes in only after something was written, so 3605 s with `cutZero` gives
        // 1h:5s with no empty slot between.
        if (!text.empty()) text += ':';
        text += engine::Format("{}{}", value, unit);
    };
    add(parts.hours, HoursLocale);
    add(parts.minutes, MinutesLocale);
    add(parts.seconds, SecondsLocale);
    return text;
}

std::string TextFormater::SecondsFormaterClock(float seconds, bool cutZero) {
    const Parts parts = PartsOf(seconds);
    std::string text;
    const auto add = [&](std::int64_t value) {
        if (cutZero && value == 0) return;
        if (!text.empty()) text += ':';
        text += engine::Format("{:02}", value);
    };
    add(parts.hours);
    add(parts.minutes);
    return text;
}

std::string TextFormater::SecondsFormaterShort(float seconds, bool cutZero) {
    const Parts parts = PartsOf(seconds);
    std::string text;
    if (!cutZero || parts.hours != 0) text += engine::Format("{}{}", parts.hours, HoursLocale);
    if (!cutZero || parts.minutes != 0) text += engine::Format(" {}{}", parts.minutes, MinutesLocale);
    return text;
}

std::string TextFormater::SecondsFormaterSmart(float seconds, bool cutZero) {
    const Parts parts = PartsOf(seconds);
    std::string text;
    if (!cutZero || parts.hours != 0) text += engine::Format("{}{}", parts.hours, HoursLocale);
    if (!cutZero || parts.minutes != 0) text += engine::Format(" {}{}", parts.minutes, MinutesLocale);
    // Seconds beside hours would only flicker.
    if (parts.hours == 0 && (!cutZero || parts.seconds != 0))
        text += engine::Format(" {}{}", parts.seconds, SecondsLocale);
    return text;
}

std::string TextFormater::SecondsFormatterCutLetters(float seconds, bool withHours) {
    const double whole = std::trunc(double(seconds));
    if (!std::isfinite(whole)) return "00:00:00";
    const auto total = std::int64_t(whole);
    // The sign is taken off here and written once in front, since the remainder of a negative
    // number is negative too: -3661 gives -01:01:01.
    const std::int64_t magnitude = std::llabs(total);
    const std::int64_t days = magnitude / (kHoursPerDay * 3600);
    const std::int64_t hours = (magnitude / 3600) % kHoursPerDay;
    std::string text = total < 0 ? "-" : "";
    if (days > 0) text += engine::Format("{}.", days);
    text += engine::Format("{:02}:{:02}:{:02}", hours, (magnitude / 60) % 60, magnitude % 60);
    if (!withHours && hours == 0) text.erase(0, 3);
    return text;
}

} // namespace game
