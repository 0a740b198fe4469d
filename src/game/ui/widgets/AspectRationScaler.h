// Grows an element on tall phones, where the width left for it is narrow against the height.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Scales x and y alike by the safe area's height over width less 0.715; z stays 1.
class AspectRationScaler final : public engine::Component {
public:
    static void Describe(engine::Type<AspectRationScaler>& type);

    /// Applies the scale for the safe area as it is now.
    void SetScale();

protected:
    void WhenStarted() override { SetScale(); }
};

} // namespace game
