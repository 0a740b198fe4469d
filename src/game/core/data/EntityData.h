// One game definition: an id, a kind, display texts and a bag of typed component records.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"

namespace game {

/// The kind of a definition; also the sub-folder of Data/Entities its files live in.
ENGINE_ENUM(EntityType, int, None = 0, Equipment = 1, Spell = 2, Personage = 3, Enemy = 4, Characteristic = 5,
            Resource = 6, ResourceObject = 7, Building = 8, Summon = 9, Worker = 10, Tile = 11, DropLoot = 12,
            Save = 13, Quest = 14, Pet = 15, Dungeon = 16, Event = 17, PersonageClass = 18, DefensiveBuilding = 19,
            DefensiveBuildingType = 20, DropContainer = 21, Lootbox = 22, LabUpgrade = 23);

/// The base of every component record an entity may carry; records are found by their exact type.
class IEntityComponent {
public:
    virtual ~IEntityComponent() = default;
};

/// Marks the records that GetAllComponentsToAdd hands out; every other lookup ignores it.
class IEComponentData {
public:
    virtual ~IEComponentData() = default;
};

/// The base of the manager-wide settings records: one of each type.
class IEManagerData {
public:
    virtual ~IEManagerData() = default;
};

/// Authored under Data/Entities and never changed once loaded.
struct EntityData {
    /// The icon's sprite name.
    std::string Sprite;
    bool Enabled = true;
    EntityType Type = EntityType::None;
    std::string ItemNameShort;
    std::string LocaleName;
    std::string LocaleDescription;
    int Id = 0;
    std::string ItemDescrition;
    std::vector<engine::Poly<IEntityComponent>> Components;
    /// Built by the registry: the index in Components of each record, under its exact type. Indices rather than
    /// pointers, so that a copy of the record stays whole.
    engine::OrderedMap<std::type_index, std::size_t> TypeToData;

    /// "id:ItemNameShort".
    std::string ItemName() const;

    static void Describe(engine::Type<EntityData>& type);
};

} // namespace game
