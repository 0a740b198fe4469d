/*
 * Runs a lootbox standing in the world, from the player stepping into its zone to the box being
 * gone for good. Initialize loads the saved state, subscribes to the open manager's events and
 * arms the zone; entering the zone fills and shows the window. The manager's events go to each
 * subscribed box, so the handlers first check with IsMine that they are meant. save.Take is the
 * shared switch: once set, the box refuses further takes, and the next Initialize hides it.
 */
#include "game/base/lootboxes/Lootbox.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/lootboxes/DroneLootboxAnimation.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/base/lootboxes/LootboxWindow.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(Lootbox);

void Lootbox::Describe(engine::Type<Lootbox>& type) {
    // The described names are separate from the members' own (unitId is described as UnitId), so
    // renaming a member need not change them. Fields marked Required are still tested for null
    // where they are used.
    type.Field("UnitId", &Lootbox::unitId);
    type.Field("IsUniqueIdByWorld", &Lootbox::isUniqueIdByWorld);
    type.Field("TileUnitType", &Lootbox::tileUnitType);
    type.Field("activeZonePlayerTrigger", &Lootbox::activeZonePlayerTrigger).Required();
    type.Field("window", &Lootbox::window).Required();
    type.Field("droneAnim", &Lootbox::droneAnim);
    type.Field("openSound", &Lootbox::openSound);
    type.Field("volume", &Lootbox::volume);
    type.Field("onTake", &Lootbox::onTake);
    type.Action("ActivateContainer", &Lootbox::ActivateContainer);
}

int Lootbox::LootboxId() { return GetID(&GetObject()); }

void Lootbox::Initialize() {
    save = SaveLoadDataManager::LoadValue<LootboxSave>(TileUnitSaveKey::GetSaveKey(*this, LootboxSave::SaveKey));
    // A box taken earlier stops here, with no subscriptions and no zone. Its record already says
    // so.
    if (save.Take) {
        GetObject().SetActive(false);
        return;
    }
    // Each handler is removed before it is added, so calling Initialize again does not leave it
    // subscribed twice.
    ApplicationLoader::SaveEvent.Remove({this, &Lootbox::Save});
    ApplicationLoader::SaveEvent.Add({this, &Lootbox::Save});
    LootboxOpenManager::OnTakeLootboxFree.Remove({this, &Lootbox::OnTakeFree});
    LootboxOpenManager::OnTakeLootboxFree.Add({this, &Lootbox::OnTakeFree});
    LootboxOpenManager::OnTakeLootboxNow.Remove({this, &Lootbox::OnTakeNow});
    LootboxOpenManager::OnTakeLootboxNow.Add({this, &Lootbox::OnTakeNow});
    if (activeZonePlayerTrigger) {
        activeZonePlayerTrigger->Initialization({this, &Lootbox::OnZoneEnter}, {this, &Lootbox::OnZoneExit});
        // dontActivate covers an Init that came before Initialize; one that comes later switches
        // the zone off itself.
        if (!dontActivate) activeZonePlayerTrigger->Activate();
    }
    const auto* data = EntitiesDataManager::FindComponent<LootboxDataComponent>(LootboxId());
    // A box without a definition gets an empty reward list, and clears what an earlier Initialize
    // had read.
    rewardData = data ? data->RewardItems : std::vector<LootboxRewardItemData>{};
}

// Puts the box under outside control: the zone stays off until ActivateContainer is called, and
// the given callback runs on a take through OnTakeFree.
void Lootbox::Init(engine::Callback<> onTakeWeapon) {
    onTakeWeaponAction = std::move(onTakeWeapon);
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Deactivate();
    dontActivate = true;
}

// Does not look at dontActivate, which is what lets it open a box that Init held back. A taken box
// stays off.
void Lootbox::ActivateContainer() {
    if (activeZonePlayerTrigger && !save.Take) activeZonePlayerTrigger->Activate();
}

void Lootbox::OnZoneEnter() {
    if (!window || save.Take) return;
    // Filled before it is shown, so the window does not appear with the contents of an earlier
    // box.
    window->UpdateWindow(LootboxId(), unitId, GetTransform().Position(), rewardData);
    window->Show();
}

void Lootbox::OnZoneExit() {
    if (window) window->Hide();
}

// The id alone is not enough, as boxes of one kind share it: of two boxes with id 7 on tiles 1 and
// 2, an event for (7, 2) reaches the second. A taken box matches nothing, so a repeated event has
// no effect.
bool Lootbox::IsMine(int id, int tileId) { return !save.Take && id == LootboxId() && tileId == unitId; }

void Lootbox::OnTakeFree(int id, int tileId) {
    // The window must also be in the middle of a take; a matching event without that is ignored.
    if (!IsMine(id, tileId) || !window || !window->IsTaking()) return;
    // Marked before the drone starts, so a save made during the flight already holds the take.
    save.Take = true;
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Deactivate();
    if (droneAnim) {
        droneAnim->PlayAnim({this, &Lootbox::AfterDrone});
    } else {
        AfterDrone();
    }
    // The callback and onTake do not wait for the drone: with one they run as it sets off, without
    // one just after the box is switched off.
    if (onTakeWeaponAction) onTakeWeaponAction();
    onTake.Raise();
    ProgressTrackerComplete();
}

void Lootbox::AfterDrone() { GetObject().SetActive(false); }

// Opening on the spot has no caller in the game; the box still answers it by dropping its rewards where it stands.
void Lootbox::OnTakeNow(int id, int tileId) {
    if (!IsMine(id, tileId)) return;
    // Unsubscribed first, so that nothing raised while the reward is handed out can take the box
    // again.
    LootboxOpenManager::OnTakeLootboxFree.Remove({this, &Lootbox::OnTakeFree});
    LootboxOpenManager::OnTakeLootboxNow.Remove({this, &Lootbox::OnTakeNow});
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Deactivate();
    // Both an unset name and a name with no clip skip the sound, and the take goes on.
    if (!openSound.empty() && SoundManager::GetAudioClip(openSound)) {
        SoundManager::PlaySound(openSound, false, false, 1, false, volume, 0, 0, GetTransform().Position());
    }
    save.Take = true;
    LootboxOpenManager::TakeLootboxReward(id, GetTransform().Position(), nullptr);
    GetObject().SetActive(false);
}

void Lootbox::Save() {
    // A box on a tile that is not open is not written at all; a box without a parent tile is.
    if (const Tile* tile = parentTile.Get(); tile && tile->State != TileState::Open) return;
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, LootboxSave::SaveKey), save);
}

// A taken box must still reach the record although it is switched off: the save event keeps it until then.
void Lootbox::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &Lootbox::Save});
    LootboxOpenManager::OnTakeLootboxFree.Remove({this, &Lootbox::OnTakeFree});
    LootboxOpenManager::OnTakeLootboxNow.Remove({this, &Lootbox::OnTakeNow});
}

} // namespace game
