#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TileZoneName.h"
#include "game/base/tiles/TilesManager.h"

namespace {

using game::Tile;
using game::TileExtension;
using game::TilesManager;

// A zone of two pieces of land with its label, and a piece of land of another zone beside it.
class TileZoneNameTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& land = engine::Object::Create("Land");
        zone = &land.Add<game::TileZoneName>();
        zone->ZoneName = "Deadwood woods";
        engine::Object& label = engine::Object::Create("Zone name", &land);
        zone->label = &label.Add<engine::WorldText>();
        label.SetActive(false);
        near = &AddTile(land, 13000, {8, 0, 0});
        far = &AddTile(land, 13001, {16, 0, -8});
        other = &AddTile(engine::Object::Create("Elsewhere"), 13002, {0, 0, -8});
        test::Frames(1);
    }
    void TearDown() override {
        TilesManager::OnOpenNewTile.Clear();
        EngineTest::TearDown();
    }

    static Tile& AddTile(engine::Object& parent, int id, engine::Vec3 at) {
        engine::Object& object = engine::Object::Create("Tile" + std::to_string(id), &parent);
        object.GetTransform().SetPosition(at);
        Tile& tile = object.Add<Tile>();
        tile.TileId = id;
        return tile;
    }

    engine::WorldText& Label() const { return *zone->label; }

    game::TileZoneName* zone = nullptr;
    Tile* near = nullptr;
    Tile* far = nullptr;
    Tile* other = nullptr;
};

// The name rises over the piece that opened, moves to the next one that opens, and is gone a few seconds later;
// land of another zone never shows it.
TEST_F(TileZoneNameTest, TheNameRisesOverTheLandThatOpenedAndFades) {
    EXPECT_TRUE(zone->Names(*near));
    EXPECT_FALSE(zone->Names(*other));

    TilesManager::OnOpenNewTile.Raise(TileExtension::GetTileKey(other));
    test::Frames(1);
    EXPECT_FALSE(Label().GetObject().ActiveSelf());

    TilesManager::OnOpenNewTile.Raise(TileExtension::GetTileKey(near));
    test::Frames(1);
    ASSERT_TRUE(Label().GetObject().ActiveSelf());
    EXPECT_EQ(Label().text, "Deadwood woods");
    EXPECT_FLOAT_EQ(Label().GetTransform().Position().x, 8);
    EXPECT_GT(Label().GetTransform().Position().y, 2);

    test::Frames(60, 2.0f / 60);
    TilesManager::OnOpenNewTile.Raise(TileExtension::GetTileKey(far));
    test::Frames(1);
    EXPECT_FLOAT_EQ(Label().GetTransform().Position().x, 16);
    EXPECT_FLOAT_EQ(Label().color.a, 1);
    // The second opening started the reading time again.
    test::Frames(60, 2.0f / 60);
    EXPECT_TRUE(Label().GetObject().ActiveSelf());
    test::Frames(60, 2.0f / 60);
    EXPECT_FALSE(Label().GetObject().ActiveSelf());
}

} // namespace
