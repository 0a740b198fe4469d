/*
 * Binds the framework's record structs to the reflection layer, so that text field names lead to
 * their members. Registration names each type, and the type's static Describe then lists its
 * fields and, for component records, the IEntityComponent base under which an entity's Components
 * list holds them. Plain value structs such as an upgrade level have no base and are reached
 * through the record that contains them. Beside this stand a lookup of upgrade costs by level, two
 * OnCopy methods that carry an asset name from one record to another, and a table of component
 * type names and ids, built on first use and shared from then on.
 */
#include "game/core/data/FrameworkRecords.h"

namespace game {

namespace {

// A plain pointer with a constant initializer is already null before any dynamic initialization
// runs, so ComponentIds() works even when called from another file's static initializer. A
// namespace-scope vector might not be constructed yet at that point.
std::vector<ComponentIdEntry>* componentIds = nullptr;

} // namespace

// One line for each type whose Describe is defined below, value structs and components alike. A
// new record type needs both its line here and its Describe.
ENGINE_REGISTER(DropObjectData);
ENGINE_REGISTER(WorkerBuildingUpgradeLevelData);
ENGINE_REGISTER(BuildingUpgrade);
ENGINE_REGISTER(RarityUnlockData);
ENGINE_REGISTER(BuildingUpgradeComponent);
ENGINE_REGISTER(ResourceObjectData);
ENGINE_REGISTER(PrefabData);
ENGINE_REGISTER(WorkerBuildingDataComponent);
ENGINE_REGISTER(TileDataComponent);
ENGINE_REGISTER(SpellsList);
ENGINE_REGISTER(AutoAttackSpellComponent);
ENGINE_REGISTER(FewResourcesWarehouseBuildingDataComponent);
ENGINE_REGISTER(PersonageClassData);
ENGINE_REGISTER(SpellCraftBuildingComponentData);
ENGINE_REGISTER(DefensiveBuildingDataComponent);
ENGINE_REGISTER(DefensiveBuildingTypeDataComponent);
ENGINE_REGISTER(EquipmentViewMeshData);
ENGINE_REGISTER(MergeDataComponent);
ENGINE_REGISTER(DungeonTimeDataComponent);
ENGINE_REGISTER(DropDataComponent);
ENGINE_REGISTER(StockInventoryComponent);
ENGINE_REGISTER(DropTrophyDataComponent);
ENGINE_REGISTER(ChangeResourceBuildingDataComponent);
ENGINE_REGISTER(EquipmentInfoMainDataComponent);
ENGINE_REGISTER(MergeUniqueItemComponent);
ENGINE_REGISTER(DungeonWaveDataComponent);
ENGINE_REGISTER(TestSaveSettings);

// No Base call, because this is a plain value held inside DropDataComponent and not a component of
// its own. A field added to the struct must also be added here, or reflection does not know of it.
void DropObjectData::Describe(engine::Type<DropObjectData>& type) {
    type.Field("DropAddOnlyWhenTake", &DropObjectData::DropAddOnlyWhenTake);
    type.Field("ImmediatelySave", &DropObjectData::ImmediatelySave);
    type.Field("LifeTime", &DropObjectData::LifeTime);
    type.Field("AutoTake", &DropObjectData::AutoTake);
    type.Field("DropAndTake", &DropObjectData::DropAndTake);
    type.Field("DropPack", &DropObjectData::DropPack);
    type.Field("DropPackCount", &DropObjectData::DropPackCount);
    type.Field("DropPackCountEqualsCount", &DropObjectData::DropPackCountEqualsCount);
    type.Field("NameText", &DropObjectData::NameText);
    type.Field("OutlineColor", &DropObjectData::OutlineColor);
    type.Field("TakeDelay", &DropObjectData::TakeDelay);
}

// The position of an entry in BuildingUpgrade::Levels is its level, so no level number is listed
// among the fields. SoftCost and AdditionalCost are bare amounts; the resources they are counted
// in are named once, on the owning BuildingUpgrade.
void WorkerBuildingUpgradeLevelData::Describe(engine::Type<WorkerBuildingUpgradeLevelData>& type) {
    type.Field("SoftCost", &WorkerBuildingUpgradeLevelData::SoftCost);
    type.Field("AdditionalCost", &WorkerBuildingUpgradeLevelData::AdditionalCost);
    type.Field("Value", &WorkerBuildingUpgradeLevelData::Value);
    type.Field("AdditionalBonus", &WorkerBuildingUpgradeLevelData::AdditionalBonus);
    type.Field("AdditionalBonusDescription", &WorkerBuildingUpgradeLevelData::AdditionalBonusDescription);
    type.Field("AdditionalValue", &WorkerBuildingUpgradeLevelData::AdditionalValue);
}

// The two cost resource ids hold for the whole upgrade line, while the amounts vary by entry in
// Levels. GetCost joins the two halves.
void BuildingUpgrade::Describe(engine::Type<BuildingUpgrade>& type) {
    type.Field("MainCostResourceId", &BuildingUpgrade::MainCostResourceId);
    type.Field("AdditionalCostResourceId", &BuildingUpgrade::AdditionalCostResourceId);
    type.Field("UpgradeIcon", &BuildingUpgrade::UpgradeIcon);
    type.Field("Description", &BuildingUpgrade::Description);
    type.Field("DefaultValue", &BuildingUpgrade::DefaultValue);
    type.Field("DefaultAdditionalValue", &BuildingUpgrade::DefaultAdditionalValue);
    type.Field("Levels", &BuildingUpgrade::Levels);
}

// Levels counts from 0. With three entries, level 0 gives the first entry's cost, level 2 the last
// one's, and level 3 gives nullopt; with no entries every level gives nullopt.
std::optional<CostData> BuildingUpgrade::GetCost(int level) const {
    // The negative test must come first: cast to size_t, -1 would turn into a huge number. Once it
    // has passed, the cast keeps the value and the comparison is between unsigned numbers.
    if (level < 0 || static_cast<std::size_t>(level) >= Levels.size()) return std::nullopt;
    const WorkerBuildingUpgradeLevelData& data = Levels.at(static_cast<std::size_t>(level));
    // The order is fixed, main cost first. With ids 5 and 9 and amounts 100 and 2 the pairs are
    // {5, 100} and {9, 2}; a zero amount is not filtered out, so callers that show costs must
    // expect it.
    return CostData({{MainCostResourceId, data.SoftCost}, {AdditionalCostResourceId, data.AdditionalCost}});
}

// A value struct without a component base. Its Color starts as opaque white, unlike the drop
// outline colour, which starts with all four channels at zero.
void RarityUnlockData::Describe(engine::Type<RarityUnlockData>& type) {
    type.Field("Description", &RarityUnlockData::Description);
    type.Field("Sprite", &RarityUnlockData::Sprite);
    type.Field("Color", &RarityUnlockData::Color);
}

// Nests two levels deep: each BuildingUpgrade in the list carries its own Levels list, and both of
// those types have their own Describe.
void BuildingUpgradeComponent::Describe(engine::Type<BuildingUpgradeComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Upgrades", &BuildingUpgradeComponent::Upgrades);
}

// The first call fills the table and later calls return the same vector, so the reference stays
// valid for the rest of the run. An id alone does not always identify a type: 7 stands for both
// SpellData and GardenBedBuildingDataComponent, so a search by id must expect two matches. Names
// are unique.
const std::vector<ComponentIdEntry>& ComponentIds() {
    if (!componentIds) {
        // For records that declare a ComponentId constant in this module's header, the number is
        // written twice, there and here, and nothing checks that the two agree; change both
        // together. PrefabData, for example, has 10 in both places. The numbering has gaps, so an
        // entry's position is not its id.
        componentIds = new std::vector<ComponentIdEntry>{
            {"CharacteristicInfo", 1},
            {"CharacteristicBoostValue", 2},
            {"CharacteristicBoostList", 3},
            {"ResourceObjectData", 4},
            {"Cost", 5},
            {"CostList", 6},
            {"SpellData", 7},
            {"GardenBedBuildingDataComponent", 7},
            {"ViewEffectData", 8},
            {"PrefabData", 10},
            {"WorkerBuildingDataComponent", 11},
            {"BuildingUpgradeComponent", 12},
            {"TileDataComponent", 13},
            {"SpellsList", 14},
            {"AutoAttackSpellComponent", 15},
            {"AutoAttackDamageComponent", 16},
            {"TestSaveSettings", 17},
            {"QuestData", 18},
            {"RecycleBuildingDataComponent", 19},
            {"OneItemCraftBuildingDataComponent", 20},
            {"FewResourcesWarehouseBuildingDataComponent", 21},
            {"ModificatorsDataList", 22},
            {"ModificatorMainData", 23},
            {"PersonageClassData", 24},
            {"PersonageClassUpgradesDataComponent", 25},
            {"PersonageClassesUpgradeParameters", 26},
            {"SpellCraftBuildingComponentData", 27},
            {"DefensiveBuildingDataComponent", 28},
            {"DefensiveBuildingTypeDataComponent", 29},
            {"WeaponRageModeComponentData", 30},
            {"EquipmentViewMeshData", 31},
            {"LabUpgradeDataComponent", 32},
            {"TriggerSpellDataComponent", 33},
            {"RarityTypeComponent", 1001},
            {"EquipmentTypeComponent", 1002},
            {"MergeDataComponent", 1003},
            {"DungeonTimeDataComponent", 1004},
            {"DropLootSlotDataComponent", 1005},
            {"DropDataComponent", 1006},
            {"DungeonWaveDataComponent", 1007},
            {"StockInventoryComponent", 1008},
            {"DropLootSlotTypeComponent", 1009},
            {"DungeonDataComponent", 1010},
            {"DropTrophyDataComponent", 1011},
            {"WeaponTypeDataComponent", 1012},
            {"WeaponInfoDataComponent", 1013},
            {"EquipmentInfoDataComponent", 1014},
            {"ChangeResourceBuildingDataComponent", 1015},
            {"EquipmentInfoMainDataComponent", 1016},
            {"LootboxDataComponent", 1017},
            {"MergeUniqueItemComponent", 1018},
        };
    }
    return *componentIds;
}

// Capacity and ResourcesPerCapacity start at 1 and not 0, so a record that leaves them out still
// describes a node holding one unit. The other numbers start at 0.
void ResourceObjectData::Describe(engine::Type<ResourceObjectData>& type) {
    type.Base<IEntityComponent>();
    type.Field("CollectResourceID", &ResourceObjectData::CollectResourceID);
    type.Field("Capacity", &ResourceObjectData::Capacity);
    type.Field("ResourcesPerCapacity", &ResourceObjectData::ResourcesPerCapacity);
    type.Field("RecoveryTime", &ResourceObjectData::RecoveryTime);
    type.Field("IgnoreMultiplier", &ResourceObjectData::IgnoreMultiplier);
}

void PrefabData::Describe(engine::Type<PrefabData>& type) {
    type.Base<IEntityComponent>();
    type.Field("PrefabComponent", &PrefabData::PrefabComponent);
}

// The pointer form of dynamic_cast yields null for a source of another type, and the record then
// stays as it was. A matching source always overwrites, so one with an empty PrefabComponent
// empties this one too.
void PrefabData::OnCopy(const IEntityComponent& source) {
    if (const auto* other = dynamic_cast<const PrefabData*>(&source)) PrefabComponent = other->PrefabComponent;
}

void WorkerBuildingDataComponent::Describe(engine::Type<WorkerBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("CollectResourceId", &WorkerBuildingDataComponent::CollectResourceId);
    type.Field("DefaultStockCapacity", &WorkerBuildingDataComponent::DefaultStockCapacity);
    type.Field("DefaultWorkersCount", &WorkerBuildingDataComponent::DefaultWorkersCount);
    type.Field("WorkerMinePower", &WorkerBuildingDataComponent::WorkerMinePower);
    type.Field("OfflineMineSpeedByWorker", &WorkerBuildingDataComponent::OfflineMineSpeedByWorker);
}

// The three multipliers start at 0, not at a neutral 1, so content has to set them wherever they
// are meant to scale something.
void TileDataComponent::Describe(engine::Type<TileDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("OpenTilesCondition", &TileDataComponent::OpenTilesCondition);
    type.Field("UnitsPowerMultiplier", &TileDataComponent::UnitsPowerMultiplier);
    type.Field("ZoneNetWorthMultiplier", &TileDataComponent::ZoneNetWorthMultiplier);
    type.Field("ResourceCapacityMultiplier", &TileDataComponent::ResourceCapacityMultiplier);
}

void SpellsList::Describe(engine::Type<SpellsList>& type) {
    type.Base<IEntityComponent>();
    type.Field("Spells", &SpellsList::Spells);
}

void AutoAttackSpellComponent::Describe(engine::Type<AutoAttackSpellComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("SpellId", &AutoAttackSpellComponent::SpellId);
}

void FewResourcesWarehouseBuildingDataComponent::Describe(
    engine::Type<FewResourcesWarehouseBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("StorageResources", &FewResourcesWarehouseBuildingDataComponent::StorageResources);
}

// This record lacks the IEComponentData marker, so GetAllComponentsToAdd does not hand it out; it
// has to be looked up by its type.
void PersonageClassData::Describe(engine::Type<PersonageClassData>& type) {
    type.Base<IEntityComponent>();
    type.Field("SkillsInfo", &PersonageClassData::SkillsInfo);
    type.Field("ClassCharacterFullSprite", &PersonageClassData::ClassCharacterFullSprite);
    type.Field("ClassCharacterShortSprite", &PersonageClassData::ClassCharacterShortSprite);
    type.Field("ClassOpenedDescription", &PersonageClassData::ClassOpenedDescription);
    type.Field("SoundFormActivate", &PersonageClassData::SoundFormActivate);
    type.Field("SoundFormDeactivate", &PersonageClassData::SoundFormDeactivate);
}

void SpellCraftBuildingComponentData::Describe(engine::Type<SpellCraftBuildingComponentData>& type) {
    type.Base<IEntityComponent>();
    type.Field("CraftTimeInSeconds", &SpellCraftBuildingComponentData::CraftTimeInSeconds);
    type.Field("TutorialCraft", &SpellCraftBuildingComponentData::TutorialCraft);
}

// Also without the IEComponentData marker, although the type record that TypeId leads to,
// DefensiveBuildingTypeDataComponent, has it.
void DefensiveBuildingDataComponent::Describe(engine::Type<DefensiveBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("TypeId", &DefensiveBuildingDataComponent::TypeId);
    type.Field("ResourceCount", &DefensiveBuildingDataComponent::ResourceCount);
}

void DefensiveBuildingTypeDataComponent::Describe(engine::Type<DefensiveBuildingTypeDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("ResourceIcon", &DefensiveBuildingTypeDataComponent::ResourceIcon);
    type.Field("MaxLevel", &DefensiveBuildingTypeDataComponent::MaxLevel);
}

void EquipmentViewMeshData::Describe(engine::Type<EquipmentViewMeshData>& type) {
    type.Base<IEntityComponent>();
    type.Field("Mesh", &EquipmentViewMeshData::Mesh);
}

// Same rule as PrefabData::OnCopy, for the mesh name: another type changes nothing, the same type
// overwrites.
void EquipmentViewMeshData::OnCopy(const IEntityComponent& source) {
    if (const auto* other = dynamic_cast<const EquipmentViewMeshData*>(&source)) Mesh = other->Mesh;
}

// The struct declares no ComponentId constant, unlike the other component records described here;
// its id, 17, is written in the ComponentIds table.
void TestSaveSettings::Describe(engine::Type<TestSaveSettings>& type) {
    type.Base<IEntityComponent>();
    type.Field("Level", &TestSaveSettings::Level);
    type.Field("Equipments", &TestSaveSettings::Equipments);
    type.Field("AddAllEquipments", &TestSaveSettings::AddAllEquipments);
    type.Field("EquipmentsLevel", &TestSaveSettings::EquipmentsLevel);
    type.Field("Resources", &TestSaveSettings::Resources);
    type.Field("OpenTiles", &TestSaveSettings::OpenTiles);
    type.Field("OpenAllTiles", &TestSaveSettings::OpenAllTiles);
    type.Field("CompleteBuildings", &TestSaveSettings::CompleteBuildings);
    type.Field("UpgradeAllToLevel", &TestSaveSettings::UpgradeAllToLevel);
    type.Field("Upgrades", &TestSaveSettings::Upgrades);
    type.Field("StartQuestId", &TestSaveSettings::StartQuestId);
    type.Field("CheckPoint", &TestSaveSettings::CheckPoint);
    type.Field("TrainLevel", &TestSaveSettings::TrainLevel);
    type.Field("LabLevel", &TestSaveSettings::LabLevel);
}

void MergeDataComponent::Describe(engine::Type<MergeDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("MergeItemId", &MergeDataComponent::MergeItemId);
}

void DungeonTimeDataComponent::Describe(engine::Type<DungeonTimeDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Time", &DungeonTimeDataComponent::Time);
}

void DropDataComponent::Describe(engine::Type<DropDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Ids", &DropDataComponent::Ids);
    type.Field("CountCoef", &DropDataComponent::CountCoef);
    type.Field("DefaultCount", &DropDataComponent::DefaultCount);
    type.Field("DropFromManager", &DropDataComponent::DropFromManager);
    type.Field("NetWorthChancePercent", &DropDataComponent::NetWorthChancePercent);
    // The member has the same name as its type. Inside this struct the name means the member, so
    // the expression is a pointer to the nested settings, whose fields DropObjectData::Describe
    // lists.
    type.Field("DropObjectData", &DropDataComponent::DropObjectData);
}

// A tag has no fields, and its presence in an entity's Components is the whole information. The
// base is still declared, since that list holds IEntityComponent records.
void StockInventoryComponent::Describe(engine::Type<StockInventoryComponent>& type) { type.Base<IEntityComponent>(); }

void DropTrophyDataComponent::Describe(engine::Type<DropTrophyDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("StartQuestId", &DropTrophyDataComponent::StartQuestId);
    type.Field("StopQuestId", &DropTrophyDataComponent::StopQuestId);
    type.Field("TokenId", &DropTrophyDataComponent::TokenId);
    type.Field("EnemyIds", &DropTrophyDataComponent::EnemyIds);
    type.Field("NeedClearStock", &DropTrophyDataComponent::NeedClearStock);
    type.Field("MinCount", &DropTrophyDataComponent::MinCount);
    type.Field("MaxCount", &DropTrophyDataComponent::MaxCount);
    type.Field("MultyCoef", &DropTrophyDataComponent::MultyCoef);
    type.Field("StartNetWorthZone", &DropTrophyDataComponent::StartNetWorthZone);
    type.Field("ScaleOnlyUnitNetWorth", &DropTrophyDataComponent::ScaleOnlyUnitNetWorth);
}

void ChangeResourceBuildingDataComponent::Describe(engine::Type<ChangeResourceBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("NeedResourceId", &ChangeResourceBuildingDataComponent::NeedResourceId);
    type.Field("NeedResourceCount", &ChangeResourceBuildingDataComponent::NeedResourceCount);
    type.Field("GetResourceId", &ChangeResourceBuildingDataComponent::GetResourceId);
    type.Field("GetResourceCount", &ChangeResourceBuildingDataComponent::GetResourceCount);
}

void EquipmentInfoMainDataComponent::Describe(engine::Type<EquipmentInfoMainDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("MainId", &EquipmentInfoMainDataComponent::MainId);
}

void MergeUniqueItemComponent::Describe(engine::Type<MergeUniqueItemComponent>& type) { type.Base<IEntityComponent>(); }

void DungeonWaveDataComponent::Describe(engine::Type<DungeonWaveDataComponent>& type) { type.Base<IEntityComponent>(); }
} // namespace game
