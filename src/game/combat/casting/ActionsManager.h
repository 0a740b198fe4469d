// Cast actions: spells delivered by moving the caster instead of playing an animation.
#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/spells/SpellData.h"
#include "game/combat/targets/SpellTarget.h"

namespace game {

class Health;
class SpellCaster;

/// A component added to the acting unit for one action and destroyed when it ends. Completing it runs the
/// caster's cast; a stop or the unit's death ends it without.
class ActionBase : public engine::Component {
public:
    virtual void StartAction(const SpellData& spellData, Health& sourceHealth, SpellCaster& caster,
                             SpellTargetPtr target, float actionSpeed);
    /// Ends the action without completing it.
    virtual void StopAction();

protected:
    void WhenDestroyed() override;
    void OnDeath(Health& health);
    /// Completion: the caster casts, then the action stops.
    void Complete();

    engine::Ref<Health> sourceHealth;
    engine::Ref<SpellCaster> caster;
    float actionSpeed = 1;
    SpellTargetPtr target;
    bool stopped = false;
};

/// Static: action name to component type.
class ActionsManager {
public:
    static constexpr std::string_view JumpActionName = "JumpAction";
    static constexpr std::string_view JumpTroughTargetActionName = "JumpTroughTargetAction";

    static bool Has(std::string_view actionName);
    /// Adds the named action to the unit and starts it; an unknown name does nothing.
    static void StartAction(std::string_view actionName, const SpellData& spellData, Health* sourceHealth,
                            SpellCaster& caster, SpellTargetPtr target, float actionSpeed);
    /// Stops the first action on the unit, when there is one.
    static void StopAction(Health& sourceHealth);
};

} // namespace game
