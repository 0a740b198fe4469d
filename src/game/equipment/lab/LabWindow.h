// The research tab of the lab: the level bar, the tab badges, the sample counters and one offer card a slot.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class LabOffersContent;
class NeedResourceItem;
class ShowableComponent;

/// "LabWindow" in the save.
struct LabWindowSave {
    static constexpr std::string_view SaveKey = "LabWindow";
    /// The info panel has opened by itself once.
    bool FirstOpen = false;
    static void Describe(engine::Type<LabWindowSave>& type);
};

/// The lab's level and its experience bar, shared by both tabs.
class LabLevel final : public engine::Component {
public:
    static void Describe(engine::Type<LabLevel>& type);

    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kPumpPunch = 0.25f;
    static constexpr float kPumpSeconds = 0.25f;
    static constexpr float kAddDelay = 0.5f;
    static constexpr float kAddHold = 1;

    /// Remembers the level now shown, so that only a rise pumps.
    void Init();
    void UpdateLevel();
    /// The DNA just received, popping up beside the bar; nothing without the pop-up.
    void ShowAddDNA(int count);
    void PlayPumpAnim();

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Text> barText;
    engine::Ref<ShowableComponent> dnaShowable;
    engine::Ref<engine::Text> dnaAddCountText;

private:
    void HideAddDNA();
    int currLvl = -1;
};

/// The badges over the two tabs.
class LabTabs final : public engine::Component {
public:
    static void Describe(engine::Type<LabTabs>& type);
    void UpdateTabs();

    engine::Ref<engine::Object> researchNotificationImage;
    engine::Ref<engine::Object> upgradeNotificationImage;
};

/// What the lab is for, on a panel over the window.
class LabWindowInfo final : public engine::Component {
public:
    static void Describe(engine::Type<LabWindowInfo>& type);
    static constexpr std::string_view kTextKey = "1735958680";

    void Show();
    void Hide();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Button> closeButton;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

class LabWindow final : public WindowBase {
public:
    static void Describe(engine::Type<LabWindow>& type);

    static constexpr float kPumpScale = 1.2f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnShowComplete() override;
    void Cleanup() override;

    /// The refresh and show used when coming back from the upgrade tab, past the window manager.
    void OpenWindowData();
    /// The level bar and the badges.
    void UpdateWindow();
    /// The upgrade tab's button swells, as a reward lands on it.
    void PlayPump();
    /// Where reward icons fly to, as an offset from the window's centre in canvas units.
    engine::Vec3 GetTabPos() const;
    void OnTakeResource(int id, int count);
    void OnInfoButtonClick();
    void UpdateNeedResourcesPanel();
    void Save();

    engine::Ref<LabOffersContent> content;
    engine::Ref<LabLevel> level;
    engine::Ref<engine::Button> labButton;
    engine::Ref<engine::RectTransform> p;
    engine::Ref<engine::Button> infoButton;
    /// Authored beside the lab button; the tabs lead to the upgrades, so it does nothing of its own.
    engine::Ref<engine::Button> upgradesWindowButton;
    engine::Ref<LabWindowInfo> infoWindow;
    engine::Ref<LabTabs> tabs;
    std::vector<engine::Ref<NeedResourceItem>> needResourceItems;

private:
    void OnLabButton();
    void Refresh();
    void Subscribe(bool on);
    void OnLabNotified();

    std::vector<int> labResources;
    LabWindowSave save;
    bool subscribed = false;
};

} // namespace game
