#include "game/travel/hud/TrainClock.h"

#include <cmath>
#include <cstdio>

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

void TrainClock::OnExit() { FrameUpdateEvent::OnSecondTick.Remove({this, &TrainClock::UpdateTime}); }

void TrainClock::UpdateTime() {
    if (timerText) timerText->text = TimeOfDay(UnixTime::TimeSeconds());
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
