// The first load after start-up, world travel, level start and finish, and the stored level result.
#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"
#include "game/core/boot/LevelResult.h"

namespace game {

enum class BonusLevelType { None = 0, Speed = 1 };

/// A static service. The main scene replaces the boot scene; level scenes go on top of it (LevelLoader).
class GameManager {
public:
    /// The current world's id; set on every world load and again by the tiles manager of each level.
    static inline int WorldId = 0;
    /// Only ever None in the present game; bonus levels are reached when something sets it.
    static inline game::BonusLevelType BonusLevelType = game::BonusLevelType::None;
    static bool IsGameStarted();

    static inline engine::Event<> OnEndLoadingGameAction;
    static inline engine::Event<int> OnBeforeSceneLoad;
    static inline engine::Event<int> OnPrepareLevel;
    static inline engine::Event<int> OnStartLevel;
    static inline engine::Event<int> OnFinishLevel;
    static inline engine::Event<const LevelResult&> OnLevelResultReady;

    /// Once, from the boot: loads the main scene (behind the loading window) or, without it, starts at once.
    static void PrepareLevel(bool needLoadScene);
    /// After a single scene load: the level load, the world id, unpausing and the end of travel.
    static void Initialize();
    /// World travel: saves, pauses and loads "Level<worldId>" as a single scene.
    static void LoadScene(int worldId);
    /// The loading window's bar has filled.
    static void OnEndLoadingGame();
    /// The player started playing the level.
    static void OnTap();
    /// Ends the level with a complete result.
    static void FinishLevel();
    static const std::optional<LevelResult>& GetLevelResult();
    static void Save();
    static void LoadSave();
    /// Forgets the level result and the load in progress, and leaves the scene and save events; for tests.
    static void ResetForTests();

private:
    static void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
};

} // namespace game
