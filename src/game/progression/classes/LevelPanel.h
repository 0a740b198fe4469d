// The current class's level and experience on the HUD; its button also shows and hides the quest card.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class ShowableComponent;

/// One on the HUD, shown once the class system works. Boss fights and the arena hide it while they run.
class LevelPanel final : public engine::Component {
public:
    static void Describe(engine::Type<LevelPanel>& type);

    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kBarOutDelay = 0.1f;
    static constexpr float kBarOutSeconds = 0.15f;
    static constexpr float kBarInSeconds = 0.1f;
    static constexpr float kPunch = 0.25f;
    static constexpr float kPunchSeconds = 0.25f;
    /// The resource a level counter of points would count; the panel itself does not read it.
    static constexpr int LEVEL_POINT_ID = 87;

    /// The panel of the loaded HUD, or null.
    static LevelPanel* Instance();

    void Show();
    void Hide();
    /// Redraws the current class's level and experience.
    void Refresh();
    int ShownLevel() const { return currLvl; }

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::Image> barImage;
    /// Fades out and in around a level-up; the bar's own group when not set.
    engine::Ref<engine::CanvasGroup> barGroup;
    engine::Ref<engine::Text> expText;
    engine::Ref<ShowableComponent> showable;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPlayerClassWork();
    void OnAddExperience(int);
    void OnLevelUp();
    void OnLevelButton();
    float CurrentFill() const;

    int currLvl = 0;
};

} // namespace game
