// What a drop is, where it happens, and what a release hands out.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

class Health;

/// Which type manager rolls and grants a drop definition; there is no member 0.
ENGINE_ENUM(DropSlotType, int, Resource = 1, Equipment = 2, PrecalculateUpgradeResources = 3);

/// The kind of a drop's source; Dungeon and Event are kept for saved data and used by nothing.
ENGINE_ENUM(DropLootSourceType, int, Admin = 0, Local = 1, Dungeon = 2, Event = 3);

/// Loot as rolled: item or resource id to count, in roll order.
using DropLoot = engine::OrderedMap<int, int>;

/// One drop of a source: the id of an entity of kind DropLoot.
struct DropLootData {
    int DropId = 0;

    static void Describe(engine::Type<DropLootData>& type);
};

/// Where and for whom one drop happens. The three figures stay 0 when the source has no such characteristics.
struct DropLootSourceData {
    DropLootSourceType Type = DropLootSourceType::Admin;
    /// The unit that dropped the loot; when set, the pieces appear at its position rather than at Position.
    engine::Ref<Health> Health;
    /// The saved drop identity of a unit whose drops are limited; empty otherwise.
    std::string SourceId;
    DropLootData DropLootData;
    engine::Vec3 Position{};
    float UnitNetWorth = 0;
    float ZoneNetWorth = 0;
    float ResourceCoef = 0;

    /// Where the pieces of this drop appear, in world units.
    engine::Vec3 SpawnPosition() const;
};

/// One released drop, as OnDropRelease hands it out.
struct DropReleaseData {
    DropSlotType DropSlotType = DropSlotType::Resource;
    DropLootSourceData DropSourceData;
    DropLoot Loot;
};

/// The drops a unit or container lists, rolled in order.
struct DropLootSlotDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1005;
    std::vector<DropLootData> DropLootDatas;

    static void Describe(engine::Type<DropLootSlotDataComponent>& type);
};

/// The slot type of a drop definition; a definition without it reads as 0 and cannot be rolled.
struct DropLootSlotTypeComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1009;
    DropSlotType DropSlotType = static_cast<game::DropSlotType>(0);

    static void Describe(engine::Type<DropLootSlotTypeComponent>& type);
};

/// The equipment ids that equipment drops hand out first, once per game, in this order.
struct StartGameDropLootDataManager final : IEManagerData {
    std::vector<int> EquipmentsIds;

    static void Describe(engine::Type<StartGameDropLootDataManager>& type);
};

/// The characteristic ids every drop source reads into its DropLootSourceData.
struct DropScaler {
    static constexpr int UnitNetWorthId = 72;
    static constexpr int ZoneNetWorthId = 73;
    static constexpr int ResourceCoefId = 85;
};

} // namespace game
