/*
 * Keeps a playing position that Advance moves on by the seconds it is given, and mirrors it on an
 * OpenAL source when there is one. Play resolves the clip and sets the state; StartDevice begins
 * the sound, either at once or when Advance has used up the delay. SyncDevice then pushes volume,
 * pitch, looping and position as the sound advances. Nothing is read back from the device, so the
 * state runs the same when device_ is 0.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

namespace {

/// The device plays no slower than this; the state still follows the asked pitch.
constexpr float kSlowestDevicePitch = 0.01f;

} // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("mute", &AudioSource::mute);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Action("Play", &AudioSource::Play);
    type.Action("Stop", &AudioSource::Stop);
}

// Uses the clip cached by Play while the name still matches, and otherwise looks it up without
// caching it.
float AudioSource::Length() const {
    const AudioClip* found = resolvedName_ == clip.Name() ? resolved_ : AudioClips::Find(clip.Name());
    return found ? found->length : 0.0f;
}

void AudioSource::Play(float delaySeconds) {
    if (resolvedName_ != clip.Name() || !resolved_) {
        resolvedName_ = clip.Name();
        resolved_ = AudioClips::Find(clip.Name());
    }
    if (!resolved_) {
        Log::Error("{}: no sound clip named \"{}\"", DebugName(), clip.Name());
        return;
    }
    StopDevice();
    if (time_ >= resolved_->length) time_ = 0;
    // Runs after the rewind above: at the end of a 2 s clip with negative pitch, the time goes to
    // 0 and then back to 2, so it plays backwards from the end.
    if (pitch < 0 && time_ <= 0) time_ = resolved_->length;
    playing_ = true;
    paused_ = false;
    delay_ = std::max(0.0f, delaySeconds);
    if (delay_ == 0) StartDevice();
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = delay_ = 0;
    StopDevice();
}

// Advance does nothing while paused, so the time and any remaining delay stand still. During a
// delay there is no device source yet, and only the flag changes.
void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (device_) alSourcePause(device_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (device_) alSourcePlay(device_);
}

void AudioSource::SetTime(float seconds) {
    const float length = Length();
    time_ = std::clamp(seconds, 0.0f, std::max(0.0f, length));
    // The reversed buffer counts from the other end: 0.5 s into a 2 s clip is 1.5 s into it.
    if (device_) alSourcef(device_, AL_SEC_OFFSET, pitch < 0 ? length - time_ : time_);
}

float AudioSource::HeardVolume() const {
    if (mute) return 0;
    const float distance = glm::length(GetTransform().Position() - Audio::ListenerPosition());
    const float span = maxDistance - minDistance;
    const float rolled = distance <= minDistance ? 1.0f
                         : span <= 0             ? 0.0f
                                                 : 1.0f - Clamp01((distance - minDistance) / span);
    // With distances 1 and 8, a source 4.5 away rolls off to 0.5; a blend of 0.5 brings that
    // halfway back to 1, giving 0.75 of the volume.
    return Clamp01(volume) * (1.0f + (rolled - 1.0f) * Clamp01(spatialBlend));
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || paused_ || !resolved_) return;
    if (delay_ > 0) {
        delay_ -= seconds;
        if (delay_ > 0) return;
        // The part of the frame after the delay ran out already counts as playing.
        seconds = -delay_;
        delay_ = 0;
        StartDevice();
    }
    const float length = resolved_->length;
    time_ += seconds * pitch;
    if (length <= 0 || (time_ >= 0 && time_ < length)) {
        SyncDevice();
        return;
    }
    if (loop) {
        // fmod keeps the sign, so playing backwards past the start of a 2 s clip to -0.5 needs the
        // length added to land on 1.5.
        time_ = std::fmod(time_, length);
        if (time_ < 0) time_ += length;
        SyncDevice();
        return;
    }
    playing_ = false;
    time_ = 0;
    StopDevice();
}

void AudioSource::HoldDevice(bool held) {
    // A paused source is left alone, or releasing the hold would start it again.
    if (!device_ || paused_) return;
    if (held)
        alSourcePause(device_);
    else
        alSourcePlay(device_);
}

void AudioSource::StartDevice() {
    if (!resolved_) return;
    const bool backwards = pitch < 0;
    const unsigned buffer = backwards ? resolved_->reversedBuffer : resolved_->buffer;
    // No buffer means no device, or no reversed copy of this clip; the state still runs, unheard.
    if (!buffer) return;
    if (!device_) device_ = Audio::DeviceSource(*this);
    if (!device_) return;
    alSourcei(device_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(device_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(device_, AL_SEC_OFFSET, backwards ? std::max(0.0f, resolved_->length - time_) : time_);
    // Set before playback starts, so the first samples already have the right volume and place.
    SyncDevice();
    alSourcePlay(device_);
}

void AudioSource::StopDevice() {
    Audio::ReleaseDeviceSource(device_);
    device_ = 0;
}

void AudioSource::SyncDevice() {
    if (!device_) return;
    alSourcef(device_, AL_GAIN, HeardVolume());
    // Direction comes from the choice of buffer, so only the size of the pitch is sent. At pitch 0
    // the device creeps on at the slowest rate while the time stands still.
    alSourcef(device_, AL_PITCH, std::max(kSlowestDevicePitch, std::abs(pitch)));
    alSourcei(device_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Heard relative to the listener, so only the direction pans; the volume already holds the distance.
    Vec3 offset = (GetTransform().Position() - Audio::ListenerPosition()) * Clamp01(spatialBlend);
    if (const AudioListener* listener = Audio::Listener())
        offset = listener->GetTransform().InverseTransformDirection(offset);
    // The position is read as an offset from the device's listener; a blend of 0 makes it zero, so
    // the sound does not pan.
    alSourcei(device_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(device_, AL_POSITION, offset.x, offset.y, offset.z);
}

void AudioSource::WhenEnabled() {
    Audio::AddSource(*this);
    if (playOnEnable) Play();
}

// Stop also rewinds, so a source enabled again starts afresh.
void AudioSource::WhenDisabled() {
    Audio::RemoveSource(*this);
    Stop();
}

void AudioSource::WhenDestroyed() { StopDevice(); }

} // namespace engine
