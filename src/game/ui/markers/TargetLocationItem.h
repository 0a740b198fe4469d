// One off-screen marker: an arrow and an icon on the edge of the screen, pointing at something worth a visit.
#pragma once

#include <string>
#include <vector>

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

    /// Where a marker `place` pixels from the screen's `centre`, `halfSize` wide either way, lies clear of every
    /// panel: as far out along its line from the centre as it can, but no nearer the centre than a third of its
    /// distance from it; failing that, slid along the edge of `bounds` (half sizes about the centre) that it stands
    /// on, to the nearest clear place; the place itself when nothing is clear.
    static engine::Vec2 ClearOfPanels(engine::Vec2 centre, engine::Vec2 place, engine::Vec2 halfSize,
                                      engine::Vec2 bounds, const std::vector<engine::PixelRect>& panels);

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
