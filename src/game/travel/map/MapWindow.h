// The map window (type 15), the HUD button that opens it and the hints of its first openings. From the map the
// hero teleports to a check-point he has reached, to the base, and from the base back to where he left.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
class ScrollView;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class MapContent;
class MapParts;
class PlayGlowItemComponent;
class PlayerCheckPoint;
class PlayerTeleport;
class ShowableComponent;

/// Hidden until the map is owned; a "new" mark and a glow tell of a new map part or teleport stone until tapped.
class OpenMapButton final : public engine::Component {
public:
    static void Describe(engine::Type<OpenMapButton>& type);

    static constexpr float kGlowSeconds = 0.3f;
    static constexpr int kShortGlowSteps = 20;
    static constexpr float kToastSeconds = 4;
    static constexpr std::string_view kBlockedText = "Can't use map now";

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::CanvasGroup> firstGlowImage;
    engine::Ref<engine::Button> openMapButton;
    engine::Ref<engine::Object> newImage;
    engine::Ref<engine::Object> questImage;

    void Init();
    void OnOpenMapButton();
    void OnAddMapLocationQuest();
    void OnRemoveMapLocationQuest();
    void PlayGlowAnim();
    void PlayGlowAnimStop();
    void StopGlowAnim();
    bool SomeNewOnMap() const { return someNewOnMap; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnSomeNewOnMapFound();

    bool someNewOnMap = false;
    bool bound = false;
};

/// The first opening after the map is found shows how to drag the map; the first after a teleport stone makes
/// the base button glow until it is used.
class MapWindowTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<MapWindowTutorial>& type);

    static constexpr float kHintFadeSeconds = 0.1f;

    engine::Ref<engine::Button> teleportBaseButton;
    engine::Ref<PlayGlowItemComponent> teleportBaseGlow;
    engine::Ref<engine::CanvasGroup> scrollHint;
    engine::Ref<engine::ScrollView> scrollView;

    void Init();
    void Cleanup();
    int ScrollCount() const { return scrollCount; }
    bool NeedScrollTutorial() const { return needScrollTutorial; }
    bool NeedFirstGlowBaseButton() const { return needFirstGlowBaseButton; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void OnTeleportStoneFound();
    void OnMapFound();
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnBaseButtonClick();
    void OnScroll();

    bool needFirstGlowBaseButton = false;
    bool needScrollTutorial = false;
    bool baseButtonClicked = false;
    bool windowOpen = false;
    bool listenScroll = false;
    bool subscribed = false;
    bool clickBound = false;
    int scrollCount = 0;
    engine::Vec2 lastScrollPosition{0};
};

class MapWindow final : public WindowBase {
public:
    static void Describe(engine::Type<MapWindow>& type);

    /// Metres from the base's portal within which the hero counts as at the base: the first base, the new one.
    static constexpr float BaseRangeDistance = 10.0f;
    static constexpr float NewBastRangeDistance = 50.0f;
    static constexpr std::string_view kTitleKey = "1698497919";

    engine::Ref<engine::Text> titleText;
    engine::Ref<MapContent> mapContent;
    engine::Ref<MapParts> mapParts;
    engine::Ref<MapWindowTutorial> windowTutorial;
    engine::Ref<engine::Button> teleportButton;
    engine::Ref<ButtonActive> teleportButtonActive;
    engine::Ref<engine::Button> teleportBaseButton;
    engine::Ref<ButtonActive> teleportBaseButtonActive;
    engine::Ref<engine::Button> teleportBackButton;

    /// Opens at once, without the window manager, with the quest button glowing.
    static void OpenWindowData();

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void Cleanup() override;
    void InitializationLocales() override;

    void UpdateWindow();
    void UpdateTeleportButtons();
    bool CanTeleport();
    bool AtBase();
    void OnCheckPointItemButtonClick(int id);
    void OnTeleportButtonClick();
    void OnTeleportBaseButtonClick();
    void OnTeleportBackButtonClick();
    int CurrCheckPointId() const { return currCheckPointId; }
    engine::Vec3 PlayerPosBeforeTeleportToBase() const { return playerPosBeforeTeleportToBase; }

private:
    void OnAfterWorldInitialization();
    void OnTeleportToBaseComplete();
    void OnTeleportBackComplete();
    PlayerCheckPoint* CheckPoints();
    PlayerTeleport* Teleport();
    void SetShown(engine::Button* button, bool shown);

    engine::Ref<PlayerCheckPoint> playerCheckPoint;
    engine::Ref<PlayerTeleport> playerTeleport;
    engine::Vec3 playerPosBeforeTeleportToBase{0};
    int dungeonAreaBeforeTeleportToBase = 0;
    int currCheckPointId = 0;
    bool worldSubscribed = false;
};

} // namespace game
