// Some head pieces give each shot of the hero a chance to cast a bonus spell on top.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Health;
class SpellCaster;

/// On the hero, called from the shooter's hit event. The spell finds its own target and keeps its own cooldown.
class SuperFastTempAttackSpelCast final : public engine::Component {
public:
    static void Describe(engine::Type<SuperFastTempAttackSpelCast>& type);

    /// The bonus spell of a head piece and its chance in percent; a roll of 0 to 100 at most the chance casts.
    struct BonusSpell {
        int spellId = 0;
        int chance = 0;
    };

    static constexpr int kRollTop = 100;

    /// The bonus of a head piece's definition id; null for a piece without one.
    static const BonusSpell* EquipmentsSpell(int headItemId);

    /// One roll for the worn head piece.
    void OnShoot();

private:
    void WhenStarted() override;

    engine::Ref<Health> health;
    engine::Ref<SpellCaster> caster;
};

} // namespace game
