/*
 * Plays effects on short-lived audio sources and music on one lasting source, with all bookkeeping
 * in a single State. PlaySound files looping and single-mode sounds by name so that StopSound and
 * volume changes can find them; the rest get a timed destroy and are forgotten. Update, hooked to
 * the frame event by Initialization, moves fades, notices the end of a track and counts down
 * stops, single-mode ends, cooldowns and pitch memories. A smooth change of a playing track books
 * a stop whose callback starts the next one.
 */
#include "game/ui/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellView.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/ui/sound/SoundData.h"
#include "game/ui/sound/SoundSettings.h"

namespace game {
namespace {

// Compared with a squared length, so a position within 0.00001 units of the origin counts as none.
constexpr float kZeroLengthSquared = 1e-10f;
constexpr float kUntrackedSpare = 0.1f;
constexpr float kReverseLead = 0.01f;
constexpr float kZeroStartPosition = 0.1f;
// Share of the track's volume moved per real second: from full music volume down to silence takes
// 2 s.
constexpr float kFadeRate = 0.5f;

// Remembers the recent plays of one clip name, so that each repeat can sound higher than the last.
struct PitchMemory {
    float step = 0;
    int count = 0;
    float hold = 0;
};

struct PendingStop {
    float left = 0;
    engine::Callback<> onStop;
};

struct State {
    bool initialized = false;
    engine::Ref<engine::Object> playGameobject;
    engine::Ref<engine::AudioSource> musicAudioSource;
    engine::Ref<engine::AudioSource> emptyAudioSource;
    // The volume asked for the current track, before the player's setting is multiplied in; it
    // also scales the fade step.
    float lastMusicVolume = 1;
    // Holds looping and single-mode sounds only, one per clip name.
    engine::OrderedMap<std::string, engine::Ref<engine::AudioSource>> lastPlayed;
    // Volumes the callers asked for, under the same names as lastPlayed.
    engine::OrderedMap<std::string, float> volumes;
    // Seconds of game time left on each single-mode sound.
    engine::OrderedMap<std::string, float> lastPlayedDelays;
    // True once the end of the track has been reported, which keeps Update from raising OnEndMusic
    // again every frame.
    bool isMusicOver = true;
    std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> smoothVolume;
    engine::OrderedMap<std::string, PitchMemory> pitches;
    float pitchesCheckDelay = SoundManager::kPitchCheckPeriod;
    SoundSettings soundSettings;
    // Seconds of game time left on each cooldown.
    engine::OrderedMap<std::string, float> soundCooldawns;
    std::vector<std::string> musics{"DOZudav"};
    std::string currentMusicName;
    // Runs down only while no music plays; starting at 0, it lets the first track begin without a
    // wait.
    float currentRandomMusicDelay = 0;
    std::vector<PendingStop> musicStops;
};

// Stays null until S() is first called, so IsInitialized and MusicSource can answer without
// creating anything.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// One source shared by all refused requests, made on first need. It can be asked for before
// Initialization, so it creates the holding object itself if there is none.
engine::AudioSource& Silent() {
    State& s = S();
    if (!s.emptyAudioSource) {
        if (!s.playGameobject) {
            s.playGameobject = engine::Object::CreateIn(engine::Scenes::Lasting(), "AudioSource");
        }
        engine::AudioSource& silent = s.playGameobject->Add<engine::AudioSource>();
        silent.volume = 0;
        silent.SetEnabled(false);
        s.emptyAudioSource = silent;
    }
    return *s.emptyAudioSource;
}

// Keeps one entry per source: a new target redirects the running fade from the volume it has
// reached, as when a fade-in turns into a fade-out.
void SetFadeTarget(engine::AudioSource& source, float target) {
    auto& fades = S().smoothVolume;
    for (auto& [faded, value] : fades)
        if (faded.Get() == &source) {
            value = target;
            return;
        }
    fades.emplace_back(source, target);
}

// Also sweeps out entries whose source is already gone.
void DropFade(engine::AudioSource& source) {
    std::erase_if(S().smoothVolume, [&](const auto& entry) { return !entry.first || entry.first.Get() == &source; });
}

// Counts each timer down by `seconds` and returns the names that ran out, removing them.
std::vector<std::string> RunDown(engine::OrderedMap<std::string, float>& timers, float seconds) {
    std::vector<std::string> ended;
    for (auto& [name, left] : timers)
        if ((left -= seconds) <= 0) ended.push_back(name);
    // Erased in a second pass, since removing entries while walking the map would upset the walk.
    for (const std::string& name : ended) timers.Erase(name);
    return ended;
}

// Tells whether a sound is out of hearing, and reports through `positioned` whether it has a place
// at all. A sound without one is never refused; a placed one is refused when there is no listener.
// With the listener at the origin, (8, 0, 0) is accepted and (9, 0, 0) is not.
bool Refusable(engine::Vec3 position, bool& positioned) {
    positioned = glm::dot(position, position) >= kZeroLengthSquared;
    if (!positioned) return false;
    if (!engine::Audio::Listener()) return true;
    return glm::length(engine::Audio::ListenerPosition() - position) > SoundManager::SOUND_MAX_DISTANCE;
}

} // namespace

// Spells tell of their casts and hits where they happen, and are heard like any other sound in the world.
void SoundManager::PlaySpellSound(std::string_view clip, engine::Vec3 position, float volume, float cooldown) {
    PlaySound(clip, false, false, 1, false, volume, 0, cooldown, position);
}

void SoundManager::Initialization() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    engine::AudioClips::Load();
    s.playGameobject = engine::Object::CreateIn(engine::Scenes::Lasting(), "AudioSource");
    s.musicAudioSource = s.playGameobject->Add<engine::AudioSource>();
    Silent();
    // Needs the music source made above, because the saved switch and volume are applied to it.
    Load();
    // Removing before adding keeps each handler subscribed just once.
    ApplicationLoader::SaveEvent.Remove(&SoundManager::Save);
    ApplicationLoader::SaveEvent.Add(&SoundManager::Save);
    FrameUpdateEvent::OnUpdate.Remove(&SoundManager::Update);
    FrameUpdateEvent::OnUpdate.Add(&SoundManager::Update);
    SpellView::OnPlaySound.Remove(&SoundManager::PlaySpellSound);
    SpellView::OnPlaySound.Add(&SoundManager::PlaySpellSound);
}

bool SoundManager::IsInitialized() { return state && state->initialized; }

void SoundManager::Load() {
    State& s = S();
    const std::optional<SoundSettings> saved = SaveLoadDataManager::TryLoadValue<SoundSettings>(SoundSettings::SaveKey);
    if (saved && saved->IsCreated) {
        s.soundSettings = *saved;
        if (s.musicAudioSource) {
            s.musicAudioSource->SetEnabled(s.soundSettings.musicEnabled);
            s.musicAudioSource->volume = s.soundSettings.musicVolume;
        }
        return;
    }
    // For a new player the defaults go through the setters, so the music source receives them too,
    // and are saved at once with IsCreated true; the next load then takes the branch above.
    s.soundSettings = SoundSettings{};
    s.soundSettings.IsCreated = true;
    SetSoundEnabled(true);
    SetMusicEnabled(true);
    SetVibrationEnabled(true);
    SetSoundVolume(1);
    SetMusicVolume(1);
    Save();
}

void SoundManager::Save() { SaveLoadDataManager::SaveValue(SoundSettings::SaveKey, S().soundSettings); }

void SoundManager::Reset() {
    // Unsubscribed before the state is deleted; otherwise the next frame's Update would build a
    // new one through S().
    FrameUpdateEvent::OnUpdate.Remove(&SoundManager::Update);
    SpellView::OnPlaySound.Remove(&SoundManager::PlaySpellSound);
    ApplicationLoader::SaveEvent.Remove(&SoundManager::Save);
    delete state;
    state = nullptr;
}

bool SoundManager::SoundEnabled() { return S().soundSettings.soundEnabled; }
void SoundManager::SetSoundEnabled(bool enabled) { S().soundSettings.soundEnabled = enabled; }

bool SoundManager::MusicEnabled() { return S().soundSettings.musicEnabled; }
void SoundManager::SetMusicEnabled(bool enabled) {
    S().soundSettings.musicEnabled = enabled;
    if (engine::AudioSource* music = MusicSource()) music->SetEnabled(enabled);
}

bool SoundManager::VibrationEnabled() { return S().soundSettings.vibrationEnabled; }
void SoundManager::SetVibrationEnabled(bool enabled) { S().soundSettings.vibrationEnabled = enabled; }

float SoundManager::SoundVolume() { return S().soundSettings.soundVolume; }
void SoundManager::SetSoundVolume(float volume) {
    State& s = S();
    s.soundSettings.soundVolume = std::clamp(volume, 0.0f, 1.0f);
    // A tracked sound asked for at 0.5 goes to 0.2 when the setting becomes 0.4; untracked ones
    // keep the volume they started with.
    for (auto& [name, source] : s.lastPlayed)
        if (const float* started = s.volumes.Find(name); started && source)
            source->volume = s.soundSettings.soundVolume * *started;
}

float SoundManager::MusicVolume() { return S().soundSettings.musicVolume; }
void SoundManager::SetMusicVolume(float volume) {
    State& s = S();
    s.soundSettings.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // The track's own volume is multiplied back in: asked at 0.5, with the setting at 0.8, it
    // plays at 0.4.
    if (engine::AudioSource* music = MusicSource()) music->volume = s.soundSettings.musicVolume * s.lastMusicVolume;
}

engine::AudioSource* SoundManager::MusicSource() { return state ? state->musicAudioSource.Get() : nullptr; }

const engine::AudioClip* SoundManager::GetAudioClip(std::string_view clipName) {
    return engine::AudioClips::Find(clipName);
}

engine::AudioSource& SoundManager::PlaySound(std::string_view soundName, bool loop, bool reverse, float startPosition,
                                             bool singleMod, float volume, float delay, float cooldawn,
                                             engine::Vec3 position, std::pair<float, float> pitch) {
    State& s = S();
    if (!s.initialized || soundName.empty()) return Silent();
    const std::string name(soundName);
    if (cooldawn != 0) {
        if (s.soundCooldawns.Contains(name)) return Silent();
        // The cooldown starts before the checks below, so a request they refuse still uses it up.
        s.soundCooldawns.InsertOrAssign(name, cooldawn);
    }
    // The name stays filed until its time runs out or StopSound is called; a loop of the same name
    // blocks it too.
    if (singleMod && s.lastPlayed.Contains(name)) return Silent();
    const engine::AudioClip* clip = GetAudioClip(name);
    if (!clip) return Silent();
    // A fraction of the clip's length, used for reverse play only: 0 becomes 0.1 and anything
    // above 1 is cut to 1.
    const float start = std::min(startPosition == 0 ? kZeroStartPosition : startPosition, 1.0f);

    bool positioned = false;
    if (Refusable(position, positioned)) return Silent();
    engine::AudioSource* source = nullptr;
    // A placed sound gets an object of its own, which can stand at the position and be destroyed
    // whole. Others share playGameobject, where only their component may go.
    if (positioned) {
        engine::Object& holder = engine::Object::Create(name);
        holder.GetTransform().SetPosition(position);
        source = &holder.Add<engine::AudioSource>();
        source->spatialBlend = 1;
        source->minDistance = 1;
        source->maxDistance = SOUND_MAX_DISTANCE;
    } else {
        source = &s.playGameobject->Add<engine::AudioSource>();
    }
    // With sound off the source is still made, filed and cleaned up as usual, but Play is skipped
    // below.
    source->SetEnabled(SoundEnabled());
    source->SetClip(name);
    // Negative pitch plays backwards, so it has to begin near the end: a 2 s clip with start 1
    // begins at 1.99 s.
    if (reverse) {
        source->pitch = -1;
        source->SetTime(start * clip->length - kReverseLead);
    }
    source->loop = loop;

    if (loop || singleMod) {
        s.lastPlayed.InsertOrAssign(name, *source);
        s.volumes.InsertOrAssign(name, volume);
        // A loop has no end to count down to, so it plays until StopSound.
        if (singleMod && !loop) s.lastPlayedDelays.InsertOrAssign(name, clip->length);
    } else if (positioned) {
        // A 2 s clip delayed by 0.5 s is destroyed after 2.6 s, so the wait does not cut off its
        // tail.
        engine::Object::Destroy(source->GetObject(), clip->length + delay + kUntrackedSpare);
    } else {
        engine::Component::Destroy(*source, clip->length + delay + kUntrackedSpare);
    }

    // A designer's entry replaces the caller's volume: with an entry of 0.5, a request of 1 and
    // the setting at 0.8, the clip plays at 0.4.
    const SoundData* data = EntitiesDataManager::GetManagerData<SoundData>();
    const float* designed = data ? data->Volumes.Find(name) : nullptr;
    source->volume = (designed ? *designed : volume) * SoundVolume();
    // A delayed start is the source's own, so it still happens when the asker is gone.
    if (source->Enabled()) source->Play(std::max(delay, 0.0f));

    // With a step of 0.1, plays within the hold get pitch 1, then 1.1, then 1.2. Each play renews
    // the hold, and once the memory is erased the count starts again from 0.
    if (pitch.first != 0 || pitch.second != 0) {
        PitchMemory* memory = s.pitches.Find(name);
        if (memory)
            *memory = {pitch.first, memory->count + 1, pitch.second};
        else
            memory = &s.pitches.InsertOrAssign(name, {pitch.first, 0, pitch.second});
        source->pitch = 1 + memory->step * float(memory->count);
    }
    return *source;
}

void SoundManager::StopSound(std::string_view soundName, bool) {
    State& s = S();
    const std::string name(soundName);
    engine::Ref<engine::AudioSource>* source = s.lastPlayed.Find(name);
    if (!source) return;
    if (*source) {
        engine::AudioSource& playing = **source;
        DropFade(playing);
        // True for a source made for a placed sound, whose object exists only for it. On the
        // shared object just the component is destroyed, because the music source lives there as
        // well.
        if (playing.GetObject().Get<engine::AudioSource>() == &playing &&
            &playing.GetObject() != s.playGameobject.Get())
            engine::Object::DestroyImmediate(playing.GetObject());
        else
            engine::Component::DestroyImmediate(playing);
    }
    // All three records go together, which frees the name for another single-mode play.
    s.lastPlayedDelays.Erase(name);
    s.lastPlayed.Erase(name);
    s.volumes.Erase(name);
}

void SoundManager::OnEndAudioClip(std::string_view soundName) { StopSound(soundName); }

void SoundManager::PlayMusic(std::string_view musicName, bool loop, float volume, bool smooth) {
    State& s = S();
    engine::AudioSource* music = MusicSource();
    if (!music || !GetAudioClip(musicName)) return;
    if (smooth && music->IsPlaying()) {
        // The callback runs seconds later, so it keeps its own copy of the name rather than the
        // caller's view. By then the old track has stopped, and the second call goes past this
        // branch.
        StopMusic(true, engine::Unowned(
                            [name = std::string(musicName), loop, volume] { PlayMusic(name, loop, volume, true); }));
        return;
    }
    // The fade-in starts from volume 0, set below, and Update raises it to this target.
    if (smooth) SetFadeTarget(*music, volume * MusicVolume());
    s.currentMusicName = std::string(musicName);
    s.isMusicOver = false;
    s.lastMusicVolume = volume;
    music->SetClip(s.currentMusicName);
    music->pitch = 1;
    music->SetTime(0);
    music->loop = loop;
    music->volume = smooth ? 0 : volume * MusicVolume();
    music->Play();
}

// Only books the stop; Update carries it out. Each call adds its own entry, so several callbacks
// can wait at once, but without a music source `onStop` is dropped.
void SoundManager::StopMusic(bool smooth, engine::Callback<> onStop) {
    engine::AudioSource* music = MusicSource();
    if (!music) return;
    if (smooth) SetFadeTarget(*music, 0);
    S().musicStops.push_back({kMusicStopSeconds, std::move(onStop)});
}

// While a track plays this only asks it to stop; Update calls again once the silence has lasted
// long enough.
void SoundManager::PlayRandomMusic() {
    State& s = S();
    engine::AudioSource* music = MusicSource();
    if (s.musics.empty() || !music) return;
    if (music->IsPlaying()) {
        StopMusic(true);
        return;
    }
    std::vector<std::string> others;
    for (const std::string& track : s.musics)
        if (track != s.currentMusicName) others.push_back(track);
    // The current track is left out of the draw, unless it is the only one, which then repeats.
    const std::string chosen =
        others.empty() ? s.musics.front() : others.at(engine::Random::Global().Range(0, int(others.size())));
    // Set now but counted only in silence, so it becomes the pause after this track.
    s.currentRandomMusicDelay = RANDOM_MUSIC_DELAY;
    PlayMusic(chosen, false, 1, true);
}

void SoundManager::OnMusicEnd(std::string_view) { PlayRandomMusic(); }

void SoundManager::PauseMusic() {
    if (engine::AudioSource* music = MusicSource()) music->Pause();
}

void SoundManager::ResumeMusic() {
    if (engine::AudioSource* music = MusicSource()) music->UnPause();
}

bool SoundManager::IsMusicPlaying() {
    engine::AudioSource* music = MusicSource();
    return music && music->IsPlaying();
}

std::string SoundManager::CurrentMusicName() { return S().currentMusicName; }

void SoundManager::Update() {
    State& s = S();
    const float delta = engine::Time::Delta();
    engine::AudioSource* music = MusicSource();

    bool reached = false;
    for (auto& [source, target] : s.smoothVolume) {
        if (!source) continue;
        // Fades follow real time, unlike the game-time counters below. A track asked at 0.5 moves
        // 0.005 in a 0.02 s frame.
        const float step = engine::Time::UnscaledDelta() * s.lastMusicVolume * kFadeRate;
        const float now = source->volume;
        // Clamped to land exactly on the target, which is what lets the equality tests below
        // detect arrival.
        const float next = target < now ? std::max(now - step, target) : std::min(now + step, target);
        source->volume = next;
        reached |= next == target;
    }
    if (reached)
        std::erase_if(s.smoothVolume,
                      [](const auto& entry) { return !entry.first || entry.first->volume == entry.second; });

    // Without focus or with music switched off, a silent source is not taken for a finished track
    // and the pause between tracks stands still.
    if (music && MusicEnabled() && engine::Loop::Focused()) {
        if (!music->clip.Name().empty() && !s.isMusicOver) {
            if (!music->IsPlaying()) {
                // Set before the event is raised, since a listener may start a new track, which
                // turns it back to false.
                s.isMusicOver = true;
                OnEndMusic.Raise(std::string(music->clip.Name()));
            } else if (!music->loop && music->Length() - music->Time() < kMusicFadeBeforeEnd) {
                SetFadeTarget(*music, 0);
            }
        }
        if (!music->IsPlaying() && (s.currentRandomMusicDelay -= delta) <= 0) PlayRandomMusic();
    }

    // Stops, ends and cooldowns are counted here rather than by delayed calls, which a world travel drops.
    std::vector<PendingStop> due;
    for (PendingStop& stop : s.musicStops)
        if ((stop.left -= delta) <= 0) due.push_back(stop);
    // Due stops are copied out and removed before any callback runs, because a callback may book
    // another stop and change this list.
    std::erase_if(s.musicStops, [](const PendingStop& stop) { return stop.left <= 0; });
    for (PendingStop& stop : due) {
        if (music) {
            s.isMusicOver = true;
            music->Stop();
            // A leftover target of 0 would pull down the next track that the callback starts.
            DropFade(*music);
            OnEndMusic.Raise(std::string(music->clip.Name()));
        }
        stop.onStop();
    }
    for (const std::string& name : RunDown(s.lastPlayedDelays, delta)) OnEndAudioClip(name);
    RunDown(s.soundCooldawns, delta);

    // Holds shrink in whole 0.5 s steps, so a hold of 1.2 s ends at the third check after it was
    // set.
    if ((s.pitchesCheckDelay -= delta) <= 0) {
        s.pitchesCheckDelay = kPitchCheckPeriod;
        std::vector<std::string> faded;
        for (auto& [name, memory] : s.pitches)
            if ((memory.hold -= kPitchCheckPeriod) <= 0) faded.push_back(name);
        for (const std::string& name : faded) s.pitches.Erase(name);
    }
}

} // namespace game
