// Weak stand-ins for the haptics and ad ports and the scene builder, beside the shared ones in StandIns.cpp, so that
// these tests build before the engine's own are linked in; any real definition takes their place.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Templates.h"

#define STANDIN [[gnu::weak]]

namespace engine {
namespace {

struct Ports {
    int haptics = 0;
    AdResult adResult = AdResult::Completed;
    std::vector<Callback<AdResult>> pendingAds;
};

Ports* ports = nullptr;

Ports& P() {
    if (!ports) ports = new Ports();
    return *ports;
}

// An ad answers in a later frame, never inside the call that showed it.
void DeliverAds() {
    std::vector<Callback<AdResult>> pending = std::move(P().pendingAds);
    P().pendingAds.clear();
    for (auto& done : pending) done(P().adResult);
}

} // namespace

STANDIN void Haptics::Play(HapticKind) { ++P().haptics; }
STANDIN void Haptics::PlayContinuous(float, float) { ++P().haptics; }
STANDIN int Haptics::PlayedCount() { return P().haptics; }

STANDIN bool AdPort::IsRewardedReady(std::string_view) { return Device::DeveloperMode(); }
STANDIN void AdPort::ShowRewarded(std::string_view, Callback<AdResult> done) {
    Loop::AddSystem(Phase::Input, 0, &DeliverAds);
    P().pendingAds.push_back(std::move(done));
}
STANDIN bool AdPort::IsInterstitialReady() { return false; }
STANDIN void AdPort::ShowInterstitial() {}
STANDIN void AdPort::SetStandInResult(AdResult result) { P().adResult = result; }

STANDIN void Templates::BuildScene(Scene&, std::string_view path) {
    throw std::runtime_error("no scene files in these tests: " + std::string(path));
}
STANDIN Object& Templates::Clone(Object&, Object*) { throw std::runtime_error("no cloning in these tests"); }

} // namespace engine
