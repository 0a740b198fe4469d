// The three picture-quality presets behind the settings' selector, kept across runs.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_ENUM(GraphicsSettingType, int, Low = 0, Medium = 1, High = 2);

/// Saved as {"GraphicsSettingType":"Medium"}; a new player has High.
struct GraphicsSettingSave {
    static constexpr std::string_view SaveKey = "GraphicsSetting";

    GraphicsSettingType GraphicsSettingType = GraphicsSettingType::High;

    static void Describe(engine::Type<GraphicsSettingSave>& type);
};

/// One preset's costs.
struct QualityPreset {
    /// Pixels across the short side of the picture; the other side keeps the window's proportions.
    int renderWidth = 1080;
    /// Samples per pixel; 1 is none.
    int multisampling = 1;
    /// Metres.
    float shadowDistance = 25;
    int frameRate = 60;
    /// Tone, vignette and glow.
    bool postProcessing = true;
};

/// Static; loads on first use and then applies the saved preset, so the quality holds before the settings are
/// ever opened. A choice is applied at once and written with the next save.
class GraphicsSettings {
public:
    static inline engine::Event<> OnGraphicsSettingChange;

    /// Loads and applies the saved preset; later calls do nothing.
    static void Initialization();
    /// Applies the preset of `type`; a number outside 0..2 applies nothing, but the change is still announced.
    static void ChangeGraphicsSettings(int type);
    static GraphicsSettingType CurrentGraphicsSettingType();
    static QualityPreset Preset(GraphicsSettingType type);
    static void Save();
    /// Forgets the loaded record, as a restart does; for tests.
    static void Reset();
};

} // namespace game
