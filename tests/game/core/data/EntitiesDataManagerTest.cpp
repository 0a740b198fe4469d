#include <gtest/gtest.h>

#include "../StandIns.h"
#include "Support.h"
#include "game/core/data/EditorLists.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/SerializedDictionary.h"

namespace game {

/// A settings record for these tests only.
struct ArenaSettings final : IEManagerData {
    int Rounds = 0;
    static void Describe(engine::Type<ArenaSettings>& type) {
        type.Base<IEManagerData>();
        type.Field("Rounds", &ArenaSettings::Rounds);
    }
};
ENGINE_REGISTER(ArenaSettings);

} // namespace game

namespace {

using engine::Value;
using game::EntitiesDataManager;
using game::EntityType;

Value Entity(int id, const char* type, const char* name, Value components = Value::MakeList()) {
    Value entity = Value::MakeMap();
    entity["Id"] = id;
    entity["Type"] = type;
    entity["ItemNameShort"] = name;
    entity["Components"] = std::move(components);
    return entity;
}

Value Record(const char* type, std::vector<std::pair<const char*, Value>> fields = {}) {
    Value record = Value::MakeMap();
    record["type"] = type;
    for (auto& [name, value] : fields) record[name] = std::move(value);
    return record;
}

Value Settings(int rounds) {
    Value entry = Value::MakeMap();
    entry["ManagerData"] = Record("ArenaSettings", {{"Rounds", rounds}});
    return entry;
}

Value List(std::vector<Value> items) { return Value(Value::List(std::move(items))); }

class EntityRegistry : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EntitiesDataManager::Reset();
    }
};

TEST_F(EntityRegistry, RegistersByIdAndKindWithLaterDefinitionsWinning) {
    standin::SetContentFile("Data/Entities/Resource/Resources.yaml",
                            List({Entity(25, "Resource", "Gold",
                                         List({Record("ResourceObjectData", {{"CollectResourceID", 7}}), Value(),
                                               Record("DefensiveBuildingDataComponent", {{"TypeId", 3}})})),
                                  Entity(7, "Resource", "Wood"), Entity(18, "Resource", "Crystal")}));
    standin::SetContentFile("Data/Entities/Tile/Tiles.yaml", List({Entity(7, "Resource", "Wood again"),
                                                                   Entity(18, "Tile", "Crystal tile"), Settings(5)}));

    EXPECT_EQ(*EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Resource), (std::vector<int>{25, 7, 18}));
    EXPECT_EQ(*EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Tile), (std::vector<int>{18}));
    EXPECT_EQ(EntitiesDataManager::GetEntity(7)->ItemNameShort, "Wood again");
    const auto resources = EntitiesDataManager::GetEntitiesByType(EntityType::Resource);
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->at(2)->ItemNameShort, "Crystal tile") << "both kinds' lists yield the later record";
    EXPECT_EQ(EntitiesDataManager::GetEntityType(18), EntityType::Tile);
    EXPECT_EQ(EntitiesDataManager::GetEntityType(99), EntityType::None);
    EXPECT_FALSE(EntitiesDataManager::GetEntitiesByType(EntityType::Spell)) << "nothing, not an empty list";

    const game::EntityData* gold = EntitiesDataManager::GetEntity(25);
    EXPECT_EQ(EntitiesDataManager::GetComponent<game::ResourceObjectData>(gold).CollectResourceID, 7);
    EXPECT_TRUE(EntitiesDataManager::HasComponent<game::DefensiveBuildingDataComponent>(25));
    EXPECT_FALSE(EntitiesDataManager::HasComponent<game::PrefabData>(25));
    EXPECT_FALSE(EntitiesDataManager::HasComponent<game::ResourceObjectData>(7));
    EXPECT_EQ(EntitiesDataManager::GetComponent<game::ResourceObjectData>(99).Capacity, 1) << "the type's default";
    EXPECT_EQ(EntitiesDataManager::GetAllComponentsToAdd(25)->size(), 1u) << "only marked records";
    EXPECT_FALSE(EntitiesDataManager::GetAllComponentsToAdd(99));

    ASSERT_TRUE(EntitiesDataManager::GetManagerData<game::ArenaSettings>());
    EXPECT_EQ(EntitiesDataManager::GetManagerData<game::ArenaSettings>()->Rounds, 5);
}

TEST_F(EntityRegistry, TwoRecordsOfOneTypeStopTheLoadThere) {
    standin::SetContentFile("Data/Entities/Resource/Resources.yaml",
                            List({Entity(25, "Resource", "Gold"),
                                  Entity(7, "Resource", "Wood", List({Record("SpellsList"), Record("SpellsList")})),
                                  Entity(18, "Resource", "Crystal"), Settings(5)}));
    EXPECT_THROW(EntitiesDataManager::GetEntity(25), engine::ContentError);
    EXPECT_TRUE(EntitiesDataManager::GetEntity(25)) << "what came before the error stays";
    EXPECT_FALSE(EntitiesDataManager::GetEntity(18));
    EXPECT_FALSE(EntitiesDataManager::GetManagerData<game::ArenaSettings>());
}

TEST_F(EntityRegistry, EditorListsFollowTheFoldersAndIdsCountInTheBlock) {
    standin::SetContentFile("Data/Entities/Resource/Resources.yaml",
                            List({Entity(25, "Resource", "Gold"), Entity(1002, "Resource", "Gem")}));
    standin::SetContentFile("Data/Entities/Equipment/Hats.yaml", List({Entity(2500, "Equipment", "Hat")}));
    EXPECT_EQ(game::EasyAminDataHelper::GetAllResources(),
              (game::ValueList{{"", 0}, {"Gold[25]", 25}, {"Gem[1002]", 1002}}));
    EXPECT_EQ(game::EasyAminDataHelper::GetAllSpells(), (game::ValueList{{"", 0}}));
    EXPECT_EQ(game::EasyAminDataHelper::GetEquipmentsAndResources().size(), 5u);
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextEntityId(), 1003);
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextComponentId(), 1019);
    EXPECT_NE(game::EditorListsText().find("Next entity id: 1003"), std::string::npos);

    standin::SetContentFile("Data/Entities/Resource/Resources.yaml", List({Entity(25, "Resource", "Gold")}));
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextEntityId(), 1001) << "ids outside the block never count";
}

TEST(FrameworkRecords, UpgradeCostsAndStoredDictionaries) {
    game::BuildingUpgrade upgrade;
    upgrade.MainCostResourceId = 25;
    upgrade.Levels.resize(3);
    for (int level = 0; level < 3; ++level) {
        upgrade.Levels[level].SoftCost = 10 * (level + 1);
        upgrade.Levels[level].AdditionalCost = level;
    }
    EXPECT_EQ(*upgrade.GetCost(1), (std::vector<std::pair<int, int>>{{25, 20}, {0, 1}}));
    EXPECT_EQ(upgrade.GetCost(0)->size(), 2u) << "an entry with id or amount 0 stays";
    EXPECT_FALSE(upgrade.GetCost(3));
    EXPECT_FALSE(upgrade.GetCost(-1));

    const struct {
        std::vector<Value> keys;
        std::vector<Value> values;
        std::vector<std::pair<int, std::string>> expected;
    } cases[] = {
        {{1, 2, 1}, {"a", "b", "c"}, {{1, "c"}, {2, "b"}}},
        {{1, 2, 3}, {"a", "b"}, {{1, "a"}, {2, "b"}}},
        {{}, {"a"}, {}},
    };
    for (const auto& c : cases) {
        Value stored = Value::MakeMap();
        stored["keyData"] = List(c.keys);
        stored["valueData"] = List(c.values);
        game::IntStringSerializableDictionary dictionary;
        engine::ReadContext read;
        engine::Codec<game::IntStringSerializableDictionary>::Read(stored, dictionary, read);
        std::vector<std::pair<int, std::string>> pairs(dictionary.map.begin(), dictionary.map.end());
        EXPECT_EQ(pairs, c.expected);
        engine::WriteContext write;
        EXPECT_EQ(engine::Codec<game::IntStringSerializableDictionary>::Write(dictionary, write)["keyData"].Size(),
                  c.expected.size());
    }
}

} // namespace
