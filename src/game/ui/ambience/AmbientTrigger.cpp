/*
 * Passes this zone's type and smooth flag to the manager, on entry or as a scene action.
 */
#include "game/ui/ambience/AmbientTrigger.h"

namespace game {

ENGINE_REGISTER(AmbientTrigger);

void AmbientTrigger::Describe(engine::Type<AmbientTrigger>& type) {
    type.Field("AmbientType", &AmbientTrigger::ambientType);
    type.Field("Smooth", &AmbientTrigger::smooth);
    type.Action("SetAmbient", &AmbientTrigger::SetAmbient);
}

void AmbientTrigger::SetAmbient() {
    // Looked up on each call, so the zone holds no reference to a manager that may be gone.
    if (AmbientManager* manager = AmbientManager::Instance()) manager->SetAmbient(ambientType, smooth);
}

void AmbientTrigger::WhenTriggerEntered(engine::Collider& other) {
    (void)other;
    SetAmbient();
}

} // namespace game
