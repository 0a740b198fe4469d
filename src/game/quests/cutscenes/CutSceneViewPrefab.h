// What a cut-scene's steps call: the places that receive a personage's figure, and that figure's animations, walks
// and words; and the camera's marks.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Animator;
class Object;
class Transform;
} // namespace engine

namespace game {

class CutSceneIngameView;
class CutSceneDialogue;
class CutScenePersonageAnim;
class CutScenePersonagePath;
class PersonageDialoguePanel;

ENGINE_ENUM(CutSceneViewPrefabType, int, None = 0, Player = 1, GhostFox = 2, Necromancer = 3, OldMan = 4, Cedric = 5,
            PlayerIngame = 6, Cultist = 7);

/// A place that receives a personage's figure while the cut-scene plays, or binds a live one: the hero
/// (PlayerIngame) or a marked personage of the level (`UniqueTileUnitId`). Its sibling speech, path and animation
/// steps act on that figure.
class CutSceneViewPrefab final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneViewPrefab>& type);

    CutSceneViewPrefabType ViewPrefabType = CutSceneViewPrefabType::None;
    engine::Ref<engine::Transform> Container;
    std::string UniqueTileUnitId;

    void Init();
    void ShowHideView(bool show);
    CutSceneIngameView* IngameView() const { return cutSceneIngameView.Get(); }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Bind();

    bool startActive = true;
    bool bound = false;
    engine::Ref<CutSceneDialogue> dialogue;
    engine::Ref<CutScenePersonagePath> path;
    engine::Ref<CutScenePersonageAnim> anim;
    engine::Ref<CutSceneIngameView> cutSceneIngameView;
};

/// Drives a personage's animator; each call does nothing without an animator or a name.
class CutScenePersonageAnim final : public engine::Component {
public:
    static void Describe(engine::Type<CutScenePersonageAnim>& type);

    engine::Ref<engine::Animator> animator;
    /// The personage's object; without an animator set, the one on its first child is taken at Init.
    engine::Ref<engine::Object> view;

    void Init();
    void SetAnimator(engine::Animator* value);
    void PlayAnimBool(const std::string& name);
    void StopAnimBool(const std::string& name);
    void PlayAnimTrigger(const std::string& name);
    void PlayAnim(const std::string& name);
};

/// A personage's walk along marks: each root's own position first, then its descendants in scene order. The pose
/// of the second mark is where the walker starts; each move goes to the next mark and past the last does nothing.
class CutScenePersonagePath final : public engine::Component {
public:
    static void Describe(engine::Type<CutScenePersonagePath>& type);

    static constexpr float kMoveSeconds = 0.8f;
    static constexpr float kTurnSeconds = 0.3f;

    std::vector<engine::Ref<engine::Transform>> container;
    engine::Ref<engine::Transform> view;

    void ChangeContainerWay(int root);
    void Init();
    void SetView(engine::Object* object);
    /// To the next mark in 0.8 s, turning to its heading in 0.3 s.
    void MoveNext();
    /// To the next mark over the given seconds, without turning.
    void MoveNextOver(float seconds);
    /// Turns to the next mark's heading over the given seconds, without moving.
    void RotateNext(float seconds);
    void ResetStartPosition();

    const std::vector<engine::Vec3>& WayPoints() const { return wayPoints; }
    int PointIndex() const { return pointIndex; }

private:
    void WhenStarted() override;
    bool NextPoint(engine::Vec3& position, float& yaw);

    std::vector<engine::Vec3> wayPoints;
    std::vector<float> wayYaws;
    int pointIndex = 2;
    engine::Vec3 startPos{0};
    float startYaw = 0;
};

/// A personage's words in its own bubble, each hidden after its reading time.
class CutSceneDialogue final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneDialogue>& type);

    engine::Ref<PersonageDialoguePanel> dialoguePanel;

    void SetView(engine::Object* object);
    void ShowDialogue(const std::string& text);
    /// Hides after the given seconds, in place of any hide already waiting.
    void HideDialogueAfter(float seconds);
    void HideDialogue();
    void HideDialogueFast();

private:
    void WhenDestroyed() override;
    DelayCallData delay;
};

/// The camera's marks for a cut-scene: every descendant, in scene order.
class CutSceneCameraPos final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneCameraPos>& type);

    void MoveTo(int index);
    void RotateTo(int index);
    void MoveAndRotate(int index);
    void BackToDefault();
    bool CanMoveCamera(int index) const;
    engine::Vec3 GetPosition(int index) const;
    engine::Vec3 GetRotation(int index) const;

private:
    void WhenCreated() override;
    std::vector<engine::Ref<engine::Transform>> cameraPositions;
};

/// A personage's animator: its AnimatorHolder's, else the first animator on it or below it.
engine::Animator* AnimatorOf(engine::Object& personage);

/// The points of a walk's root: itself, then its descendants depth first in scene order.
std::vector<engine::Transform*> PathPoints(engine::Transform& root);

} // namespace game
