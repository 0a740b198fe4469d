// Small worlds built in code for the start-up and level-flow tests: a boot object, a main scene and levels.
#pragma once

#include <string>
#include <vector>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace test {

/// What happened, in order, for tests of the order of things.
inline std::vector<std::string> journal;

/// A tile unit that writes its initialisation into the journal, or fails when told to.
class JournalUnit final : public engine::Component, public game::ITileUnit {
public:
    JournalUnit(std::string label, game::TileUnitType type, bool fails = false)
        : label(std::move(label)), type(type), fails(fails) {}

    game::Tile* ParentTile() const override { return tile; }
    void SetParentTile(game::Tile* parent) override { tile = parent; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return 0; }
    bool IsUniqueIdByWorld() const override { return false; }
    game::TileUnitType GetTileUnitType() const override { return type; }
    void Initialize() override {
        if (fails) throw std::runtime_error(label + " is broken");
        journal.push_back("init " + label);
    }

private:
    std::string label;
    game::TileUnitType type;
    bool fails;
    game::Tile* tile = nullptr;
};

/// A default-open tile with one unit of each given kind, named by its kind.
inline game::Tile& AddTile(engine::Scene& scene, int id, std::vector<game::TileUnitType> kinds) {
    engine::Object& object = engine::Object::CreateIn(scene, "Tile" + std::to_string(id));
    game::Tile& tile = object.Add<game::Tile>();
    tile.TileId = id;
    tile.IsDefaultOpen = true;
    engine::Object& content = engine::Object::Create("Content", &object);
    for (game::TileUnitType kind : kinds)
        engine::Object::Create("Unit", &content)
            .Add<JournalUnit>(std::to_string(id) + "." + std::to_string(int(kind)), kind);
    return tile;
}

/// The main scene: the world, its tiles manager and the hero.
inline void BuildMainScene(engine::Scene& scene) {
    engine::Object::CreateIn(scene, "World").Add<game::WorldManager>();
    engine::Object::CreateIn(scene, "Tiles").Add<game::TilesManager>();
    engine::Object::CreateIn(scene, "Player").Add<game::PlayerBackPack>();
}

/// The second world's main scene: its own world and tiles managers and hero, and no stations over it.
inline void BuildFarIsland(engine::Scene& scene) {
    engine::Object::CreateIn(scene, "World").Add<game::WorldManager>().worldId = 1;
    engine::Object::CreateIn(scene, "Tiles").Add<game::TilesManager>().worldId = 1;
    engine::Object::CreateIn(scene, "Player").Add<game::PlayerBackPack>();
}

inline void BuildLevel(engine::Scene& scene) { AddTile(scene, 3000, {game::TileUnitType::Resource}); }

inline void BuildBoot(engine::Scene& scene) {
    engine::Object::CreateIn(scene, "Managers").Add<game::ApplicationLoader>();
}

/// Registers the boot, main and level scenes under their real names.
inline void RegisterScenes() {
    engine::Scenes::Register("Boot", &BuildBoot);
    engine::Scenes::Register("DuskholdTest2", &BuildMainScene);
    engine::Scenes::Register("Level0", &BuildLevel);
    engine::Scenes::Register("FarIsland", &BuildFarIsland); // the second world, reached by travel
}

/// A fresh data folder and the real scene names, with saves, loads and unloads written into the journal.
class SceneFlowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        RegisterScenes();
        journal.clear();
        game::ApplicationLoader::SaveEvent.Add(&JournalSave);
        engine::Scenes::OnLoaded.Add(&JournalLoaded);
        engine::Scenes::OnUnloaded.Add(&JournalUnloaded);
    }
    void TearDown() override {
        engine::Time::Reset();
        // The journal's listeners go with the test, or the next one would write each line twice.
        game::ApplicationLoader::SaveEvent.Remove(&JournalSave);
        engine::Scenes::OnLoaded.Remove(&JournalLoaded);
        engine::Scenes::OnUnloaded.Remove(&JournalUnloaded);
        EngineTest::TearDown();
    }
    static void JournalSave() { journal.push_back("save"); }
    static void JournalLoaded(engine::Scene& scene, engine::LoadMode) { journal.push_back("loaded " + scene.Name()); }
    static void JournalUnloaded(std::string_view name) { journal.push_back("unloaded " + std::string(name)); }

    /// The loaded scenes' names, in loading order.
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine::Scenes::Loaded()) names.push_back(scene->Name());
        return names;
    }
};

} // namespace test
