/*
 * Turns off the engine's gravity on the body and pushes it with its own force at each fixed step.
 */
#include "game/core/world/CustomGravity.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(CustomGravity);

void CustomGravity::Describe(engine::Type<CustomGravity>& type) {
    type.Field("gravityScale", &CustomGravity::gravityScale);
}

void CustomGravity::WhenEnabled() {
    engine::Rigidbody* body = GetObject().Get<engine::Rigidbody>();
    m_rb = body;
    if (body) body->SetUseGravity(false);
}

void CustomGravity::EveryFixedStep() {
    engine::Rigidbody* body = m_rb.Get();
    if (!body || body->IsKinematic()) return;
    // Force is mass times acceleration, so the mass cancels out: scale 2 gives -19.62 for a light
    // or heavy body.
    body->AddForce(engine::Vec3(0, globalGravity * gravityScale * body->Mass(), 0));
}

} // namespace game
