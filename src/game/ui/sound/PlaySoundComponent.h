// Plays one configured clip when a scene event (an animation event, a button) asks for it.
#pragma once

#include <string>

#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Nothing in code calls it; content wires PlaySound to its events.
class PlaySoundComponent final : public engine::Component {
public:
    static void Describe(engine::Type<PlaySoundComponent>& type);

    static constexpr float kPitchLow = 0.9f;
    static constexpr float kPitchHigh = 1.1f;

    void PlaySound();

private:
    engine::AssetName<"sound"> sound;
    float volume = 1;
    bool randomPitch = false;
    /// Placed at this object, heard only near the listener.
    bool is3D = false;
    /// For the designers; nothing reads it.
    std::string description;
};

} // namespace game
