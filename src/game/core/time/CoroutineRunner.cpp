/*
 * Keeps one runner component on an object of its own, made when Instance is first called and found
 * through a shared reference afterwards.
 */
#include "game/core/time/CoroutineRunner.h"

#include "engine/scene/Object.h"

namespace game {
namespace {

engine::Ref<CoroutineRunner>* instance = nullptr;

engine::Ref<CoroutineRunner>& InstanceRef() {
    if (!instance) instance = new engine::Ref<CoroutineRunner>();
    return *instance;
}

} // namespace

ENGINE_REGISTER(CoroutineRunner);

void CoroutineRunner::Describe(engine::Type<CoroutineRunner>&) {}

CoroutineRunner& CoroutineRunner::Instance() {
    // When the reference yields no runner, a new one is made and replaces it.
    if (CoroutineRunner* runner = InstanceRef().Get()) return *runner;
    engine::Object& object = engine::Object::Create("CoroutineRunner");
    CoroutineRunner& runner = object.Add<CoroutineRunner>();
    object.KeepAcrossLoads();
    InstanceRef() = runner;
    return runner;
}

} // namespace game
