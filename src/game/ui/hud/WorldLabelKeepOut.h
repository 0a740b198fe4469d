// The interface's bands that the world's labels keep out of: the counters, the quest card and the side buttons.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class RectTransform;
} // namespace engine

namespace game {

/// Each frame hands the screen rectangles of its shown panels to the label drawer; a price or a timer that
/// slides under one of them fades out rather than showing through the gaps between the panels.
class WorldLabelKeepOut final : public engine::Component {
public:
    static void Describe(engine::Type<WorldLabelKeepOut>& type);

    /// The panels; one that is switched off or faded out to nothing keeps nothing out.
    std::vector<engine::Ref<engine::RectTransform>> areas;
    /// Interface units added round each panel, so a label fades before it touches it.
    float margin = 12;
    /// A short message's panels: labels fade under them, but the world promo window stays where it is.
    bool passing = false;

protected:
    void AfterFrame() override;
    void WhenDisabled() override;
};

} // namespace game
