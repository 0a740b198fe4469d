// The offer cards of the research tab: one a slot, with its samples, timer, reward and reroll.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class LabOfferItem;
class LabResearchSlot;
class LabWindow;
class ShowableComponent;

/// One sample a research needs: its icon, dimmed while it is still missing, spinning while the research runs.
class OfferCostItem final : public engine::Component {
public:
    static void Describe(engine::Type<OfferCostItem>& type);

    void SetActive(bool filled);
    void UpdateItem(int resourceId);
    void PlayAnim();
    void StopAnim();

    engine::Ref<engine::Image> iconImage;
    /// Shown while the sample is missing.
    engine::Ref<engine::Object> activeImage;
    engine::Vec3 rotationAxis{0, 0, 1};
    /// Seconds a turn.
    float rotationSpeed = 1;
};

/// The list of cards; the authored cards are used first, more are made from the template.
class LabOffersContent final : public engine::Component {
public:
    static void Describe(engine::Type<LabOffersContent>& type);

    void Init(LabWindow& window);
    void CreateItems();
    void UpdateItems();
    void UpdateContentSize();

    /// Made for slots beyond the authored cards.
    std::string itemTemplate;
    std::vector<engine::Ref<LabOfferItem>> items;

protected:
    void WhenDestroyed() override;

private:
    void OnCompleteResearch(LabResearchSlot& slot);
    void OnUpgrade(int upgradeId);

    engine::OrderedMap<int, engine::Ref<LabOfferItem>> itemsDva;
    engine::Ref<LabWindow> window;
    bool subscribed = false;
};

class LabOfferItem final : public engine::Component {
public:
    static void Describe(engine::Type<LabOfferItem>& type);

    static constexpr float kPanelSeconds = 0.25f;
    static constexpr float kSliderSeconds = 0.2f;
    static constexpr float kTimerSliderSeconds = 0.1f;
    static constexpr float kRerollSlideSeconds = 0.4f;
    static constexpr float kRerollBackDelay = 0.2f;
    static constexpr float kRerollRestY = 450;
    static constexpr float kIconInterval = 0.1f;
    static constexpr float kIconTurnSeconds = 1;
    static constexpr float kIconPunch = 0.4f;
    static constexpr float kIconPunchSeconds = 0.2f;
    static constexpr float kIconHomeSeconds = 0.75f;
    /// How far below the window's middle, in canvas units, an icon swoops before it rises to its turn.
    static constexpr float kFlightDip = -800;
    static constexpr const char* kBonusText = "Bonus x2!";
    static constexpr const char* kCompleteText = "Complete";
    static constexpr std::string_view kFlyingIconTemplate = "Windows/Lab/FlyingIcon";

    void Init(LabWindow& window, int slotIndex);
    void UpdateItem(int slotIndex);
    void UpdateItemStatus();
    void UpdateRewardItems();
    void UpdateOfferCostItems();

    void OnPullButtonClick();
    void OnRerollButtonClick();
    void OnSpeedUpButton();
    void OnTakeRewardButtonClick();
    void TakeBonusReward();
    /// Icons of `count` of `id` fly from the reward to the tab; onEndAnim runs when the last lands.
    void PlayAnimTakeReward(int id, int count, engine::Callback<> onEndAnim);
    /// How many icons a reward of `count` sends flying.
    static int IconCount(int count);

    void StartRerollTimer();
    void StopRerollTimer();
    void StartResearchTimer();
    void StopResearchTimer();
    void UpdateButtonStatus();

    int CurrentSlot() const { return currSlot; }
    bool IsTakeRewardNow() const { return isTakeRewardNow; }

    engine::Ref<ShowableComponent> lockShowable;
    engine::Ref<ShowableComponent> takeRewardShowable;
    engine::Ref<ShowableComponent> needSlootsShowable;
    engine::Ref<engine::Button> takeRewardButton;
    engine::Ref<ButtonActive> takeRewardButtonActive;
    engine::Ref<engine::Button> rerollButton;
    engine::Ref<engine::Object> rerollButtonImage;
    engine::Ref<ButtonActive> rerollButtonActive;
    engine::Ref<engine::Button> pullButton;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::Image> rarityBackImage;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> rerollCooldownText;
    engine::Ref<engine::Object> timerCloseImage;
    engine::Ref<engine::Image> pullSlider;
    std::string randomMutagenSprite;
    engine::Ref<engine::RectTransform> rerollAnim;
    std::vector<engine::Ref<OfferCostItem>> offerCostItems;
    std::vector<engine::Ref<CostItem>> resourceItems;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    LabResearchSlot* Slot() const;
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void TweenSlider(float value, float seconds);
    void SetPanel(ShowableComponent* panel, bool shown, bool immediately);
    void ResetCard();
    void FlyReward(engine::Callback<> onAllLanded);
    void OnRewardFlown();
    void OnBonusFlown();
    void LaunchIcon(int id, int index, int count, engine::Callback<> onEndAnim);
    void AfterReroll();
    void OnIconTurned(engine::Object* icon);
    void OnIconHome(engine::Object* icon, bool last, engine::Callback<> onEndAnim);
    engine::Routine ResearchTimer();
    engine::Routine RerollTimer();
    void WriteRemaining();

    engine::Ref<LabWindow> window;
    int currSlot = 0;
    float currResearchTime = 0;
    bool isTakeRewardNow = false;
    bool bonusWon = false;
    /// The reward being taken, kept for the bonus flight after the slot has moved on.
    engine::OrderedMap<int, int> keptReward;
    int flightsLeft = 0;
    engine::RoutineId researchTimer;
    engine::RoutineId rerollTimer;
};

/// The pointing hand over the first card's pull button, for a lab that has never researched.
class LabOfferItemHandTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<LabOfferItemHandTutorial>& type);

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kCycleSeconds = 1.25f;

    engine::Ref<engine::Button> pullButton;
    engine::Ref<engine::CanvasGroup> handImage;
    int currSlot = 0;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnOpenWindow(WindowType type);
    void OnPull();
    void ShowHand();
    void HideHand();
    bool active = false;
};

} // namespace game
