/*
 * Exposes the id as a described field and reads it through the component cache, sparing repeated
 * lookups the object's search.
 */
#include "game/core/registry/IDComponent.h"

#include "game/core/registry/CacheComponents.h"

namespace game {

ENGINE_REGISTER(IDComponent);

void IDComponent::Describe(engine::Type<IDComponent>& type) { type.Field("ID", &IDComponent::ID); }

int GetID(engine::Object* go) {
    const IDComponent* id = CacheComponents::GetCachedComponent<IDComponent>(go);
    return id ? id->ID : 0;
}

} // namespace game
