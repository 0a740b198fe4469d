// Weak stand-ins for the platform ports these tests use, so that the tests build before the platform's own
// implementation is linked in; any real definition takes their place.
#include <map>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

struct Ports {
    double utc = 1'700'000'000;
    double offset = 0;
    int haptics = 0;
    // std::less<> lets Has look a key up by its string_view without building a std::string first.
    std::map<std::string, std::string, std::less<>> preferences;
    AdResult adResult = AdResult::Completed;
    std::vector<Callback<AdResult>> pendingAds;
};

Ports* ports = nullptr;

// The state is made at first use, so a port called while another file's static objects are still
// being built finds it ready. It is never deleted, which keeps it usable during static destruction
// too.
Ports& P() {
    if (!ports) ports = new Ports();
    return *ports;
}

void DeliverAds() {
    // Moving the waiting list out first means that a callback asking for another ad adds to a new
    // list instead of growing the vector this loop walks. That second ad is answered at a later
    // delivery.
    auto pending = std::move(P().pendingAds);
    P().pendingAds.clear();
    // The result is read at delivery, so SetStandInResult still decides an ad that was requested
    // before it.
    for (auto& done : pending) done(P().adResult);
}

} // namespace

[[gnu::weak]] double Clock::UtcSeconds() { return P().utc; }
[[gnu::weak]] double Clock::LocalSeconds() { return P().utc + P().offset; }
[[gnu::weak]] void Clock::Hold(double utcSeconds, double utcOffsetSeconds) {
    P().utc = utcSeconds;
    P().offset = utcOffsetSeconds;
}
// The offset stays as Hold set it, so local time moves by the same amount.
[[gnu::weak]] void Clock::Shift(double seconds) { P().utc += seconds; }
[[gnu::weak]] void Clock::Release() {}

[[gnu::weak]] void Haptics::Play(HapticKind) { ++P().haptics; }
[[gnu::weak]] void Haptics::PlayContinuous(float, float) { ++P().haptics; }
[[gnu::weak]] int Haptics::PlayedCount() { return P().haptics; }

[[gnu::weak]] std::string Device::ApplicationVersion() { return DUSKHOLD_VERSION; }
[[gnu::weak]] std::string Device::InstallerName() { return {}; }

[[gnu::weak]] void Preferences::Clear() { P().preferences.clear(); }
[[gnu::weak]] bool Preferences::Has(std::string_view key) { return P().preferences.contains(key); }
[[gnu::weak]] void Preferences::SetString(std::string_view key, std::string_view value) {
    P().preferences[std::string(key)] = std::string(value);
}

[[gnu::weak]] bool AdPort::IsRewardedReady(std::string_view) { return Device::DeveloperMode(); }
// The answer never comes inside this call: the callback waits in pendingAds until the Input phase
// runs DeliverAds.
[[gnu::weak]] void AdPort::ShowRewarded(std::string_view, Callback<AdResult> done) {
    Loop::AddSystem(Phase::Input, 0, &DeliverAds);
    P().pendingAds.push_back(std::move(done));
}
[[gnu::weak]] bool AdPort::IsInterstitialReady() { return false; }
[[gnu::weak]] void AdPort::ShowInterstitial() {}
[[gnu::weak]] void AdPort::SetStandInResult(AdResult result) { P().adResult = result; }

} // namespace engine
