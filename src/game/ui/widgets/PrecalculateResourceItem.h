// One icon and count in the floating row of loot a unit will drop.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

class PrecalculateResourceItem final : public engine::Component {
public:
    static void Describe(engine::Type<PrecalculateResourceItem>& type);

    /// `iconSprite` is a sprite name; the count shows as a whole number.
    void UpdateView(const std::string& iconSprite, int count);

    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::WorldText> countText;
};

} // namespace game
