// The current class's level and experience on the HUD; its button also shows and hides the quest card.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/data/EntityData.h"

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

/// A level counted on the stock of resource 87 against rising points; authored for a counter the HUD does not show.
struct LevelGameData final : IEManagerData {
    std::vector<int> levelUpPoints;

    /// The number of leading points the stock reaches, less one, at least 0; the last index once all are reached.
    int GetLevel(int stock) const;
    /// The points at the level and at the next one; the same point twice at the last level.
    std::pair<int, int> GetLevelUpValues(int level) const;
    int MaxLevel() const { return levelUpPoints.empty() ? 0 : static_cast<int>(levelUpPoints.size()) - 1; }

    static void Describe(engine::Type<LevelGameData>& type);
};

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
