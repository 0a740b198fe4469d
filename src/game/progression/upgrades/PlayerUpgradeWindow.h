// The window of the hero's characteristic upgrades: a row a characteristic with its level, its value now and
// next, the price of the next level and a button; three counters of the upgrade resources.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
// Forward declarations are enough in this header because these types appear only inside Ref
// members or as pointers; a source file that calls into them has to include their own headers.
class Button;
class CanvasGroup;
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class NeedResourceItem;
class WindowTip;
struct QuestData;

/// One characteristic.
class PlayerUpgradeRow final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeRow>& type);

    static constexpr float kTipDrop = 50;

    void Init(engine::Callback<int> onUpgradeCharacteristic, engine::Callback<int, engine::Vec2> onClickCharacteristic,
              int characteristicId, const std::string& sprite, const std::string& title);
    // Both values are totals at their level, the way UpgradesManager::GetValueByLevel returns
    // them, and not the gain between the two levels.
    void UpdateItem(int level, float currValue, float nextValue, bool percent);
    // Need comes before has in both pairs, and all four are plain ints, so swapped arguments still
    // compile. The additional half is there because a price holds a second resource only on the
    // levels its rule picks.
    void UpdateCostItem(int needValue, int hasValue, const std::string& sprite, int additionalNeedValue,
                        int additionalHasValue, const std::string& additionalSprite);
    bool CanUpgradeToNextLevel(int needValue, int hasCostValue, int additionalNeedValue,
                               int additionalHasCostValue) const;
    // A MaxLevel of 0 in the data means no cap, so UpgradesManager::CanUpgradeToNextLevel stays
    // true for such a characteristic at any level.
    void UpdateMaxLevelItem();
    void GlowAnim();
    void ResetItem();
    int CharacteristicId() const { return characteristicId; }

    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Object> maxLevelText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<engine::HorizontalLayout> costItemGroup;
    engine::Ref<CostItem> costItem;
    engine::Ref<CostItem> additionalCostItem;
    engine::Ref<engine::CanvasGroup> glowImage;
    engine::Ref<engine::Button> tipButton;

private:
    void OnUpgrade();
    void OnTip();
    engine::Callback<int> onUpgradeCharacteristic;
    engine::Callback<int, engine::Vec2> onClickCharacteristic;
    // Stays 0 until a real id is given, so CharacteristicId() tells nothing useful on a fresh row.
    int characteristicId = 0;
    bool wired = false;
};

/// The rows, in the data's order; a row may wait for a quest.
class PlayerUpgradeContent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeContent>& type);

    static constexpr float kRowGap = 18;

    void Init();
    void CreateItems();
    void UpdateItems();
    void UpdateItem(int characteristicId);
    // Kept apart from UpdateItem because a price line also depends on what the player holds, which
    // can change while the level and the value stay the same.
    void UpdateCostItem(int characteristicId);
    void UpdateCostItems();
    void UpdateClosedUpgrades();
    void UpdateContentSize();
    void OnUpgrade(int characteristicId);
    void OnUpgradeCharacteristic(int characteristicId);
    void OnCharacteristicItemButtonClick(int id, engine::Vec2 position);
    void GlowItem(int characteristicId);
    void Cleanup();
    // Gives a plain pointer while the map keeps the Ref, so look the row up again rather than
    // storing the result.
    PlayerUpgradeRow* Item(int characteristicId) const;

    std::string itemTemplate;
    float itemHeight = 200;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<WindowTip> windowTip;
    /// Characteristic id to the quest that shows its row.
    engine::OrderedMap<int, int> characteristicsOpenAfterQuests;

protected:
    void WhenDestroyed() override;

private:
    // Keyed by characteristic id, so an id has at most one row even if the data names it twice.
    engine::OrderedMap<int, engine::Ref<PlayerUpgradeRow>> items;
    bool subscribed = false;
};

/// Window 8.
class PlayerUpgradeWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerUpgradeWindow>& type);

    static constexpr const char* EventName = "Upgrade";

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void InitNeedResourcePanel();
    void UpdateNeedResourcePanel();
    void OnUpdateStock(int id, int resCount);
    // Static, so it can be asked without a window object, and its answer cannot rest on this
    // window's fields.
    static bool IsNeedShowTutorial(const QuestData* questData);
    void OpenWindowTutorial();

    // Resource ids, a list separate from both needResourceItems and the content that sets prices.
    // Prices take their resources from ResourceType and the tiers, so a new price resource does
    // not appear here by itself.
    std::vector<int> UpgradeResources{429, 430, 431};
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<PlayerUpgradeContent> content;
    engine::Ref<WindowTip> windowTip;
    std::vector<engine::Ref<NeedResourceItem>> needResourceItems;

protected:
    void WhenDestroyed() override;

private:
    // One method serves both directions, so the same callback can be put on and taken off in one
    // place.
    void SubscribeStock(bool on);
    bool stockSubscribed = false;
    bool wired = false;
};

} // namespace game
