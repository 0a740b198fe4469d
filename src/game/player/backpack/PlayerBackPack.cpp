/*
 * Pays resources from the Stock into the delivery site the hero stands at, in portions that double
 * with each tick. Static NeedResources events fill and thin out reachedNeedResources;
 * CheckDelivery picks one site from it after a delay and starts Deliver, which calls PayTick until
 * its list is paid. A set currentNeedResources means a delivery is running and keeps a second from
 * starting. Several paths may end a delivery, and each must leave both that Ref and
 * resourcesToDrop empty.
 */
#include "game/player/backpack/PlayerBackPack.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/stock/Stock.h"

namespace game {

namespace {

// Stalled deliveries keep doubling; the portion stops at the largest count instead of wrapping negative.
int Doubled(int perTick) {
    // Compared against half the maximum before multiplying, because signed overflow is undefined.
    // From 1 the portion reaches 1073741824, which is over the half, so the next step gives
    // 2147483647.
    return perTick > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : perTick * 2;
}

} // namespace

ENGINE_REGISTER(PlayerBackPack);

void PlayerBackPack::Describe(engine::Type<PlayerBackPack>&) {}

// The hero belongs to the main scene and a world load makes a new one, so nothing is cached.
PlayerBackPack* PlayerBackPack::GetPlayerBackPack() { return engine::FindAny<PlayerBackPack>(); }

void PlayerBackPack::WhenCreated() {
    currentResourceGiveDelay = kChooseDelay;
    dropResourcesAnimation = GetObject().Get<DropResourcesAnimation>();
    // These events belong to the class, not to one site, so the handlers receive the site as an
    // argument and must be removed again in WhenDestroyed.
    NeedResources::OnPlayerReached.Add({this, &PlayerBackPack::OnReachNeedResourcesZone});
    NeedResources::OnPlayerLeft.Add({this, &PlayerBackPack::RemoveNeedResourcesZone});
}

void PlayerBackPack::WhenDestroyed() {
    NeedResources::OnPlayerReached.Remove({this, &PlayerBackPack::OnReachNeedResourcesZone});
    NeedResources::OnPlayerLeft.Remove({this, &PlayerBackPack::RemoveNeedResourcesZone});
    StopDelivery();
}

void PlayerBackPack::OnReachNeedResourcesZone(NeedResources* site) {
    if (!site) return;
    const engine::Ref<NeedResources> ref(site);
    // A site reported twice stays listed once, so a single erase on leaving is enough.
    if (std::find(reachedNeedResources.begin(), reachedNeedResources.end(), ref) != reachedNeedResources.end()) return;
    reachedNeedResources.push_back(ref);
}

void PlayerBackPack::RemoveNeedResourcesZone(NeedResources* site) {
    if (!site) return;
    const engine::Ref<NeedResources> ref(site);
    const auto found = std::find(reachedNeedResources.begin(), reachedNeedResources.end(), ref);
    if (found == reachedNeedResources.end()) return;
    reachedNeedResources.erase(found);
    // Leaving some other site does not disturb the delivery in progress.
    if (currentNeedResources == ref) StopDelivery();
}

void PlayerBackPack::EveryFrame() { CheckDelivery(); }

void PlayerBackPack::CheckDelivery() {
    // A site fed to the end is cleared by the routine; one destroyed mid-delivery is cleared here.
    if (currentNeedResources.Get() == nullptr && !resourcesToDrop.Cost.empty()) StopDelivery();
    // The countdown starts afresh while a delivery runs or no site is near, so a full delay passes
    // before each choice.
    if (currentNeedResources || reachedNeedResources.empty()) {
        currentResourceGiveDelay = kChooseDelay;
    } else if (currentResourceGiveDelay <= 0) {
        currentResourceGiveDelay = kChooseDelay;
        NeedResources* site = ChooseSite();
        if (!site) return;
        // Such a site is taken off the list, not tried again; only another OnPlayerReached brings
        // it back.
        if (!site->Initialized() || site->IsOpened()) {
            RemoveNeedResourcesZone(site);
            return;
        }
        // Set before the routine starts, because Deliver clears it when there is nothing to pay;
        // assigned afterwards, it could undo that and block further deliveries.
        currentNeedResources = site;
        StartRoutine(Deliver(site));
    }
    currentResourceGiveDelay -= engine::Time::Delta();
}

NeedResources* PlayerBackPack::ChooseSite() {
    // A finished building keeps its registration after its station is unloaded: the dead go before choosing.
    std::erase_if(reachedNeedResources, [](const engine::Ref<NeedResources>& site) { return !site; });
    // The entry's own amount is not looked at: a paid entry still listed counts while the stock holds some.
    for (const engine::Ref<NeedResources>& site : reachedNeedResources) {
        for (const Cost& entry : site->GetLeftResources().Cost)
            if (Stock::GetCount(entry.ResourceType) >= 1) return site.Get();
    }
    return nullptr;
}

engine::Routine PlayerBackPack::Deliver(engine::Ref<NeedResources> site) {
    resourcesToDrop.Cost.clear();
    for (const Cost& entry : site->GetLeftResources().Cost) {
        // The plan is fixed here: with 10 missing and 4 in stock, 4 are planned. Stock gained
        // later is left for the next delivery, as the site stays registered.
        const int n = std::min(entry.Count, Stock::GetCount(entry.ResourceType));
        if (n > 0) resourcesToDrop.Cost.emplace_back(entry.ResourceType, n);
    }
    // Reached when ChooseSite went by an entry with 0 left: min(0, 5) plans nothing. Releasing the
    // site lets CheckDelivery choose again.
    if (resourcesToDrop.Cost.empty()) {
        currentNeedResources = nullptr;
        co_return;
    }
    currentResourcePerTick = 1;
    if (dropResourcesAnimation) {
        engine::Object& target = site->ResourceDropTransform();
        dropResourcesAnimation->StartAnimation(resourcesToDrop, target, target.GetTransform().Position(),
                                               site->DropResourcesAnimation, true, kMaxPieces);
    }
    for (;;) {
        // The site may have been destroyed during the wait; CheckDelivery then clears the rest.
        if (!site) co_return;
        PayTick(*site);
        currentResourcePerTick = Doubled(currentResourcePerTick);
        // True for an empty list as well, so a delivery that StopDelivery cleared from inside
        // PayTick also ends here.
        const bool paid = std::all_of(resourcesToDrop.Cost.begin(), resourcesToDrop.Cost.end(),
                                      [](const Cost& entry) { return entry.Count <= 0; });
        if (paid) {
            StopPieces();
            resourcesToDrop.Cost.clear();
            currentNeedResources = nullptr;
            co_return;
        }
        co_await engine::Seconds(kTickDelay);
    }
}

void PlayerBackPack::PayTick(NeedResources& site) {
    for (Cost& entry : resourcesToDrop.Cost) {
        if (entry.Count < 1) continue;
        // The portion applies to each entry separately. With 10 planned and enough in stock the
        // ticks pay 1, 2, 4 and then the remaining 3.
        const int k = std::min({entry.Count, currentResourcePerTick, Stock::GetCount(entry.ResourceType)});
        // The stock was spent elsewhere meanwhile; the entry stays open and is tried again next
        // tick.
        if (k <= 0) continue;
        // Everything that touches the entry comes before AddResource, which may lead to
        // StopDelivery and clear the list this loop walks. The early return below exists for the
        // same reason.
        entry.Count -= k;
        Stock::Take(entry.ResourceType, k);
        site.AddResource(entry.ResourceType, k);
        // Opening a site may destroy or unregister it from inside AddResource.
        if (!currentNeedResources) return;
    }
}

void PlayerBackPack::StopPieces() {
    if (dropResourcesAnimation) dropResourcesAnimation->StopAnimation();
}

void PlayerBackPack::StopDelivery() {
    // Tested before the Ref is cleared below, since it tells whether a delivery to a living site
    // is being cut short.
    if (currentNeedResources) StopPieces();
    StopAllRoutines();
    resourcesToDrop.Cost.clear();
    currentNeedResources = nullptr;
}

} // namespace game
