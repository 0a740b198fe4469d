/*
 * Fires a saved trigger on a gate below a tile and checks how often and in what order its actions
 * run, across restarts too. A new life is played by destroying the tile and calling Make again;
 * the same ids let the new trigger find the old record.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TriggerWithSave.h"

namespace {

using game::TriggerWithSave;

class TriggerWithSaveTest : public base::BaseTest {
protected:
    TriggerWithSave& Make() {
        engine::Object& tileObject = engine::Object::Create("Tile");
        game::Tile& tile = tileObject.Add<game::Tile>();
        // Tile 30 at level 0 and unit 2 give the record its key, "Tile_30_0" with
        // "2_TriggerWithSave_".
        tile.TileId = 30;
        engine::Object& object = engine::Object::Create("Gate", &tileObject);
        TriggerWithSave& trigger = object.Add<TriggerWithSave>();
        trigger.unitId = 2;
        trigger.analyticKeyName = "gate";
        tile.GetUnits();
        // Both handlers write to one log, so the order between them can be compared.
        trigger.onInitialization.Add({&trigger, [this] { log.push_back("init"); }});
        trigger.OnTriggerAction.Add({&trigger, [this] { log.push_back("open the gate"); }});
        return trigger;
    }
    std::vector<std::string> log;
};

TEST_F(TriggerWithSaveTest, ConsequencesRunOncePerLifeAndReplayAfterARestart) {
    TriggerWithSave* trigger = &Make();
    trigger->Initialize();
    trigger->OnTrigger();
    trigger->OnTrigger();
    EXPECT_EQ(log, (std::vector<std::string>{"init", "open the gate"}));
    SaveAndRestart();
    engine::Object::DestroyImmediate(*trigger->GetObject().Parent());

    // Emptied so that only what the second life replays is counted; OnTrigger is not called again.
    log.clear();
    trigger = &Make();
    trigger->Initialize();
    EXPECT_TRUE(trigger->IsTriggered());
    EXPECT_EQ(log, (std::vector<std::string>{"init", "open the gate"}));
}

TEST_F(TriggerWithSaveTest, AFiringBeforeTheUnitStartsIsKeptAndSaved) {
    TriggerWithSave* trigger = &Make();
    // The hero walks in during the second between the tile opening and its units starting.
    trigger->OnTrigger();
    trigger->Initialize();
    EXPECT_TRUE(trigger->IsTriggered());
    EXPECT_EQ(log, (std::vector<std::string>{"open the gate", "init"}));
    SaveAndRestart();
    EXPECT_EQ(game::SaveLoadDataManager::Load("Tile_30_0", "2_TriggerWithSave_"), "true");
}

TEST_F(TriggerWithSaveTest, AFiringNoSaveHasWrittenIsLost) {
    TriggerWithSave* trigger = &Make();
    trigger->Initialize();
    trigger->OnTrigger();
    // Drops the firing before any save has written it.
    game::SaveLoadDataManager::Reset();
    engine::Object::DestroyImmediate(*trigger->GetObject().Parent());
    trigger = &Make();
    trigger->Initialize();
    EXPECT_FALSE(trigger->IsTriggered());
}

} // namespace
