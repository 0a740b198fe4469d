/*
 * Builds the table of sound clips when one is first asked for and answers name lookups from it.
 * Lookups go through S(), which lists the recipes under Sounds, reads the WAV of the same stem
 * from the build's folder, hands its samples to Audio and stores the clip. When the content has
 * been read again from a different folder, the next call builds a fresh table and leaves the old
 * one allocated. ReadWav only parses a file and touches none of this shared state.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/AssetName.h"
#include "engine/reflect/Content.h"

namespace engine {
namespace {

struct State {
    OrderedMap<std::string, AudioClip> clips;
    /// The content folder the clips were listed from, and its reading then.
    std::string folder;
    std::uint64_t generation = 0;
};

State* state = nullptr;

// Copied rather than cast, since a chunk can start at an unaligned address. The bytes are taken in
// the machine's own order, which has to be little-endian to match WAV.
std::uint32_t Read32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

std::uint16_t Read16(const char* at) {
    std::uint16_t value;
    std::memcpy(&value, at, 2);
    return value;
}

State& S() {
    // Content read again from another folder (a tool or test pointing elsewhere) brings its own sounds.
    if (state && state->generation != Content::Generation()) {
        // A reread of the same folder only notes the new generation; the clips already loaded stay
        // as they are.
        if (Content::Folder() == state->folder)
            state->generation = Content::Generation();
        else
            state = nullptr; // the old one is kept: what was found in it stays valid for whoever holds it
    }
    if (state) return *state;
    // Set before anything is loaded, so a nested call, such as a Find from the check registered
    // below, gets this table instead of starting another.
    state = new State();
    state->folder = Content::Folder();
    state->generation = Content::Generation();
    AssetKinds::Register("sound", [](std::string_view name) { return AudioClips::Find(name) != nullptr; });
    // The build writes the sounds beside the fonts it copies.
    const std::filesystem::path built = Files::FontFolder().parent_path() / "sounds";
    std::vector<std::string> names;
    for (const std::string& path : Content::List("Sounds"))
        names.push_back(std::filesystem::path(path).stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        auto clip = AudioClips::ReadWav(built / (name + ".wav"), name);
        if (!clip) {
            Log::Error("Sounds/{}.yaml: its sound file {} is missing or not 16-bit PCM; build again", name,
                       (built / (name + ".wav")).string());
            continue;
        }
        Audio::Upload(*clip);
        state->clips.InsertOrAssign(name, std::move(*clip));
    }
    return *state;
}

} // namespace

std::optional<AudioClip> AudioClips::ReadWav(const std::filesystem::path& path, std::string name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    AudioClip clip;
    clip.name = std::move(name);
    int bits = 0;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id(bytes.data() + at, 4);
        const std::size_t size = Read32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) break;
        // The 16 bytes cover every field read here, the last being the bit depth at offset 14.
        if (id == "fmt " && size >= 16) {
            if (Read16(bytes.data() + body) != 1) return std::nullopt;
            clip.channels = Read16(bytes.data() + body + 2);
            clip.sampleRate = static_cast<int>(Read32(bytes.data() + body + 4));
            bits = Read16(bytes.data() + body + 14);
        } else if (id == "data") {
            clip.samples.resize(size / 2);
            std::memcpy(clip.samples.data(), bytes.data() + body, clip.samples.size() * 2);
            haveData = true;
        }
        // Chunks are padded to an even length: one of 5 bytes with its body at 20 is followed by
        // the next at 26.
        at = body + size + (size & 1);
    }
    if (!haveData || bits != 16 || clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) return std::nullopt;
    // Samples are interleaved, so 88200 of them in 2 channels at 44100 Hz last 1 second.
    clip.length = static_cast<float>(clip.samples.size() / clip.channels) / static_cast<float>(clip.sampleRate);
    return clip;
}

const AudioClip* AudioClips::Find(std::string_view name) { return S().clips.Find(std::string(name)); }

void AudioClips::Load() { S(); }

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : S().clips) names.push_back(name);
    return names;
}

} // namespace engine
