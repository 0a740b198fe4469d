#include "game/core/time/FrameUpdateEvent.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

// Only CheckInstance records the clock; one placed in a scene by hand runs but is not the service.
engine::Ref<FrameUpdateEvent>* instance = nullptr;

engine::Ref<FrameUpdateEvent>& InstanceRef() {
    if (!instance) instance = new engine::Ref<FrameUpdateEvent>();
    return *instance;
}

} // namespace

ENGINE_REGISTER(FrameUpdateEvent);

void FrameUpdateEvent::Describe(engine::Type<FrameUpdateEvent>&) {}

void FrameList::Add(engine::Callback<> listener) {
    FrameUpdateEvent::CheckInstance();
    list_.Add(std::move(listener));
}

void FrameList::Remove(const engine::Callback<>& listener) { list_.Remove(listener); }

void FrameUpdateEvent::CheckInstance() {
    if (InstanceRef()) return;
    engine::Object& object = engine::Object::Create();
    InstanceRef() = &object.Add<FrameUpdateEvent>();
    object.KeepAcrossLoads();
}

FrameUpdateEvent* FrameUpdateEvent::Instance() { return InstanceRef().Get(); }

void FrameUpdateEvent::WhenCreated() {
    currentTimeMinute = kMinutePeriod;
    GetObject().KeepAcrossLoads();
}

bool FrameUpdateEvent::Tick(float& countdown, float period, float delta) {
    countdown -= delta;
    if (countdown > 0) return false;
    countdown = period;
    return true;
}

void FrameUpdateEvent::EveryFrame() {
    // Plain raises: a failing listener ends this frame's step, and the ticks not yet reached wait a frame.
    onUpdate.Raise();
    const float delta = engine::Time::Delta();
    if (Tick(currentTime, kSecondPeriod, delta)) onSecondTick.Raise();
    if (Tick(currentTimeHalf, kHalfSecondPeriod, delta)) onHalfSecondTick.Raise();
    if (Tick(currentTimeMinute, kMinutePeriod, delta)) onMinuteTick.Raise();
}

void FrameUpdateEvent::AfterFrame() { onLateUpdate.Raise(); }

void FrameUpdateEvent::EveryFixedStep() { onFixedUpdate.Raise(); }

} // namespace game
