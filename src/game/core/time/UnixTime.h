// The wall clock in seconds since 1970; a stamp from one clock is only ever compared with the same clock.
#pragma once

namespace game {

/// Reads the platform clock, which tests and playtests may hold or move.
class UnixTime {
public:
    /// The local date and time counted as if it were UTC: UTC plus the offset, daylight saving included.
    static double TimeSeconds();
    /// True Unix time.
    static double TimeSecondsUtc();
    /// TimeSeconds in milliseconds.
    static double TimeMilliSeconds();
};

} // namespace game
