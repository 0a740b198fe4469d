#include "game/base/lootboxes/LootboxWindow.h"

#include "engine/scene/Transform.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"

namespace game {

ENGINE_REGISTER(LootboxWindow);

void LootboxWindow::Describe(engine::Type<LootboxWindow>&) {}

void LootboxWindow::UpdateWindow(int id, int tileId, engine::Vec3 pos,
                                 const std::vector<LootboxRewardItemData>& rewardData) {
    currId = id;
    currTileId = tileId;
    currPos = pos;
    rewardIds.Clear();
    for (const LootboxRewardItemData& reward : rewardData) rewardIds[reward.Id] = reward.Count;
}

void LootboxWindow::Show() {
    auto* promo = RewardAdWorldPromoWindowController::Instance();
    if (!promo) return;
    promo->UpdateContent(LocalesManager::Locale(kTitle), rewardIds);
    if (LootboxOpenManager::IsOpenerFree()) {
        promo->UpdateFreeButton({this, &LootboxWindow::OnTake}, LocalesManager::Locale(kTakeText));
    } else {
        promo->UpdateDescriptionButton(LocalesManager::Locale(kBusyText));
    }
    promo->OpenWindowData(GetTransform().Position());
}

void LootboxWindow::Hide() { RewardAdWorldPromoWindowController::CloseCurrent(); }

// Unit ids repeat from tile to tile, so equal boxes on two tiles share both ids; the flag tells the box whose
// window was tapped that the take is its own.
void LootboxWindow::OnTake() {
    if (!LootboxOpenManager::IsOpenerFree()) return;
    taking = true;
    LootboxOpenManager::TakeLootboxFree(currId, currTileId);
    taking = false;
}

} // namespace game
