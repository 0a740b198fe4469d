// A HUD panel that steps back for a line being said where the speech bubble finds no room beside it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
template <class T>
class Type;
} // namespace engine

namespace game {

/// On a panel of the HUD (the timed offers); needs a CanvasGroup on its object. While a line being said lies over
/// the panel it fades out and takes no touches, and it comes back once the line is read, so that the start of a
/// line is never hidden under a button.
class GivesWayToLines final : public engine::Component {
public:
    static void Describe(engine::Type<GivesWayToLines>& type);

    /// Seconds to fade out or back in.
    float fadeSeconds = 0.2f;

protected:
    void EveryFrame() override;
    void WhenDisabled() override;

private:
    engine::CanvasGroup* Group();

    engine::Ref<engine::CanvasGroup> group;
};

} // namespace game
