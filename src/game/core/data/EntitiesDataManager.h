// The registry of every game definition and manager-wide settings record, loaded once on first use.
#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "game/core/data/EntityData.h"

namespace game {

/// Static and read-only after loading. The first call of any operation loads every file under Data/Entities;
/// a data error (two components of one type, a settings type given twice) stops the load there and is thrown
/// to that first caller; later calls answer from what was registered before it.
class EntitiesDataManager {
public:
    static constexpr std::string_view SCRIPTABLE_OBJECTS_PATH = "Data/Entities";

    /// Loads once; the flag is set first, so a failed load is never tried again.
    static void Initialization();

    /// Null for an unknown id. The record lives for the run.
    static const EntityData* GetEntity(int id);
    static const EntityData* GetEntityIgnoreMissing(int id) { return GetEntity(id); }
    /// None for an unknown id.
    static EntityType GetEntityType(int id);
    /// A fresh list in registration order; nothing (not an empty list) when the kind has no entity.
    static std::optional<std::vector<const EntityData*>> GetEntitiesByType(EntityType type);
    /// The registry's own id list, or null when the kind has no entity.
    static const std::vector<int>* GetEntitiesByTypeIds(EntityType type);
    /// The authored component list; null for an unknown id.
    static const std::vector<engine::Poly<IEntityComponent>>* GetAllComponents(int id);
    /// The components that carry IEComponentData, in authored order; nothing for an unknown id.
    static std::optional<std::vector<const IEntityComponent*>> GetAllComponentsToAdd(int id);
    static std::vector<const IEntityComponent*> GetAllComponentsToAdd(const EntityData& entity);

    /// The record of exactly this type (no matching by base type), or null.
    static const IEntityComponent* GetComponent(const EntityData* entity, std::type_index type);
    static bool HasComponent(const EntityData* entity, std::type_index type) { return GetComponent(entity, type); }
    static bool HasComponent(int id, std::type_index type) { return GetComponent(GetEntity(id), type); }

    /// The shared record of type T, or null.
    template <class T>
    static const T* FindComponent(const EntityData* entity) {
        return static_cast<const T*>(GetComponent(entity, typeid(T)));
    }
    template <class T>
    static const T* FindComponent(int id) {
        return FindComponent<T>(GetEntity(id));
    }
    /// A copy of the record of type T, or T's default when the entity is unknown or has none.
    template <class T>
    static T GetComponent(const EntityData* entity) {
        const T* found = FindComponent<T>(entity);
        return found ? *found : T{};
    }
    template <class T>
    static T GetComponent(int id) {
        return GetComponent<T>(GetEntity(id));
    }
    template <class T>
    static bool HasComponent(const EntityData* entity) {
        return FindComponent<T>(entity) != nullptr;
    }
    template <class T>
    static bool HasComponent(int id) {
        return FindComponent<T>(id) != nullptr;
    }
    /// The settings record of type T, or null when no file provides one.
    template <class T>
    static const T* GetManagerData() {
        return dynamic_cast<const T*>(FindManagerData(typeid(T)));
    }
    /// The settings record of exactly this type, or null.
    static const IEManagerData* FindManagerData(std::type_index type);

    /// Registers one definition as loading does; for tests and tools. Throws ContentError for a repeated type.
    static void AddEntity(EntityData entity);
    /// Registers a settings record; throws ContentError when its type is already there.
    static void AddManagerData(engine::Poly<IEManagerData> data);
    /// Every definition, in registration order.
    static std::vector<const EntityData*> AllEntities();
    /// Forgets everything; the next call loads again from Data/Entities. For tests.
    static void Reset(bool markLoaded = false);
};

} // namespace game
