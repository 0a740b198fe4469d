/*
 * Resolves a spell id in two steps: first to a registry id through the component's own map, then
 * to the object ObjectRegistry holds under it.
 */
#include "game/combat/casting/SpellRegistryObjects.h"

#include "game/core/registry/ObjectRegistry.h"

namespace game {

ENGINE_REGISTER(SpellRegistryObjects);

void SpellRegistryObjects::Describe(engine::Type<SpellRegistryObjects>& type) {
    type.Field("data", &SpellRegistryObjects::data);
}

engine::Object* SpellRegistryObjects::GetAdditionalDataForSpell(int spellId) const {
    const std::string* id = data.Find(spellId);
    return id ? ObjectRegistry::GetObject(*id) : nullptr;
}

} // namespace game
