/*
 * Takes a caged beaver through being freed, saved and built again, and checks what the cage, its
 * record and its progress bar report at each stage. Both tests use one builder that hangs the
 * beaver, its cage and a trigger zone under a tile. A restart is played by saving, destroying the
 * tile and building the same ids anew, so the second cage finds the first one's record.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/base/campfire/BoberCage.h"
#include "game/base/campfire/CampFireBuilding.h"
#include "game/base/tiles/Tile.h"
#include "game/combat/health/Health.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

namespace {

using game::BoberCage;

class CampTest : public base::BaseTest {
protected:
    // Tile id 44 and unit id 3 go into the record's keys, Tile_44_0 and 3_BoberCage_, which is how
    // a second call picks up what the first cage saved. All fields are set before Initialize.
    BoberCage& MakeCage() {
        engine::Object& tileObject = engine::Object::Create("Tile");
        tile = &tileObject.Add<game::Tile>();
        tile->TileId = 44;
        tile->State = game::TileState::Open;
        engine::Object& object = engine::Object::Create("Beaver", &tileObject);
        BoberCage& cage = object.Add<BoberCage>();
        cage.unitId = 3;
        cage.cage = &engine::Object::Create("Cage", &object);
        engine::Object& zone = engine::Object::Create("Zone", &object);
        zone.Add<game::ActiveZonePlayerTrigger>();
        bar = &zone.Add<game::PlayerActionWithProgressBar>();
        cage.actionProgressbarController = &zone.Add<game::PlayerActionWithProgressBarController>();
        tile->GetUnits();
        cage.Initialize();
        return cage;
    }
    game::Tile* tile = nullptr;
    game::PlayerActionWithProgressBar* bar = nullptr;
};

TEST_F(CampTest, AFreedBeaverStaysFreeAcrossARestartAndItsBarNeverFillsAgain) {
    BoberCage* cage = &MakeCage();
    EXPECT_TRUE(bar->CanDoAction());
    EXPECT_EQ(cage->GetEventValue("Action1"), 0);
    cage->CageFree();
    EXPECT_FALSE(bar->CanDoAction());
    // Freeing blocks the bar at once, but the object is switched off only after it has shrunk.
    test::Frames(40);
    EXPECT_FALSE(cage->GetObject().ActiveSelf()) << "the cage vanishes once it has shrunk";
    EXPECT_EQ(cage->GetEventValue("Action1"), 1);
    SaveAndRestart();
    engine::Object::DestroyImmediate(tile->GetObject());
    test::Frames(1);

    cage = &MakeCage();
    EXPECT_TRUE(cage->IsAlreadyTake());
    EXPECT_FALSE(cage->GetObject().ActiveSelf());
    EXPECT_EQ(cage->GetEventValue("Action1"), 1);
    EXPECT_FALSE(cage->CanComplete("Action1"));
}

TEST_F(CampTest, ACageOnAClosedTileIsNotSaved) {
    BoberCage& cage = MakeCage();
    // The same freed cage is saved twice, so the tile's state alone decides whether a record
    // appears.
    tile->State = game::TileState::WaitResources;
    cage.CageFree();
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_EQ(game::SaveLoadDataManager::Load("Tile_44_0", "3_BoberCage_"), "");
    tile->State = game::TileState::Open;
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_NE(game::SaveLoadDataManager::Load("Tile_44_0", "3_BoberCage_"), "");
}

} // namespace
