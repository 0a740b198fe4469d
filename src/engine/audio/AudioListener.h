// Where the player hears from: usually on the camera or the hero.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;

/// Only the most recently enabled listener hears.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& type);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace engine
