// Gives a unit the special spells of its definition, cast now and then on top of its plain blows.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/SourceData.h"

namespace game {

class BattleUnitBase;
class Health;
class SpellCaster;

/// Once a game second it may try a cast: in battle only, unless `canCastNonCombat`. The spells are tried in the
/// order the definition lists them, cooldowns respected and mana ignored, and the first that starts ends the
/// try. A definition without spells leaves the component idle.
class UnitSpellUse final : public engine::Component {
public:
    static void Describe(engine::Type<UnitSpellUse>& type);

    static constexpr std::string_view SOURCE_PREFIX = "UnitSkill_";

    /// Found among the object's descendants when not set.
    engine::Ref<SpellCaster> spellCaster;
    /// One chance in this many per second; 1 or less tries every second.
    int chanceToCastSpell = 2;
    bool canCastNonCombat = false;

    /// The definition's spells, in its order; empty until the component starts.
    const std::vector<int>& SpellList() const { return spellList; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void TryCast();

    engine::Ref<BattleUnitBase> battleUnitBase;
    engine::Ref<Health> health;
    std::vector<int> spellList;
    /// One source per spell, so each spell's effects stack and expire on their own.
    engine::OrderedMap<int, SourceData> spellIdToSourceData;
    bool listening = false;
};

} // namespace game
