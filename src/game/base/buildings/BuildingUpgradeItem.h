// One row of the upgrade window: a line's title, level, values now and next, the two prices and the button.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

class BuildingBase;
class ButtonActive;
struct BuildingUpgrade;

/// Shows what its window hands it and keeps no state; every part may be missing.
class BuildingUpgradeItem final : public engine::Component {
public:
    static void Describe(engine::Type<BuildingUpgradeItem>& type);

    /// The red of a price the stock cannot cover.
    static constexpr const char* kShortColor = "#FF4E4E";
    /// Seconds of one fade of the tutorial glow.
    static constexpr float kGlowSeconds = 1;

    /// Fills the row with line `index` of `building`.
    void Fill(const BuildingBase& building, int index);
    /// Fades the glow in and out for good, from transparent.
    void GlowAnim();
    /// Stops the glow and hides it.
    void ResetItem();

    engine::Ref<engine::Text> UpgradeTitleText;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Image> UpgradeIcon;
    engine::Ref<engine::Text> FromValueText;
    engine::Ref<engine::Text> toValueText;
    engine::Ref<engine::Object> GreaterThanImage;
    engine::Ref<engine::Text> AdditionalDescriptionText;
    engine::Ref<engine::Image> MainCostIcon;
    engine::Ref<engine::Text> mainCostText;
    engine::Ref<engine::Image> AdditionalCostIcon;
    engine::Ref<engine::Text> AdditionalCostText;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Object> MaxLevelGo;
    engine::Ref<engine::Text> MaxLevelDescription;
    engine::Ref<engine::CanvasGroup> glowImage;
    engine::Ref<ButtonActive> upgradeButtonActive;

private:
    void FillNext(const BuildingUpgrade& upgrade, int level, int value);
    void FillMax(const BuildingUpgrade& upgrade, int level);
    static void SetPrice(engine::Image* icon, engine::Text* text, int resource, int count);
};

} // namespace game
