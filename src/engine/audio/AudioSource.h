// A sound played from an object: a clip with volume, pitch, looping, seeking, a delayed start and roll-off.
#pragma once

#include <string>

#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;
struct AudioClip;

/// Its state (playing, time) runs on the frame's real time whether or not a device plays it, so tests and silent
/// machines see exactly what a player hears. An unknown clip name is reported when played, and nothing plays.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// A name from AudioClips.
    AssetName<"sound"> clip;
    /// 0..1.
    float volume = 1;
    /// Speed of play; 2 is an octave up and twice as fast. Negative plays backwards from where it is (the device
    /// picks the direction when play starts, and plays only clips of up to 3 s backwards).
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    /// 0 is heard the same everywhere; 1 fades fully with distance from the listener.
    float spatialBlend = 0;
    /// Metres: full volume up to `minDistance`, falling linearly to silence at `maxDistance`.
    float minDistance = 1;
    float maxDistance = 8;

    void SetClip(std::string name) { clip = AssetName<"sound">(std::move(name)); }
    /// Starts from the current time after `delaySeconds` of real time; IsPlaying is true from the call.
    void Play(float delaySeconds = 0);
    /// Stops and rewinds to the start.
    void Stop();
    void Pause();
    void UnPause();
    /// True from Play until the clip ends (never, looping) or Stop.
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    /// Seconds into the clip.
    float Time() const { return time_; }
    /// Seeks, clamped into the clip; works while stopped too, for the next Play.
    void SetTime(float seconds);
    /// Seconds left before a delayed start.
    float Delay() const { return delay_; }
    /// The clip's length in seconds, 0 when there is none.
    float Length() const;
    /// The volume heard now: volume, mute and roll-off from the listener.
    float HeardVolume() const;

    /// Moves the state on by `seconds`; the audio service calls it each frame.
    void Advance(float seconds);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    friend class Audio;
    /// Holds the device's playback while the application is in the background, without touching the state.
    void HoldDevice(bool held);
    void StartDevice();
    void StopDevice();
    void SyncDevice();

    const AudioClip* resolved_ = nullptr;
    std::string resolvedName_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delay_ = 0;
    unsigned device_ = 0;
};

} // namespace engine
