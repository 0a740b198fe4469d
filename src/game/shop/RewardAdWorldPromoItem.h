// One reward cell of the world promo window: the icon, the count and a border coloured by rarity.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// A plain view; the window fills it and shows or hides its object.
class RewardAdWorldPromoItem final : public engine::Component {
public:
    static void Describe(engine::Type<RewardAdWorldPromoItem>& type);

    /// The border of a reward that has no rarity.
    static engine::Color DefaultBorderColor() { return engine::Color::FromHex(0x1CB5FF); }
    /// The border of each rarity.
    static engine::Color BorderColor(RarityType rarity);

    /// The definition's icon for `id` and its count in the thousands form.
    void UpdateItem(int id, int count);
    void UpdateRareImage(RarityType rarity);
    void UpdateDefaultBorder();

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Text> countText;
};

} // namespace game
