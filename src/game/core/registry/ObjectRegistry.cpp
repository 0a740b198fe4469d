/*
 * Holds one process-wide table from text id to a list of object references. Components fill it
 * from WhenCreated through Registry, which asks the subclass for its objects, and take their id
 * out again in WhenDestroyed. The table does not keep track of deaths, so readers must expect
 * references that have gone null.
 */
#include "game/core/registry/ObjectRegistry.h"

#include "engine/base/OrderedMap.h"
#include "game/core/prefabs/PrefabComponent.h"

namespace game {

ENGINE_REGISTER(ObjectRegistryBase);
ENGINE_REGISTER(GameObjectsRegistry);

namespace {

struct State {
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Object>>> objects;
};

// Created on first use and never deleted, so components destroyed late can still remove their ids.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void ObjectRegistry::AddObject(const std::string& id, std::vector<engine::Ref<engine::Object>> objects) {
    S().objects[id] = std::move(objects);
}

void ObjectRegistry::AddObject(const std::string& id, engine::Object& object) {
    AddObject(id, {engine::Ref<engine::Object>(&object)});
}

void ObjectRegistry::RemoveObject(const std::string& id) { S().objects.Erase(id); }

engine::Object* ObjectRegistry::GetObject(std::string_view id) {
    const auto* objects = GetObjects(id);
    if (!objects) return nullptr;
    // For a list whose first object is gone and whose second lives, this returns the second.
    for (const auto& object : *objects)
        if (object) return object.Get();
    return nullptr;
}

// The result points into the table, so use it at once and do not hold it across a later AddObject
// or RemoveObject.
const std::vector<engine::Ref<engine::Object>>* ObjectRegistry::GetObjects(std::string_view id) {
    return S().objects.Find(std::string(id));
}

void ObjectRegistryBase::Describe(engine::Type<ObjectRegistryBase>& type) {
    type.Field("ID", &ObjectRegistryBase::ID);
    type.Field("registryOnAwake", &ObjectRegistryBase::registryOnAwake);
    type.Field("description", &ObjectRegistryBase::description);
    type.Action("SetId", &ObjectRegistryBase::SetId);
}

void ObjectRegistryBase::Registry() { ObjectRegistry::AddObject(ID, RegisteredObjects()); }

void ObjectRegistryBase::SetId() { ID = MakeAuthoringKey(); }

void ObjectRegistryBase::WhenCreated() {
    if (registryOnAwake) Registry();
}

void ObjectRegistryBase::WhenDestroyed() { ObjectRegistry::RemoveObject(ID); }

void GameObjectsRegistry::Describe(engine::Type<GameObjectsRegistry>& type) {
    type.Base<ObjectRegistryBase>();
    type.Field("component", &GameObjectsRegistry::component);
    type.Field("components", &GameObjectsRegistry::components);
}

std::vector<engine::Ref<engine::Object>> GameObjectsRegistry::RegisteredObjects() const {
    // A live single object wins and the list is then ignored; the two are never combined.
    if (component) return {component};
    return components;
}

} // namespace game
