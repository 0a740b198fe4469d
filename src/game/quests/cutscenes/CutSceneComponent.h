// One cut-scene: an authored list of steps, each a list of calls on the scene's objects and a time, run in order
// between an opening and a closing curtain. The player may skip the whole with the hold button, and a step that
// allows it with two taps.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class CutSceneCameraPos;
class CutSceneDialogue;
class CutScenePersonageAnim;
class CutScenePersonagePath;
class CutSceneViewPrefab;
class TriggerScenario;

/// One step of a cut-scene.
struct CutSceneConstructItem {
    CutSceneConstructItem() = default;
    /// Copies the authored calls; listeners added by code stay with the original.
    CutSceneConstructItem(const CutSceneConstructItem& other) { *this = other; }
    CutSceneConstructItem& operator=(const CutSceneConstructItem& other) {
        static_cast<engine::SceneEventWiring&>(Action) = other.Action;
        CanSkip = other.CanSkip;
        Time = other.Time;
        return *this;
    }

    engine::SceneEvent<> Action;
    /// The two-tap skip may cut this step short.
    bool CanSkip = false;
    /// Seconds of game time before the next step.
    float Time = 1;

    static void Describe(engine::Type<CutSceneConstructItem>& type);
};

/// On the common parent of a scene's cut-scenes: where its ids begin, so that every scene numbers its own apart
/// in the one saved list.
class CutSceneList final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneList>& type);
    int firstId = 0;
};

/// Its id is its place among the parent's children, after the parent's `firstId`. Only the opening curtain takes
/// the game over; a cut-scene without it only runs its steps. Whatever ends it (its last step, a skip, its object
/// going away) gives the game back.
class CutSceneComponent final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneComponent>& type);

    static constexpr float kCurtainCovers = 0.5f;
    static constexpr float kCameraSettle = 0.1f;
    static constexpr float kOpeningHold = 1.0f;
    static constexpr float kEndingHold = 1.0f;
    static constexpr float kEndingTail = 0.15f;
    static constexpr float kResetDelay = 0.3f;
    /// How long the skip road's curtain stays down.
    static constexpr float kSkipCurtainHold = 1.0f;

    bool startCurtain = true;
    bool finishCurtain = true;
    bool showSkipButton = true;
    engine::Vec3 cameraPosOffset{0};
    /// Computed when the component starts: its own x and z, the main camera's height, plus the offset.
    engine::Vec3 cameraPos{0};
    /// Euler degrees; zero leaves the camera's turn alone.
    engine::Vec3 cameraRot{0};
    /// The offset is taken from where the hero stands once the opening curtain covers the screen, not from the
    /// cut-scene's own place: for a scene started by a zone he may still be walking through, so that the shot
    /// always holds him.
    bool cameraOnHero = false;
    /// Where the hero stands when it ends; zero leaves him.
    engine::Vec3 afterPlayerSpawn{0};
    int updatePlayerLastCheckPoint = 0;
    engine::Ref<CutSceneComponent> nextCutScene;
    std::vector<engine::Ref<engine::Object>> additionalCutSceneGO;
    std::vector<CutSceneConstructItem> items;

    int Id() const;
    /// Accepted by the manager: starts from the first step.
    void StartCutScene();
    void SkipCutScene();
    void SkipDialogue();
    void FinishCutScene();
    void ResetComponent();
    void AfterPlayerWarp();
    void LoadCutScene();

    bool IsRunning() const { return isRunning; }
    int Index() const { return index; }
    int SkipClickCount() const { return skipClickCount; }
    bool CutSceneActionStart() const { return cutSceneActionStart; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Collect();
    engine::Routine Run();
    engine::Routine AfterSkip();
    engine::Routine ResetLater();
    /// The skip road's start: the curtain drops for a moment and the scenario below is closed.
    void TakeSkipRoad();
    /// The skip road's end, once the curtain covers the screen: the game back, the figures gone, then finished.
    void EndBySkipRoad();
    void GiveBack();

    std::vector<engine::Ref<CutSceneViewPrefab>> viewPrefabItems;
    std::vector<engine::Ref<CutScenePersonageAnim>> personageAnims;
    std::vector<engine::Ref<CutScenePersonagePath>> personagePaths;
    std::vector<engine::Ref<CutSceneDialogue>> personageDialogues;
    engine::Ref<TriggerScenario> triggerScenario;

    int index = 0;
    int startIndex = 0;
    float time = 0;
    int skipClickCount = 0;
    bool cutSceneActionStart = false;
    bool isRunning = false;
    bool takenOver = false;
};

} // namespace game
