// One counter of the strip above a window: what the player holds of a resource that window spends.
#pragma once

#include <string>

#include "engine/base/Math.h"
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

/// Tapping it leads to the shop's tab for the resource, once the shop exists.
class NeedResourceItem final : public engine::Component {
public:
    static void Describe(engine::Type<NeedResourceItem>& type);

    static constexpr float kPumpScale = 1.2f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;
    static constexpr float kTapPunch = -0.2f;
    static constexpr float kTapSeconds = 0.1f;

    void UpdateItem(int id, int count, const std::string& sprite);
    /// The icon is the resource's own.
    void UpdateItem(int id, int count);
    void ActiveItem(bool active = true);
    void PlayPumpAnim();
    void OnItemButtonClick();
    int CurrentId() const { return currId; }
    std::string CountText() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> button;
    engine::Vec3 startScale{1};
    int currId = 0;
};

} // namespace game
