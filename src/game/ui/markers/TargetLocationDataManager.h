// The look of each kind of off-screen marker, authored once beside the game's definitions.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

/// The value is the priority among markers, lower first; it is not the order the kinds were added in.
ENGINE_ENUM(TargetLocationType, int, Quest = 0, Warehouse = 1, Activity = 4, Building = 3, Dungeon = 2, Lab = 5);

/// One kind's look.
struct TargetLocationData {
    static void Describe(engine::Type<TargetLocationData>& type);

    /// A sprite name.
    std::string Icon;
    engine::Color BorderColor;
    engine::Color IconColor;
};

/// One per game; every kind that the game marks needs an entry.
struct TargetLocationDataManager final : IEManagerData {
    static void Describe(engine::Type<TargetLocationDataManager>& type);

    /// The marker's template name or key.
    std::string PrefabComponent;
    engine::OrderedMap<TargetLocationType, TargetLocationData> Datas;
};

} // namespace game
