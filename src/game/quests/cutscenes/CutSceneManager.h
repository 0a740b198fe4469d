// What every cut-scene shares: one plays at a time over the game, each once in the life of a save. The manager
// finds the scene's overlay, camera and view loader, takes the game over for a cut-scene and gives it back, and
// tells the rest of the game when one starts, takes over and ends.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"

namespace game {

class CutSceneCamera;
class CutSceneComponent;
class CutScenePanel;
class CutScenePrefabLoader;

/// The ids of every cut-scene ever started, in the order of starting, each once.
struct CutSceneSave {
    static constexpr std::string_view SaveKey = "CutScene";
    std::vector<int> CutScenes;

    static void Describe(engine::Type<CutSceneSave>& type);
};

/// Static; loads on first use and writes at every save event.
class CutSceneSaveManager {
public:
    static void LoadSave();
    static void Save();
    static bool GetSave(int id);
    static const std::vector<int>& GetSave();
    /// Appends the id unless the list holds it.
    static void FinishCutScene(int id);
    static void Reset();
};

/// Static. Bound to the loaded scenes at every world initialisation and every tile initialisation of a station, so
/// it never keeps the objects of a scene that is gone. Every scene object it uses may be missing.
class CutSceneManager {
public:
    /// A cut-scene was accepted and its routine started; it is already current and saved.
    static inline engine::Event<int> OnStartCutScene;
    /// The game was taken over, under the opening curtain; cut-scenes without one do not raise it.
    static inline engine::Event<int> OnPrepareCutScene;
    /// A cut-scene is over; none is current any more (unless a next one was chained).
    static inline engine::Event<int> OnFinishCutScene;

    /// Binds now when the world is ready, and at every later initialisation.
    static void EnsureBound();
    static void Init();
    static bool IsInitialized();

    /// Refused for a played cut-scene or before the manager is bound. A start while another runs makes the new
    /// one current.
    static void StartCutScene(CutSceneComponent& cutScene);
    static void StartCutScene(int id);
    /// True from the moment the cut-scene starts.
    static bool IsCompleteCutScene(int id);
    static CutSceneComponent* GetCurrCutScene();
    static CutScenePanel* GetCutScenePanel();
    static CutScenePrefabLoader* GetCutScenePrefabLoader();
    static CutSceneCamera* GetCutSceneCamera();
    /// The registered cut-scenes by id.
    static std::vector<CutSceneComponent*> AllCutScenes();

    /// Called by the running cut-scene once its curtain covers the screen.
    static void PrepareCutScene(CutSceneComponent& caller);
    /// Gives the stick, the camera, the HUD, the markers and the bubbles back.
    static void ResetGame();
    /// True from `PrepareCutScene` until `ResetGame`: the game is the cut-scene's.
    static bool HasGame();
    /// Ends `caller`; the current cut-scene is cleared only when it is the caller.
    static void FinishCutScene(CutSceneComponent& caller);

    /// The hold-to-skip action; a cut-scene in its last step refuses but the skip is still reported.
    static void SkipCutScene();
    /// The two-tap action that skips the current step.
    static void SkipDialogue();

    /// Forgets every binding; for tests.
    static void Reset();

private:
    static void OnWorldInitialization();
    static void OnTilesInitialized();
};

} // namespace game
