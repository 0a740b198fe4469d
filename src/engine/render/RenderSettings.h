// How the world is lit and how much drawing it costs: ambient, fog, the post pass and quality, changeable at any time.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace engine {

/// The light that is not the sun: a three-colour sky over the ground, and fog toward the horizon.
struct Ambient {
    Color sky = Color::FromHex(0x6272A8);
    Color equator = Color::FromHex(0x6E5878);
    Color ground = Color::FromHex(0x342A3E);
    /// Linear fog by distance from the camera, in metres; fog off when `fogEnd` <= `fogStart`.
    Color fogColor = Color::FromHex(0x8C6A86);
    float fogStart = 14;
    float fogEnd = 48;
};

/// What a frame may cost.
struct Quality {
    /// The width in pixels the world is drawn at; never above the window's, and 0 means the window's.
    int renderWidth = 0;
    /// 1 for none, else 2 or 4 samples; asks beyond what the device has are cut to it.
    int multisampling = 1;
    /// Metres from the camera's focus that cast shadows; 0 switches shadows off.
    float shadowDistance = 25;
};

/// Static render settings; play never reads them, so they may change between any two frames.
class RenderSettings {
public:
    static const Ambient& GetAmbient();
    static void SetAmbient(const Ambient& ambient);
    static const Quality& GetQuality();
    static void SetQuality(const Quality& quality);
    static void SetRenderWidth(int pixels);
    static void SetMultisampling(int samples);
    static void SetShadowDistance(float metres);
    /// Tone, vignette and glow over the finished world; off draws the world as it is.
    static bool PostProcessing();
    static void SetPostProcessing(bool on);
};

/// Put in a scene to give it its sky: applies its fields to RenderSettings when it is enabled.
class SceneLighting final : public Component {
public:
    static void Describe(Type<SceneLighting>& type);
    /// Applies the fields now; for code that changed them.
    void Apply() const;

    Color sky = Ambient{}.sky;
    Color equator = Ambient{}.equator;
    Color ground = Ambient{}.ground;
    Color fogColor = Ambient{}.fogColor;
    float fogStart = Ambient{}.fogStart;
    float fogEnd = Ambient{}.fogEnd;

protected:
    void WhenEnabled() override { Apply(); }
};

} // namespace engine
