// The record of the one animated cast a caster has under way.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/targets/SpellTarget.h"

namespace game {

class SpellZone;

/// Lives from the start of an animated cast until the caster's after-cast step drops it.
class SpellCast final : public engine::Tracked {
public:
    SpellCast(int spellId, SourceData sourceData, SpellTargetPtr target, bool ignoreCooldown, bool ignoreMana,
              bool isAuraTick, std::string waitAnimationState, bool ignoreLookAtTarget);

    bool IsAction = false;
    /// The cast was attempted, whatever came of it.
    bool IsCastComplete = false;
    int SpellId = 0;
    game::SourceData SourceData;
    /// May be null: the cast then searches at "Hit".
    SpellTargetPtr Target;
    bool IgnoreCooldown = false;
    bool IgnoreMana = false;
    bool IsAuraTick = false;
    bool IgnoreLookAtTarget = false;
    /// Built when the animation started, for zones that stand during it.
    engine::Ref<game::SpellZone> SpellZone;
    std::string WaitAnimationState;
    int WaitAnimationLayerIndex = 0;
    /// Seconds.
    float CurrentCastDuration = 0;

    /// Removes the zone built for a cast that never completed; a completed cast's zone is left alone.
    void StopCasting();
    /// A debugging text: "SpellID:12 From:Goblin".
    std::string ToString() const;
};

} // namespace game
