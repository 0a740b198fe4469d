// The component records that the data framework itself owns: authored under Data/Entities, read by features.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"

namespace game {

/// A component record type's id, as authored tools count them.
struct ComponentIdEntry {
    std::string name;
    int id = 0;
};

/// Every component record type with its id, this file's and those of other features; two types share 7.
const std::vector<ComponentIdEntry>& ComponentIds();

/// Settings of a dropped world item. A new record has every field zero, false or empty.
struct DropObjectData {
    bool DropAddOnlyWhenTake = false;
    bool ImmediatelySave = false;
    float LifeTime = 0;
    bool AutoTake = false;
    bool DropAndTake = false;
    bool DropPack = false;
    int DropPackCount = 0;
    bool DropPackCountEqualsCount = false;
    std::string NameText;
    engine::Color OutlineColor{0, 0, 0, 0};
    float TakeDelay = 0;

    static void Describe(engine::Type<DropObjectData>& type);
};

/// One level of a building upgrade; index = level.
struct WorkerBuildingUpgradeLevelData {
    /// Amount of the main cost resource.
    int SoftCost = 0;
    /// Amount of the additional cost resource.
    int AdditionalCost = 0;
    int Value = 0;
    bool AdditionalBonus = false;
    std::string AdditionalBonusDescription;
    int AdditionalValue = 0;

    static void Describe(engine::Type<WorkerBuildingUpgradeLevelData>& type);
};

struct BuildingUpgrade {
    int MainCostResourceId = 0;
    int AdditionalCostResourceId = 0;
    std::string UpgradeIcon;
    std::string Description;
    int DefaultValue = 0;
    int DefaultAdditionalValue = 0;
    std::vector<WorkerBuildingUpgradeLevelData> Levels;

    /// The main and then the additional cost of `level`, both present even when an id or amount is 0; nothing at or
    /// past the last level.
    std::optional<CostData> GetCost(int level) const;

    static void Describe(engine::Type<BuildingUpgrade>& type);
};

/// A rarity's unlock text and looks.
struct RarityUnlockData {
    std::string Description;
    std::string Sprite;
    engine::Color Color{1, 1, 1, 1};

    static void Describe(engine::Type<RarityUnlockData>& type);
};

/// A building's upgrade lines.
struct BuildingUpgradeComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 12;
    std::vector<BuildingUpgrade> Upgrades;

    static void Describe(engine::Type<BuildingUpgradeComponent>& type);
};

/// A resource node: what it yields and how fast it grows back.
struct ResourceObjectData final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 4;
    int CollectResourceID = 0;
    int Capacity = 1;
    int ResourcesPerCapacity = 1;
    float RecoveryTime = 0;
    bool IgnoreMultiplier = false;

    static void Describe(engine::Type<ResourceObjectData>& type);
};

/// A record that takes over one asset reference from another record of its own type and keeps its other fields.
class ICopyMod {
public:
    virtual ~ICopyMod() = default;
    /// Nothing when `source` is of another type.
    virtual void OnCopy(const IEntityComponent& source) = 0;
};

/// The entity's object template, by name or key.
struct PrefabData final : IEntityComponent, IEComponentData, ICopyMod {
    static constexpr int ComponentId = 10;
    std::string PrefabComponent;

    /// Takes the source's template.
    void OnCopy(const IEntityComponent& source) override;

    static void Describe(engine::Type<PrefabData>& type);
};

/// A building whose workers mine a resource.
struct WorkerBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 11;
    int CollectResourceId = 0;
    int DefaultStockCapacity = 0;
    int DefaultWorkersCount = 0;
    int WorkerMinePower = 0;
    int OfflineMineSpeedByWorker = 0;

    static void Describe(engine::Type<WorkerBuildingDataComponent>& type);
};

/// How hard a land tile is and how much it holds.
struct TileDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 13;
    int OpenTilesCondition = 0;
    float UnitsPowerMultiplier = 0;
    float ZoneNetWorthMultiplier = 0;
    float ResourceCapacityMultiplier = 0;

    static void Describe(engine::Type<TileDataComponent>& type);
};

/// Spell entity ids.
struct SpellsList final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 14;
    std::vector<int> Spells;

    static void Describe(engine::Type<SpellsList>& type);
};

/// The spell a unit casts on its own.
struct AutoAttackSpellComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 15;
    int SpellId = 0;

    static void Describe(engine::Type<AutoAttackSpellComponent>& type);
};

/// The resources a warehouse stores.
struct FewResourcesWarehouseBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 21;
    std::vector<int> StorageResources;

    static void Describe(engine::Type<FewResourcesWarehouseBuildingDataComponent>& type);
};

/// A hero class's looks and skills.
struct PersonageClassData final : IEntityComponent {
    static constexpr int ComponentId = 24;
    std::vector<int> SkillsInfo;
    std::string ClassCharacterFullSprite;
    std::string ClassCharacterShortSprite;
    std::string ClassOpenedDescription;
    std::string SoundFormActivate;
    std::string SoundFormDeactivate;

    static void Describe(engine::Type<PersonageClassData>& type);
};

/// A building that crafts spells.
struct SpellCraftBuildingComponentData final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 27;
    int CraftTimeInSeconds = 0;
    std::vector<int> TutorialCraft;

    static void Describe(engine::Type<SpellCraftBuildingComponentData>& type);
};

/// A defence: its DefensiveBuildingType entity and its price in parts.
struct DefensiveBuildingDataComponent final : IEntityComponent {
    static constexpr int ComponentId = 28;
    int TypeId = 0;
    int ResourceCount = 0;

    static void Describe(engine::Type<DefensiveBuildingDataComponent>& type);
};

/// A kind of defence.
struct DefensiveBuildingTypeDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 29;
    std::string ResourceIcon;
    int MaxLevel = 0;

    static void Describe(engine::Type<DefensiveBuildingTypeDataComponent>& type);
};

/// The model an equipment item shows.
struct EquipmentViewMeshData final : IEntityComponent, IEComponentData, ICopyMod {
    static constexpr int ComponentId = 31;
    std::string Mesh;

    /// Takes the source's model.
    void OnCopy(const IEntityComponent& source) override;

    static void Describe(engine::Type<EquipmentViewMeshData>& type);
};

/// What two of this item merge into.
struct MergeDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1003;
    int MergeItemId = 0;

    static void Describe(engine::Type<MergeDataComponent>& type);
};

/// A dungeon's time limit in seconds.
struct DungeonTimeDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1004;
    float Time = 0;

    static void Describe(engine::Type<DungeonTimeDataComponent>& type);
};

/// What an entity drops.
struct DropDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1006;
    std::vector<int> Ids;
    float CountCoef = 0;
    int DefaultCount = 0;
    bool DropFromManager = false;
    float NetWorthChancePercent = 0;
    DropObjectData DropObjectData;

    static void Describe(engine::Type<DropDataComponent>& type);
};

/// Tag: the item is kept in the stock's inventory.
struct StockInventoryComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1008;

    static void Describe(engine::Type<StockInventoryComponent>& type);
};

/// Trophies that enemies drop between two quests.
struct DropTrophyDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1011;
    int StartQuestId = 0;
    int StopQuestId = 0;
    int TokenId = 0;
    std::vector<int> EnemyIds;
    /// Authored with a Cyrillic letter in its name; ours is plain Latin.
    bool NeedClearStock = false;
    int MinCount = 0;
    int MaxCount = 0;
    float MultyCoef = 0;
    float StartNetWorthZone = 0;
    bool ScaleOnlyUnitNetWorth = false;

    static void Describe(engine::Type<DropTrophyDataComponent>& type);
};

/// An exchange: so many of one resource for so many of another.
struct ChangeResourceBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1015;
    int NeedResourceId = 0;
    int NeedResourceCount = 0;
    int GetResourceId = 0;
    int GetResourceCount = 0;

    static void Describe(engine::Type<ChangeResourceBuildingDataComponent>& type);
};

/// The item whose upgrade data this one shares.
struct EquipmentInfoMainDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1016;
    int MainId = 0;

    static void Describe(engine::Type<EquipmentInfoMainDataComponent>& type);
};

/// Tag: only one of this item can be merged at a time.
struct MergeUniqueItemComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1018;

    static void Describe(engine::Type<MergeUniqueItemComponent>& type);
};

/// Tag: a dungeon of waves.
struct DungeonWaveDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1007;

    static void Describe(engine::Type<DungeonWaveDataComponent>& type);
};

/// A prepared game state for trying things out: the level, gear, resources, land, buildings and quest to start
/// from. Only the developer tools read it.
struct TestSaveSettings final : IEntityComponent, IEComponentData {
    int Level = 0;
    std::vector<int> Equipments;
    bool AddAllEquipments = false;
    int EquipmentsLevel = 0;
    CostList Resources;
    std::vector<int> OpenTiles;
    bool OpenAllTiles = false;
    std::vector<int> CompleteBuildings;
    int UpgradeAllToLevel = 0;
    engine::OrderedMap<int, int> Upgrades;
    int StartQuestId = 0;
    std::string CheckPoint;
    int TrainLevel = 0;
    int LabLevel = 0;

    static void Describe(engine::Type<TestSaveSettings>& type);
};

} // namespace game
