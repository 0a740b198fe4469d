// A caster's extra objects that its spells hand to their effects, by spell id.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace game {

/// Set up in content on a caster's object; the objects are looked up in the object registry at each cast.
class SpellRegistryObjects final : public engine::Component {
public:
    static void Describe(engine::Type<SpellRegistryObjects>& type);

    /// Spell id to object-registry id.
    engine::OrderedMap<int, std::string> data;

    /// Null for an unmapped spell, or when nothing is registered under its id.
    engine::Object* GetAdditionalDataForSpell(int spellId) const;
};

} // namespace game
