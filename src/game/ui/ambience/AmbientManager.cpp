/*
 * Switches fog, sun, ambient colours, looped sound and particles together when the area type
 * changes. SetAmbient looks up a row of the kLooks table, stops what the last area left running,
 * writes the fog straight to the render settings, and then either sets the sun at once or starts
 * four blends. The fog range is remembered at creation, because switching fog off overwrites it in
 * the render settings. Triggers reach the manager through Instance, which follows the latest one
 * created.
 */
#include "game/ui/ambience/AmbientManager.h"

#include <string_view>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(AmbientManager);

namespace {

constexpr float kBlendSeconds = 2.0f;
constexpr float kLoopVolume = 0.25f;
constexpr std::string_view kNightLoop = "Ambiance_Night_Loop_Stereo";
constexpr std::string_view kWinterLoop = "AmbianceWinter";

enum class Fog { Same, On, Off };
enum class Weather { None, Snow, ArdenLights };

// One area's settings. Colours are hex RGB values, and an empty loop means silence.
struct Look {
    Fog fog;
    std::uint32_t fogColor, sun, sky, equator, ground;
    std::string_view loop;
    Weather weather;
};

// Indexed by AmbientType; anything outside it looks like None.
constexpr Look kLooks[] = {
    {Fog::Same, 0x65C6D9, 0xFFFFE8, 0xFFF6C6, 0xE7E7E4, 0x262626, {}, Weather::None},
    {Fog::Off, 0x65C6D9, 0xFFFFE8, 0xFFF6C6, 0xE7E7E4, 0x262626, kNightLoop, Weather::None},
    {Fog::On, 0x48698C, 0x75C1FF, 0x808EC0, 0xA3AEC8, 0xB0B9E0, {}, Weather::None},
    {Fog::Off, 0x663620, 0xB6E3E8, 0xB1C7FF, 0xCBD2F1, 0x898989, {}, Weather::None},
    {Fog::Off, 0x6586D9, 0x95B2E9, 0xC6C8E1, 0xD0D0E5, 0x262626, kWinterLoop, Weather::Snow},
    {Fog::On, 0x8D65D9, 0xC69FE0, 0xFFF6C6, 0xE7E7E4, 0x262626, {}, Weather::ArdenLights},
    {Fog::Off, 0xD9A765, 0xFEFFDA, 0xFFF6C6, 0xE7E7E4, 0x262626, {}, Weather::ArdenLights},
    {Fog::Off, 0x65C6D9, 0xFEFFDA, 0xFFF6C6, 0xE7E7E4, 0x262626, {}, Weather::None},
};

// Index 8 is already past the eight rows and falls back to row 0, as do negative values. A new
// AmbientType needs its row added at the matching position.
const Look& LookOf(AmbientType type) {
    const int index = static_cast<int>(type);
    return index > 0 && index < static_cast<int>(std::size(kLooks)) ? kLooks[index] : kLooks[0];
}

struct State {
    engine::Ref<AmbientManager> instance;
};

State* state = nullptr;

// Built on first use, so Instance can be called before any manager exists.
State& S() {
    if (!state) state = new State;
    return *state;
}

// One of the three ambient colours of the render settings, as a field a tween can drive.
engine::tween::Tween& BlendAmbient(AmbientManager& owner, engine::Color engine::Ambient::* field, engine::Color end) {
    // Each step reads the whole ambient afresh and replaces a single field. Three of these run
    // side by side, and a copy captured once at the start would write back stale values of the
    // other two colours.
    return engine::tween::To<engine::Color>(
        owner, [field] { return engine::RenderSettings::GetAmbient().*field; },
        [field](engine::Color value) {
            engine::Ambient ambient = engine::RenderSettings::GetAmbient();
            ambient.*field = value;
            engine::RenderSettings::SetAmbient(ambient);
        },
        end, kBlendSeconds);
}

} // namespace

void AmbientManager::Describe(engine::Type<AmbientManager>& type) {
    type.Field("directionalLight", &AmbientManager::directionalLight);
    type.Field("rain", &AmbientManager::rain);
    type.Field("snow", &AmbientManager::snow);
    type.Field("ardenLights", &AmbientManager::ardenLights);
}

AmbientManager* AmbientManager::Instance() { return S().instance.Get(); }

void AmbientManager::WhenCreated() {
    S().instance = this;
    engine::Ambient ambient = engine::RenderSettings::GetAmbient();
    // A scene authored without fog still gets a range to switch on: the default one.
    if (ambient.fogEnd <= ambient.fogStart) ambient = engine::Ambient{};
    // Kept because Fog::Off collapses the range: a scene with fog from 20 to 80 is written as 20
    // to 20, and Fog::On later restores 20 to 80 from here.
    fogStart = ambient.fogStart;
    fogEnd = ambient.fogEnd;
}

// The loops are the sound manager's, not the scene's: left alone, a station's wind would blow on at the next one.
void AmbientManager::WhenDestroyed() {
    KillTweens();
    // Only an area with a loop of its own has one to stop.
    if (LookOf(currentAmbientType).loop.empty()) return;
    SoundManager::StopSound(kNightLoop);
    SoundManager::StopSound(kWinterLoop);
}

engine::Light* AmbientManager::Sun() { return directionalLight ? directionalLight.Get() : engine::Light::Sun(); }

// Stops the four colour blends before new ones start or the manager goes; an old blend left
// running would go on writing its colour over the new area's.
void AmbientManager::KillTweens() {
    for (engine::Ref<engine::tween::Tween>* tween :
         {&currentSunColorTween, &currentSkyColorTween, &currentEquatorColorTween, &currentGroundColorTween})
        if (engine::tween::Tween* running = tween->Get()) running->Kill();
}

void AmbientManager::SetAmbient(AmbientType ambientType, bool smooth) {
    // Entering the same area again neither restarts its loop nor its blends. The flag is not
    // compared, so a type already entered with smooth is not blended by a later call without it.
    if (ambientType == currentAmbientType) return;
    currentAmbientType = ambientType;
    const Look& look = LookOf(ambientType);

    // Both loops are stopped without asking which one is playing, so the next area starts from
    // silence.
    SoundManager::StopSound(kNightLoop);
    SoundManager::StopSound(kWinterLoop);
    if (snow) snow->Stop();

    if (!look.loop.empty()) SoundManager::PlaySound(look.loop, true, false, 1, false, kLoopVolume);
    if (look.weather == Weather::Snow && snow) snow->Play();
    if (look.weather == Weather::ArdenLights && ardenLights) ardenLights->Play();

    KillTweens();
    engine::Ambient ambient = engine::RenderSettings::GetAmbient();
    if (look.fog == Fog::On) {
        ambient.fogStart = fogStart;
        ambient.fogEnd = fogEnd;
    } else if (look.fog == Fog::Off) {
        // An empty range is how fog is switched off. Fog::Same touches neither end, though the fog
        // colour below is still replaced.
        ambient.fogEnd = ambient.fogStart;
    }
    ambient.fogColor = engine::Color::FromHex(look.fogColor);
    engine::RenderSettings::SetAmbient(ambient);

    engine::Light* sun = Sun();
    const engine::Color sunColor = engine::Color::FromHex(look.sun);
    // The blends were killed above, so on this path the ambient colours stay wherever an
    // unfinished blend had brought them.
    if (smooth) {
        // The quick switch of a walk between two areas: the ambient light is left for the next full one.
        if (sun) sun->color = sunColor;
        return;
    }
    // The reference is kept so that KillTweens can stop this blend if the area changes again
    // within its 2 seconds.
    if (sun)
        currentSunColorTween = engine::Ref<engine::tween::Tween>(
            &engine::tween::Field(*sun, &engine::Light::color, sunColor, kBlendSeconds));
    currentSkyColorTween = engine::Ref<engine::tween::Tween>(
        &BlendAmbient(*this, &engine::Ambient::sky, engine::Color::FromHex(look.sky)));
    currentEquatorColorTween = engine::Ref<engine::tween::Tween>(
        &BlendAmbient(*this, &engine::Ambient::equator, engine::Color::FromHex(look.equator)));
    currentGroundColorTween = engine::Ref<engine::tween::Tween>(
        &BlendAmbient(*this, &engine::Ambient::ground, engine::Color::FromHex(look.ground)));
}

} // namespace game
