/*
 * Turns a list of quest records into the entities and the chain that the quest manager reads, then
 * starts that manager. SetUp empties the definitions and selects world 0, a test then calls Author
 * and adds targets, and TearDown drops the manager before the engine goes down.
 */
#include "QuestFixture.h"

#include <memory>

#include "game/base/stock/Stock.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace quests {

game::QuestData Quest(int id, game::QuestEvents events, int count) {
    game::QuestData quest;
    quest.QuestId = id;
    quest.MainQuestName = "Quest " + std::to_string(id);
    quest.Description = "About " + std::to_string(id);
    quest.QuestEvents = std::move(events);
    quest.Count = count;
    return quest;
}

void Author(const std::vector<game::QuestData>& chain) {
    auto holder = std::make_unique<game::QuestManagerData>();
    // Key 0 is the world id that SetUp selects. The ids pushed below keep the order of the chain,
    // so quests 86 and 87 land at index 0 and 1.
    holder->QuestsHolders.push_back({0, {}});
    for (const game::QuestData& quest : chain) {
        game::EntityData entity;
        entity.Id = quest.QuestId;
        entity.Type = game::EntityType::Quest;
        entity.Components.emplace_back(std::make_unique<game::QuestData>(quest));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        holder->QuestsHolders.back().Quests.push_back(quest.QuestId);
    }
    game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(holder)));
    // The game starts the manager during start-up, before anything can reach the stock.
    game::QuestManager::Initialization();
}

void ForgetAll() {
    game::EntitiesDataManager::Reset(true);
    game::QuestManager::Reset();
}

game::QuestTarget& AddTarget(std::string first, std::string second, std::string unique, engine::Object* parent) {
    // The name is built before the strings are moved from below; Tile, 3000 and no unique name
    // give "Tile/3000/".
    engine::Object& object = engine::Object::Create(first + "/" + second + "/" + unique, parent);
    // Components are created when their object first becomes active, which is when the target registers.
    object.SetActive(false);
    object.Add<Goal>();
    auto& target = object.Add<game::QuestTarget>();
    target.FirstName = std::move(first);
    target.SecondName = std::move(second);
    target.UniqueName = std::move(unique);
    // The goal and the three names must be in place by now, since activation registers the target.
    object.SetActive(true);
    return target;
}

void QuestTest::SetUp() {
    EngineTest::SetUp();
    game::GameManager::WorldId = 0;
    game::EntitiesDataManager::Reset(true);
    game::Stock::Initialization();
}

void QuestTest::TearDown() {
    game::QuestManager::Reset();
    EngineTest::TearDown();
}

} // namespace quests
