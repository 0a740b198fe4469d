// The door through which every feature asks for rewarded and interstitial ads.
#pragma once

#include <string_view>

#include "engine/base/Callback.h"

namespace game {

/// With no ad network bound, no ad is ever ready and a show does nothing; with the developer stand-in a shown ad
/// answers exactly once, in a later frame.
class AdsManager {
public:
    /// The placement asked about when a caller names none.
    static constexpr std::string_view kDefaultPlacement = "Rewarded";

    /// Callers ask first and take their not-ready path on false.
    static bool CanShowRewardedAd(std::string_view placement = kDefaultPlacement);
    /// `onComplete` hears true when the ad was watched to the end, false otherwise; never when no ad was ready.
    static void ShowRewardedAd(engine::Callback<bool> onComplete, std::string_view placement);
    /// Asks for an interstitial at a natural break; the caller does not wait. Nothing once no-ads is bought.
    static void TryShowInterstitialAd();
};

} // namespace game
