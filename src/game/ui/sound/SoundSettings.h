// The player's sound switches and volumes, as saved.
#pragma once

#include <string_view>

namespace engine {
template <class T>
class Type;
}

namespace game {

/// A record that was never written has IsCreated false; a new player gets everything on at full volume.
struct SoundSettings {
    static constexpr std::string_view SaveKey = "SoundSettings";

    bool IsCreated = false;
    /// 0..1.
    float soundVolume = 1;
    /// 0..1.
    float musicVolume = 1;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;

    static void Describe(engine::Type<SoundSettings>& type);
};

} // namespace game
