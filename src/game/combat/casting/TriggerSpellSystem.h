// The kinds of spell trigger the hero can carry, and what each one puts on it. Rage mode's fire bottle works
// without this table; a trigger kind that wants to listen for hits or wounds registers a maker here.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/casting/TriggerSpellComponent.h"

namespace engine {
class Object;
}

namespace game {

/// The base of a trigger put on the hero; by itself it listens to nothing.
class TriggerSpellBase : public engine::Component {};

/// A service with a component face for scenes that name it; its table is empty until a kind registers.
class TriggerSpellSystem final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerSpellSystem>& type);

    /// Adds the kind's trigger to `host` and returns it; owned by `host` like any component.
    using Maker = TriggerSpellBase& (*)(engine::Object& host);

    /// Replaces the maker of a kind; None is refused, as no event stands behind it.
    static void Register(TriggerSpellType kind, Maker make);
    static void Unregister(TriggerSpellType kind);
    /// Null for a kind nobody registered.
    static Maker Find(TriggerSpellType kind);
};

} // namespace game
