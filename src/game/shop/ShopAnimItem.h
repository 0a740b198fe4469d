// Small views of the shop's goods: a flying icon of a grant, and one slot of a pack.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One icon of the flight that follows a grant; made from its template by the purchase animation.
class ShopAnimItem final : public engine::Component {
public:
    static void Describe(engine::Type<ShopAnimItem>& type);

    /// The digit key of its template.
    static constexpr const char* kTemplateKey = "1311717719040";

    /// The icon of the entity.
    void UpdateItem(int id);

    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> itemImage;
};

/// One slot of a pack on a big card or in the offer window.
class ShopWindowItemBigItems final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowItemBigItems>& type);

    void Init(int id, int count);
    void UpdateColor(const engine::Color& color);
    void ResetItem() {}
    int Id() const { return currentId; }

    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> countText;

private:
    int currentId = 0;
};

} // namespace game
