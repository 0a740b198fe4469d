/*
 * Joins a one-slot Craft queue to a one-slot Warehouse and keeps a panel, an animator and the
 * craft window in step with both. StartWork wires everything: the store comes first because the
 * queue is handed a pointer to it. StartCraft then puts a spell into the queue, completion comes
 * back through OnCompleteCraft, and TakeCraft empties the store. The bench keeps no state flag of
 * its own. "Crafting" is read from the queue's record and "ready" from the store's contents, while
 * produceTime is the duration shared by the queue and the timer display.
 */
#include "game/base/crafting/SpellCraftBuilding.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/GardenBedBuildingPanel.h"
#include "game/base/crafting/OneCraftSteps.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/progression/spells/PlayerSpellCraftWindow.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(SpellCraftBuilding);

void SpellCraftBuilding::Describe(engine::Type<SpellCraftBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &SpellCraftBuilding::panel);
    type.Field("startCraftSound", &SpellCraftBuilding::startCraftSound);
    type.Field("takeCraftSound", &SpellCraftBuilding::takeCraftSound);
    type.Field("onStartCraft", &SpellCraftBuilding::onStartCraft);
    type.Field("onTakeCraft", &SpellCraftBuilding::onTakeCraft);
    type.Field("animator", &SpellCraftBuilding::animator);
}

// The panel stays hidden until StartWork shows it, so a bench that is not working yet displays no
// timer or mark.
void SpellCraftBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Hide();
}

void SpellCraftBuilding::WhenStarted() {
    // No tile starts a bench in a carriage: the carriage is already open when it wakes.
    if (!ParentTile()) Initialize();
}

bool SpellCraftBuilding::IsTutorialCraft() const {
    const int quest = QuestManager::GetCurrentQuestId();
    return std::find(data.TutorialCraft.begin(), data.TutorialCraft.end(), quest) != data.TutorialCraft.end();
}

// A time of zero or less in the data becomes one second, so the queue and the timer never get a
// duration below 1 from here.
int SpellCraftBuilding::DataSeconds() const { return std::max(data.CraftTimeInSeconds, 1); }

void SpellCraftBuilding::StartWork() {
    BuildingBase::StartWork();
    data = EntitiesDataManager::GetComponent<SpellCraftBuildingComponentData>(entityData);
    produceTime = DataSeconds();
    const SaveKeyPair key = BuildingKey();
    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        // Only the window empties the bench; the hero walking by never does.
        store->SetWarehouseRange(0);
        store->warehouseType = WarehouseType::Other;
        store->Initialization(key.first, key.second, 1, true);
        // Removing before adding keeps a single subscription if StartWork runs again; without it
        // one take would vibrate and announce twice. The same pairing is used for the handlers
        // below.
        store->OnTake.Remove({this, &SpellCraftBuilding::OnTakeFromWarehouse});
        store->OnTake.Add({this, &SpellCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &SpellCraftBuilding::UpdateUI});
        store->OnAdd.Add({this, &SpellCraftBuilding::UpdateUI});
    }
    craft = GetObject().Get<Craft>();
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &SpellCraftBuilding::OnCompleteCraft});
        // Subscribed before the queue is initialised, so that a craft found finished during
        // Initialization still reaches OnCompleteCraft.
        queue->OnCompleteCraft.Add({this, &SpellCraftBuilding::OnCompleteCraft});
        // A craft started during a tutorial quest and finished while the game was closed took the short time.
        if (IsTutorialCraft()) produceTime = Craft::TUTORIAL_CRAFT_TIME;
        queue->Initialization(key, produceTime, 1, warehouse.Get());
        // The short tutorial time applies only to the catch-up inside Initialization. The regular
        // duration is put back here, and the queue is told so that it and the displayed timer
        // agree.
        produceTime = DataSeconds();
        queue->SetCraftTime(produceTime);
        queue->OnCraftSecondTick.Remove({this, &SpellCraftBuilding::UpdateUI});
        queue->OnCraftSecondTick.Add({this, &SpellCraftBuilding::UpdateUI});
    }
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Show();
    UpdateUI();
    UpdateUI();
}

// Tries to queue exactly one spell and reports whether it was accepted. The duration is chosen
// anew on each call, because the current quest may have changed since the last craft. Start sounds
// and events follow only when something was really queued, while the display refreshes either way.
bool SpellCraftBuilding::StartCraft(int spellId, const CostData& price) {
    Craft* queue = craft.Get();
    if (!queue) return false;
    // The next craft waits until the window has taken the last spell.
    const bool roomForIt = !IsCraftReady();
    produceTime = IsTutorialCraft() ? Craft::TUTORIAL_CRAFT_TIME : DataSeconds();
    const int queued = roomForIt ? OneCraftSteps::Queue(*queue, spellId, price, 1, produceTime) : 0;
    // produceTime has just been overwritten even though nothing was queued, so the queue is given
    // the same value to keep the two equal.
    if (!roomForIt) queue->SetCraftTime(produceTime);
    if (queued > 0) OneCraftSteps::AnnounceStart(*this, queued, startCraftSound, onStartCraft);
    UpdateUI();
    return queued > 0;
}

bool SpellCraftBuilding::IsCraftingNow() const {
    const Craft* queue = craft.Get();
    return queue && queue->Record().InQueueCount > 0;
}

bool SpellCraftBuilding::IsCraftReady() const {
    const Warehouse* store = warehouse.Get();
    return store && store->HasSomething();
}

// With a 60 second craft that has run for 15 seconds this gives (60, 15). The duration comes
// first, so callers must divide the second value by the first to get progress.
std::pair<float, float> SpellCraftBuilding::GetCraftTime() const {
    const Craft* queue = craft.Get();
    if (!IsCraftingNow() || !queue) return {0.0f, 0.0f};
    return {static_cast<float>(produceTime), queue->GetCurrentCraftData().elapsedSeconds};
}

// Empties the whole store but returns one id, which suffices because the store is initialised with
// a capacity argument of 1. Entries with a count of zero or less are skipped.
int SpellCraftBuilding::TakeCraft() {
    Warehouse* store = warehouse.Get();
    if (!store || !store->HasSomething()) return 0;
    const engine::OrderedMap<int, int> taken = store->TakeAll();
    for (const auto& [spell, count] : taken)
        if (count > 0) return spell;
    return 0;
}

bool SpellCraftBuilding::SpeedUp() {
    Craft* queue = craft.Get();
    return queue && queue->CompleteAllCrafts();
}

int SpellCraftBuilding::OpenRuneSlots() const { return GetUpgradeLevelAndValue(0).value; }

int SpellCraftBuilding::CurrentCraftSpell() const {
    const Craft* queue = craft.Get();
    return queue ? queue->GetCurrentCraftId() : 0;
}

// The display is refreshed before the event is raised, so listeners of OnCraftComplete find the
// panel and animator already up to date.
void SpellCraftBuilding::OnCompleteCraft(int, int, int) {
    UpdateUI();
    OnCraftComplete.RaiseGuarded();
}

// Pushes the current state to the panel, the animator and then the listeners. It needs both store
// and queue: if either is absent it returns early and OnUpdateUI is not raised. Panel and animator
// are each optional.
void SpellCraftBuilding::UpdateUI() {
    const Warehouse* store = warehouse.Get();
    const Craft* queue = craft.Get();
    if (!store || !queue) return;
    const bool ready = store->HasSomething();
    if (GardenBedBuildingPanel* shown = panel.Get()) {
        shown->UpdateMark(ready);
        // A waiting spell shows a full timer whatever the queue reports. With a produceTime of 30,
        // a ready bench passes (30, 30), and one that is 12 seconds into its craft passes (30,
        // 12).
        const float passed = ready ? static_cast<float>(produceTime) : queue->GetCurrentCraftData().elapsedSeconds;
        shown->UpdateTimer(static_cast<float>(produceTime), passed);
    }
    if (engine::Animator* animated = animator.Get()) {
        animated->SetBool("Process", IsCraftingNow());
        animated->SetBool("CraftReady", ready);
    }
    OnUpdateUI.RaiseGuarded();
}

void SpellCraftBuilding::OnTakeFromWarehouse() {
    EasyVibration::Vibrate(VibrationType::MediumImpact);
    UpdateUI();
    OneCraftSteps::AnnounceTake(*this, takeCraftSound, onTakeCraft);
}

// The window receives this bench by reference and works on it directly. A bench that is not
// working still gets the base behaviour but opens nothing.
void SpellCraftBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (!IsWork()) return;
    if (PlayerSpellCraftWindow* window = PlayerSpellCraftWindow::Instance()) window->OpenWindowData(*this);
}

void SpellCraftBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    if (!IsWork()) return;
    WindowManager::CloseWindow(WindowType::PlayerSpellCraftWindow);
}

// Only "Action1" on a working bench above level 0 can be refused; every other case answers true. A
// running craft blocks it, and otherwise the answer depends on whether some spell can be crafted.
bool SpellCraftBuilding::CanComplete(std::string_view eventName) {
    if (!IsWork() || Level() == 0 || eventName != "Action1") return true;
    if (IsCraftingNow()) return false;
    return PlayerSpellManager::CanSomeCraft();
}

// Carries over at most one spell, always as a finished one: a craft still running in the source
// lands in this store complete, without its remaining time. A running craft takes precedence over
// a waiting spell. The source's own store is only read.
void SpellCraftBuilding::CopyFromAnother(BuildingBase& other) {
    if (!IsWork()) return;
    BuildingBase::CopyFromAnother(other);
    auto* source = dynamic_cast<SpellCraftBuilding*>(&other);
    Warehouse* store = warehouse.Get();
    if (!source || !store) return;
    if (source->IsCraftingNow())
        store->Add(source->CurrentCraftSpell(), 1);
    else if (const Warehouse* theirs = source->warehouse.Get(); theirs && theirs->HasSomething())
        store->Add(theirs->GetFirstItemId(), 1);
    UpdateUI();
}

// The callbacks hold a plain pointer to this bench, so they are taken off the store and the queue
// before the base class finishes the teardown.
void SpellCraftBuilding::WhenDestroyed() {
    if (Warehouse* store = warehouse.Get()) {
        store->OnTake.Remove({this, &SpellCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &SpellCraftBuilding::UpdateUI});
    }
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &SpellCraftBuilding::OnCompleteCraft});
        queue->OnCraftSecondTick.Remove({this, &SpellCraftBuilding::UpdateUI});
    }
    BuildingBase::WhenDestroyed();
}

} // namespace game
