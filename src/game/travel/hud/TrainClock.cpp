#include "game/travel/hud/TrainClock.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/WorldText.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace game {

ENGINE_REGISTER(TrainClock);

namespace {

constexpr double kSecondsPerDay = 86400;

} // namespace

void TrainClock::Describe(engine::Type<TrainClock>& type) { type.Field("timerText", &TrainClock::timerText); }

void TrainClock::WhenStarted() {
    TrainPlayerImmortal::OnEnterTrain.Add({this, &TrainClock::OnEnter});
    TrainPlayerImmortal::OnExitTrain.Add({this, &TrainClock::OnExit});
    if (TrainPlayerImmortal::IsInTrain) OnEnter();
}

void TrainClock::WhenDestroyed() {
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &TrainClock::OnEnter});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &TrainClock::OnExit});
    OnExit();
}

void TrainClock::OnEnter() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &TrainClock::UpdateTime});
    FrameUpdateEvent::OnSecondTick.Add({this, &TrainClock::UpdateTime});
    UpdateTime();
}

// Off the train it shows nothing: a clock that no longer ticks would read as a stray count over the locomotive.
void TrainClock::OnExit() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &TrainClock::UpdateTime});
    if (timerText) timerText->text.clear();
}

void TrainClock::UpdateTime() {
    if (timerText) timerText->text = ClockText(UnixTime::TimeSeconds());
}

std::string TrainClock::ClockText(double localSeconds) {
    const std::string time = TimeOfDay(localSeconds);
    const int hour = std::stoi(time.substr(0, 2));
    const int minute = std::stoi(time.substr(3, 2));
    // To the nearest half hour: from a quarter to, the hand stands on the next hour.
    const int halves = (hour * 60 + minute + 15) / 30;
    const int onFace = (halves / 2) % 12; // 0 is twelve o'clock
    const bool half = halves % 2 == 1;
    // One o'clock is U+1F550 and half past one U+1F55C; twelve closes each run.
    const char32_t face = (half ? 0x1F55C : 0x1F550) + char32_t(onFace == 0 ? 11 : onFace - 1);
    const char utf8[] = {char(0xF0), char(0x80 | ((face >> 12) & 0x3F)), char(0x80 | ((face >> 6) & 0x3F)),
                         char(0x80 | (face & 0x3F)), 0};
    return std::string(utf8) + " " + time;
}

std::string TrainClock::TimeOfDay(double localSeconds) {
    double ofDay = std::fmod(localSeconds, kSecondsPerDay);
    if (ofDay < 0) ofDay += kSecondsPerDay;
    const int seconds = int(float(ofDay));
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60);
    return text;
}

} // namespace game
