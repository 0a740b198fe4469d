/*
 * Makes objects from templates, reuses idle ones and takes them back. Instantiate asks the pool
 * first and builds a fresh copy only when it has none; Destroy parks a poolable instance it has a
 * record of and destroys other objects. The record of a poolable instance stays while it
 * circulates, so a later Destroy still recognises it. The shared State is created on first use.
 */
#include "game/core/prefabs/PrefabsManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/prefabs/PrefabComponent.h"

namespace game {

namespace {

using Records = engine::OrderedMap<engine::Ref<engine::Object>, engine::Ref<PrefabComponent>>;

struct State {
    Records instantiatedPrefabs;
    Records objectsToDestroyOnLevelChange;
    ObjectsPool objectsPool;
    /// Template name -> its instances' key, learned from the first fresh instance.
    engine::OrderedMap<std::string, std::string> keysByTemplate;
};

State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
        // Tied to the creation of the state, so the sweep is subscribed once per state; Reset
        // undoes it.
        LevelLoader::OnBeforeUnloadScene.Add(&PrefabsManager::OnLevelChangeDestroy);
    }
    return *state;
}

} // namespace

engine::Object& ObjectsPool::HiddenTransform() {
    // The reference turns null if the holder is destroyed, and a new one is then made.
    if (engine::Object* holder = hiddenTransform.Get()) return *holder;
    engine::Object& holder = engine::Object::Create(std::string(HolderName));
    holder.SetActive(false);
    holder.KeepAcrossLoads();
    hiddenTransform = engine::Ref<engine::Object>(&holder);
    return holder;
}

void ObjectsPool::Add(PrefabComponent& instance) {
    std::vector<engine::Ref<PrefabComponent>>& stack = pool[instance.UniqueId];
    if (instance.InPoolNow) return;
    // Marked first, so that leaving the scene for the inactive holder does not schedule another return.
    instance.InPoolNow = true;
    instance.OnAddToPool();
    instance.GetObject().SetParent(&HiddenTransform(), true);
    stack.emplace_back(&instance);
}

PrefabComponent* ObjectsPool::Take(const std::string& uniqueId) {
    std::vector<engine::Ref<PrefabComponent>>* stack = pool.Find(uniqueId);
    while (stack && !stack->empty()) {
        PrefabComponent* instance = stack->back().Get();
        // Popped before the check, so dead entries leave the stack and the loop ends.
        stack->pop_back();
        // An idle instance can only be gone if something destroyed the holder's children behind our back.
        if (!instance || instance->GetObject().IsDestroying()) continue;
        instance->InPoolNow = false;
        // Out of the lasting holder and into the playing scene, so that it goes with that scene as a fresh copy does.
        instance->GetObject().SetParent(nullptr, true);
        instance->GetObject().MoveRootTo(engine::Scenes::Active());
        return instance;
    }
    return nullptr;
}

// Dead entries are left out of the count but stay in the stack until Take reaches them.
int ObjectsPool::IdleCount(const std::string& uniqueId) const {
    const auto* stack = pool.Find(uniqueId);
    if (!stack) return 0;
    int count = 0;
    for (const auto& instance : *stack) count += instance ? 1 : 0;
    return count;
}

PrefabComponent* PrefabsManager::Instantiate(std::string_view templateNameOrKey, engine::Object* parent,
                                             bool addToPoolOnLevelUnload) {
    State& s = S();
    const std::string name(templateNameOrKey);
    if (!engine::Templates::Exists(name)) return nullptr;

    // The pool files by UniqueId, which may differ from the name asked for. If "Fx/Spark" carries
    // the key "242", the first call looks under "Fx/Spark", builds a copy and learns "242"; once
    // that copy is parked, the next call finds it under "242".
    const std::string* key = s.keysByTemplate.Find(name);
    PrefabComponent* instance = s.objectsPool.Take(key ? *key : name);
    // Take leaves the instance at the scene root, so the parent is set here; a fresh copy gets it
    // while being made.
    if (instance && parent) instance->GetObject().SetParent(parent, true);
    if (!instance) {
        engine::Object& made = engine::Templates::Instantiate(name, parent);
        instance = &made.GetOrAdd<PrefabComponent>();
        // Left empty, the key would make all such templates share one stack.
        if (instance->UniqueId.empty()) instance->UniqueId = name;
        s.keysByTemplate[name] = instance->UniqueId;
        const engine::Ref<engine::Object> object(&made);
        s.instantiatedPrefabs[object] = engine::Ref<PrefabComponent>(instance);
        if (instance->DestroyOnLevelChange)
            s.objectsToDestroyOnLevelChange[object] = engine::Ref<PrefabComponent>(instance);
    }
    instance->SetAddToPoolOnLevelUnload(addToPoolOnLevelUnload);
    OnInstantiatePrefab.RaiseGuarded(*instance);
    return instance;
}

void PrefabsManager::Destroy(engine::Object* object) {
    if (!object || object->IsDestroying()) return;
    State& s = S();
    const engine::Ref<engine::Object> ref(object);
    // An object without a record was not made here and skips the pool, even if it has a poolable
    // component.
    if (const engine::Ref<PrefabComponent>* record = s.instantiatedPrefabs.Find(ref)) {
        if (PrefabComponent* instance = record->Get(); instance && instance->CanPool) {
            s.objectsPool.Add(*instance);
            return;
        }
        s.instantiatedPrefabs.Erase(ref);
        s.objectsToDestroyOnLevelChange.Erase(ref);
    }
    engine::Object::Destroy(*object);
}

void PrefabsManager::Destroy(PrefabComponent* component) {
    if (component) Destroy(&component->GetObject());
}

void PrefabsManager::OnLevelChangeDestroy() {
    State& s = S();
    std::vector<engine::Ref<engine::Object>> snapshot;
    // Copied first, because Destroy erases from this map for instances that are not poolable.
    // Poolable ones stay listed and are swept again at the next change, which does nothing to
    // those already parked.
    for (const auto& [object, instance] : s.objectsToDestroyOnLevelChange) snapshot.push_back(object);
    for (const engine::Ref<engine::Object>& object : snapshot) {
        if (engine::Object* live = object.Get()) {
            Destroy(live);
            continue;
        }
        // Gone with its scene: drop the records so that nothing can hand it out again.
        s.objectsToDestroyOnLevelChange.Erase(object);
        s.instantiatedPrefabs.Erase(object);
    }
}

ObjectsPool& PrefabsManager::Pool() { return S().objectsPool; }

// Stays true for a poolable instance while it is parked; the cast only serves to build the lookup
// key.
bool PrefabsManager::Made(const engine::Object& object) {
    return S().instantiatedPrefabs.Contains(engine::Ref<engine::Object>(const_cast<engine::Object*>(&object)));
}

// Drops the records without destroying the objects themselves.
void PrefabsManager::Reset() {
    if (state) LevelLoader::OnBeforeUnloadScene.Remove(&PrefabsManager::OnLevelChangeDestroy);
    delete state;
    state = nullptr;
}

} // namespace game
