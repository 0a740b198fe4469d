/*
 * Keeps the one set of render settings that the whole program shares, and lets a scene component
 * write its lighting into it. The setters bring quality values into range as they are stored, so
 * readers get them already limited.
 */
#include "engine/render/RenderSettings.h"

#include "engine/reflect/Type.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    Ambient ambient;
    Quality quality;
    bool post = true;
};

State* state = nullptr;

// Made on first use and never freed.
State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(SceneLighting);

const Ambient& RenderSettings::GetAmbient() { return S().ambient; }
void RenderSettings::SetAmbient(const Ambient& ambient) { S().ambient = ambient; }
const Quality& RenderSettings::GetQuality() { return S().quality; }

// Goes through the single setters so that their limits apply here too.
void RenderSettings::SetQuality(const Quality& quality) {
    SetRenderWidth(quality.renderWidth);
    SetMultisampling(quality.multisampling);
    SetShadowDistance(quality.shadowDistance);
}

void RenderSettings::SetRenderWidth(int pixels) { S().quality.renderWidth = std::max(pixels, 0); }
void RenderSettings::SetMultisampling(int samples) {
    // Rounds down to a supported count: 3 gives 2, 8 gives 4, and 0 or less gives 1.
    S().quality.multisampling = samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
}
void RenderSettings::SetShadowDistance(float metres) { S().quality.shadowDistance = std::max(metres, 0.0f); }
bool RenderSettings::PostProcessing() { return S().post; }
void RenderSettings::SetPostProcessing(bool on) { S().post = on; }

void SceneLighting::Describe(Type<SceneLighting>& type) {
    type.Field("sky", &SceneLighting::sky);
    type.Field("equator", &SceneLighting::equator);
    type.Field("ground", &SceneLighting::ground);
    type.Field("fogColor", &SceneLighting::fogColor);
    type.Field("fogStart", &SceneLighting::fogStart);
    type.Field("fogEnd", &SceneLighting::fogEnd);
}

// The values are matched by position, so their order must follow the fields of Ambient.
void SceneLighting::Apply() const { RenderSettings::SetAmbient({sky, equator, ground, fogColor, fogStart, fogEnd}); }

} // namespace engine
