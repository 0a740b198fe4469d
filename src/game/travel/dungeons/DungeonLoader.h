// Builds a dungeon's level from its template, scaled to the level, and opens its land through the tiles manager.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class DungeonArea;
class PrefabComponent;
class Tile;

/// In the dungeon's scene. A start that resets throws the level away and builds it afresh with its land's
/// records wiped; one that does not keeps the level as the hero left it (built anew from the saved records
/// after a restart). The scene itself stays loaded until the station changes.
class DungeonLoader final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonLoader>& type);

    /// Starts the build: reset or reuse, scale a fresh instance's land by the two factors and open it;
    /// `onReady` runs once the level's units have started (at once on reuse).
    void LoadDungeon(bool needReset, engine::Callback<> onReady, float dungeonDifficult, float dungeonNetWorth,
                     DungeonArea* dungeonArea);
    /// Places a fresh instance of the level template under the loader.
    void LoadDungeon();
    /// Ends the level: its fighters die without a kill being counted, and the instance goes.
    void UnloadDungeon();
    /// Forgets what the units of these tiles saved.
    static void ResetTiles(const std::vector<Tile*>& tiles);

    engine::Object* EnterPoint() const { return enterPoint.Get(); }
    engine::Object* ExitPoint() const { return exitPoint.Get(); }
    engine::Object* Instance() const;
    /// The tiles of the last build; empty before it and after an unload.
    std::vector<Tile*> DungeonTiles() const;

    engine::TemplateRef dungeonPrefab;
    engine::Ref<engine::Object> enterPoint;
    engine::Ref<engine::Object> exitPoint;

private:
    engine::Routine Build(bool needReset, engine::Callback<> onReady, float dungeonDifficult, float dungeonNetWorth,
                          engine::Ref<DungeonArea> dungeonArea);

    engine::Ref<PrefabComponent> dungeonInstance;
    std::vector<engine::Ref<Tile>> dungeonTiles;
    bool hasTiles = false;
};

} // namespace game
