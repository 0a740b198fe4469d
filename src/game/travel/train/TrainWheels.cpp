/*
 * Finds the train above this object once, at creation, then in each frame of movement turns the
 * listed wheels by the angle that matches the distance rolled.
 */
#include "game/travel/train/TrainWheels.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/travel/train/TrainMoveManager.h"

namespace game {

ENGINE_REGISTER(TrainWheels);

void TrainWheels::Describe(engine::Type<TrainWheels>& type) {
    type.Field("wheels", &TrainWheels::wheels);
    type.Field("radius", &TrainWheels::radius);
}

void TrainWheels::WhenCreated() {
    train = engine::Ref<TrainMoveManager>(GetObject().GetInParent<TrainMoveManager>(true));
}

void TrainWheels::EveryFrame() {
    // Besides skipping a standing train, this keeps a zero radius out of the division below.
    if (!train || !train->IsMoving() || radius <= 0) return;
    // Distance over radius is an angle in radians: 4.5 m/s for 0.02 s is 0.09 m, and over 0.45 m
    // that gives 0.2 rad, about 11.5 degrees.
    const float degrees = glm::degrees(train->CurrentSpeed() * engine::Time::Delta() / radius);
    for (auto& wheel : wheels)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * engine::AngleAxis(degrees, engine::axis::Right));
}

} // namespace game
