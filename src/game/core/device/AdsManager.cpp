#include "game/core/device/AdsManager.h"

#include <string>

#include "engine/platform/Platform.h"
#include "game/shop/ShopWindowManager.h"

namespace game {

bool AdsManager::CanShowRewardedAd(std::string_view placement) { return engine::AdPort::IsRewardedReady(placement); }

void AdsManager::ShowRewardedAd(engine::Callback<bool> onComplete, std::string_view placement) {
    // Callers ask first; an ad that is not ready is not shown, and nobody is told anything.
    if (!engine::AdPort::IsRewardedReady(placement)) return;
    engine::AdPort::ShowRewarded(placement, engine::Unowned([onComplete](engine::AdResult result) {
                                     onComplete(result == engine::AdResult::Completed);
                                 }));
}

// A player who bought no-ads sees no interstitial again; rewarded ads stay, since the player asks for those.
void AdsManager::TryShowInterstitialAd() {
    if (ShopWindowManager::GetSave().NoAds) return;
    if (engine::AdPort::IsInterstitialReady()) engine::AdPort::ShowInterstitial();
}

} // namespace game
