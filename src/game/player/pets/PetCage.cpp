/*
 * Sells a pet for a resource through a two-state machine. While waiting, a stock listener keeps
 * the price text current and a routine looks for the hero; when price and distance both fit, Open
 * pays, unlocks the pet, makes it current and switches the cage off. Ownership is kept by
 * PetsManager, not here, so a cage started after the purchase goes straight to Invisible.
 */
#include "game/player/pets/PetCage.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/stock/Stock.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/QuestManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(PetCage);

void PetCage::Describe(engine::Type<PetCage>& type) {
    type.Field("view", &PetCage::view);
    type.Field("petType", &PetCage::petType);
    type.Field("CostId", &PetCage::CostId);
    type.Field("CostCount", &PetCage::CostCount);
    type.Field("countText", &PetCage::countText);
    type.Field("OnFree", &PetCage::OnFree);
    type.Action("Open", &PetCage::Open);
}

void PetCage::WhenStarted() {
    SetState(PetsManager::IsAvailablePet(petType) ? PetCageState::Invisible : PetCageState::WaitForResource);
}

void PetCage::WhenDestroyed() { Unsubscribe(); }

void PetCage::SetState(PetCageState next) {
    // Drops the old PlayerCheck loop, so two can't run at once; when Open was called from that
    // loop, the loop ends here.
    StopAllRoutines();
    state = next;
    if (view) view->SetActive(state == PetCageState::WaitForResource);
    // Subscriptions are not dropped on this path: Open removes them itself before it asks for
    // Invisible.
    if (state != PetCageState::WaitForResource) return;
    Subscribe();
    UpdateText();
    StartRoutine(PlayerCheck());
}

// Adds and takes are listened to together, so the text never shows a price the stock no longer holds.
void PetCage::Subscribe() {
    Unsubscribe();
    Stock::OnAddResource.Add({this, &PetCage::OnStockChanged});
    Stock::OnTakeResource.Add({this, &PetCage::OnStockChanged});
}

void PetCage::Unsubscribe() {
    Stock::OnAddResource.Remove({this, &PetCage::OnStockChanged});
    Stock::OnTakeResource.Remove({this, &PetCage::OnStockChanged});
}

void PetCage::OnStockChanged(int resourceId, int) {
    if (resourceId == CostId) UpdateText();
}

void PetCage::UpdateText() {
    // The stock is not capped at the price: 70 held against a price of 50 reads 70/50.
    if (countText) countText->text = std::to_string(Stock::GetCount(CostId)) + "/" + std::to_string(CostCount);
}

engine::Routine PetCage::PlayerCheck() {
    for (;;) {
        // The wait leads the loop, so a `continue` below can't spin without a pause.
        co_await engine::Seconds(kCheckSeconds);
        if (!Stock::IsEnough(CostId, CostCount)) continue;
        PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
        if (!hero) continue;
        if (glm::distance(hero->GetTransform().Position(), GetTransform().Position()) < WORK_DISTANCE) Open();
    }
}

void PetCage::Open() {
    // Open is also a scene action, so it repeats the price test that PlayerCheck has made; the
    // state test makes a second call do nothing.
    if (state != PetCageState::WaitForResource || !Stock::IsEnough(CostId, CostCount)) return;
    Unsubscribe();
    Stock::Take(CostId, CostCount, GameAnalResType::PlayerActivity, {}, true);
    // Order matters: SetCurrentPet refuses a pet that is not yet owned.
    PetsManager::UnlockPet(petType);
    PetsManager::SetCurrentPet(petType);
    SetState(PetCageState::Invisible);
    SoundManager::PlaySound("Poof2", false, false, 1, false, 1, 0, 0, GetTransform().Position(),
                            {kPoofPitchLow, kPoofPitchHigh});
    QuestEvents event;
    event.EventName = EVENT_NAME;
    QuestManager::Event(event, &GetObject(), 1);
    OnFree.Raise();
}

// The event name is ignored. An owned pet gives 1 and makes CanComplete false; a pet still caged
// gives 0 and makes it true.
int PetCage::GetEventValue(std::string_view) { return PetsManager::IsAvailablePet(petType) ? 1 : 0; }

bool PetCage::CanComplete(std::string_view) { return !PetsManager::IsAvailablePet(petType); }

} // namespace game
