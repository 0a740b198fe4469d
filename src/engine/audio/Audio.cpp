/*
 * Holds the program's one OpenAL device and context and moves the registered sources on from the
 * loop's late phase. The shared State is made on first use, which also registers Update, while the
 * device is opened when something first needs it and is tried just once. Without a device the
 * sources still advance, so game code sees sounds run their course in silence. UseSilence has an
 * effect only before that first try.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Clips up to this long also get a reversed copy on the device.
constexpr float kReversibleSeconds = 3;

// A non-null context means the device is open, and tried means the answer is final. Sources and
// listeners are held by Ref, and entries whose object is gone are swept out when the lists are
// used.
struct State {
    bool silent = false;
    bool tried = false;
    bool wasPaused = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
};

// Never deleted, so it is still there when Close runs at exit.
State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
        Loop::AddSystem(Phase::Late, 10, &Audio::Update);
    }
    return *state;
}

/// Hands the device back when the program ends; the sources and buffers go with the context.
void Close() {
    State& s = *state;
    // A context must not be current when it is destroyed, and it has to go before its device.
    alcMakeContextCurrent(nullptr);
    if (s.context) alcDestroyContext(s.context);
    if (s.device) alcCloseDevice(s.device);
    // With the context null, ReleaseDeviceSource does nothing if it is called after this.
    s.context = nullptr;
    s.device = nullptr;
}

// A machine with neither a sound card nor a sound server has nothing to open; asking anyway fills the log with
// the sound library's own complaints.
bool MayHaveSound() {
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored) || std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ignored);
}

bool Open() {
    State& s = S();
    if (s.tried) return s.context != nullptr;
    s.tried = true;
    if (s.silent) return false;
    if (!MayHaveSound()) {
        Log::Info("no sound device on this machine; playing on in silence");
        return false;
    }
    s.device = alcOpenDevice(nullptr);
    if (s.device) s.context = alcCreateContext(s.device, nullptr);
    // Reached with a null context when either the device or the context failed, so the cleanup
    // checks both.
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        Log::Info("no sound device could be opened; playing on in silence");
        if (s.context) alcDestroyContext(s.context);
        if (s.device) alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        return false;
    }
    // Roll-off is worked out by the sources themselves, so it is the same with and without a device.
    alDistanceModel(AL_NONE);
    // Runs at most once, as tried lets just one call get this far.
    std::atexit(&Close);
    return true;
}

} // namespace

void Audio::UseSilence() {
    State& s = S();
    if (!s.tried) s.silent = true, s.tried = true;
}

bool Audio::HasDevice() { return Open(); }

void Audio::Upload(AudioClip& clip) {
    // In silence nothing will ever read the samples.
    if (!Open()) clip.samples = {};
    // Leaves the clip's buffers as they are, in silence as for a clip without samples.
    if (clip.samples.empty()) return;
    const auto format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t));
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, format, clip.samples.data(), bytes, clip.sampleRate);
    if (clip.length <= kReversibleSeconds) {
        // Whole frames backwards, so stereo keeps its sides.
        std::vector<std::int16_t> reversed(clip.samples.size());
        // A frame is one sample per channel: L0 R0 L1 R1 becomes L1 R1 L0 R0.
        const std::size_t frames = clip.samples.size() / clip.channels;
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < clip.channels; ++channel)
                reversed[frame * clip.channels + channel] =
                    clip.samples[(frames - 1 - frame) * clip.channels + channel];
        alGenBuffers(1, &clip.reversedBuffer);
        alBufferData(clip.reversedBuffer, format, reversed.data(), bytes, clip.sampleRate);
    }
    // OpenAL keeps the first error until it is read, so one check covers both buffers, and a
    // failure of either silences both directions.
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("the sound device refused the clip {}; it will be silent", clip.name);
        clip.buffer = clip.reversedBuffer = 0;
    }
    // The device has its own copy by now, so the memory is given back.
    clip.samples = {};
}

// The listener added last wins; when it goes, the one before it takes over.
AudioListener* Audio::Listener() {
    auto& listeners = S().listeners;
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    return listeners.empty() ? nullptr : listeners.back().Get();
}

Vec3 Audio::ListenerPosition() {
    const AudioListener* listener = Listener();
    return listener ? listener->GetTransform().Position() : Vec3(0);
}

void Audio::Update() {
    State& s = S();
    const bool paused = Loop::Paused();
    // Unscaled, so slow motion does not slow the sound. While paused the sources still advance, by
    // zero seconds.
    const float seconds = paused ? 0.0f : Time::UnscaledDelta();
    std::erase_if(s.sources, [](const Ref<AudioSource>& source) { return !source; });
    // A copy: a source that ends may start another through game code.
    const std::vector<Ref<AudioSource>> sources = s.sources;
    // The device is told just when the pause begins or ends, and for disabled sources too.
    if (paused != s.wasPaused) {
        s.wasPaused = paused;
        for (const Ref<AudioSource>& source : sources)
            if (source) source->HoldDevice(paused);
    }
    for (const Ref<AudioSource>& source : sources)
        if (source && source->IsActiveAndEnabled()) source->Advance(seconds);
}

void Audio::AddSource(AudioSource& source) {
    // Removing first keeps a source in the list once, however often it is added.
    RemoveSource(source);
    S().sources.emplace_back(&source);
}

void Audio::RemoveSource(AudioSource& source) {
    std::erase_if(S().sources, [&](const Ref<AudioSource>& held) { return held.SameAs(&source); });
}

void Audio::AddListener(AudioListener& listener) {
    // Adding a listener again moves it to the end, which makes it the one heard.
    RemoveListener(listener);
    S().listeners.emplace_back(&listener);
}

void Audio::RemoveListener(AudioListener& listener) {
    std::erase_if(S().listeners, [&](const Ref<AudioListener>& held) { return held.SameAs(&listener); });
}

// Returns 0 in silence or when the device has no source left to give, so callers must expect it.
unsigned Audio::DeviceSource(AudioSource&) {
    if (!Open()) return 0;
    ALuint id = 0;
    alGenSources(1, &id);
    return alGetError() == AL_NO_ERROR ? id : 0;
}

void Audio::ReleaseDeviceSource(unsigned id) {
    if (id == 0 || !S().context) return;
    ALuint source = id;
    alSourceStop(source);
    alDeleteSources(1, &source);
}

} // namespace engine
