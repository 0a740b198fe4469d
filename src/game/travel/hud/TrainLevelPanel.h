// The HUD panel of the train level with its bar, shown while the hero is aboard.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class TrainLevelPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TrainLevelPanel>& type);
    /// The train level that fills the bar.
    static constexpr float MaxLvl = 66;
    /// Seconds of the bar's move and of the level-up punch.
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kPunch = 0.2f;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> barImage;

    void Show();
    void Hide();
    void UpdateLevel();
    /// The level-up animation, for the editor.
    void LvlUpTest();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnUpgradeLevel();
};

} // namespace game
