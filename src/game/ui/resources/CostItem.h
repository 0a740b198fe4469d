// A price or a count with its icon, on buttons and price lines; red while the player cannot pay.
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

/// Every count goes through the thousands form: 1 250 of 2 000 reads 1.2K/2K.
class CostItem final : public engine::Component {
public:
    static void Describe(engine::Type<CostItem>& type);

    /// The colour of a price the player cannot pay.
    static constexpr std::string_view kShortColour = "#FF4E4E";

    void UpdateItem(int count);
    /// The icon of resource `id`.
    void UpdateItemOf(int id, int count);
    void UpdateItem(int count, const std::string& sprite);
    /// Red when `hasCount` is below `needCount`.
    void UpdateItemEnough(int needCount, int hasCount);
    void UpdateItem(int needCount, int hasCount, const std::string& sprite);
    /// "held/needed", never coloured.
    void UpdateItemFull(int needCount, int hasCount, const std::string& sprite);
    std::string Text() const;

private:
    void SetSprite(const std::string& sprite);

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
};

} // namespace game
