// Turns the train's wheels with the speed it rolls at.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class TrainMoveManager;

/// On any part of the train; the train is the first TrainMoveManager above it.
class TrainWheels final : public engine::Component {
public:
    static void Describe(engine::Type<TrainWheels>& type);

    /// Each turns about its own x axis.
    std::vector<engine::Ref<engine::Transform>> wheels;
    /// Metres; the rim's travel matches the train's.
    float radius = 0.45f;

private:
    void WhenCreated() override;
    void EveryFrame() override;

    engine::Ref<TrainMoveManager> train;
};

} // namespace game
