// What the hero does to what it touches: strike a living thing, chop a tree, break ore.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

ENGINE_ENUM(ActionType, int, None = 0, Attack = 1, MineWood = 2, MineOre = 3);

/// One kind of contact action on the hero's object; PlayerActions keeps the touched objects and swings.
class PlayerActionBase : public engine::Component {
public:
    static void Describe(engine::Type<PlayerActionBase>& type);

    /// An object became usable again, stopped being usable, or must be forgotten.
    engine::Event<ActionType, engine::Collider&> OnActiveTrigger;
    engine::Event<ActionType, engine::Collider&> OnUnactiveTrigger;
    engine::Event<ActionType, engine::Collider&> OnRemoveTrigger;

    ActionType actionType = ActionType::None;
    /// Strength of one hit.
    int power = 1;
    /// Facing needed while swinging, or within a metre.
    float actionDot = 0.3f;
    /// Facing needed to begin beyond a metre.
    float firstDot = 0.7f;

    /// The object can be acted on now.
    virtual bool IsCorrectTrigger(engine::Collider& collider) = 0;
    virtual void DoAction(engine::Collider& collider) = 0;
    /// Listens once to what makes the object usable or not.
    virtual void Subscribes(engine::Collider& collider) = 0;
    virtual void UpdatePower() {}

protected:
    /// Reads the power now and again on every change of the hero's characteristics.
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnCharacteristicsUpdate(const std::vector<int>& ids);
};

} // namespace game
