#include "game/core/time/DelayCallManager.h"

#include <set>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

// Frame deltas summed in float fall short of a round delay by a hair.
constexpr double kTimeTolerance = 1e-5;

struct State {
    engine::Ref<DelayCallManager> instance;
    int delayMaxIndex = 1;
    std::set<int> canceledIds;
    int pending = 0;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(DelayCallManager);

void DelayCallManager::Describe(engine::Type<DelayCallManager>&) {}

void DelayCallData::Cancel() const {
    if (Id != 0) DelayCallManager::Cancel(Id);
}

DelayCallManager& DelayCallManager::Instance() {
    State& s = S();
    if (s.instance) return *s.instance;
    if (DelayCallManager* found = engine::FindAny<DelayCallManager>()) {
        s.instance = found;
        return *found;
    }
    engine::Object& object = engine::Object::Create();
    DelayCallManager& manager = object.Add<DelayCallManager>();
    object.KeepAcrossLoads();
    s.instance = manager;
    return manager;
}

DelayCallData DelayCallManager::DelayCall(engine::Callback<> callback, float delayTime, bool scaledTime) {
    State& s = S();
    const int id = s.delayMaxIndex++;
    // An empty callback still uses up its id; there is nothing to wait for.
    if (!callback.IsCallable()) return {id};
    DelayCallManager& manager = Instance();
    ++s.pending;
    manager.StartRoutine(manager.Wait(std::move(callback), delayTime, scaledTime, id));
    return {id};
}

engine::Routine DelayCallManager::Wait(engine::Callback<> callback, float delayTime, bool scaledTime, int id) {
    // Counted from the clock at the call, so the frame of the call does not count towards the delay; the wait
    // resumes from the next frame on at the earliest.
    const double start = scaledTime ? engine::Time::Now() : engine::Time::RealNow();
    co_await engine::Until([=] {
        const double now = scaledTime ? engine::Time::Now() : engine::Time::RealNow();
        return now - start >= double(delayTime) - kTimeTolerance;
    });
    State& s = S();
    --s.pending;
    if (s.canceledIds.erase(id) > 0) co_return;
    callback();
}

void DelayCallManager::Cancel(int id) { S().canceledIds.insert(id); }

void DelayCallManager::StopAll() {
    State& s = S();
    s.canceledIds.clear();
    s.pending = 0;
    DelayCallManager* manager = s.instance.Get();
    s.instance.Reset();
    if (!manager) return;
    manager->StopAllRoutines();
    engine::Object::DestroyImmediate(manager->GetObject());
}

int DelayCallManager::PendingCount() { return S().pending; }

void DelayCallManager::WhenDestroyed() {
    // Destroyed with its scene or by hand: the calls it was running are gone with it.
    State& s = S();
    if (s.instance.SameAs(this)) {
        s.instance.Reset();
        s.pending = 0;
    }
}

} // namespace game
