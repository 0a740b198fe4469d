// Text ids for scene objects, so that data records can point at objects placed in scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

/// Static table, filled by ObjectRegistryBase components as they are created. A later registration under an id
/// replaces the earlier one.
class ObjectRegistry {
public:
    static void AddObject(const std::string& id, std::vector<engine::Ref<engine::Object>> objects);
    static void AddObject(const std::string& id, engine::Object& object);
    static void RemoveObject(const std::string& id);
    /// The first live object registered under `id`, or null.
    static engine::Object* GetObject(std::string_view id);
    /// Every object registered under `id` (some may be gone), or null when the id is unknown.
    static const std::vector<engine::Ref<engine::Object>>* GetObjects(std::string_view id);
    /// The T on the object registered under `id`, or null when there is none or it is no T.
    template <class T>
    static T* GetObject(std::string_view id) {
        engine::Object* object = GetObject(id);
        return object ? object->Get<T>() : nullptr;
    }
};

/// Registers what it names under its ID when created (with registryOnAwake) and removes the ID when destroyed,
/// even when another component has registered under it since.
class ObjectRegistryBase : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRegistryBase>& type);

    std::string ID;
    bool registryOnAwake = true;
    /// A note for authors.
    std::string description;

    /// Stores RegisteredObjects() under ID.
    virtual void Registry();
    /// Authoring command: gives the component a new id, made like a template key.
    void SetId();
    /// What to register.
    virtual std::vector<engine::Ref<engine::Object>> RegisteredObjects() const = 0;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// Registers one object, or when that is unset or gone, a list of them.
class GameObjectsRegistry final : public ObjectRegistryBase {
public:
    static void Describe(engine::Type<GameObjectsRegistry>& type);

    engine::Ref<engine::Object> component;
    std::vector<engine::Ref<engine::Object>> components;

    std::vector<engine::Ref<engine::Object>> RegisteredObjects() const override;
};

} // namespace game
