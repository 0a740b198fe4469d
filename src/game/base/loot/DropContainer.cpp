/*
 * Turns a chest on a land tile into loot once and remembers that it was taken. Initialize reads
 * the record and hooks saving, and WhenStarted wires the lid's animator and the hero's countdown.
 * A filled countdown calls OpenContainer, which starts the lid; the lid's open moment then calls
 * OnOpenContainer, which marks the record, rolls each listed drop through DropManager and starts
 * the closing routine. The loaded flag and the record's Take together gate each step through
 * CanOpen, so nothing opens before the record is read.
 */
#include "game/base/loot/DropContainer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropContainerAnimator.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(DropContainer);
ENGINE_REGISTER_AS(DropContainer::DropContainerSave, "DropContainerSave");

void DropContainer::DropContainerSave::Describe(engine::Type<DropContainerSave>& type) {
    type.Field("Take", &DropContainerSave::Take);
}

void DropContainer::Describe(engine::Type<DropContainer>& type) {
    type.Base<engine::Component>();
    type.Field("UnitId", &DropContainer::unitId);
    type.Field("IsUniqueIdByWorld", &DropContainer::isUniqueIdByWorld);
    type.Field("TileUnitType", &DropContainer::tileUnitType);
    type.Field("view", &DropContainer::view);
    type.Field("fx", &DropContainer::fx);
    type.Field("openSound", &DropContainer::openSound);
    type.Field("volume", &DropContainer::volume);
    type.Field("onOpen", &DropContainer::onOpen);
    type.Action("OpenContainer", &DropContainer::OpenContainer);
}

void DropContainer::Initialize() {
    // Both the tile and WhenStarted can ask for this; the flag lets the first call win, so a later
    // one neither rereads the record over the current state nor applies the multiplier again.
    if (loaded) return;
    loaded = true;
    // The land a chest stands on decides how rich it is, as it does for the enemies there.
    if (Tile* tile = parentTile.Get()) {
        const TileDataComponent& data = tile->GetTileData();
        auto& multiplier = GetObject().GetOrAdd<CharacteristicsPowerMultiplier>();
        multiplier.ZoneNetWorthMultiplier = data.ZoneNetWorthMultiplier;
        multiplier.UnitZoneResourceCapacityMultiplier = data.ResourceCapacityMultiplier;
        multiplier.ApplyMultiplier();
    }
    const SaveKeyPair key = TileUnitSaveKey::GetSaveKey(*this, DropContainerSave::SaveKey);
    save = SaveLoadDataManager::LoadValue<DropContainerSave>(key);
    // A taken chest leaves before the save hook: its stored record already says taken and needs no
    // rewriting.
    if (save.Take) {
        GetObject().SetActive(false);
        return;
    }
    // Owned by the chest, so a chest that leaves with its station stops saving.
    ApplicationLoader::SaveEvent.Remove({this, &DropContainer::Save});
    // The Remove just before keeps this to one subscription, so a save event writes the record
    // once.
    ApplicationLoader::SaveEvent.Add({this, &DropContainer::Save});
}

void DropContainer::WhenStarted() {
    if (fx) fx->SetActive(false);
    // The lid's animator is looked for below the model first, inactive children included, and then
    // on the model itself.
    engine::Object& model = view ? *view.Get() : GetObject();
    animator = model.GetInChildren<DropContainerAnimator>(true);
    if (!animator) animator = model.Get<DropContainerAnimator>();
    // The animator only reports that the lid stands open; the loot is dropped by the action handed
    // over here.
    if (animator) animator->Init({this, &DropContainer::OnOpenContainer});
    // A chest that stands on no tile has nobody to initialise it.
    if (!parentTile && !GetObject().GetInParent<Tile>(true)) Initialize();
    auto* countdown = GetObject().Get<PlayerActionWithProgressBarController>();
    if (!countdown) return;
    // The condition is narrowed with &&, so a refusal already in `can` stands, and the chest can
    // only add its own.
    countdown->Initialization({this, &DropContainer::OpenContainer},
                              engine::Callback<bool&>(this, [this](bool& can) { can = can && CanOpen(); }), 0);
}

void DropContainer::WhenDestroyed() { ApplicationLoader::SaveEvent.Remove({this, &DropContainer::Save}); }

// This starts the lid but does not touch the record. With an animator the loot waits for the
// clip's open event; without one OnOpenContainer runs before this call returns.
void DropContainer::OpenContainer() {
    if (!CanOpen()) return;
    if (!openSound.empty())
        SoundManager::PlaySound(openSound, false, false, 1, false, volume, 0, 0, GetTransform().Position());
    if (animator)
        animator->PlayOpenAnim();
    else
        OnOpenContainer();
}

void DropContainer::SetLid(float degrees) {
    // Replaces the lid's whole local rotation, so any turn about y or z becomes 0. A model without
    // a child named "Lid" is left alone.
    if (engine::Object* lid = GetObject().FindChild("Lid")) lid->GetTransform().SetLocalEulerAngles({degrees, 0, 0});
}

// Writes the record as it stands, untaken chests included.
void DropContainer::Save() {
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, DropContainerSave::SaveKey), save);
}

void DropContainer::OnOpenContainer() {
    // Checked again because the open moment can arrive more than once, for instance when the clip
    // event fires a second time; only the first finds the chest untaken.
    if (!CanOpen()) return;
    // Marked before any loot is rolled, so a listener of the drops that calls back into the chest
    // is turned away by CanOpen.
    save.Take = true;
    if (fx) fx->SetActive(true);
    const int definition = GetID(&GetObject());
    auto* characteristics = Get<Characteristics>();
    // A chest without Characteristics passes 0 for all three values.
    const auto stat = [characteristics](int id) {
        return characteristics ? characteristics->GetCharacteristic(id) : 0;
    };
    // A definition that lists no loot still opens: the chest is marked taken, closes and raises
    // onOpen, only nothing falls.
    if (const auto* slots = EntitiesDataManager::FindComponent<DropLootSlotDataComponent>(definition)) {
        for (const DropLootData& drop : slots->DropLootDatas) {
            DropLootSourceData source;
            source.Type = DropLootSourceType::Local;
            source.DropLootData = drop;
            source.Position = GetTransform().Position();
            source.ResourceCoef = stat(CharacteristicIds::ResourceCoefficient);
            source.ZoneNetWorth = stat(CharacteristicIds::ZoneNetWorthMultiplier);
            source.UnitNetWorth = stat(CharacteristicIds::NetWorth);
            DropManager::DropLoot(drop, source);
        }
    }
    // An animated lid has opened by itself; the plain lid is swung here.
    if (!animator) SetLid(kLidOpenAngle);
    // The routine takes two waits of 2 seconds, so the chest vanishes about 4 seconds after the
    // loot falls, while onOpen below is raised in the same call as the drop.
    StartRoutine(CloseAndHide());
    SendAnalytics(definition);
    onOpen.Raise();
}

void DropContainer::SendAnalytics(int definition) {
    const Tile* tile = parentTile.Get();
    // The tile id and the unit id together make the UId: unit 3 on tile 12 is sent as "12_3", and
    // unit 3 on no tile as "_3".
    const std::string tileId = tile ? std::to_string(const_cast<Tile*>(tile)->GetTileId()) : "";
    Analytics::CustomEvent("DropContainer",
                           {{"AdminId", definition}, {"Id", unitId}, {"UId", tileId + "_" + std::to_string(unitId)}});
}

void DropContainer::ProgressTrackerSubscribeOnCompleteEvent(engine::Callback<> callback) {
    // For the progress tracker, complete means opened: it shares onOpen with the scene's listeners
    // and hears of the chest after the loot has dropped, before the lid closes.
    onOpen.Add(std::move(callback));
}

void DropContainer::ProgressTrackerUnsubscribeOnCompleteEvent(const engine::Callback<>& callback) {
    onOpen.Remove(callback);
}

engine::Routine DropContainer::CloseAndHide() {
    co_await engine::Seconds(kCloseDelay);
    if (animator)
        animator->PlayeCloseAnim();
    else
        SetLid(0);
    co_await engine::Seconds(kCloseDelay);
    // The chest is switched off and not destroyed, so its save hook stays until WhenDestroyed and
    // the taken record still gets written at the next save event.
    GetObject().SetActive(false);
}

} // namespace game
