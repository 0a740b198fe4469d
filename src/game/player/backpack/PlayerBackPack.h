// The hero's locator, and the hands that pay delivery sites out of the stock where the hero stands.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/base/costs/Cost.h"

namespace game {

class DropResourcesAnimation;
class NeedResources;

/// The hero carries nothing of its own: it moves resources between the global stock and the sites it stands at,
/// feeding one site at a time in portions that double every tick.
class PlayerBackPack final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerBackPack>& type);

    /// Pause between two choices of a site, seconds.
    static constexpr float kChooseDelay = 0.15f;
    /// Pause between two portions, seconds.
    static constexpr float kTickDelay = 0.3f;
    /// Most pieces flying for one delivery.
    static constexpr int kMaxPieces = 100;

    /// The hero's backpack in the loaded scenes, or null when no scene has the hero. Callers test the result.
    static PlayerBackPack* GetPlayerBackPack();

    /// Registers a site the hero stands at, ready; a second call for the same site does nothing. Sites raise
    /// NeedResources::OnPlayerReached, which lands here.
    void OnReachNeedResourcesZone(NeedResources* site);
    /// Unregisters it; a delivery to it stops at once, and what was paid stays paid.
    void RemoveNeedResourcesZone(NeedResources* site);

    /// The site being fed now, or null.
    NeedResources* CurrentNeedResources() const { return currentNeedResources.Get(); }
    /// Registered sites in registration order, destroyed ones included until the next choice drops them.
    std::size_t ReachedCount() const { return reachedNeedResources.size(); }
    /// The portion of the next tick; doubles each tick and stops at the largest int instead of overflowing.
    int CurrentResourcePerTick() const { return currentResourcePerTick; }

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

    void CheckDelivery();
    NeedResources* ChooseSite();
    engine::Routine Deliver(engine::Ref<NeedResources> site);
    void PayTick(NeedResources& site);
    void StopDelivery();
    void StopPieces();

    /// The hero's own piece thrower, taken when created; deliveries run without it.
    engine::Ref<DropResourcesAnimation> dropResourcesAnimation;
    std::vector<engine::Ref<NeedResources>> reachedNeedResources;
    engine::Ref<NeedResources> currentNeedResources;
    CostData resourcesToDrop;
    int currentResourcePerTick = 1;
    float currentResourceGiveDelay = kChooseDelay;
};

} // namespace game
