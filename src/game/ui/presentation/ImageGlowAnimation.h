// A glow that breathes: up, a quick dip and back, then a rest, over and over.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
template <class T>
class Type;
} // namespace engine

namespace game {

/// The beat keeps game time, so it rests while the game is paused; each fade itself runs on real time.
class ImageGlowAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<ImageGlowAnimation>& type);

    static constexpr float kCycleSeconds = 2.75f;
    static constexpr float kHighAlpha = 0.28f;
    static constexpr float kLowAlpha = 0.1f;
    static constexpr float kRiseSeconds = 0.75f;
    static constexpr float kDipSeconds = 0.5f;

    /// Its own object's image when not set.
    engine::Ref<engine::Image> image;

protected:
    void WhenStarted() override;

private:
    engine::Routine Beat();
};

} // namespace game
