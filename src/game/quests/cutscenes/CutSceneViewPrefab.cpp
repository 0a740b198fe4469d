/*
 * Puts a personage into a cut-scene and drives its animations, walk and speech, along with the
 * camera's stops. CutSceneViewPrefab waits for the world, looks up the live personage and hands it
 * to the dialogue, path and animation components on the same object. The path copies its points
 * and steps through them with one cursor, so the result depends on the order of calls. A figure
 * spawned into a container is not looked up by Bind; the animation component can take it from its
 * view when its own Init runs. Camera stops are passed to the camera the manager holds.
 */
#include "game/quests/cutscenes/CutSceneViewPrefab.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/cutscenes/CutSceneCamera.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {
namespace {

// Only the turn about the vertical axis is kept; the path sets the other two angles to zero, so a
// tilted point does not tilt the personage.
float YawOf(const engine::Transform& transform) { return transform.EulerAnglesWorld().y; }

} // namespace

ENGINE_REGISTER(CutSceneViewPrefab);
ENGINE_REGISTER(CutScenePersonageAnim);
ENGINE_REGISTER(CutScenePersonagePath);
ENGINE_REGISTER(CutSceneDialogue);
ENGINE_REGISTER(CutSceneCameraPos);

// The holder's animator wins; the plain search is used when there is no holder or it has no
// animator yet. Returns null when neither gives one.
engine::Animator* AnimatorOf(engine::Object& personage) {
    if (auto* holder = personage.GetInChildren<AnimatorHolder>(true))
        if (engine::Animator* animator = holder->Animator()) return animator;
    return personage.GetInChildren<engine::Animator>(true);
}

// Lists the root first, then each child followed by its own descendants. For a root R with
// children A and C, where A has a child B, the result is R, A, B, C. Path and camera indices both
// rest on this order, so reordering the objects renumbers the stops.
std::vector<engine::Transform*> PathPoints(engine::Transform& root) {
    std::vector<engine::Transform*> points;
    std::vector<engine::Object*> open{&root.GetObject()};
    while (!open.empty()) {
        engine::Object* next = open.back();
        open.pop_back();
        points.push_back(&next->GetTransform());
        // The list is used as a stack, so the children go in reversed for the first one to come
        // out first.
        open.insert(open.end(), next->Children().rbegin(), next->Children().rend());
    }
    return points;
}

void CutSceneViewPrefab::Describe(engine::Type<CutSceneViewPrefab>& type) {
    type.Field("ViewPrefabType", &CutSceneViewPrefab::ViewPrefabType);
    type.Field("Container", &CutSceneViewPrefab::Container).Required();
    type.Field("UniqueTileUnitId", &CutSceneViewPrefab::UniqueTileUnitId);
    type.Action("Init", &CutSceneViewPrefab::Init);
    type.Action("ShowHideView", &CutSceneViewPrefab::ShowHideView);
}

void CutSceneViewPrefab::WhenStarted() {
    if (auto* sibling = Get<CutSceneDialogue>()) dialogue = *sibling;
    if (auto* sibling = Get<CutScenePersonagePath>()) path = *sibling;
    if (auto* sibling = Get<CutScenePersonageAnim>()) anim = *sibling;
    // Remembers how the container was set up in the scene, since ShowHideView changes it and Init
    // has to restore it.
    if (Container) startActive = Container->GetObject().ActiveSelf();
    const WorldManager* world = WorldManager::Instance();
    // Personages are looked up only after initialisation; before that, the search waits for the
    // event.
    if (world && world->IsInitialization())
        Bind();
    else
        WorldManager::OnAfterAllInitialization.Add({this, &CutSceneViewPrefab::Bind});
}

void CutSceneViewPrefab::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &CutSceneViewPrefab::Bind});
}

void CutSceneViewPrefab::Bind() {
    // Bind needs to run once only, so it leaves the event; the bound flag covers a repeated call.
    WorldManager::OnAfterAllInitialization.Remove({this, &CutSceneViewPrefab::Bind});
    if (bound) return;
    bound = true;
    engine::Object* personage = nullptr;
    if (ViewPrefabType == CutSceneViewPrefabType::PlayerIngame)
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) personage = &hero->GetObject();
    // A unit id takes precedence over the hero: when a view matches, it replaces the personage
    // chosen above. When none matches, that choice stands.
    if (!UniqueTileUnitId.empty()) {
        for (CutSceneIngameView* view : engine::FindAll<CutSceneIngameView>(true)) {
            if (view->WorldUnitId() != UniqueTileUnitId) continue;
            cutSceneIngameView = *view;
            personage = &view->GetObject();
            break;
        }
    }
    // With no live personage the siblings keep the targets they were given in the scene.
    if (!personage) return;
    if (dialogue) dialogue->SetView(personage);
    if (path) path->SetView(personage);
    // Once an animator is set here, the later CutScenePersonageAnim::Init returns at once and does
    // not replace it.
    if (anim) anim->SetAnimator(AnimatorOf(*personage));
}

void CutSceneViewPrefab::Init() {
    if (Container) Container->GetObject().SetActive(startActive);
    // Only the shown objects of the matched personage are started here; a place without a unit id
    // just gets its container back.
    if (!UniqueTileUnitId.empty() && cutSceneIngameView) cutSceneIngameView->StartWork();
}

void CutSceneViewPrefab::ShowHideView(bool show) {
    if (Container) Container->GetObject().SetActive(show);
}

void CutScenePersonageAnim::Describe(engine::Type<CutScenePersonageAnim>& type) {
    type.Field("animator", &CutScenePersonageAnim::animator);
    type.Field("view", &CutScenePersonageAnim::view);
    type.Action("Init", &CutScenePersonageAnim::Init);
    type.Action("PlayAnimBool", &CutScenePersonageAnim::PlayAnimBool);
    type.Action("StopAnimBool", &CutScenePersonageAnim::StopAnimBool);
    type.Action("PlayAnimTrigger", &CutScenePersonageAnim::PlayAnimTrigger);
    type.Action("PlayAnim", &CutScenePersonageAnim::PlayAnim);
}

void CutScenePersonageAnim::Init() {
    // An animator already set by the scene or by Bind is kept. Otherwise the view's first child is
    // searched, so the figure has to be spawned before this runs; with no child the animator stays
    // empty and the Play actions do nothing.
    if (animator || !view) return;
    if (engine::Object* first = view->Child(0)) SetAnimator(AnimatorOf(*first));
}

void CutScenePersonageAnim::SetAnimator(engine::Animator* value) {
    animator = value ? engine::Ref<engine::Animator>(*value) : engine::Ref<engine::Animator>();
}

void CutScenePersonageAnim::PlayAnimBool(const std::string& name) {
    if (animator && !name.empty()) animator->SetBool(name, true);
}

void CutScenePersonageAnim::StopAnimBool(const std::string& name) {
    if (animator && !name.empty()) animator->SetBool(name, false);
}

void CutScenePersonageAnim::PlayAnimTrigger(const std::string& name) {
    if (animator && !name.empty()) animator->SetTrigger(name);
}

void CutScenePersonageAnim::PlayAnim(const std::string& name) {
    if (animator && !name.empty()) animator->Play(name);
}

void CutScenePersonagePath::Describe(engine::Type<CutScenePersonagePath>& type) {
    type.Field("container", &CutScenePersonagePath::container);
    type.Field("view", &CutScenePersonagePath::view);
    type.Action("ChangeContainerWay", &CutScenePersonagePath::ChangeContainerWay);
    type.Action("Init", &CutScenePersonagePath::Init);
    type.Action("MoveNext", &CutScenePersonagePath::MoveNext);
    type.Action("MoveNextOver", &CutScenePersonagePath::MoveNextOver);
    type.Action("RotateNext", &CutScenePersonagePath::RotateNext);
    type.Action("ResetStartPosition", &CutScenePersonagePath::ResetStartPosition);
}

void CutScenePersonagePath::WhenStarted() {
    ChangeContainerWay(0);
    // Point 0 is the route's root and only groups the others, point 1 is the starting place, and
    // walking begins at point 2. The start is taken from the first route alone; a later
    // ChangeContainerWay does not move it.
    if (wayPoints.size() > 1) {
        startPos = wayPoints[1];
        startYaw = wayYaws[1];
    }
}

void CutScenePersonagePath::ChangeContainerWay(int root) {
    // An index out of range or an empty slot keeps the current route and its cursor.
    if (root < 0 || root >= int(container.size()) || !container[std::size_t(root)]) return;
    wayPoints.clear();
    wayYaws.clear();
    for (engine::Transform* point : PathPoints(*container[std::size_t(root)])) {
        // Positions and yaws are copied in world space, so moving the point objects afterwards
        // does not change the route until it is chosen again.
        wayPoints.push_back(point->Position());
        wayYaws.push_back(YawOf(*point));
    }
    pointIndex = 2;
}

void CutScenePersonagePath::Init() {
    if (!view) return;
    // A tween still running would pull the personage away from the start again on the next frame.
    // The cursor is left as it is; ResetStartPosition rewinds it.
    engine::tween::Kill(*view);
    view->SetPosition(startPos);
    view->SetEulerAngles(engine::Vec3(0, startYaw, 0));
}

void CutScenePersonagePath::SetView(engine::Object* object) {
    view = object ? engine::Ref<engine::Transform>(object->GetTransform()) : engine::Ref<engine::Transform>();
}

// Hands out the point under the cursor and moves on. With four points, the first call gives point
// 2, the second gives point 3, and a third returns false and leaves both outputs untouched.
bool CutScenePersonagePath::NextPoint(engine::Vec3& position, float& yaw) {
    if (!view || pointIndex < 0 || pointIndex >= int(wayPoints.size())) return false;
    position = wayPoints.at(std::size_t(pointIndex));
    yaw = wayYaws.at(std::size_t(pointIndex));
    ++pointIndex;
    return true;
}

void CutScenePersonagePath::MoveNext() {
    engine::Vec3 position;
    float yaw = 0;
    if (!NextPoint(position, yaw)) return;
    // The walk and the turn start together and each has its own duration, so the personage turns
    // while it walks.
    engine::tween::Move(*view, position, kMoveSeconds).Ease(engine::Easing::Linear);
    engine::tween::Rotate(*view, engine::Vec3(0, yaw, 0), kTurnSeconds);
}

// Walks without turning, but still uses up a whole point: its yaw is dropped and the next step
// goes to the following one.
void CutScenePersonagePath::MoveNextOver(float seconds) {
    engine::Vec3 position;
    float yaw = 0;
    if (!NextPoint(position, yaw)) return;
    engine::tween::Move(*view, position, seconds).Ease(engine::Easing::Linear);
}

// Turns on the spot and also uses up a point, whose position is dropped. On a route where point 2
// is a walk and point 3 a turn, call MoveNextOver and then RotateNext.
void CutScenePersonagePath::RotateNext(float seconds) {
    engine::Vec3 position;
    float yaw = 0;
    if (!NextPoint(position, yaw)) return;
    engine::tween::Rotate(*view, engine::Vec3(0, yaw, 0), seconds);
}

void CutScenePersonagePath::ResetStartPosition() {
    if (view) {
        view->SetPosition(startPos);
        view->SetEulerAngles(engine::Vec3(0, startYaw, 0));
    }
    // Rewinds the current route even when there is no view, so the next step goes to point 2
    // again.
    pointIndex = 2;
}

void CutSceneDialogue::Describe(engine::Type<CutSceneDialogue>& type) {
    type.Field("dialoguePanel", &CutSceneDialogue::dialoguePanel).Required();
    type.Action("ShowDialogue", &CutSceneDialogue::ShowDialogue);
    type.Action("HideDialogueAfter", &CutSceneDialogue::HideDialogueAfter);
    type.Action("HideDialogue", &CutSceneDialogue::HideDialogue);
    type.Action("HideDialogueFast", &CutSceneDialogue::HideDialogueFast);
}

// The delayed call captures this component, so it must not fire after the component is gone.
void CutSceneDialogue::WhenDestroyed() { delay.Cancel(); }

void CutSceneDialogue::SetView(engine::Object* object) {
    if (dialoguePanel) dialoguePanel->SetTarget(object ? &object->GetTransform() : nullptr);
}

void CutSceneDialogue::ShowDialogue(const std::string& text) {
    // The hide timer of the previous line would otherwise close this one early.
    delay.Cancel();
    if (!dialoguePanel) return;
    dialoguePanel->ShowWithAnimation(text);
    // Each line hides itself after a time worked out from its text; a later HideDialogueAfter
    // replaces that time.
    HideDialogueAfter(PersonageDialogueManager::CalculateTime(text));
}

void CutSceneDialogue::HideDialogueAfter(float seconds) {
    // There is one timer, and the last call wins: asking for 5 seconds and then for 2 hides the
    // panel after 2.
    delay.Cancel();
    delay = DelayCallManager::DelayCall({this, [this] { HideDialogue(); }}, seconds);
}

void CutSceneDialogue::HideDialogue() {
    // The timer can fire when the panel has already been closed, so hiding is animated only while
    // it shows.
    if (dialoguePanel && dialoguePanel->IsShowNow()) dialoguePanel->HideWithAnimation();
}

// Closes without animation and drops the timer, so no late hide reaches a line shown afterwards.
void CutSceneDialogue::HideDialogueFast() {
    delay.Cancel();
    if (dialoguePanel) dialoguePanel->Hide();
}

void CutSceneCameraPos::Describe(engine::Type<CutSceneCameraPos>& type) {
    type.Action("MoveTo", &CutSceneCameraPos::MoveTo);
    type.Action("RotateTo", &CutSceneCameraPos::RotateTo);
    type.Action("MoveAndRotate", &CutSceneCameraPos::MoveAndRotate);
    type.Action("BackToDefault", &CutSceneCameraPos::BackToDefault);
}

void CutSceneCameraPos::WhenCreated() {
    const std::vector<engine::Transform*> points = PathPoints(GetTransform());
    // Starts at 1 to leave out this object itself, so camera index 0 is the first child, unlike a
    // path, whose list keeps its root. References are kept instead of copies, so a stop that moves
    // is read where it stands at the call.
    for (std::size_t i = 1; i < points.size(); ++i) cameraPositions.emplace_back(*points[i]);
}

bool CutSceneCameraPos::CanMoveCamera(int index) const { return index >= 0 && index < int(cameraPositions.size()); }

// A bad index or a lost point gives zero, which looks the same as a real stop at the origin; test
// the index with CanMoveCamera first.
engine::Vec3 CutSceneCameraPos::GetPosition(int index) const {
    return CanMoveCamera(index) && cameraPositions[std::size_t(index)] ? cameraPositions[std::size_t(index)]->Position()
                                                                       : engine::Vec3(0);
}

engine::Vec3 CutSceneCameraPos::GetRotation(int index) const {
    return CanMoveCamera(index) && cameraPositions[std::size_t(index)]
               ? cameraPositions[std::size_t(index)]->EulerAnglesWorld()
               : engine::Vec3(0);
}

// Does nothing when the manager has no camera or the index is out of range, so a scene without a
// cut-scene camera can still run its steps.
void CutSceneCameraPos::MoveTo(int index) {
    if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera(); camera && CanMoveCamera(index))
        camera->MoveCamera(GetPosition(index));
}

void CutSceneCameraPos::RotateTo(int index) {
    if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera(); camera && CanMoveCamera(index))
        camera->RotateCamera(GetRotation(index));
}

void CutSceneCameraPos::MoveAndRotate(int index) {
    if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera(); camera && CanMoveCamera(index))
        camera->MoveRotateCamera(GetPosition(index), GetRotation(index));
}

void CutSceneCameraPos::BackToDefault() {
    if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera()) camera->BackToCutSceneDefaultPos();
}

} // namespace game
