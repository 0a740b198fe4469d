/*
 * Pools objects by their ViewObjectType instead of by template name. When the pool component is
 * created it learns which template serves each type; GetObject then returns an idle object of that
 * type or a fresh copy, and AddToPool files objects for reuse. The lists and the mapping live in a
 * static State that outlasts the component, so creating one clears them.
 */
#include "game/core/prefabs/ViewPoolObject.h"

#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/registry/CacheComponents.h"

namespace game {

ENGINE_REGISTER(ViewPoolObject);
ENGINE_REGISTER(OldObjectPool);

namespace {

struct State {
    engine::OrderedMap<ViewObjectType, std::vector<engine::Ref<engine::Object>>> pool;
    engine::OrderedMap<ViewObjectType, std::string> objectsTypeToPrefab;
    engine::Ref<OldObjectPool> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void ViewPoolObject::Describe(engine::Type<ViewPoolObject>& type) { type.Field("type", &ViewPoolObject::type); }

void OldObjectPool::Describe(engine::Type<OldObjectPool>& type) {
    type.Field("prefabs", &OldObjectPool::prefabs);
    type.Field("hidedTransform", &OldObjectPool::hidedTransform);
}

void OldObjectPool::WhenCreated() {
    State& s = S();
    s.instance = engine::Ref<OldObjectPool>(this);
    s.pool.Clear();
    s.objectsTypeToPrefab.Clear();
    // The kind of a template is only known from a copy of it, which goes again at once.
    for (const std::string& name : prefabs) {
        if (!engine::Templates::Exists(name)) continue;
        engine::Object& sample = engine::Templates::Instantiate(name, hidedTransform.Get());
        // When two templates share a type, the later one in the list wins; one without a
        // ViewPoolObject is not offered.
        if (const ViewPoolObject* view = sample.Get<ViewPoolObject>()) s.objectsTypeToPrefab[view->type] = name;
        engine::Object::DestroyImmediate(sample);
    }
}

void OldObjectPool::WhenDestroyed() {
    // Checked because a newer pool may already have registered itself, and it must stay
    // registered.
    if (S().instance.SameAs(this)) S().instance.Reset();
}

std::string OldObjectPool::GetPrefab(ViewObjectType objectType) {
    const std::string* name = S().objectsTypeToPrefab.Find(objectType);
    return name ? *name : std::string();
}

// With isEditor set, idle objects are passed over and a fresh copy is made. Null means there was
// no idle object to use and no template is known for the type.
engine::Object* OldObjectPool::GetObject(ViewObjectType objectType, bool isEditor) {
    State& s = S();
    auto* stack = s.pool.Find(objectType);
    while (!isEditor && stack && !stack->empty()) {
        engine::Object* idle = stack->back().Get();
        stack->pop_back();
        if (!idle) continue;
        idle->SetParent(nullptr, true);
        return idle;
    }
    const std::string name = GetPrefab(objectType);
    if (name.empty()) return nullptr;
    return &engine::Templates::Instantiate(name);
}

void OldObjectPool::AddToPool(engine::Object& obj) {
    ViewPoolObject* view = CacheComponents::GetCachedComponent<ViewPoolObject>(&obj);
    // An object without a ViewPoolObject has no type to file it under and is left as it is.
    if (!view) return;
    view->ResetComponent();
    State& s = S();
    s.pool[view->type].emplace_back(&obj);
    // With no live pool component the object is still filed but keeps its parent.
    if (OldObjectPool* pool = s.instance.Get()) obj.SetParent(pool->hidedTransform.Get(), true);
}

} // namespace game
