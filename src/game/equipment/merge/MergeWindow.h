// The merge bench: pick three equal items from the grid, or merge every triple at once.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class EquipmentItem;
class ShowableComponent;
struct QuestData;

/// One entry of the grid; picked, it leaves the grid for a slot.
class MergeEquipmentItem final : public engine::Component {
public:
    static void Describe(engine::Type<MergeEquipmentItem>& type);

    void Init();
    void UpdateItem(int uniqueId);
    void ResetItem();
    void ActiveItem(bool active);
    void LockImage();
    void UnlockImage();
    void GlowAnim();

    int UniqueId = 0;
    bool IsActive = false;
    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> lockBackImage;

private:
    void OnClick();

    bool hooked = false;
};

/// The listed items: everything but weapons that is Common or has somewhere to merge to.
class MergeEquipmentItemContent final : public engine::Component {
public:
    static void Describe(engine::Type<MergeEquipmentItemContent>& type);

    static constexpr int kColumns = 5;
    static constexpr float kRowGap = 5;
    /// The well under the bench shows at least this many rows, however small the bag.
    static constexpr int kFewestRows = 3;
    /// Interface units of the well round its rows.
    static constexpr float kWellMargin = 20;

    void Init();
    void Cleanup();
    void UpdateItems();
    void UpdateContentSize();
    static bool CanAddNewItem(int definitionId);
    /// The first three entries of `definitionId` glow; every other entry is locked.
    void GlowCurrentItemId(int definitionId);
    const std::vector<engine::Ref<MergeEquipmentItem>>& Items() const { return items; }

    engine::Ref<engine::RectTransform> contentTransform;
    engine::TemplateRef itemTemplate;
    /// The scrolling well the rows show in, and the window's panel round it: both shrink to a small bag's rows,
    /// never past the heights they were laid out with, which a large bag scrolls in.
    engine::Ref<engine::RectTransform> wellTransform;
    engine::Ref<engine::RectTransform> panelTransform;

private:
    void WhenDestroyed() override;
    void FitWell(float rowsHeight);
    void CreateItems();
    void AddNewItem(int uniqueId);
    void OnAddToMerge(int uniqueId);
    void OnRemoveFromMerge(int uniqueId);
    void OnResetMerge();
    void OnMergedUpdate();

    std::vector<engine::Ref<MergeEquipmentItem>> items;
    float templateHeight = 0;
    float fullWellHeight = 0;
    float fullPanelHeight = 0;
    bool listening = false;
};

/// One of the three chosen; a tap puts it back.
class MergeSlotItem final : public engine::Component {
public:
    static void Describe(engine::Type<MergeSlotItem>& type);

    void Init();
    void UpdateItem(int uniqueId, RarityType rarity, int level, const std::string& sprite);
    void ResetItem();

    bool IsFree = true;
    int UniqueId = 0;
    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Button> button;
    engine::Ref<ShowableComponent> showableItem;

private:
    void OnClick();

    bool hooked = false;
};

class MergePanel final : public engine::Component {
public:
    static void Describe(engine::Type<MergePanel>& type);

    void Init();
    void UpdatePanel();
    void ResetSlotItems();
    void UpdateButtonActive();
    MergeSlotItem* GetNextFreeSlot();
    /// The merge button pulses while three are chosen that can merge.
    void MergeButtonPunchReadyCheck();
    void MergeButtonPunchClose();

    engine::Ref<engine::Button> mergeButton;
    engine::Ref<engine::Button> mergeAllButton;
    engine::Ref<ButtonActive> mergeButtonActive;
    engine::Ref<ButtonActive> mergeAllButtonActive;
    std::vector<engine::Ref<MergeSlotItem>> slotItems;

private:
    void WhenDestroyed() override;
    void OnAddToMerge(int uniqueId);
    void OnRemoveFromMerge(int uniqueId);
    void OnMerge();
    void OnMergeAll();

    bool listening = false;
};

class MergeWindow final : public WindowBase {
public:
    static void Describe(engine::Type<MergeWindow>& type);

    /// The quest of the guided first merge.
    static constexpr int QuestId = 105;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { Hide(); }
    static bool IsNeedShowTutorial(const QuestData* quest);
    /// Starts the guided first merge; the window's opening does it while the merge quest is the current one.
    void OpenWindowTutorial();
    bool IsTutorialRunning() const { return tutorialStatus; }

    engine::Ref<MergePanel> mergePanel;
    engine::Ref<MergeEquipmentItemContent> content;
    engine::Ref<engine::Button> backTapCloseButton;

private:
    void WhenDestroyed() override;
    void OnMergeUpdate();
    void CloseWindowTutorial();
    void OnTutorialAddToMerge(int uniqueId);
    void OnTutorialResetMerge();
    void OnBackTap();

    bool tutorialStatus = false;
};

} // namespace game
