// Swaps the additive level scene: save, unload the old one, load the next, then let the tiles initialise.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace game {

/// A static service; only one level scene is loaded at a time, always above the main scene.
class LevelLoader {
public:
    /// Raised, each listener on its own, before the level scene is unloaded; pools and level panels let go.
    static inline engine::Event<> OnBeforeUnloadScene;

    /// Saves, then replaces the level scene above the main scene (or adds one when there is none).
    static void LoadLevel();

private:
    static void LoadScene();
    static void OnSceneUnloaded(std::string_view scene);
    static void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
};

} // namespace game
