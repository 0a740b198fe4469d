// One off-screen marker: an arrow and an icon on the edge of the screen, pointing at something worth a visit.
#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "game/ui/markers/TargetLocationDataManager.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// Where an off-screen marker stands, in pixels from the screen's centre, on the way from the centre along
/// `direction`: where that way leaves the box of half size `bounds`, or a little along that edge. When the marker
/// there would lie over one of the interface's `keepOut` areas (screen pixels from the bottom left) or in a narrow
/// gap between the areas of one of its bands (the top, the foot, either side), it stands beside them instead: in
/// from the edge straight across (at most seven tenths of the way to the centre) or further along the edge,
/// whichever is the shorter move, so that it never hides under the counters, the quest card or a column of buttons
/// and never drifts in toward the middle of the screen. `extent` is the marker's own box about its centre. `taken`
/// are boxes already spoken for (other markers, lines being said, the hero), kept clear of as the interface is, so
/// that markers toward one side stand one beside another. Covered everywhere near, it keeps the edge.
engine::Vec2 EdgeMarkerPlace(engine::Vec2 screen, engine::Vec2 direction, engine::Vec2 bounds, engine::PixelRect extent,
                             std::span<const engine::PixelRect> keepOut, std::span<const engine::PixelRect> taken = {});

/// On the marker template, made and recycled by TargetLocationManager. While it is one of the shown markers it
/// follows its target each frame: hidden while the target is on screen, else on the screen's edge toward it.
class TargetLocationItem final : public engine::Component {
public:
    static void Describe(engine::Type<TargetLocationItem>& type);

    /// Metres from the player at which the marker starts to shrink, and its smallest scale.
    static constexpr float kFullScaleDistance = 10;
    static constexpr float kSmallestScale = 0.7f;

    /// A fresh marker's id, kind, look and target; it glows and is punched twice to catch the eye.
    void Initialize(std::string id, TargetLocationType type, const TargetLocationData& data, engine::Object* target);
    /// A null target hides the marker until it is given another.
    void SetTargetGameObject(engine::Object* target);
    /// Punches the marker's body in scale `loops` times, there and back.
    void PunchItem(int loops = 2);

    /// Whether it is one of the markers allowed on screen; set by the manager.
    void SetActiveItem(bool active);
    bool IsActiveItem() const { return isActive; }
    /// Whether it is drawn now.
    bool IsShown() const;

    TargetLocationType Type() const { return type; }
    engine::Object* Target() const { return targetGameObject.Get(); }
    const std::string& Id() const { return itemId; }
    /// Metres from the player to the target; 0 while either is missing.
    float DistanceToPlayer() const;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> borderImage;
    /// The part that moves along the edge.
    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Object> rotateImage;
    engine::Ref<engine::CanvasGroup> glowImage;
    /// The share of the half screen markers may use, so that they keep clear of the very edge.
    float screenBoundsOffset = 0.875f;

protected:
    void EveryFrame() override;

private:
    void Place();
    void ShowMarker();
    void HideMarker();

    TargetLocationType type = TargetLocationType::Quest;
    engine::Ref<engine::Object> targetGameObject;
    std::string itemId;
    bool isActive = false;
};

} // namespace game
