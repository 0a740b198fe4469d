// The upgrade tab of the lab: one row a lab level, highest at the top, two upgrade cards to a line.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/equipment/lab/LabData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class LabLevel;
class LabTabs;
class LabUpgrade;
class NeedResourceItem;

/// One upgrade: its icon and description, its price or its done mark, and the lock of a level not reached.
class LabUpgradeItem final : public engine::Component {
public:
    static void Describe(engine::Type<LabUpgradeItem>& type);

    static constexpr float kGlowInSeconds = 0.2f;
    static constexpr float kGlowOutSeconds = 0.6f;
    static constexpr float kGlowGrowSeconds = 1.5f;

    void Init(int level);
    void UpdateItem(int upgradeId);
    void UpdateItem();
    void UpdateColors(LabUpgradeAreaType areaType);
    void SetEliteItem(bool eliteStatus);
    void UpdateLockStatus();
    void UpdateCostItems();
    /// The lab has not reached this card's level.
    bool IsLock() const;
    bool IsUpgrade() const;
    void SetUpgradeStatusItem();
    void OnUpgradeButtonClick();
    void OnConfirmUpgrade();
    void PlayUpgradeAnim();
    void StopUpgradeAnim();
    void UpdateButtonActive(bool active);
    int UpgradeId() const { return currUpgradeId; }

    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Image> borderIconImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> backIconImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> eliteBorderImage;
    engine::Ref<engine::Image> eliteBorderIconImage;
    engine::Ref<engine::Image> upgradeCostBackImage;
    engine::Ref<engine::Object> shadowImage;
    engine::Ref<engine::Object> eliteShadowImage;
    engine::Ref<engine::Object> upgradeStatusImage;
    engine::Ref<engine::Object> lockStatusImage;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<engine::CanvasGroup> glowImage;
    engine::Ref<engine::Object> upgradeCost;
    std::vector<engine::Ref<CostItem>> costItems;

protected:
    void WhenDestroyed() override;

private:
    LabUpgrade* Upgrade() const;
    bool wired = false;
    int currUpgradeId = 0;
    int currLevel = 0;
};

/// Two cards side by side.
class LabUpgradeDoubleItem final : public engine::Component {
public:
    static void Describe(engine::Type<LabUpgradeDoubleItem>& type);
    engine::Ref<LabUpgradeItem> item1;
    engine::Ref<LabUpgradeItem> item2;
};

/// One lab level's row: its label, its lock, and its pairs of cards.
class LabUpgradeContentItem final : public engine::Component {
public:
    static void Describe(engine::Type<LabUpgradeContentItem>& type);

    static constexpr float kLineGap = 15;
    static constexpr float kRowHeader = 130;

    void Init();
    void CreateItems(int level, const std::vector<LabUpgrade*>& upgrades);
    void UpdateItem();
    void UpdateContentSize();
    float Height() const;
    int Level() const { return currLvl; }
    const engine::OrderedMap<int, engine::Ref<LabUpgradeItem>>& Items() const { return items; }

    engine::Ref<engine::RectTransform> grid;
    /// A pair of cards.
    std::string pairTemplate;
    /// The height of one card, canvas units.
    float itemHeight = 300;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::RectTransform> lockBackImage;

private:
    void ApplyLock();
    engine::OrderedMap<int, engine::Ref<LabUpgradeItem>> items;
    int currLvl = 0;
};

/// A locked placeholder row whose texts are authored on it.
class LabUpgradeContentItemClose final : public engine::Component {
public:
    static void Describe(engine::Type<LabUpgradeContentItemClose>& type);

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> lockText;
    std::string level;
    std::string lockDescription;

protected:
    void WhenStarted() override;
};

/// The rows, stacked from the top, inside a scroll view.
class LabUpgradeContent final : public engine::Component {
public:
    static void Describe(engine::Type<LabUpgradeContent>& type);

    static constexpr float kRowGap = 15;
    static constexpr float kPadding = 40;

    void Init();
    void CreateItems();
    void UpdateItems();
    void UpdateContentSize();
    /// To the bottom, where level 0 is.
    void ScrollTo();
    const engine::OrderedMap<int, engine::Ref<LabUpgradeContentItem>>& Rows() const { return contentItems; }

    std::string itemTemplate;
    engine::Ref<engine::ScrollView> scroll;

private:
    engine::OrderedMap<int, engine::Ref<LabUpgradeContentItem>> contentItems;
    bool built = false;
};

class LabUpgradeWindow final : public WindowBase {
public:
    static void Describe(engine::Type<LabUpgradeWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void Cleanup() override;

    void UpdateNeedResourcesPanel();
    void OnTakeResource(int id, int count);

    engine::Ref<LabUpgradeContent> content;
    engine::Ref<engine::Button> labButton;
    engine::Ref<LabLevel> level;
    engine::Ref<LabTabs> tabs;
    std::vector<engine::Ref<NeedResourceItem>> needResourceItems;

private:
    void OnLabButton();
    void Subscribe(bool on);
    void OnLabNotified();

    std::vector<int> labResources;
    bool subscribed = false;
};

} // namespace game
