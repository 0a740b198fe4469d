/*
 * Checks the typed layer of the save store in memory, without writing a file. SaveValue turns a
 * value into text under a key, Load returns that raw text, and LoadValue or TryLoadValue parses it
 * into a type again.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/QuestManager.h"

namespace {

using game::SaveLoadDataManager;

// Starts each test on a fresh data folder, so that no earlier save can supply a value.
class SaveStore : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
    }
};

TEST_F(SaveStore, TypedValuesAreStoredAsTheirText) {
    game::QuestSaveData quest;
    quest.QuestId = 12;
    quest.IsCompleted = true;
    SaveLoadDataManager::SaveValue("Text", std::string("En"));
    SaveLoadDataManager::SaveValue("Int", 2);
    SaveLoadDataManager::SaveValue("Half", 0.5f);
    SaveLoadDataManager::SaveValue("Whole", 1.0f);
    SaveLoadDataManager::SaveValue("Bool", false);
    SaveLoadDataManager::SaveValue("Record", quest);
    // An empty optional is stored as the text "null" and does not remove the key.
    SaveLoadDataManager::SaveValue("Nothing", std::optional<game::QuestSaveData>());
    // An empty main key means no group, so this is stored under the plain key "Pair".
    SaveLoadDataManager::SaveValue(game::SaveKeyPair{"", "Pair"}, 3);
    const std::pair<const char*, const char*> stored[] = {
        {"Text", "En"},    {"Int", "2"},
        {"Half", "0.5"},   {"Whole", "1.0"},
        {"Bool", "false"}, {"Nothing", "null"},
        {"Pair", "3"},     {"Record", R"({"QuestId":12,"Count":0,"IsCompleted":true,"IsGetReward":false})"},
    };
    for (const auto& [key, text] : stored) EXPECT_EQ(SaveLoadDataManager::Load(key), text) << key;

    EXPECT_EQ(SaveLoadDataManager::LoadValue<game::QuestSaveData>("Record").QuestId, 12);
    EXPECT_EQ(SaveLoadDataManager::LoadValue<float>("Half"), 0.5f);
    // Strings are stored without quotes, so they have to be fetched with Load; the typed read
    // fails on them and gives the default.
    EXPECT_EQ(SaveLoadDataManager::LoadValue<std::string>("Text"), "") << "a plain word is not JSON";
    // A stored "null" and a key that was never saved both read as absent.
    EXPECT_FALSE(SaveLoadDataManager::TryLoadValue<game::QuestSaveData>("Nothing"));
    EXPECT_FALSE(SaveLoadDataManager::TryLoadValue<game::QuestSaveData>("Missing"));
    EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("Missing"), 0);
    EXPECT_FALSE(SaveLoadDataManager::LoadValue<bool>("Missing"));
    EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("", "Int"), 2) << "an empty main key is the plain key";

    SaveLoadDataManager::RemoveKeys({"Int", "Bool"});
    EXPECT_FALSE(SaveLoadDataManager::Contains("Int"));
    EXPECT_TRUE(SaveLoadDataManager::Contains("Half"));
    SaveLoadDataManager::ClearAll();
    EXPECT_EQ(SaveLoadDataManager::Load("Half"), "");
}

} // namespace
