/*
 * Checks how entity definitions written as YAML become records that can be looked up by id, by
 * kind and by component, and how the editor's lists and id generators read the same folders. The
 * registry loads at the first lookup, so a test must write its files before it asks for anything.
 * Further tests cover upgrade costs and dictionaries stored as two parallel lists, one of plain
 * values and one of scene objects. One test reads the shipped definitions instead of its own.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Object.h"
#include "game/core/data/EditorLists.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/SerializedDictionary.h"
#include "game/core/data/StaticIds.h"

namespace game {

/// A settings record for these tests only.
struct ArenaSettings final : IEManagerData {
    int Rounds = 0;
    static void Describe(engine::Type<ArenaSettings>& type) {
        type.Base<IEManagerData>();
        type.Field("Rounds", &ArenaSettings::Rounds);
    }
};
// Registration ties the type to its name, which the definitions below use as "type:
// ArenaSettings".
ENGINE_REGISTER(ArenaSettings);

} // namespace game

namespace {

using engine::Value;
using game::EntitiesDataManager;
using game::EntityType;

class EntityRegistry : public test::EngineTest {
protected:
    // The registry is static and outlasts a test, so it is reset along with the folder; otherwise
    // the first lookup could answer from an earlier test's records.
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshContentFolder();
        EntitiesDataManager::Reset();
    }
};

// Id 7 is defined twice as a Resource, and id 18 once as a Resource and once as a Tile. There is
// one record per id, the later one, while each kind keeps its own list of ids in the order they
// were first met. The null entry among the components of 25 must not disturb the load.
TEST_F(EntityRegistry, RegistersByIdAndKindWithLaterDefinitionsWinning) {
    core::WriteContent("Data/Entities/Resource/Resources.yaml", R"(
- Id: 25
  Type: Resource
  ItemNameShort: Gold
  Components:
    - {type: ResourceObjectData, CollectResourceID: 7}
    - null
    - {type: DefensiveBuildingDataComponent, TypeId: 3}
- {Id: 7, Type: Resource, ItemNameShort: Wood}
- {Id: 18, Type: Resource, ItemNameShort: Crystal}
)");
    core::WriteContent("Data/Entities/Tile/Tiles.yaml", R"(
- {Id: 7, Type: Resource, ItemNameShort: Wood again}
- {Id: 18, Type: Tile, ItemNameShort: Crystal tile}
- ManagerData: {type: ArenaSettings, Rounds: 5}
)");

    // Id 7 keeps its first place and is not listed twice. Id 18 stays in this list although its
    // record is now a Tile.
    EXPECT_EQ(*EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Resource), (std::vector<int>{25, 7, 18}));
    EXPECT_EQ(*EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Tile), (std::vector<int>{18}));
    EXPECT_EQ(EntitiesDataManager::GetEntity(7)->ItemNameShort, "Wood again");
    const auto resources = EntitiesDataManager::GetEntitiesByType(EntityType::Resource);
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->at(2)->ItemNameShort, "Crystal tile") << "both kinds' lists yield the later record";
    // The kind comes from the winning record, so 18 answers Tile even though the Resource list
    // still holds it.
    EXPECT_EQ(EntitiesDataManager::GetEntityType(18), EntityType::Tile);
    EXPECT_EQ(EntitiesDataManager::GetEntityType(99), EntityType::None);
    EXPECT_FALSE(EntitiesDataManager::GetEntitiesByType(EntityType::Spell)) << "nothing, not an empty list";

    const game::EntityData* gold = EntitiesDataManager::GetEntity(25);
    EXPECT_EQ(EntitiesDataManager::GetComponent<game::ResourceObjectData>(gold).CollectResourceID, 7);
    EXPECT_TRUE(EntitiesDataManager::HasComponent<game::DefensiveBuildingDataComponent>(25));
    EXPECT_FALSE(EntitiesDataManager::HasComponent<game::PrefabData>(25));
    EXPECT_FALSE(EntitiesDataManager::HasComponent<game::ResourceObjectData>(7));
    // An unknown id gives a default component here, not a failure, so a caller that must tell the
    // two apart has to ask HasComponent.
    EXPECT_EQ(EntitiesDataManager::GetComponent<game::ResourceObjectData>(99).Capacity, 1) << "the type's default";
    // Entity 25 has two components besides the null entry, and one of them counts.
    EXPECT_EQ(EntitiesDataManager::GetAllComponentsToAdd(25)->size(), 1u) << "only marked records";
    EXPECT_FALSE(EntitiesDataManager::GetAllComponentsToAdd(99));

    ASSERT_TRUE(EntitiesDataManager::GetManagerData<game::ArenaSettings>());
    EXPECT_EQ(EntitiesDataManager::GetManagerData<game::ArenaSettings>()->Rounds, 5);
}

// Record 7 repeats a component type, so the load ends there: 25 is already registered, while 18
// and the manager data come after the error and are never reached.
TEST_F(EntityRegistry, TwoRecordsOfOneTypeStopTheLoadThere) {
    core::WriteContent("Data/Entities/Resource/Resources.yaml", R"(
- {Id: 25, Type: Resource, ItemNameShort: Gold}
- {Id: 7, Type: Resource, ItemNameShort: Wood, Components: [{type: SpellsList}, {type: SpellsList}]}
- {Id: 18, Type: Resource, ItemNameShort: Crystal}
- ManagerData: {type: ArenaSettings, Rounds: 5}
)");
    // Id 25 itself is sound; the lookup throws because it is the one that sets off the load.
    EXPECT_THROW(EntitiesDataManager::GetEntity(25), engine::ContentError);
    // The second lookup does not throw: the failed load is not run again, and the registry answers
    // with what it has.
    EXPECT_TRUE(EntitiesDataManager::GetEntity(25)) << "what came before the error stays";
    EXPECT_FALSE(EntitiesDataManager::GetEntity(18));
    EXPECT_FALSE(EntitiesDataManager::GetManagerData<game::ArenaSettings>());
}

// The next entity id is one above the highest id inside the block. Here 1002 gives 1003, while 25
// and 2500 lie outside and are passed over.
TEST_F(EntityRegistry, EditorListsFollowTheFoldersAndIdsCountInTheBlock) {
    core::WriteContent(
        "Data/Entities/Resource/Resources.yaml",
        "- {Id: 25, Type: Resource, ItemNameShort: Gold}\n- {Id: 1002, Type: Resource, ItemNameShort: Gem}\n");
    core::WriteContent("Data/Entities/Equipment/Hats.yaml", "- {Id: 2500, Type: Equipment, ItemNameShort: Hat}\n");
    EXPECT_EQ(game::EasyAminDataHelper::GetAllResources(),
              (game::ValueList{{"", 0}, {"Gold[25]", 25}, {"Gem[1002]", 1002}}));
    EXPECT_EQ(game::EasyAminDataHelper::GetAllSpells(), (game::ValueList{{"", 0}}));
    // Both lists bring their own blank entry: blank, Gold and Gem make three, blank and Hat make
    // two.
    EXPECT_EQ(game::EasyAminDataHelper::GetEquipmentsAndResources().size(), 5u);
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextEntityId(), 1003);
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextComponentId(), 1019);
    std::vector<std::string> lines;
    // An entry may have no list function, so that is tested before the call.
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (entry->list && std::string_view(entry->name) == "Resources") entry->list(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"0 ", "25 Gold[25]", "1002 Gem[1002]"})) << "content-check --lists";

    // With Gem gone the answer drops from 1003 to 1001, so the id is worked out from the present
    // definitions and not from a running counter.
    core::WriteContent("Data/Entities/Resource/Resources.yaml", "- {Id: 25, Type: Resource, ItemNameShort: Gold}\n");
    EXPECT_EQ(game::EasyAdminDataIdGenerator::GetNextEntityId(), 1001) << "ids outside the block never count";
}

// Levels count from 0. Level 1 has a SoftCost of 20 in resource 25 and an AdditionalCost of 1
// whose resource id was left at 0, hence the pairs {25, 20} and {0, 1}.
TEST(FrameworkRecords, UpgradeCostsAndStoredDictionaries) {
    game::BuildingUpgrade upgrade;
    upgrade.MainCostResourceId = 25;
    upgrade.Levels.resize(3);
    for (int level = 0; level < 3; ++level) {
        upgrade.Levels[level].SoftCost = 10 * (level + 1);
        upgrade.Levels[level].AdditionalCost = level;
    }
    EXPECT_EQ(*upgrade.GetCost(1), game::CostData({{25, 20}, {0, 1}}));
    EXPECT_EQ(upgrade.GetCost(0)->Cost.size(), 2u) << "an entry with id or amount 0 stays";
    // Three levels mean that 0 to 2 are valid; an index on either side gives no cost at all, not
    // an empty one.
    EXPECT_FALSE(upgrade.GetCost(3));
    EXPECT_FALSE(upgrade.GetCost(-1));

    // The first case repeats key 1, and its later value "c" wins. In the second, key 3 has no
    // value and is dropped; in the third, a value without a key is.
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
        stored["keyData"] = Value(Value::List(c.keys));
        stored["valueData"] = Value(Value::List(c.values));
        game::IntStringSerializableDictionary dictionary;
        engine::ReadContext read;
        engine::Codec<game::IntStringSerializableDictionary>::Read(stored, dictionary, read);
        std::vector<std::pair<int, std::string>> pairs(dictionary.map.begin(), dictionary.map.end());
        EXPECT_EQ(pairs, c.expected);
        engine::WriteContext write;
        // The merged pairs are what is written: the first case reads three keys and writes two.
        EXPECT_EQ(engine::Codec<game::IntStringSerializableDictionary>::Write(dictionary, write)["keyData"].Size(),
                  c.expected.size());
    }
}

} // namespace

namespace {

// The shipped definitions load, and every id the code names resolves to a resource.
TEST(ShippedDefinitions, NamedResourcesExist) {
    // There is no fixture here, so records left by earlier tests have to be dropped by hand before
    // the first lookup.
    game::EntitiesDataManager::Reset();
    for (int id : {game::StaticIds::Gold, game::StaticIds::Gem, game::StaticIds::Ticket, game::StaticIds::Wood,
                   game::StaticIds::Crystal}) {
        const game::EntityData* resource = game::EntitiesDataManager::GetEntity(id);
        ASSERT_TRUE(resource) << id;
        EXPECT_EQ(resource->Type, game::EntityType::Resource);
        EXPECT_TRUE(game::EntitiesDataManager::HasComponent<game::PrefabData>(resource)) << id;
    }
    // Two names share one id, so the loop's check of Ticket covers WeaponBlueprint as well.
    EXPECT_EQ(game::StaticIds::Ticket, game::StaticIds::WeaponBlueprint);
}

} // namespace

namespace {

// Objects are found by path only once the whole tree exists; each lands in its key's place, the later of a
// repeated key winning, and a key without a value is dropped.
class ObjectDictionary : public test::EngineTest {};

// Pairing the lists by position gives 1 with Day, 2 with Night and 1 again with Night; key 3 has
// no partner. Two keys remain, and both end at Night.
TEST_F(ObjectDictionary, ObjectsResolveIntoTheirPlacesAfterTheTreeIsBuilt) {
    engine::Object& holder = engine::Object::Create("Switcher");
    engine::Object& day = engine::Object::Create("Day", &holder);
    engine::Object& night = engine::Object::Create("Night", &holder);
    Value stored = Value::MakeMap();
    stored["keyData"] = Value(Value::List{Value(1), Value(2), Value(1), Value(3)});
    stored["valueData"] = Value(Value::List{Value("Day"), Value("Night"), Value("Night")});
    game::IntGameObjectSerializableDictionary dictionary;
    std::vector<std::function<void()>> later;
    engine::ReadContext read;
    // The paths "Day" and "Night" name children of this holder, and the searches for them are
    // collected in the list below instead of being run during the read.
    read.holder = &holder;
    read.later = &later;
    engine::Codec<game::IntGameObjectSerializableDictionary>::Read(stored, dictionary, read);
    // The keys have their places before any object has been looked up, so the size is already
    // final.
    ASSERT_EQ(dictionary.map.Size(), 2u);
    // The steps fill the dictionary's places, so it must still exist when they run.
    for (auto& step : later) step();
    EXPECT_EQ(dictionary.map.At(1).Get(), &night);
    EXPECT_EQ(dictionary.map.At(2).Get(), &night);
    (void)day;
}

} // namespace
