// A message over the middle of the screen (an event's title and its count) that stands where it covers neither
// the hero nor the HUD's panels.
#pragma once

#include <optional>
#include <span>

#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// The height (the middle's y, in the units of the boxes) nearest `box`'s own at which a box of its size stands
/// whole on a screen `screenHeight` tall, at least `gap` off every one of `keepOff` that lies across its width;
/// none when there is no such height.
std::optional<float> HeightClearOf(const engine::PixelRect& box, std::span<const engine::PixelRect> keepOff,
                                   float screenHeight, float gap);

/// On the RectTransform of a message shown over the middle of the screen. While it shows it moves up or down, by
/// the least it must, off the hero's figure and the HUD's panels, so a side button's timer or the quest card never
/// cuts through its lines; where the screen has no such room, off the panels alone, and with none at all it stays
/// where it was laid out.
class StaysClearOfHud final : public engine::Component {
public:
    static void Describe(engine::Type<StaysClearOfHud>& type);

    /// Interface units kept between it and what it moves off.
    float gap = 16;
    /// How fast (interface units a second) it follows when the hero walks under it.
    float speed = 2400;

protected:
    void WhenEnabled() override;
    void EveryFrame() override;

private:
    void Place(bool snap);

    std::optional<float> restY;
};

} // namespace game
