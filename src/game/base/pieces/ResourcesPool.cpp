/*
 * Keeps spare objects in lists by resource id and falls back to cloning a template when a list has
 * none. The lists, the templates and the serving pool sit in one State shared by the static
 * methods and made on first use. Creating a ResourcesPool takes over that State and refills its
 * templates; AddToPool and GetObject then put spares in and take them out.
 */
#include "game/base/pieces/ResourcesPool.h"

#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace game {
namespace {

struct State {
    engine::Ref<ResourcesPool> instance;
    engine::OrderedMap<int, std::vector<engine::Ref<engine::Object>>> pool;
    engine::OrderedMap<int, engine::Ref<engine::Object>> templates;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(ResourcePoolObject);
ENGINE_REGISTER(ResourcesPool);

void ResourcePoolObject::Describe(engine::Type<ResourcePoolObject>& type) {
    type.Field("type", &ResourcePoolObject::type);
}

void ResourcesPool::Describe(engine::Type<ResourcesPool>& type) {
    type.Field("templates", &ResourcesPool::templates);
    type.Field("hidedTransform", &ResourcesPool::hidedTransform);
}

void ResourcesPool::WhenCreated() {
    State& s = S();
    s.instance = this;
    // The newest pool starts with empty lists, so spares parked before it are forgotten here, not
    // destroyed.
    s.pool = {};
    s.templates = {};
    for (const engine::Ref<engine::Object>& held : templates)
        if (engine::Object* original = held.Get())
            if (const ResourcePoolObject* marker = original->Get<ResourcePoolObject>())
                s.templates[marker->type] = original;
}

void ResourcesPool::WhenDestroyed() {
    // An older pool may be destroyed after a newer one has taken over; the check keeps it from
    // unseating the newer one.
    if (S().instance.SameAs(this)) S().instance.Reset();
}

engine::Object* ResourcesPool::TemplateOf(int resourceId) {
    State& s = S();
    // While a pool serves, its word is final: an id it lacks gives null even if another loaded
    // pool has it.
    if (s.instance) {
        const engine::Ref<engine::Object>* found = s.templates.Find(resourceId);
        return found ? found->Get() : nullptr;
    }
    // No serving pool: any pool of the loaded scenes that knows the id will do.
    for (ResourcesPool* other : engine::FindAll<ResourcesPool>(true))
        for (const engine::Ref<engine::Object>& held : other->templates)
            if (engine::Object* original = held.Get())
                if (const ResourcePoolObject* marker = original->Get<ResourcePoolObject>();
                    marker && marker->type == resourceId)
                    return original;
    return nullptr;
}

engine::Object* ResourcesPool::GetObject(int resourceId, bool isEditor) {
    State& s = S();
    if (!isEditor)
        if (auto* spares = s.pool.Find(resourceId))
            while (!spares->empty()) {
                engine::Object* spare = spares->back().Get();
                spares->pop_back();
                // A spare whose object was destroyed while parked leaves an empty reference, which
                // is dropped in favour of the next.
                if (!spare) continue;
                spare->SetParent(nullptr);
                return spare;
            }
    engine::Object* original = TemplateOf(resourceId);
    return original ? &engine::Templates::Clone(*original) : nullptr;
}

void ResourcesPool::AddToPool(engine::Object& object) {
    const ResourcePoolObject* marker = object.Get<ResourcePoolObject>();
    if (!marker) return;
    State& s = S();
    // Listed whether or not there is a holder; without one the object can still be reused and
    // simply keeps its parent.
    s.pool[marker->type].emplace_back(&object);
    ResourcesPool* serving = s.instance.Get();
    engine::Object* holder = serving ? serving->hidedTransform.Get() : nullptr;
    if (holder) object.SetParent(holder);
}

} // namespace game
