#include "game/combat/effects/Effect.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Time.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {

namespace {

constexpr std::string_view kEffectPrefix = "Effect_";

bool IsAddingStack(StackingType type) {
    return type == StackingType::AddValue || type == StackingType::AddDuration || type == StackingType::AddAllValues;
}

} // namespace

Effect::Effect(EffectData data, SourceData source, EffectReceiver* receiver, int effectIndex,
               InGameAdditionalEffectData additional, EffectAdditionalData additionalData)
    : Data(std::move(data)), Source(std::move(source)), effectId(SourceIdManager::RegisterNewSource(kEffectPrefix)),
      effectIndex(effectIndex), inGameAdditionalEffectData(additional), additionalData(std::move(additionalData)),
      receiver(receiver) {
    RestartEndTimer();
}

Effect::~Effect() { Release(); }

void Effect::UpdateValues(const EffectData& newData) {
    const StackingType type = newData.StackingType;
    if (IsAddingStack(type) && stackingCount < Data.MaxStackCount) {
        ++stackingCount;
        if (type != StackingType::AddValue) Data.Duration += newData.Duration;
        if (type != StackingType::AddDuration) Data.Value += newData.Value;
    } else {
        // A full stack starts over from one application's data; the count stays at the top.
        Data = newData;
    }
    RestartEndTimer();
}

void Effect::RestartEndTimer() {
    timed = Data.Duration > 0;
    endCountdown = Data.Duration;
    if (timed) Listen();
}

void Effect::StartTick(float seconds) {
    tickTime = seconds;
    currentTickTime = seconds;
    ticking = true;
    Listen();
}

void Effect::Listen() {
    if (listening || released) return;
    listening = true;
    FrameUpdateEvent::OnUpdate.Add({this, &Effect::Update});
}

void Effect::Release() {
    if (listening) FrameUpdateEvent::OnUpdate.Remove({this, &Effect::Update});
    listening = false;
    released = true;
}

bool Effect::CountTick() {
    if (currentTickTime > 0) {
        currentTickTime -= engine::Time::Delta();
        return false;
    }
    currentTickTime = tickTime;
    if (Data.Duration > 0) Data.Duration -= tickTime;
    return true;
}

void Effect::Update() {
    // The tick may kill the receiver and drop the effect from every table; it lives until this call returns.
    const std::shared_ptr<Effect> self = shared_from_this();
    // The shared frame list is raised unguarded: one failing effect must not stop the others.
    if (ticking && CountTick()) engine::Guarded("effect tick", this, [this] { EffectsManager::OnTick(*this); });
    if (released || !timed) return;
    endCountdown -= engine::Time::Delta();
    if (endCountdown <= 0) End();
}

void Effect::End() {
    if (EffectReceiver* holder = receiver.Get()) EffectsManager::RemoveEffect(*holder, *this);
    // Whatever the tables knew of it, an effect past its end does nothing more.
    Release();
}

} // namespace game
