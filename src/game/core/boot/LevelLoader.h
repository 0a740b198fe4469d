// Swaps the additive level scene: save, unload the old one, load the next, then let the tiles initialise.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace game {

/// A static service; one station is loaded at a time above the main scene, with any dungeon scenes beside it.
class LevelLoader {
public:
    /// Raised, each listener on its own, before the level scene is unloaded; pools and level panels let go.
    static inline engine::Event<> OnBeforeUnloadScene;

    /// Saves, unloads every additive scene by name and, once all have gone, adds the next station.
    static void LoadLevel();
    /// Forgets a change of level in progress; for tests.
    static void ResetForTests();

private:
    static void LoadScene();
    static void OnSceneUnloaded(std::string_view scene);
    static void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
};

} // namespace game
