#include "game/quests/cutscenes/CutSceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/quests/cutscenes/CutSceneCamera.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutScenePanel.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/markers/TargetLocationManager.h"

namespace game {
namespace {

struct SaveState {
    bool loaded = false;
    CutSceneSave save;
};

SaveState* saveState = nullptr;

SaveState& SaveS() {
    if (!saveState) saveState = new SaveState();
    if (!saveState->loaded) {
        saveState->loaded = true;
        CutSceneSaveManager::LoadSave();
        ApplicationLoader::SaveEvent.Add(&CutSceneSaveManager::Save);
    }
    return *saveState;
}

struct State {
    bool listening = false;
    bool isInitialized = false;
    engine::OrderedMap<int, engine::Ref<CutSceneComponent>> allCutScenes;
    engine::Ref<CutSceneComponent> currCutScene;
    engine::Ref<PlayerBlockControl> playerBlockControl;
    engine::Ref<CutSceneCamera> cutSceneCamera;
    engine::Ref<CutScenePanel> cutScenePanel;
    engine::Ref<CutScenePrefabLoader> cutScenePrefabLoader;
    engine::Ref<TilesManager> tiles;
    bool hasGame = false;
    /// The hero's health, made immortal by the cut-scene that took the game over; empty when it did not.
    engine::Ref<Health> sparedHealth;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

std::string NameOf(const CutSceneComponent& cutScene) { return cutScene.GetObject().Name(); }

// The quest card stands outside the HUD and shows and hides itself as the chain moves on, so a cut-scene fades a
// group of its own over the whole card, which the card's own showing cannot undo.
void FadeQuestCard(bool visible) {
    QuestPanel* card = engine::FindAny<QuestPanel>(true);
    if (!card) return;
    engine::CanvasGroup& group = card->GetObject().GetOrAdd<engine::CanvasGroup>();
    engine::tween::Kill(group);
    group.interactable = visible;
    group.blocksTouches = visible;
    engine::tween::Field(group, &engine::CanvasGroup::alpha, visible ? 1.0f : 0.0f, HUDComponent::kFadeSeconds)
        .SetRealTime();
}

} // namespace

ENGINE_REGISTER(CutSceneSave);

void CutSceneSave::Describe(engine::Type<CutSceneSave>& type) { type.Field("CutScenes", &CutSceneSave::CutScenes); }

void CutSceneSaveManager::LoadSave() {
    SaveState& s = *saveState;
    s.save = SaveLoadDataManager::TryLoadValue<CutSceneSave>(CutSceneSave::SaveKey).value_or(CutSceneSave{});
}

void CutSceneSaveManager::Save() { SaveLoadDataManager::SaveValue(CutSceneSave::SaveKey, SaveS().save); }

bool CutSceneSaveManager::GetSave(int id) {
    const std::vector<int>& ids = SaveS().save.CutScenes;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const std::vector<int>& CutSceneSaveManager::GetSave() { return SaveS().save.CutScenes; }

void CutSceneSaveManager::FinishCutScene(int id) {
    if (!GetSave(id)) SaveS().save.CutScenes.push_back(id);
}

void CutSceneSaveManager::Reset() {
    if (saveState && saveState->loaded) ApplicationLoader::SaveEvent.Remove(&CutSceneSaveManager::Save);
    delete saveState;
    saveState = nullptr;
}

void CutSceneManager::EnsureBound() {
    State& s = S();
    if (!s.listening) {
        s.listening = true;
        WorldManager::OnInitialization.Add(&CutSceneManager::OnWorldInitialization);
    }
    if (s.isInitialized && s.tiles) return;
    const WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization()) OnWorldInitialization();
}

void CutSceneManager::OnWorldInitialization() {
    State& s = S();
    // A station loaded by the bed raises no world event, only the tiles' own: bind again at that one too.
    if (TilesManager* tiles = TilesManager::Instance(); tiles && s.tiles.Get() != tiles) {
        if (TilesManager* old = s.tiles.Get()) old->OnInitialize.Remove(&CutSceneManager::OnTilesInitialized);
        s.tiles = *tiles;
        tiles->OnInitialize.Add(&CutSceneManager::OnTilesInitialized);
    }
    Init();
}

void CutSceneManager::OnTilesInitialized() { Init(); }

void CutSceneManager::Init() {
    State& s = S();
    s.playerBlockControl = {};
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (auto* block = hero->GetObject().GetInChildren<PlayerBlockControl>()) s.playerBlockControl = *block;
    s.cutSceneCamera = {};
    if (auto* camera = engine::FindAny<CutSceneCamera>(true)) {
        s.cutSceneCamera = *camera;
        camera->Init();
    }
    s.cutScenePrefabLoader = {};
    if (auto* loader = engine::FindAny<CutScenePrefabLoader>(true)) s.cutScenePrefabLoader = *loader;
    s.cutScenePanel = {};
    if (auto* panel = engine::FindAny<CutScenePanel>(true)) {
        s.cutScenePanel = *panel;
        panel->Init(&CutSceneManager::SkipCutScene, &CutSceneManager::SkipDialogue);
    }
    s.allCutScenes.Clear();
    for (CutSceneComponent* cutScene : engine::FindAll<CutSceneComponent>()) {
        if (s.allCutScenes.Find(cutScene->Id())) {
            engine::Log::Error("two cut-scenes share the id {}: {} and {}", cutScene->Id(),
                               s.allCutScenes.Find(cutScene->Id())->Get()->GetObject().Path(),
                               cutScene->GetObject().Path());
            continue;
        }
        s.allCutScenes.InsertOrAssign(cutScene->Id(), engine::Ref<CutSceneComponent>(*cutScene));
    }
    s.isInitialized = true;
}

bool CutSceneManager::IsInitialized() { return S().isInitialized; }

void CutSceneManager::StartCutScene(CutSceneComponent& cutScene) {
    const int id = cutScene.Id();
    if (CutSceneSaveManager::GetSave(id)) return;
    State& s = S();
    if (!s.isInitialized) return;
    s.currCutScene = cutScene;
    CutSceneSaveManager::FinishCutScene(id);
    cutScene.StartCutScene();
    OnStartCutScene.RaiseGuarded(id);
    Analytics::CustomEvent("CutSceneStart", {{"Id", id}, {"Name", NameOf(cutScene)}});
}

void CutSceneManager::StartCutScene(int id) {
    const engine::Ref<CutSceneComponent>* found = S().allCutScenes.Find(id);
    if (found && *found) StartCutScene(**found);
}

bool CutSceneManager::IsCompleteCutScene(int id) { return CutSceneSaveManager::GetSave(id); }

CutSceneComponent* CutSceneManager::GetCurrCutScene() { return state ? state->currCutScene.Get() : nullptr; }
CutScenePanel* CutSceneManager::GetCutScenePanel() { return S().cutScenePanel.Get(); }
CutScenePrefabLoader* CutSceneManager::GetCutScenePrefabLoader() { return S().cutScenePrefabLoader.Get(); }
CutSceneCamera* CutSceneManager::GetCutSceneCamera() { return S().cutSceneCamera.Get(); }

std::vector<CutSceneComponent*> CutSceneManager::AllCutScenes() {
    std::vector<CutSceneComponent*> all;
    for (auto& entry : S().allCutScenes)
        if (entry.second) all.push_back(entry.second.Get());
    return all;
}

void CutSceneManager::PrepareCutScene(CutSceneComponent& caller) {
    State& s = S();
    s.hasGame = true;
    PersonageDialogueManager::PauseForCutScene();
    if (PlayerBlockControl* block = s.playerBlockControl.Get()) block->Block();
    // A wizard who cannot move or answer is not hurt meanwhile.
    if (Health* health = Health::PlayerHealth(); health && !health->Immortal()) {
        health->SetImmortal(true);
        s.sparedHealth = *health;
    }
    if (CutSceneCamera* camera = s.cutSceneCamera.Get()) camera->StopPlayerCamera();
    HUDComponent::Hide();
    FadeQuestCard(false);
    TargetLocationManager::HidePanel();
    OnPrepareCutScene.RaiseGuarded(caller.Id());
}

void CutSceneManager::ResetGame() {
    State& s = S();
    s.hasGame = false;
    PersonageDialogueManager::UnPause();
    if (PlayerBlockControl* block = s.playerBlockControl.Get()) block->UnBlock();
    if (Health* health = s.sparedHealth.Get()) health->SetImmortal(false);
    s.sparedHealth = {};
    if (CutSceneCamera* camera = s.cutSceneCamera.Get()) camera->ResetPlayerCamera();
    HUDComponent::Show();
    FadeQuestCard(true);
    TargetLocationManager::ShowPanel();
}

bool CutSceneManager::HasGame() { return state && state->hasGame; }

void CutSceneManager::FinishCutScene(CutSceneComponent& caller) {
    State& s = S();
    const int id = caller.Id();
    Analytics::CustomEvent("CutSceneFinish", {{"Id", id}, {"Name", NameOf(caller)}});
    if (s.currCutScene.Get() == &caller) s.currCutScene = {};
    OnFinishCutScene.RaiseGuarded(id);
}

void CutSceneManager::SkipCutScene() {
    CutSceneComponent* running = GetCurrCutScene();
    if (!running) return;
    const int id = running->Id();
    const std::string name = NameOf(*running);
    running->SkipCutScene();
    Analytics::CustomEvent("CutSceneSkip", {{"Id", id}, {"Name", name}});
}

void CutSceneManager::SkipDialogue() {
    if (CutSceneComponent* running = GetCurrCutScene()) running->SkipDialogue();
}

void CutSceneManager::Reset() {
    if (state) {
        if (state->listening) WorldManager::OnInitialization.Remove(&CutSceneManager::OnWorldInitialization);
        if (TilesManager* tiles = state->tiles.Get()) tiles->OnInitialize.Remove(&CutSceneManager::OnTilesInitialized);
    }
    delete state;
    state = nullptr;
    CutSceneSaveManager::Reset();
}

} // namespace game
