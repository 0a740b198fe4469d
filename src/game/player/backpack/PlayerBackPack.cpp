#include "game/player/backpack/PlayerBackPack.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/base/stock/Stock.h"

namespace game {

namespace {

// Stalled deliveries keep doubling; the portion stops at the largest count instead of wrapping negative.
int Doubled(int perTick) {
    return perTick > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : perTick * 2;
}

// The stock has no withdrawal of its own yet; taking is a negative addition, kept in this one place.
void TakeFromStock(int resourceId, int count) { Stock::Add(resourceId, -count); }

} // namespace

ENGINE_REGISTER(PlayerBackPack);

void PlayerBackPack::Describe(engine::Type<PlayerBackPack>&) {}

// The hero belongs to the main scene and a world load makes a new one, so nothing is cached.
PlayerBackPack* PlayerBackPack::GetPlayerBackPack() { return engine::FindAny<PlayerBackPack>(); }

void PlayerBackPack::WhenCreated() { currentResourceGiveDelay = kChooseDelay; }

void PlayerBackPack::WhenDestroyed() { StopDelivery(); }

void PlayerBackPack::OnReachNeedResourcesZone(DeliverySite& site) {
    const engine::Ref<DeliverySite> ref(&site);
    if (std::find(reachedNeedResources.begin(), reachedNeedResources.end(), ref) != reachedNeedResources.end()) return;
    reachedNeedResources.push_back(ref);
}

void PlayerBackPack::RemoveNeedResourcesZone(DeliverySite& site) {
    const engine::Ref<DeliverySite> ref(&site);
    const auto found = std::find(reachedNeedResources.begin(), reachedNeedResources.end(), ref);
    if (found == reachedNeedResources.end()) return;
    reachedNeedResources.erase(found);
    if (currentNeedResources == ref) StopDelivery();
}

void PlayerBackPack::EveryFrame() { CheckDelivery(); }

void PlayerBackPack::CheckDelivery() {
    // A site fed to the end is cleared by the routine; one destroyed mid-delivery is cleared here.
    if (currentNeedResources.Get() == nullptr && !resourcesToDrop.empty()) StopDelivery();
    if (currentNeedResources || reachedNeedResources.empty()) {
        currentResourceGiveDelay = kChooseDelay;
    } else if (currentResourceGiveDelay <= 0) {
        currentResourceGiveDelay = kChooseDelay;
        DeliverySite* site = ChooseSite();
        if (!site) return;
        if (!site->Initialized() || site->IsOpened()) {
            RemoveNeedResourcesZone(*site);
            return;
        }
        currentNeedResources = site;
        StartRoutine(Deliver(site));
    }
    currentResourceGiveDelay -= engine::Time::Delta();
}

DeliverySite* PlayerBackPack::ChooseSite() {
    // A finished building keeps its registration after its station is unloaded: the dead go before choosing.
    std::erase_if(reachedNeedResources, [](const engine::Ref<DeliverySite>& site) { return !site; });
    for (const engine::Ref<DeliverySite>& site : reachedNeedResources) {
        for (const auto& [resourceId, left] : site->GetLeftResources())
            if (Stock::GetCount(resourceId) >= 1) return site.Get();
    }
    return nullptr;
}

engine::Routine PlayerBackPack::Deliver(engine::Ref<DeliverySite> site) {
    resourcesToDrop.clear();
    for (const auto& [resourceId, left] : site->GetLeftResources()) {
        const int n = std::min(left, Stock::GetCount(resourceId));
        if (n > 0) resourcesToDrop.emplace_back(resourceId, n);
    }
    if (resourcesToDrop.empty()) {
        currentNeedResources = nullptr;
        co_return;
    }
    currentResourcePerTick = 1;
    for (;;) {
        if (!site) co_return;
        PayTick(*site);
        currentResourcePerTick = Doubled(currentResourcePerTick);
        const bool paid = std::all_of(resourcesToDrop.begin(), resourcesToDrop.end(),
                                      [](const ResourceAmount& entry) { return entry.second <= 0; });
        if (paid) {
            resourcesToDrop.clear();
            currentNeedResources = nullptr;
            co_return;
        }
        co_await engine::Seconds(kTickDelay);
    }
}

void PlayerBackPack::PayTick(DeliverySite& site) {
    for (auto& [resourceId, amount] : resourcesToDrop) {
        if (amount < 1) continue;
        const int k = std::min({amount, currentResourcePerTick, Stock::GetCount(resourceId)});
        if (k <= 0) continue;
        amount -= k;
        TakeFromStock(resourceId, k);
        site.AddResource(resourceId, k);
        // Opening a site may destroy or unregister it from inside AddResource.
        if (!currentNeedResources) return;
    }
}

void PlayerBackPack::StopDelivery() {
    StopAllRoutines();
    resourcesToDrop.clear();
    currentNeedResources = nullptr;
}

} // namespace game
