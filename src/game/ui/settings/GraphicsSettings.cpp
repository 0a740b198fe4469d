/*
 * Holds the chosen quality preset and pushes its values into the renderer and the frame rate. The
 * record is created and loaded the first time S() is called, which also applies the preset and
 * subscribes Save to the application's save event. Later choices change the record and the engine
 * at once, while storage waits for Save.
 */
#include "game/ui/settings/GraphicsSettings.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {
namespace {

// Low is for phones that cannot keep up: a softer picture at half the frame rate, without the glow pass.
constexpr QualityPreset kLow{480, 1, 25, 30, false};
constexpr QualityPreset kMedium{720, 1, 25, 60, true};
constexpr QualityPreset kHigh{1080, 2, 25, 60, true};

struct State {
    GraphicsSettingSave save;
};

State* state = nullptr;
void Load();

State& S() {
    if (!state) {
        // The state must exist before Load runs: Load calls ChangeGraphicsSettings, which calls
        // S() again, and a null pointer there would start the loading over without end.
        state = new State();
        Load();
    }
    return *state;
}

void Apply(const QualityPreset& preset) {
    engine::RenderSettings::SetRenderWidth(preset.renderWidth);
    engine::RenderSettings::SetMultisampling(preset.multisampling);
    engine::RenderSettings::SetShadowDistance(preset.shadowDistance);
    engine::Time::SetTargetFrameRate(preset.frameRate);
    engine::RenderSettings::SetPostProcessing(preset.postProcessing);
}

void Load() {
    state->save = SaveLoadDataManager::TryLoadValue<GraphicsSettingSave>(GraphicsSettingSave::SaveKey)
                      .value_or(GraphicsSettingSave{});
    // Removing before adding keeps a single subscription even if Save was already listening.
    ApplicationLoader::SaveEvent.Remove(&GraphicsSettings::Save);
    ApplicationLoader::SaveEvent.Add(&GraphicsSettings::Save);
    // Loading takes the same path as a player's choice, so it raises OnGraphicsSettingChange too.
    GraphicsSettings::ChangeGraphicsSettings(int(state->save.GraphicsSettingType));
}

} // namespace

ENGINE_REGISTER(GraphicsSettingSave);

void GraphicsSettingSave::Describe(engine::Type<GraphicsSettingSave>& type) {
    type.Field("GraphicsSettingType", &GraphicsSettingSave::GraphicsSettingType);
}

void GraphicsSettings::Initialization() { S(); }

QualityPreset GraphicsSettings::Preset(GraphicsSettingType type) {
    switch (type) {
    case GraphicsSettingType::Low:
        return kLow;
    case GraphicsSettingType::Medium:
        return kMedium;
    case GraphicsSettingType::High:
        return kHigh;
    }
    // Reached when the value is none of the three names, which an enum cast from a number can be.
    return kHigh;
}

void GraphicsSettings::ChangeGraphicsSettings(int type) {
    State& s = S();
    // The range is checked before the cast, so a 3 leaves both the record and the engine as they
    // were.
    if (type >= int(GraphicsSettingType::Low) && type <= int(GraphicsSettingType::High)) {
        s.save.GraphicsSettingType = GraphicsSettingType(type);
        Apply(Preset(s.save.GraphicsSettingType));
    }
    OnGraphicsSettingChange.Raise();
}

GraphicsSettingType GraphicsSettings::CurrentGraphicsSettingType() { return S().save.GraphicsSettingType; }

void GraphicsSettings::Save() { SaveLoadDataManager::SaveValue(GraphicsSettingSave::SaveKey, S().save); }

void GraphicsSettings::Reset() {
    ApplicationLoader::SaveEvent.Remove(&GraphicsSettings::Save);
    // With the pointer null again, the next use of S() loads the record from storage and applies
    // it.
    delete state;
    state = nullptr;
}

} // namespace game
