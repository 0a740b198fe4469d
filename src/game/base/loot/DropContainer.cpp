#include "game/base/loot/DropContainer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropContainerAnimator.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

namespace game {

ENGINE_REGISTER(DropContainer);
ENGINE_REGISTER_AS(DropContainer::DropContainerSave, "DropContainerSave");

void DropContainer::DropContainerSave::Describe(engine::Type<DropContainerSave>& type) {
    type.Field("Take", &DropContainerSave::Take);
}

void DropContainer::Describe(engine::Type<DropContainer>& type) {
    type.Base<engine::Component>();
    type.Field("saveKey", &DropContainer::saveKey);
}

void DropContainer::WhenCreated() {
    save = SaveLoadDataManager::TryLoadValue<DropContainerSave>(saveKey).value_or(DropContainerSave{});
    if (save.Take) {
        GetObject().SetActive(false);
        return;
    }
    // Owned by the chest, so a chest that leaves with its station stops saving.
    ApplicationLoader::SaveEvent.Add(engine::Callback<>(this, &DropContainer::Save));
}

void DropContainer::WhenStarted() {
    animator = GetObject().GetInChildren<DropContainerAnimator>();
    if (animator) animator->Init(engine::Callback<>(this, &DropContainer::OnOpenContainer));
    auto* countdown = GetObject().Get<PlayerActionWithProgressBarController>();
    if (!countdown) return;
    countdown->Initialization(engine::Callback<>(this, &DropContainer::OpenContainer),
                              engine::Callback<bool&>(this, [this](bool& can) { can = can && CanOpen(); }), 0);
}

void DropContainer::OpenContainer() {
    if (save.Take) return;
    if (animator)
        animator->PlayOpenAnim();
    else
        OnOpenContainer();
}

void DropContainer::SetLid(float degrees) {
    if (engine::Object* lid = GetObject().FindChild("Lid")) lid->GetTransform().SetLocalEulerAngles({degrees, 0, 0});
}

void DropContainer::Save() { SaveLoadDataManager::SaveValue(saveKey, save); }

void DropContainer::OnOpenContainer() {
    if (save.Take) return;
    save.Take = true;
    const int definition = GetObject().Get<IDComponent>() ? GetObject().Get<IDComponent>()->ID : 0;
    if (const auto* slots = EntitiesDataManager::FindComponent<DropLootSlotDataComponent>(definition)) {
        for (const DropLootData& drop : slots->DropLootDatas) {
            DropLootSourceData source;
            source.Type = DropLootSourceType::Local;
            source.DropLootData = drop;
            source.Position = GetTransform().Position();
            DropManager::DropLoot(drop, source);
        }
    }
    // An animated lid has opened by itself; the plain lid is swung here.
    if (!animator) SetLid(kLidOpenAngle);
    StartRoutine(CloseAndHide());
    onOpen.Raise();
    ProgressTrackerComplete();
}

engine::Routine DropContainer::CloseAndHide() {
    co_await engine::Seconds(kCloseDelay);
    if (animator)
        animator->PlayeCloseAnim();
    else
        SetLid(0);
    co_await engine::Seconds(kCloseDelay);
    GetObject().SetActive(false);
}

} // namespace game
