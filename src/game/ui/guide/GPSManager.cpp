/*
 * Keeps a route from the hero to the target and turns the arrow along it. A target comes in
 * through OnPathGuide or SetTarget, is snapped to the mesh by TrySample and becomes
 * `pathToTarget`; a routine refreshes that route while the arrow is requested, and AfterFrame
 * moves and turns the arrow. Two separate flags decide visibility: `isShowNow` is the request,
 * held by the component, and `showSettingsStatus` is the player's switch, shared through State.
 * ApplyVisibility joins them and has to run after either changes.
 */
#include "game/ui/guide/GPSManager.h"

#include "engine/navigation/Navigation.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/guidance/QuestGuidance.h"

namespace game {

ENGINE_REGISTER(GPSManager);

namespace {

// Shared by the static functions, so the switch can be read and set even when there is no manager.
struct State {
    engine::Ref<GPSManager> instance;
    bool loaded = false;
    bool showSettingsStatus = true;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

void LoadSave() {
    State& s = S();
    // The preference is read once; from then on the value in memory is the one that counts.
    if (s.loaded) return;
    s.loaded = true;
    // Stored inverted: 1 means off, so the default of 0 reads as on.
    s.showSettingsStatus = engine::Preferences::GetInt(GPSManager::SaveKey, 0) == 0;
}

void Save() { engine::Preferences::SetInt(GPSManager::SaveKey, S().showSettingsStatus ? 0 : 1); }

engine::Object* Hero() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    return backPack ? &backPack->GetObject() : nullptr;
}

} // namespace

void GPSManager::Describe(engine::Type<GPSManager>& type) {
    type.Field("arrowTransform", &GPSManager::arrowTransform).Required();
    type.Action("Show", &GPSManager::Show);
    type.Action("Hide", &GPSManager::Hide);
}

GPSManager* GPSManager::Instance() {
    State& s = S();
    if (!s.instance)
        if (GPSManager* found = engine::FindAny<GPSManager>(true)) s.instance = *found;
    return s.instance.Get();
}

bool GPSManager::ShowSettingsStatus() {
    LoadSave();
    return S().showSettingsStatus;
}

void GPSManager::SetSettingsStatus(bool enabled) {
    // Load before writing: otherwise the first load, triggered by ApplyVisibility below, would put
    // the old stored value over the new one, and Save would keep it.
    LoadSave();
    S().showSettingsStatus = enabled;
    if (GPSManager* manager = Instance()) manager->ApplyVisibility();
    Save();
}

void GPSManager::WhenCreated() {
    LoadSave();
    pathToTarget = {};
    if (arrowTransform) arrowTransform->SetActive(false);
    QuestGuidance::OnPathGuide.Add({this, &GPSManager::OnPathGuide});
}

void GPSManager::WhenDestroyed() { QuestGuidance::OnPathGuide.Remove({this, &GPSManager::OnPathGuide}); }

void GPSManager::OnPathGuide(engine::Object* target) {
    if (!target) return Hide();
    // The target goes first, so that a route has been asked for by the time the arrow appears.
    SetTarget(target->GetTransform());
    Show();
}

void GPSManager::SetTarget(const engine::Transform& target) { SetTarget(target.Position()); }

void GPSManager::SetTarget(engine::Vec3 pos) {
    trueTargetPosition = pos;
    TrySample();
}

void GPSManager::Show() {
    if (isShowNow) return;
    // Set before the two calls below: ApplyVisibility reads it, and the loop runs only while it is
    // true.
    isShowNow = true;
    ApplyVisibility();
    pathRoutine = StartRoutine(UpdatePathLoop());
}

void GPSManager::Hide() {
    if (!isShowNow) return;
    isShowNow = false;
    ApplyVisibility();
    StopRoutine(pathRoutine);
    pathRoutine = {};
}

void GPSManager::ApplyVisibility() {
    if (arrowTransform) arrowTransform->SetActive(isShowNow && ShowSettingsStatus());
}

void GPSManager::TrySample() {
    // The raw position is the fallback when no mesh lies within the radius.
    targetPosition = trueTargetPosition;
    // A target standing on a building or across water is reached at the nearest walkable point.
    if (auto onMesh = engine::Navigation::SamplePosition(trueTargetPosition, kSampleRadius)) targetPosition = *onMesh;
    UpdatePath();
}

void GPSManager::UpdatePath() {
    // The loop goes on while the switch is off but skips the path search, so the request stays
    // alive at little cost.
    if (!ShowSettingsStatus()) return;
    engine::Object* hero = Hero();
    if (!hero) return;
    pathToTarget = engine::Navigation::CalculatePath(hero->GetTransform().Position(), targetPosition);
}

engine::Routine GPSManager::UpdatePathLoop() {
    while (isShowNow) {
        // Waits first, since SetTarget has already worked out a route.
        co_await engine::Seconds(kUpdatePathDelay);
        UpdatePath();
    }
}

engine::Vec3 GPSManager::AimPoint() const {
    const auto& corners = pathToTarget.corners;
    // The first corner is where the hero stands; the one after the next bend keeps the arrow from flicking
    // as the hero rounds it.
    if (corners.size() > 2) return corners[2];
    if (corners.size() == 2) return corners[1];
    return targetPosition;
}

void GPSManager::AfterFrame() {
    if (engine::Input::KeyPressedThisFrame(kToggleKey)) SetSettingsStatus(!ShowSettingsStatus());
    if (!isShowNow || !ShowSettingsStatus() || !arrowTransform) return;
    // An empty route means the mesh could not place one end yet: point straight and try again next frame.
    if (pathToTarget.corners.size() < 2) TrySample();

    engine::Transform& arrow = arrowTransform->GetTransform();
    // Placed before aiming, so the direction is measured from the hero's present position.
    if (engine::Object* hero = Hero()) arrow.SetPosition(hero->GetTransform().Position());
    engine::Vec3 toAim = AimPoint() - arrow.Position();
    toAim.y = 0;
    // Directly above or below the aim there is no heading to compute, and the arrow keeps its last
    // one.
    if (glm::length(toAim) > 1e-4f) {
        // A 0.1 s frame turns half of the way; a 0.3 s frame would give 1.5, which the clamp holds
        // at 1 so the arrow cannot overshoot.
        const engine::Quat turned = engine::Slerp(arrow.Rotation(), engine::LookRotation(toAim),
                                                  engine::Clamp01(engine::Time::Delta() * kTurnRate));
        // The arrow lies on the ground: only its heading follows the route.
        float yaw = engine::EulerAngles(turned).y;
        // Brings a negative heading into the positive range: -90 becomes 270.
        if (yaw < 0) yaw += 360;
        arrow.SetEulerAngles({0, yaw, 0});
    }
}

void GPSManager::Reset() {
    delete state;
    state = nullptr;
}

} // namespace game
