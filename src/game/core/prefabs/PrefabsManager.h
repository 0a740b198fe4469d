// Every object the game makes at run time comes from a template through here and is handed back through here;
// templates that allow it are recycled rather than destroyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace game {

class PrefabComponent;

/// Idle instances by template key, last in first out, parked under an inactive holder that outlives scenes.
class ObjectsPool {
public:
    static constexpr std::string_view HolderName = "ObjectsPoolHiddenTransform";

    /// Parks `instance`; nothing when it is already in the pool.
    void Add(PrefabComponent& instance);
    /// The most recently parked live instance of `uniqueId`, detached to the scene root; null when none.
    PrefabComponent* Take(const std::string& uniqueId);
    /// The holder, made inactive and lasting on first use.
    engine::Object& HiddenTransform();
    /// Idle instances of `uniqueId` that are still alive.
    int IdleCount(const std::string& uniqueId) const;

private:
    engine::OrderedMap<std::string, std::vector<engine::Ref<PrefabComponent>>> pool;
    engine::Ref<engine::Object> hiddenTransform;
};

/// Static. Templates are named by path or by key (engine::Templates). Instances of poolable templates are never
/// destroyed by this service: handing one back parks it.
class PrefabsManager {
public:
    /// Raised after every instantiation, fresh or recycled.
    static inline engine::Event<PrefabComponent&> OnInstantiatePrefab;

    /// A recycled or fresh instance under `parent`; null for an unknown template. A recycled one keeps its world
    /// position and its own active flag; a fresh one takes the template's placement under the parent.
    static PrefabComponent* Instantiate(std::string_view templateNameOrKey, engine::Object* parent = nullptr,
                                        bool addToPoolOnLevelUnload = false);
    /// Hands an object back: a poolable instance is parked, anything else destroyed. Null or destroyed: nothing.
    static void Destroy(engine::Object* object);
    static void Destroy(PrefabComponent* component);
    /// The level-change sweep: hands back every fresh instance of a DestroyOnLevelChange template.
    static void OnLevelChangeDestroy();

    /// The one pool, for the pool's own callers and tests.
    static ObjectsPool& Pool();
    /// Whether this service made the object.
    static bool Made(const engine::Object& object);
    /// Forgets every record and the pool; for tests.
    static void Reset();
};

} // namespace game
