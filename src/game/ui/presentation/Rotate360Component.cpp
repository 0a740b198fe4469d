/*
 * Turns the transform with one endless tween, started on enable and killed on disable.
 */
#include "game/ui/presentation/Rotate360Component.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(Rotate360Component);

void Rotate360Component::Describe(engine::Type<Rotate360Component>& type) {
    type.Field("rotationAxis", &Rotate360Component::rotationAxis);
    type.Field("rotationSpeed", &Rotate360Component::rotationSpeed);
    type.Action("StartRotation", &Rotate360Component::StartRotation);
}

void Rotate360Component::StartRotation() {
    engine::Transform& transform = GetTransform();
    // Without this, calling StartRotation on a spinning object would leave two endless tweens on
    // one transform.
    engine::tween::Kill(transform);
    transform.SetLocalEulerAngles(engine::Vec3(0));
    // A target of 360 degrees is the same orientation as the start, so the mode must allow whole
    // turns. The axis length counts too: a unit axis makes one turn in `rotationSpeed` seconds,
    // one of length 2 makes two.
    engine::tween::Rotate(transform, rotationAxis * 360.0f, rotationSpeed, engine::tween::RotateMode::Beyond360)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Incremental);
}

void Rotate360Component::WhenDisabled() { engine::tween::Kill(GetTransform()); }

} // namespace game
