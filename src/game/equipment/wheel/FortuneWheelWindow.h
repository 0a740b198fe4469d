// The fortune wheel's window: the wheel that turns to the landed sector, a pay button for each resource with its
// rising price, the free roll after an ad, the skip switch and the time to the daily refresh.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
namespace tween {
class Tween;
}
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class WatchRewardedButton;

/// One sector's icon, tinted to show the rarity a rarity-up roll would give.
class FortuneWheelItem final : public engine::Component {
public:
    static void Describe(engine::Type<FortuneWheelItem>& type);

    static engine::Color BorderColor(RarityType rarity);

    void Init(FortuneWheelCategory category, const std::string& sprite);
    void UpdateColor(RarityType rarity);
    void ResetItem() { UpdateColor(RarityType::Uncommon); }

    FortuneWheelCategory Category = FortuneWheelCategory::None;
    engine::Ref<engine::Image> iconImage;
};

/// The turning wheel. A roll that comes while another is on show waits its turn, and each roll's end runs only
/// with its own record.
class FortuneWheel final : public engine::Component {
public:
    static void Describe(engine::Type<FortuneWheel>& type);

    static constexpr float kSpinSeconds = 5;
    static constexpr float kExtraTurns = 1440;

    void InitItems();
    void RollCraft(const FortuneWheelCraftData& data);
    /// The angle range of a sector, in degrees.
    static std::pair<float, float> CategoryPosition(FortuneWheelCategory category);
    bool IsSpinning() const { return spinning; }
    std::size_t Waiting() const { return waiting.size(); }

    engine::Ref<engine::RectTransform> wheelTransform;

private:
    void Start(FortuneWheelCraftData data);
    void CraftResult(FortuneWheelCraftData data);
    void OpenRewardItemsWindow(const FortuneWheelCraftData& data);
    void OnSpinEnd();
    void SetAngle(float angle);
    void StartNextWaiting();
    void OnWindowClosed(WindowType type);
    void WhenDestroyed() override;

    std::vector<engine::Ref<FortuneWheelItem>> items;
    std::vector<engine::Vec2> basePositions;
    engine::Ref<engine::tween::Tween> spin;
    float currentAngle = 0;
    std::deque<FortuneWheelCraftData> waiting;
    FortuneWheelCraftData currCraftData;
    bool spinning = false;
    /// A waiting roll holds back until the player has closed the last one's reward, so no reward hides another.
    bool holdForReward = false;
};

class FortuneWheelCraftButton final : public engine::Component {
public:
    static void Describe(engine::Type<FortuneWheelCraftButton>& type);

    void Init(int resourceId);
    void UpdateItem(int count);
    int CostId() const { return costId; }

    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> craftButton;
    engine::Ref<ButtonActive> craftButtonActive;

private:
    void OnCraftButtonClick();

    int costId = 0;
    bool hooked = false;
};

class FortuneWheelWindow final : public WindowBase {
public:
    static void Describe(engine::Type<FortuneWheelWindow>& type);

    static constexpr const char* kNotReady = "RewardedAd is not ready";
    static constexpr float kTipAbove = 100;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateButtons();
    void TimerUpdate();

    engine::Ref<FortuneWheel> wheel;
    engine::Ref<engine::Toggle> skipAnimToggle;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<WatchRewardedButton> watchRewardedButton;
    std::vector<engine::Ref<FortuneWheelCraftButton>> buttons;

private:
    void WhenDestroyed() override;
    void InitButtons();
    void UpdateAdButton();
    void OnSkipAnimToggleClick(bool skip);
    void OnCraft(const FortuneWheelCraftData& data);
    void OnFreeRoll();
    void OnNotReady();
    void OnBackTap();

    bool open = false;
};

} // namespace game
