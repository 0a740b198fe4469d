#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PortAnswers.h"

namespace engine {
namespace {

constexpr const char* kStandInPrice = "$0.99";

struct State {
    PurchaseResult standIn = PurchaseResult::Purchased;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

std::string StorePort::PriceText(std::string_view) { return Device::DeveloperMode() ? kStandInPrice : ""; }

// No store is bound: outside developer mode every purchase fails as unavailable, still in a later frame.
void StorePort::Purchase(std::string_view productId, Callback<PurchaseResult> done) {
    const PurchaseResult result = Device::DeveloperMode() ? S().standIn : PurchaseResult::Unavailable;
    if (Device::DeveloperMode()) Log::Info("purchase of {}", productId);
    PortAnswers::Later([done = std::move(done), result] { done(result); });
}

void StorePort::SetStandInResult(PurchaseResult result) { S().standIn = result; }

} // namespace engine
