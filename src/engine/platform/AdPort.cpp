#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PortAnswers.h"

namespace engine {
namespace {

struct State {
    AdResult standIn = AdResult::Completed;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

// No ad network is bound, so only the developer stand-in ever has an ad ready.
bool AdPort::IsRewardedReady(std::string_view) { return Device::DeveloperMode(); }

void AdPort::ShowRewarded(std::string_view placement, Callback<AdResult> done) {
    // A caller that did not ask first still hears back exactly once, so a waiting button never hangs.
    const bool ready = IsRewardedReady(placement);
    if (!ready) Log::Warning("no rewarded ad is ready for {}", placement);
    const AdResult result = ready ? S().standIn : AdResult::Failed;
    PortAnswers::Later([done = std::move(done), result] { done(result); });
}

bool AdPort::IsInterstitialReady() { return Device::DeveloperMode(); }

void AdPort::ShowInterstitial() {
    if (IsInterstitialReady()) Log::Info("interstitial ad");
}

void AdPort::SetStandInResult(AdResult result) { S().standIn = result; }

} // namespace engine
