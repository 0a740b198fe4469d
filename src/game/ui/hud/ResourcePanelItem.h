// One resource counter of the HUD: its icon and its count, punching when the count changes.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class CountIncreaseTextAnim;

/// Hidden for a resource the stock has never held; one that went down to 0 keeps showing "0".
class ResourcePanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<ResourcePanelItem>& type);

    static constexpr float kPunchShare = 0.25f;
    static constexpr float kPunchSeconds = 0.25f;
    static constexpr float kNotEnoughStepSeconds = 0.3f;
    static constexpr float kNotEnoughPause = 0.2f;
    /// How long the count takes to roll up to a gain; counts from a thousand up, shortened, jump instead.
    static constexpr float kCountSeconds = 0.4f;
    static constexpr int kCountUpTo = 1000;

    void UpdateItem(int resourceId);
    /// Nothing while a punch is already running.
    void PlayAnim();
    /// The count flashes red twice.
    void PlayNotEnoughAnim();

    int ResourceType() const { return resourceType; }
    bool IsActive() const;
    bool IsPlaying() const { return isPlayAnim; }

private:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    /// Optional: rolls the count up to each gain of the same resource.
    engine::Ref<CountIncreaseTextAnim> countAnim;
    int resourceType = 0;
    int shownCount = 0;
    bool isPlayAnim = false;
};

} // namespace game
