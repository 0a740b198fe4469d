// The place on the train where the very first blueprint is dropped; it exists only at train level 0.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerActionWithProgressBarController;

class TrainTutorialBlueprintPlace final : public engine::Component {
public:
    static void Describe(engine::Type<TrainTutorialBlueprintPlace>& type);
    static constexpr const char* kFindBlueprints = "Find the blueprints for the train";

    /// The controller on this object when not set.
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;

    /// One blueprint in stock at train level 0.
    static bool CanDroopResource();
    /// The bar filled: one blueprint becomes the first train level, and the place goes for good.
    void OnAction();
    void OnEnter();

private:
    void WhenCreated() override;
    void CanDo(bool& can) { can = can && CanDroopResource(); }
};

} // namespace game
