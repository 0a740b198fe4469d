#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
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

struct State {
    bool silent = false;
    bool tried = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
};

State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
        Loop::AddSystem(Phase::Late, 10, &Audio::Update);
    }
    return *state;
}

bool Open() {
    State& s = S();
    if (s.tried) return s.context != nullptr;
    s.tried = true;
    if (s.silent) return false;
    s.device = alcOpenDevice(nullptr);
    if (s.device) s.context = alcCreateContext(s.device, nullptr);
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
    return true;
}

} // namespace

void Audio::UseSilence() {
    State& s = S();
    if (!s.tried) s.silent = true, s.tried = true;
}

bool Audio::HasDevice() { return Open(); }

void Audio::Upload(AudioClip& clip) {
    if (!Open() || clip.samples.empty()) return;
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("the sound device refused the clip {}; it will be silent", clip.name);
        clip.buffer = 0;
    }
    clip.samples = {};
}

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
    const float seconds = Loop::Paused() ? 0.0f : Time::UnscaledDelta();
    std::erase_if(s.sources, [](const Ref<AudioSource>& source) { return !source; });
    // A copy: a source that ends may start another through game code.
    const std::vector<Ref<AudioSource>> sources = s.sources;
    for (const Ref<AudioSource>& source : sources)
        if (source && source->IsActiveAndEnabled()) source->Advance(seconds);
}

void Audio::AddSource(AudioSource& source) {
    RemoveSource(source);
    S().sources.emplace_back(&source);
}

void Audio::RemoveSource(AudioSource& source) {
    std::erase_if(S().sources, [&](const Ref<AudioSource>& held) { return held.SameAs(&source); });
}

void Audio::AddListener(AudioListener& listener) {
    RemoveListener(listener);
    S().listeners.emplace_back(&listener);
}

void Audio::RemoveListener(AudioListener& listener) {
    std::erase_if(S().listeners, [&](const Ref<AudioListener>& held) { return held.SameAs(&listener); });
}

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
