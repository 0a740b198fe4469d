/*
 * Each call reads the engine's clock afresh; the milliseconds derive from local time, not UTC.
 */
#include "game/core/time/UnixTime.h"

#include "engine/platform/Platform.h"

namespace game {

double UnixTime::TimeSeconds() { return engine::Clock::LocalSeconds(); }

double UnixTime::TimeSecondsUtc() { return engine::Clock::UtcSeconds(); }

double UnixTime::TimeMilliSeconds() { return TimeSeconds() * 1000; }

} // namespace game
