#include "game/quests/cutscenes/CutSceneComponent.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/cutscenes/CutSceneCamera.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/cutscenes/CutScenePanel.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"
#include "game/quests/cutscenes/TriggerScenario.h"

namespace game {
namespace {

bool IsZero(engine::Vec3 v) { return glm::dot(v, v) < 1e-10f; }

// A step's own calls are contained by the scene event; this keeps the rest of a cut-scene's bookkeeping from
// breaking off the routine that gives the game back.
template <class F>
void Contained(const CutSceneComponent& owner, const char* what, F&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        engine::Log::Error("{}: {} failed: {}", owner.GetObject().Path(), what, failure.what());
    }
}

} // namespace

ENGINE_REGISTER(CutSceneConstructItem);
ENGINE_REGISTER(CutSceneList);
ENGINE_REGISTER(CutSceneComponent);

void CutSceneConstructItem::Describe(engine::Type<CutSceneConstructItem>& type) {
    type.Field("Action", &CutSceneConstructItem::Action);
    type.Field("CanSkip", &CutSceneConstructItem::CanSkip);
    type.Field("Time", &CutSceneConstructItem::Time);
}

void CutSceneList::Describe(engine::Type<CutSceneList>& type) { type.Field("firstId", &CutSceneList::firstId); }

void CutSceneComponent::Describe(engine::Type<CutSceneComponent>& type) {
    type.Field("startCurtain", &CutSceneComponent::startCurtain);
    type.Field("finishCurtain", &CutSceneComponent::finishCurtain);
    type.Field("showSkipButton", &CutSceneComponent::showSkipButton);
    type.Field("cameraPosOffset", &CutSceneComponent::cameraPosOffset);
    type.Field("cameraRot", &CutSceneComponent::cameraRot);
    type.Field("cameraOnHero", &CutSceneComponent::cameraOnHero);
    type.Field("afterPlayerSpawn", &CutSceneComponent::afterPlayerSpawn);
    type.Field("updatePlayerLastCheckPoint", &CutSceneComponent::updatePlayerLastCheckPoint);
    type.Field("nextCutScene", &CutSceneComponent::nextCutScene);
    type.Field("additionalCutSceneGO", &CutSceneComponent::additionalCutSceneGO);
    type.Field("items", &CutSceneComponent::items);
    type.Action("FinishCutScene", &CutSceneComponent::FinishCutScene);
}

int CutSceneComponent::Id() const {
    const engine::Object* parent = GetObject().Parent();
    const CutSceneList* list = parent ? parent->Get<CutSceneList>() : nullptr;
    return (list ? list->firstId : 0) + GetObject().SiblingIndex();
}

void CutSceneComponent::WhenStarted() {
    Collect();
    const engine::Vec3 own = GetTransform().Position();
    const engine::Camera* camera = engine::Camera::Main();
    cameraPos = engine::Vec3(own.x, camera ? camera->GetTransform().Position().y : own.y, own.z) + cameraPosOffset;
    CutSceneManager::EnsureBound();
}

void CutSceneComponent::Collect() {
    const auto refs = [](auto&& found, auto& into) {
        into.clear();
        for (auto* item : found) into.emplace_back(*item);
    };
    refs(GetObject().GetAllInChildren<CutSceneViewPrefab>(), viewPrefabItems);
    refs(GetObject().GetAllInChildren<CutScenePersonageAnim>(), personageAnims);
    refs(GetObject().GetAllInChildren<CutScenePersonagePath>(), personagePaths);
    refs(GetObject().GetAllInChildren<CutSceneDialogue>(), personageDialogues);
    if (auto* scenario = GetObject().GetInChildren<TriggerScenario>()) triggerScenario = *scenario;
}

void CutSceneComponent::StartCutScene() {
    index = 0;
    startIndex = 0;
    skipClickCount = 0;
    cutSceneActionStart = false;
    isRunning = true;
    takenOver = false;
    if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) panel->Show();
    StopAllRoutines();
    StartRoutine(Run());
}

engine::Routine CutSceneComponent::Run() {
    CutScenePanel* panel = CutSceneManager::GetCutScenePanel();
    if (startCurtain && startIndex == 0) {
        if (panel) panel->ShowCurtain();
        co_await engine::Seconds(kCurtainCovers);
        takenOver = true;
        Contained(*this, "taking the game over", [this] { CutSceneManager::PrepareCutScene(*this); });
        if (cameraOnHero)
            if (const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
                const engine::Vec3 at = hero->GetTransform().Position();
                cameraPos = engine::Vec3(at.x + cameraPosOffset.x, cameraPos.y, at.z + cameraPosOffset.z);
            }
        if ((panel = CutSceneManager::GetCutScenePanel())) panel->SetSkipPartActive(true);
        Contained(*this, "loading its figures", [this] { LoadCutScene(); });
        if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera()) {
            if (!IsZero(cameraPos)) camera->MoveCamera(cameraPos, kCameraSettle);
            if (!IsZero(cameraRot)) camera->RotateCamera(cameraRot, kCameraSettle);
        }
        co_await engine::Seconds(kOpeningHold);
        if ((panel = CutSceneManager::GetCutScenePanel())) panel->HideCurtain();
    }
    // Without the opening the hero keeps the stick, so the steps are skipped by quick taps instead of the tap area.
    if (!takenOver)
        if ((panel = CutSceneManager::GetCutScenePanel())) panel->SetSkipPartTaps(true);
    cutSceneActionStart = true;
    for (int i = startIndex; i < int(items.size()); ++i) {
        index = i;
        time = items[std::size_t(i)].Time;
        items[std::size_t(i)].Action.Raise();
        co_await engine::Seconds(time);
    }
    if (nextCutScene) {
        FinishCutScene();
        co_return;
    }
    if (!finishCurtain) {
        // Without a closing curtain it leaves as a skipped one does: a short curtain, the scenario closed, and
        // the game given back under it.
        TakeSkipRoad();
        co_await engine::Seconds(kResetDelay);
        EndBySkipRoad();
        co_return;
    }
    if ((panel = CutSceneManager::GetCutScenePanel())) panel->ShowCurtain();
    co_await engine::Seconds(kEndingHold);
    Contained(*this, "resetting", [this] { ResetComponent(); });
    GiveBack();
    Contained(*this, "placing the hero", [this] { AfterPlayerWarp(); });
    co_await engine::Seconds(kEndingHold);
    if ((panel = CutSceneManager::GetCutScenePanel())) panel->HideCurtain();
    co_await engine::Seconds(kEndingTail);
    if ((panel = CutSceneManager::GetCutScenePanel())) panel->Hide();
    FinishCutScene();
}

void CutSceneComponent::LoadCutScene() {
    CutScenePrefabLoader* loader = CutSceneManager::GetCutScenePrefabLoader();
    for (const auto& place : viewPrefabItems)
        if (place && loader) loader->SpawnView(*place);
    for (const auto& place : viewPrefabItems)
        if (place) place->Init();
    for (const auto& anim : personageAnims)
        if (anim) anim->Init();
    for (const auto& path : personagePaths)
        if (path) path->Init();
    CutScenePanel* panel = CutSceneManager::GetCutScenePanel();
    if (showSkipButton && panel) panel->ShowSkipButton();
    if (CutSceneCamera* camera = CutSceneManager::GetCutSceneCamera()) camera->SetCamera(cameraPos);
}

void CutSceneComponent::SkipCutScene() {
    if (!isRunning || index >= int(items.size()) - 1) return;
    StopAllRoutines();
    TakeSkipRoad();
    StartRoutine(AfterSkip());
}

void CutSceneComponent::TakeSkipRoad() {
    if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) panel->ShowHideCurtain(kSkipCurtainHold);
    if (TriggerScenario* scenario = triggerScenario.Get())
        Contained(*this, "closing its scenario", [scenario] { scenario->SkipScenario(); });
}

engine::Routine CutSceneComponent::AfterSkip() {
    co_await engine::Seconds(kResetDelay);
    EndBySkipRoad();
}

// The curtain hides the panel itself once it has lifted.
void CutSceneComponent::EndBySkipRoad() {
    GiveBack();
    Contained(*this, "resetting", [this] { ResetComponent(); });
    Contained(*this, "placing the hero", [this] { AfterPlayerWarp(); });
    FinishCutScene();
}

void CutSceneComponent::GiveBack() {
    takenOver = false;
    if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) panel->SetSkipPartActive(false);
    Contained(*this, "giving the game back", [] { CutSceneManager::ResetGame(); });
}

void CutSceneComponent::SkipDialogue() {
    if (!cutSceneActionStart || index < 0 || index >= int(items.size()) - 1) return;
    if (!items[std::size_t(index)].CanSkip) return;
    CutScenePanel* panel = CutSceneManager::GetCutScenePanel();
    if (skipClickCount == 0) {
        skipClickCount = 1;
        if (panel) panel->ShowSkipDialogueText();
        return;
    }
    skipClickCount = 0;
    if (panel) panel->HideSkipDialogueText();
    startIndex = index + 1;
    // The skipped part's words go with it, so they never stand over the next one's.
    for (const auto& dialogue : personageDialogues)
        if (dialogue) dialogue->HideDialogueFast();
    StopAllRoutines();
    StartRoutine(Run());
}

void CutSceneComponent::FinishCutScene() {
    if (!isRunning) return;
    isRunning = false;
    StopAllRoutines();
    CutSceneManager::FinishCutScene(*this);
    if (CutSceneComponent* next = nextCutScene.Get()) {
        CutSceneManager::StartCutScene(*next);
        // A next one that had played already would leave the game taken over: give it back instead.
        if (CutSceneManager::GetCurrCutScene() != next) {
            GiveBack();
            if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) panel->Hide();
        }
    }
    StartRoutine(ResetLater());
}

engine::Routine CutSceneComponent::ResetLater() {
    co_await engine::Seconds(kResetDelay);
    ResetComponent();
}

void CutSceneComponent::ResetComponent() {
    CutScenePrefabLoader* loader = CutSceneManager::GetCutScenePrefabLoader();
    for (const auto& place : viewPrefabItems)
        if (loader) loader->DestroyView(place.Get());
    for (const auto& dialogue : personageDialogues)
        if (dialogue) dialogue->HideDialogue();
    for (const auto& object : additionalCutSceneGO)
        if (object) object->SetActive(false);
    if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) {
        panel->HideSkipDialogueText();
        panel->HideSkipButton();
    }
}

void CutSceneComponent::AfterPlayerWarp() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    PlayerTeleport* teleport = hero ? hero->GetObject().GetInChildren<PlayerTeleport>() : nullptr;
    if (!teleport) return;
    if (!IsZero(afterPlayerSpawn)) teleport->TeleportTo(afterPlayerSpawn, 0, {}, 0);
    if (updatePlayerLastCheckPoint != 0) teleport->UpdateLastCheckPoint(updatePlayerLastCheckPoint);
}

// Gone in the middle (its station unloaded): the hero must not be left frozen behind a curtain.
void CutSceneComponent::WhenDestroyed() {
    if (!isRunning) return;
    isRunning = false;
    if (takenOver) CutSceneManager::ResetGame();
    if (CutScenePanel* panel = CutSceneManager::GetCutScenePanel()) {
        panel->Hide();
        panel->HideCurtain();
        panel->HideSkipButton();
    }
    CutSceneManager::FinishCutScene(*this);
}

} // namespace game
