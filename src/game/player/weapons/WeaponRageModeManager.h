// The rage weapon: while rage lasts, the worn weapon takes the modifiers, boosts and model its definition keeps
// for rage, and gives them back when rage ends.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/data/EntityData.h"
#include "game/core/data/FrameworkRecords.h"

namespace game {

class Characteristics;
class PlayerShooting;

/// On a weapon's definition; each of the three parts may be left out (no spell, no boosts, no template).
struct WeaponRageModeComponentData final : IEntityComponent, IEComponentData, ICopyMod {
    static constexpr int ComponentId = 30;
    ModificatorMainData ModificatorData;
    CharacteristicBoostList characteristics;
    std::string weaponPrefab;

    /// Takes the source's weapon template.
    void OnCopy(const IEntityComponent& source) override {
        if (const auto* other = dynamic_cast<const WeaponRageModeComponentData*>(&source))
            weaponPrefab = other->weaponPrefab;
    }

    static void Describe(engine::Type<WeaponRageModeComponentData>& type);
};

/// On the hero, beside the shooter.
class WeaponRageModeManager final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponRageModeManager>& type);

    bool IsWeaponViewReplaced() const { return isWeaponViewReplaced; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnRageStart();
    void OnRageStop();
    void OnChangeWeapon();

    std::string sourceIdCharacteristics;
    std::string sourceIdModificators;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<Modificators> modificators;
    engine::Ref<Characteristics> characteristics;
    bool isWeaponViewReplaced = false;
    bool hasModificators = false;
    bool hasBoosts = false;
};

} // namespace game
