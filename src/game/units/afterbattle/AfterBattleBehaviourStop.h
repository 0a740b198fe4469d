// The unit stands where the fight left it.
#pragma once

#include "game/units/afterbattle/AfterBattleBehaviourBase.h"

namespace game {

class MoveBase;

/// Starts and ends within one StartWork call, so both events fire at once and IsWork is false afterwards.
class AfterBattleBehaviourStop final : public AfterBattleBehaviourBase {
public:
    static void Describe(engine::Type<AfterBattleBehaviourStop>& type);

    void StartWork() override;
    void StopWork() override;
};

} // namespace game
