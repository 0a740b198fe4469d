// Sound clips: one recipe a clip under Sounds/, built into WAV files beside the program by the build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A clip is named after its recipe file ("Sounds/Coin.yaml" is "Coin"). Samples are 16-bit.
struct AudioClip {
    std::string name;
    /// Seconds of sound.
    float length = 0;
    int sampleRate = 0;
    int channels = 0;
    /// Interleaved samples; kept only until handed to the sound device.
    std::vector<std::int16_t> samples;
    /// The device's buffer, 0 with no device.
    unsigned buffer = 0;
    /// The same played backwards, for negative pitch, which the device cannot do itself; short clips only.
    unsigned reversedBuffer = 0;
};

/// Reads every clip on first use. A recipe whose sound file is missing or unreadable is reported and left out.
class AudioClips {
public:
    /// The clip of that name, or null.
    static const AudioClip* Find(std::string_view name);
    /// Every clip name, sorted.
    static std::vector<std::string> Names();
    /// Reads the clips now instead of on first use, so content naming them can be checked.
    static void Load();
    /// Reads a 16-bit PCM WAV file; nothing when it is not one.
    static std::optional<AudioClip> ReadWav(const std::filesystem::path& path, std::string name);
};

} // namespace engine
