// The window that lists the upgrade lines of the building the hero stands at, one row a line.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace game {

class BuildingBase;
class BuildingUpgradeItem;
struct QuestData;

/// Decides nothing: the building opens it, fills it on every stock change and takes the row presses through the
/// callback it gave. Rows beyond the building's lines are hidden.
class BuildingUpgradeWindow final : public WindowBase {
public:
    static void Describe(engine::Type<BuildingUpgradeWindow>& type);

    /// The first building upgrade; its first row glows while that quest is current and open.
    static constexpr int QuestId = 98;
    /// The panel grows with the rows, which hang from its top: title band, one step a row, and the lip below.
    static constexpr float kHeaderHeight = 150;
    static constexpr float kRowStep = 340;
    static constexpr float kFooterHeight = 40;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Shows `building`'s lines and keeps `onUpgradeButtonClick` for the rows' buttons.
    void UpdateParams(const BuildingBase& building, engine::Callback<int> onUpgradeButtonClick);
    /// Hands the row index to the kept callback; nothing when the window was never filled.
    void OnUpgradeButtonClick(int index);
    /// The quest exists, is the first building upgrade and is not complete.
    static bool IsNeedShowTutorial(const QuestData* quest);

    std::vector<engine::Ref<BuildingUpgradeItem>> upgradeItems;
    engine::Ref<engine::RectTransform> backGroundImage;
    engine::Ref<engine::Button> backTapCloseButton;

protected:
    void WhenDestroyed() override;

private:
    void OpenWindowTutorial();
    void OnBackTap();

    engine::Callback<int> currentOnUpgradeButtonClick;
};

} // namespace game
