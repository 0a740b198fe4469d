/*
 * Carries the data of one cast, from spell and source to targets and flags, and works out which
 * animator layer its awaited state belongs to. StopCasting also takes down the cast's zone, as
 * long as the cast is not complete.
 */
#include "game/combat/casting/SpellCast.h"

#include "engine/scene/Object.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/health/Health.h"

namespace game {

namespace {

// The state an upper-body cast returns to lives on the base layer; every other wait is on the cast layer.
constexpr std::string_view kBaseLayerState = "Idle";
constexpr int kCastLayer = 1;

} // namespace

SpellCast::SpellCast(int spellId, game::SourceData sourceData, SpellTargetPtr target, bool ignoreCooldown,
                     bool ignoreMana, bool isAuraTick, std::string waitAnimationState, bool ignoreLookAtTarget)
    : SpellId(spellId), SourceData(std::move(sourceData)), Target(std::move(target)), IgnoreCooldown(ignoreCooldown),
      IgnoreMana(ignoreMana), IsAuraTick(isAuraTick), IgnoreLookAtTarget(ignoreLookAtTarget),
      WaitAnimationState(std::move(waitAnimationState)) {
    // An empty name or "Idle" gives layer 0, any other name layer 1. The member is tested because
    // the parameter has already been moved from.
    WaitAnimationLayerIndex = WaitAnimationState.empty() || WaitAnimationState == kBaseLayerState ? 0 : kCastLayer;
}

// Once the cast is complete its zone is left to run on.
void SpellCast::StopCasting() {
    if (IsCastComplete) return;
    if (game::SpellZone* zone = SpellZone.Get()) zone->DestroyZone();
}

std::string SpellCast::ToString() const {
    std::string text = "SpellID:" + std::to_string(SpellId);
    // Without a living source reference the text is just the spell id.
    if (Health* health = SourceData.SourceHealth.Get()) text += " From:" + health->GetObject().Name();
    return text;
}

} // namespace game
