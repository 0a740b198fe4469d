// What a unit does once its fight is over: walk home, or simply stop.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// The unit's BattleUnitBase finds it, starts it on the way from Battle to Idle and stops it when the unit
/// fights again; the unit cannot be hurt between OnStartWork and OnEndWork.
class AfterBattleBehaviourBase : public engine::Component {
public:
    static void Describe(engine::Type<AfterBattleBehaviourBase>& type);

    /// The base only raises OnStartWork; the kinds decide whether they really start.
    virtual void StartWork() { OnStartWork.Raise(); }
    /// The base only raises OnEndWork.
    virtual void StopWork() { OnEndWork.Raise(); }

    bool IsWork() const { return isWork; }

    engine::Event<> OnStartWork;
    engine::Event<> OnEndWork;

protected:
    bool isWork = false;
};

} // namespace game
