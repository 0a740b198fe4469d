// Fits an interface branch into the screen's safe area, clear of notches and rounded corners.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// Needs a RectTransform. Fitted when created, and again whenever the window or its safe area changes size.
class CanvasSafeArea final : public engine::Component {
public:
    static void Describe(engine::Type<CanvasSafeArea>& type);

    /// The anchors now: the safe area over the screen, 0..1 from the bottom left.
    void Apply();

protected:
    void WhenCreated() override;
    void EveryFrame() override;

private:
    engine::IVec2 fittedScreen{0};
    engine::Vec2 fittedMin{0};
    engine::Vec2 fittedMax{0};
};

} // namespace game
