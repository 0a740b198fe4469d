// A HUD panel that counts loot bonus energy: small icons fly into it from elsewhere on screen, each arrival bumping
// its count and filling its bar.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// Nothing in play feeds it yet; in developer mode M and N send an icon from the inventory button and from the
/// rage panel.
class LootBonusPanel final : public engine::Component {
public:
    static void Describe(engine::Type<LootBonusPanel>& type);

    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.25f;
    /// Seconds of an icon's flight, of the count's punch and of the bar's fill.
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kPunchSeconds = 0.25f;
    static constexpr float kPunchShare = 0.25f;
    static constexpr float kFillSeconds = 1;
    /// How far the flight bows up (whole canvas units, top excluded) and sideways.
    static constexpr int kBowUpMin = 100;
    static constexpr int kBowUpMax = 300;
    static constexpr int kBowSideMin = -50;
    static constexpr int kBowSideMax = 50;

    void Show();
    void Hide();
    /// One icon from `from` (canvas units, in the container's space) to the count; `onComplete` when it lands.
    void StartCollectAnimation(engine::Vec2 from, engine::Callback<> onComplete = {});
    /// The arrival: the count jumps and the bar fills.
    void UpdateBar();
    int Arrivals() const { return arrivals; }

    engine::Ref<ShowableComponent> showable;
    /// The template copied for each flying icon.
    std::string energyFlyPrefab;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> iconImage;
    /// Where the developer keys send icons from; the container's origin when not set.
    engine::Ref<engine::Object> inventoryButton;
    engine::Ref<engine::Object> rageModePanel;

private:
    void EveryFrame() override;
    engine::Vec2 LocalOf(const engine::Ref<engine::Object>& place) const;

    int arrivals = 0;
};

} // namespace game
