// One spell as the item windows describe it: icon, name, what it does, its mana and its cooldown.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class SpellDescriptionItem final : public engine::Component {
public:
    static void Describe(engine::Type<SpellDescriptionItem>& type);

    void UpdateItem(const std::string& title, const std::string& description, const std::string& sprite, float manaCost,
                    float cooldown);

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> manacostText;
    engine::Ref<engine::Text> cooldownText;
};

} // namespace game
