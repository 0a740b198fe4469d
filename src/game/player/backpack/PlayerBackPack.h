// What the hero carries; its object is the hero.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerBackPack final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerBackPack>& type);

    /// The hero's backpack in the loaded scenes, or null when no scene has the hero.
    static PlayerBackPack* GetPlayerBackPack();
};

} // namespace game
