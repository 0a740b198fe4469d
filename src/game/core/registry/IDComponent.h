// Tags a scene object with the id of its entity definition.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class IDComponent final : public engine::Component {
public:
    static void Describe(engine::Type<IDComponent>& type);

    /// The entity id (Data/Entities).
    int ID = 0;
};

/// The ID of go's IDComponent, found through the component cache; 0 for no object or no such component.
int GetID(engine::Object* go);

} // namespace game
