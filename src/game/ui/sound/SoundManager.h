// Sound, music and the player's sound and vibration settings.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {
class AudioSource;
struct AudioClip;
} // namespace engine

namespace game {

struct SoundData;

/// Static; clips are addressed by name. A refused request never fails: it gets a silent, disabled source, so a
/// caller may always set the pitch of what it gets. The service's own timers (cooldowns, single-mode ends, the
/// end of a music fade) count in its per-frame step, so they run out whatever else is stopped or destroyed.
class SoundManager {
public:
    /// World units: positioned sounds farther from the listener are never made.
    static constexpr float SOUND_MAX_DISTANCE = 8.0f;
    /// Seconds of silence between two random tracks.
    static constexpr float RANDOM_MUSIC_DELAY = 5.0f;
    static constexpr float kMusicStopSeconds = 2.5f;
    static constexpr float kMusicFadeBeforeEnd = 3.0f;
    static constexpr float kPitchCheckPeriod = 0.5f;

    /// Raised with the clip name when a track ends or is stopped.
    static inline engine::Event<std::string> OnEndMusic;

    /// From the boot, first of all services; later calls do nothing.
    static void Initialization();
    static bool IsInitialized();

    /// Takes effect on sounds started later.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    /// Takes effect at once.
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    /// Read by the haptics before each vibration; on for a new player.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    /// Clamped to 0..1; rescales the looping and single-mode sounds at once.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    /// Clamped to 0..1.
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    /// `cooldawn` seconds of game time refuse the name again; `singleMod` refuses it while it still plays; a
    /// non-zero `position` places it in the world, refused beyond 8 units of the listener; `pitch` is (step,
    /// hold seconds): each play within the hold is one step higher.
    static engine::AudioSource& PlaySound(std::string_view soundName, bool loop = false, bool reverse = false,
                                          float startPosition = 1, bool singleMod = false, float volume = 1,
                                          float delay = 0, float cooldawn = 0, engine::Vec3 position = engine::Vec3(0),
                                          std::pair<float, float> pitch = {0, 0});
    /// Ends a looping or single-mode sound now; nothing for a name that is not tracked.
    static void StopSound(std::string_view soundName, bool smooth = false);
    static void OnEndAudioClip(std::string_view soundName);
    /// Null when no clip has that name.
    static const engine::AudioClip* GetAudioClip(std::string_view clipName);

    /// Nothing for a name with no clip; with `smooth` a playing track fades out first and this one fades in.
    static void PlayMusic(std::string_view musicName, bool loop = true, float volume = 1, bool smooth = true);
    /// Ends the track after 2.5 s of game time, fading it first with `smooth`; then OnEndMusic and `onStop`.
    static void StopMusic(bool smooth = true, engine::Callback<> onStop = {});
    static void PlayRandomMusic();
    static void OnMusicEnd(std::string_view musicName);
    static void PauseMusic();
    static void ResumeMusic();
    /// Whether the music source is playing; for the settings and tests.
    static bool IsMusicPlaying();
    static std::string CurrentMusicName();
    /// The one music source; null before Initialization.
    static engine::AudioSource* MusicSource();

    static void Load();
    static void Save();
    /// Forgets everything, as a restart does; for tests.
    static void Reset();

private:
    static void Update();
    static void PlaySpellSound(std::string_view clip, engine::Vec3 position, float volume, float cooldown);
};

} // namespace game
