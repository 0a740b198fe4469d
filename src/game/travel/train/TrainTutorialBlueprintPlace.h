// A place on the train where a blueprint is laid: the very first one at level 0, and later ones by the carriages
// they open.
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
    /// The train level the blueprint laid here brings the train up to; the place shows only below it.
    int opensLevel = 1;

    /// One blueprint in stock at train level 0.
    static bool CanDroopResource();
    /// The bar filled: one blueprint becomes the first train level, and the place goes for good.
    void OnAction();
    void OnEnter();

private:
    void WhenCreated() override;
    /// A blueprint in stock, and the train still below opensLevel.
    bool CanDropBlueprint() const;
    void CanDo(bool& can) { can = can && CanDropBlueprint(); }
};

} // namespace game
