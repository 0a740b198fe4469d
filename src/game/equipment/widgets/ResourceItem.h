// One resource with a count: the bag's resources tab, refunds and rewards.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ResourceItem final : public engine::Component {
public:
    static void Describe(engine::Type<ResourceItem>& type);

    /// A tap calls `onClick` with this widget, when one is given.
    void Init(int resourceId, engine::Callback<ResourceItem&> onClick = {});
    void UpdateItem(int resourceId, int count, const std::string& sprite);
    /// With the resource's own icon.
    void UpdateItem(int resourceId, int count);
    /// "have/need", each in the thousands form.
    void UpdateItem(int resourceId, int needCount, int haveCount, const std::string& sprite);

    int ItemId = 0;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> itemButton;

private:
    void OnClick();

    engine::Callback<ResourceItem&> onClickAction;
    bool hooked = false;
};

} // namespace game
