/*
 * Drives the map from its HUD button through the first-use hints to the teleports. Events from
 * MapUse and WorldManager show and mark the button, and a tap opens the window through
 * WindowManager or, with a quest marked, through OpenWindowData. When a world has finished
 * initializing, the window drops its cached hero components, sets up the map content again and
 * rearms the hints. A click on a map item selects a check-point id that the teleport button then
 * uses. A trip to the base stores the position and dungeon area left behind, and the trip back
 * reads both.
 */
#include "game/travel/map/MapWindow.h"

#include <optional>
#include <string>

#include "engine/navigation/Navigation.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/travel/map/MagicTeleportAtBase.h"
#include "game/travel/map/MapContent.h"
#include "game/travel/map/MapUse.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(OpenMapButton);
ENGINE_REGISTER(MapWindowTutorial);
ENGINE_REGISTER(MapWindow);

namespace {

constexpr std::string_view kNotWalkableText = "Can't teleport there";
/// How far from a teleport's target the ground may be, metres; farther, the teleport is refused.
constexpr float kGroundSearch = 1.0f;

// Places a notification over the button that caused it. A null component or one without a
// RectTransform gives the fixed point (540, 960), so callers may pass an unset reference.
engine::Vec2 CentreOf(const engine::Component* component) {
    const auto* rect = component ? component->GetObject().Get<engine::RectTransform>() : nullptr;
    return rect ? rect->CanvasRect().Center() : engine::Vec2(540, 960);
}

/// A place the hero can stand on, so that no teleport strands him off the ground.
bool IsWalkable(engine::Vec3 position) {
    // Only the presence of a result counts. The sampled point is dropped, and callers teleport to
    // the very position they asked about.
    return engine::Navigation::SamplePosition(position, kGroundSearch).has_value();
}

// Kills the tween already running on this group first, so that two never write alpha at once.
// Returns the tween so that a caller can chain a completion handler.
engine::tween::Tween& Glow(engine::CanvasGroup& glow, float seconds, int loops) {
    engine::tween::Kill(glow);
    return engine::tween::Field(glow, &engine::CanvasGroup::alpha, 1.0f, seconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(loops, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

} // namespace

// The HUD button.

void OpenMapButton::Describe(engine::Type<OpenMapButton>& type) {
    type.Base<engine::Component>();
    type.Field("showable", &OpenMapButton::showable);
    type.Field("firstGlowImage", &OpenMapButton::firstGlowImage);
    type.Field("openMapButton", &OpenMapButton::openMapButton).Required();
    type.Field("newImage", &OpenMapButton::newImage);
    type.Field("questImage", &OpenMapButton::questImage);
}

void OpenMapButton::WhenCreated() {
    // A reference set in the scene wins; otherwise the component on this same object is used.
    if (!showable) showable = GetObject().Get<ShowableComponent>();
    if (ShowableComponent* fade = showable.Get()) fade->Hide();
    if (engine::Object* mark = newImage.Get()) mark->SetActive(false);
    if (engine::Object* mark = questImage.Get()) mark->SetActive(false);
    MapUse::EnsureStarted();
    WorldManager::OnInitialization.Add({this, &OpenMapButton::Init});
    // Init serves both events. If the world is ready before the map is owned, the first run only
    // binds the click and the later one shows the button.
    MapUse::OnMapFound.Add({this, &OpenMapButton::Init});
    MapUse::OnSomeNewOnMapFound.Add({this, &OpenMapButton::OnSomeNewOnMapFound});
    MapUse::OnTeleportStoneFound.Add({this, &OpenMapButton::OnSomeNewOnMapFound});
    // Covers a button created after the world became ready, when OnInitialization may already have
    // been raised.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) Init();
}

// The MapUse and WorldManager events are static and outlive this object, so every handler added in
// WhenCreated has to be removed here.
void OpenMapButton::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &OpenMapButton::Init});
    MapUse::OnMapFound.Remove({this, &OpenMapButton::Init});
    MapUse::OnSomeNewOnMapFound.Remove({this, &OpenMapButton::OnSomeNewOnMapFound});
    MapUse::OnTeleportStoneFound.Remove({this, &OpenMapButton::OnSomeNewOnMapFound});
    if (engine::Button* button = openMapButton.Get(); button && bound)
        button->OnClick.Remove({this, &OpenMapButton::OnOpenMapButton});
}

// May run several times. `bound` keeps the click handler single, as a second one would handle each
// tap twice.
void OpenMapButton::Init() {
    if (MapUse::CanWork())
        if (ShowableComponent* fade = showable.Get()) fade->Show();
    if (engine::Button* button = openMapButton.Get(); button && !bound) {
        button->OnClick.Add({this, &OpenMapButton::OnOpenMapButton});
        bound = true;
    }
}

void OpenMapButton::OnOpenMapButton() {
    // Returns before any mark is cleared, so a tap inside a block zone leaves the marks and the
    // glow for the next try.
    if (!MapUse::CanUseMapByTriggerZone()) {
        GameNotifications::Show(CentreOf(openMapButton.Get()), LocalesManager::Locale(kBlockedText), kToastSeconds);
        return;
    }
    // The quest mark's active state doubles as the flag that picks the way of opening, so it must
    // be read before the mark is switched off below.
    const engine::Object* quest = questImage.Get();
    if (quest && quest->ActiveSelf())
        MapWindow::OpenWindowData();
    else
        WindowManager::OpenWindow(WindowType::MapWindow);
    if (engine::Object* mark = newImage.Get()) mark->SetActive(false);
    StopGlowAnim();
    // With this cleared, a quest removed later may put out the "new" mark again.
    someNewOnMap = false;
    if (engine::Object* mark = questImage.Get()) mark->SetActive(false);
}

void OpenMapButton::OnSomeNewOnMapFound() {
    if (engine::Object* mark = newImage.Get()) mark->SetActive(true);
    PlayGlowAnim();
    someNewOnMap = true;
}

// Lights the "new" mark without setting someNewOnMap. That difference tells
// OnRemoveMapLocationQuest whether the mark is there for the quest alone.
void OpenMapButton::OnAddMapLocationQuest() {
    if (engine::Object* mark = newImage.Get()) mark->SetActive(true);
    PlayGlowAnim();
    if (engine::Object* mark = questImage.Get()) mark->SetActive(true);
}

void OpenMapButton::OnRemoveMapLocationQuest() {
    if (engine::Object* mark = questImage.Get()) mark->SetActive(false);
    // A found part or stone keeps its mark when the quest goes. Say a part is found, then a quest
    // is added and removed: the quest mark disappears, while the "new" mark and the glow stay
    // until the button is tapped.
    if (someNewOnMap) return;
    if (engine::Object* mark = newImage.Get()) mark->SetActive(false);
    StopGlowAnim();
}

void OpenMapButton::PlayGlowAnim() {
    if (engine::CanvasGroup* glow = firstGlowImage.Get()) Glow(*glow, kGlowSeconds, -1);
}

void OpenMapButton::PlayGlowAnimStop() {
    engine::CanvasGroup* glow = firstGlowImage.Get();
    if (!glow) return;
    // A limited glow: 20 passes of 0.3 seconds take about 6 seconds, then StopGlowAnim sets alpha
    // to 0 whatever value the last pass ended on.
    Glow(*glow, kGlowSeconds, kShortGlowSteps).OnComplete({this, &OpenMapButton::StopGlowAnim});
}

void OpenMapButton::StopGlowAnim() {
    engine::CanvasGroup* glow = firstGlowImage.Get();
    if (!glow) return;
    // The tween has to go before alpha is written, or its next step would overwrite the 0.
    engine::tween::Kill(*glow);
    glow->alpha = 0;
}

// First-use hints.

void MapWindowTutorial::Describe(engine::Type<MapWindowTutorial>& type) {
    type.Base<engine::Component>();
    type.Field("teleportBaseButton", &MapWindowTutorial::teleportBaseButton);
    type.Field("teleportBaseGlow", &MapWindowTutorial::teleportBaseGlow);
    type.Field("scrollHint", &MapWindowTutorial::scrollHint);
    type.Field("scrollView", &MapWindowTutorial::scrollView);
}

void MapWindowTutorial::WhenStarted() {
    if (engine::Button* button = teleportBaseButton.Get(); button && !clickBound) {
        button->OnClick.Add({this, &MapWindowTutorial::OnBaseButtonClick});
        clickBound = true;
    }
}

void MapWindowTutorial::WhenDestroyed() {
    Cleanup();
    if (engine::Button* button = teleportBaseButton.Get(); button && clickBound)
        button->OnClick.Remove({this, &MapWindowTutorial::OnBaseButtonClick});
    clickBound = false;
}

// Runs again for each new world, so it first drops the earlier subscriptions; otherwise every
// handler would be added twice. The flags for hints still due are left alone and carry over.
void MapWindowTutorial::Init() {
    Cleanup();
    MapUse::OnTeleportStoneFound.Add({this, &MapWindowTutorial::OnTeleportStoneFound});
    MapUse::OnMapFound.Add({this, &MapWindowTutorial::OnMapFound});
    WindowManager::OnOpenWindow.Add({this, &MapWindowTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &MapWindowTutorial::OnCloseWindow});
    subscribed = true;
}

// Reached from Init, from WhenDestroyed and from MapWindow::Cleanup. `subscribed` turns the
// repeated calls into no-ops.
void MapWindowTutorial::Cleanup() {
    if (!subscribed) return;
    MapUse::OnTeleportStoneFound.Remove({this, &MapWindowTutorial::OnTeleportStoneFound});
    MapUse::OnMapFound.Remove({this, &MapWindowTutorial::OnMapFound});
    WindowManager::OnOpenWindow.Remove({this, &MapWindowTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &MapWindowTutorial::OnCloseWindow});
    subscribed = false;
}

// The finds only raise flags. Nothing is shown until OnOpenWindow next runs for the map.
void MapWindowTutorial::OnTeleportStoneFound() { needFirstGlowBaseButton = true; }
void MapWindowTutorial::OnMapFound() { needScrollTutorial = true; }
void MapWindowTutorial::OnBaseButtonClick() { baseButtonClicked = true; }

void MapWindowTutorial::OnOpenWindow(WindowType type) {
    if (type != WindowType::MapWindow) return;
    windowOpen = true;
    if (needScrollTutorial) {
        if (engine::CanvasGroup* hint = scrollHint.Get()) {
            // Starts from transparent, so the fade to 1 is seen in full whatever alpha the scene
            // gave the hint.
            hint->alpha = 0;
            engine::tween::Field(*hint, &engine::CanvasGroup::alpha, 1.0f, kHintFadeSeconds)
                .Ease(engine::Easing::Linear)
                .SetRealTime();
        }
        // Cleared as soon as the hint is shown, so closing the window without dragging does not
        // bring the fade-in back. listenScroll carries on the wait for the drag.
        needScrollTutorial = false;
        listenScroll = true;
        // Takes the present position as the baseline, so that only movement after the opening
        // counts as a scroll.
        if (const engine::ScrollView* view = scrollView.Get(); view && view->content)
            lastScrollPosition = view->content->anchoredPosition;
    }
    // The flag stays set here, so the glow starts again at every opening until OnCloseWindow sees
    // that the base button was pressed.
    if (needFirstGlowBaseButton)
        if (PlayGlowItemComponent* glow = teleportBaseGlow.Get()) glow->PlayGlowAnim();
}

// The scroll view raises nothing of its own, so a drag is seen as the content moving under a finger.
void MapWindowTutorial::EveryFrame() {
    if (!listenScroll || !windowOpen) return;
    const engine::ScrollView* view = scrollView.Get();
    if (!view || !view->content) return;
    const engine::Vec2 now = view->content->anchoredPosition;
    if (now == lastScrollPosition) return;
    // Stored before the drag test, so movement without a finger, such as the content gliding on,
    // is absorbed and not credited to a later drag.
    lastScrollPosition = now;
    if (view->IsDragging()) OnScroll();
}

// Called for each frame in which a drag moved the content, not once per drag. The first such frame
// is only counted; the second fades the hint out and ends the listening.
void MapWindowTutorial::OnScroll() {
    ++scrollCount;
    if (scrollCount <= 1) return;
    if (engine::CanvasGroup* hint = scrollHint.Get())
        engine::tween::Field(*hint, &engine::CanvasGroup::alpha, 0.0f, kHintFadeSeconds)
            .Ease(engine::Easing::Linear)
            .SetRealTime();
    listenScroll = false;
}

// The glow hint ends on closing, and only if the button was pressed during this opening. The press
// counts even when the teleport itself was refused. listenScroll is kept, so an unfinished scroll
// hint goes on listening at the next opening.
void MapWindowTutorial::OnCloseWindow(WindowType type) {
    if (type != WindowType::MapWindow) return;
    if (needFirstGlowBaseButton && baseButtonClicked) {
        if (PlayGlowItemComponent* glow = teleportBaseGlow.Get()) glow->StopGlowAnim();
        needFirstGlowBaseButton = false;
    }
    baseButtonClicked = false;
    windowOpen = false;
}

// The window.

void MapWindow::Describe(engine::Type<MapWindow>& type) {
    type.Base<WindowBase>();
    type.Field("titleText", &MapWindow::titleText);
    type.Field("mapContent", &MapWindow::mapContent).Required();
    type.Field("mapParts", &MapWindow::mapParts);
    type.Field("windowTutorial", &MapWindow::windowTutorial);
    type.Field("teleportButton", &MapWindow::teleportButton).Required();
    type.Field("teleportButtonActive", &MapWindow::teleportButtonActive);
    type.Field("teleportBaseButton", &MapWindow::teleportBaseButton).Required();
    type.Field("teleportBaseButtonActive", &MapWindow::teleportBaseButtonActive);
    type.Field("teleportBackButton", &MapWindow::teleportBackButton).Required();
}

void MapWindow::OpenWindowData() {
    MapWindow* window = WindowManager::GetWindow<MapWindow>(WindowType::MapWindow);
    if (!window) return;
    window->OpenWindow();
    // Started after the window is open; CloseWindow stops it.
    if (MapContent* content = window->mapContent.Get()) content->QuestButtonPlayGlowAnim();
}

void MapWindow::Initialization(WindowType type) {
    // A second pass would add each click handler again, and one press would then teleport twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (engine::Button* button = teleportButton.Get()) button->OnClick.Add({this, &MapWindow::OnTeleportButtonClick});
    if (engine::Button* button = teleportBaseButton.Get())
        button->OnClick.Add({this, &MapWindow::OnTeleportBaseButtonClick});
    if (engine::Button* button = teleportBackButton.Get())
        button->OnClick.Add({this, &MapWindow::OnTeleportBackButtonClick});
    // Every new world builds the content again for its own hero and markers.
    WorldManager::OnAfterAllInitialization.Add({this, &MapWindow::OnAfterWorldInitialization});
    worldSubscribed = true;
    // The world may have been ready before this window was first set up; the content is then built
    // at once instead of waiting for the next world.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization())
        OnAfterWorldInitialization();
}

void MapWindow::Cleanup() {
    if (worldSubscribed) WorldManager::OnAfterAllInitialization.Remove({this, &MapWindow::OnAfterWorldInitialization});
    worldSubscribed = false;
    if (MapWindowTutorial* tutorial = windowTutorial.Get()) tutorial->Cleanup();
}

void MapWindow::InitializationLocales() {
    if (engine::Text* title = titleText.Get()) title->SetText(LocalesManager::Locale(kTitleKey));
}

// The references are emptied first because CheckPoints and Teleport search only when theirs is
// empty. Content gets the callback through which its items report a chosen check-point.
void MapWindow::OnAfterWorldInitialization() {
    playerCheckPoint.Reset();
    playerTeleport.Reset();
    CheckPoints();
    Teleport();
    if (MapParts* parts = mapParts.Get()) parts->InitPartItems();
    if (MapContent* content = mapContent.Get()) content->Init({this, &MapWindow::OnCheckPointItemButtonClick});
    if (MapWindowTutorial* tutorial = windowTutorial.Get()) tutorial->Init();
}

// Looks the component up on the hero at first use and keeps it. Null while there is no hero or he
// lacks the component, so callers check the result; Teleport works the same way.
PlayerCheckPoint* MapWindow::CheckPoints() {
    if (!playerCheckPoint)
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            playerCheckPoint = hero->GetObject().Get<PlayerCheckPoint>();
    return playerCheckPoint.Get();
}

PlayerTeleport* MapWindow::Teleport() {
    if (!playerTeleport)
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    return playerTeleport.Get();
}

void MapWindow::OpenWindow() {
    // Refreshed before showing, so the window never appears with the items and buttons of the
    // previous opening.
    UpdateWindow();
    Show();
    QuestManager::Event(std::string(MapUse::QuestName), std::string(MapUse::WindowName), std::string(MapUse::OpenEvent),
                        1, "");
}

void MapWindow::CloseWindow() {
    if (MapContent* content = mapContent.Get()) content->QuestButtonStopGlowAnim();
    Hide();
}

void MapWindow::UpdateWindow() {
    // 0 stands for no selection. UpdateTeleportButtons hides the teleport button to match, so a
    // choice does not outlast the opening it was made in.
    currCheckPointId = 0;
    if (MapContent* content = mapContent.Get()) content->UpdateItems();
    UpdateTeleportButtons();
    if (MapParts* parts = mapParts.Get()) parts->UpdatePartItems();
}

// Joins the general rules in MapUse with the hero component's own check. Click handlers ask again,
// since the answer can change after the buttons were drawn.
bool MapWindow::CanTeleport() {
    const PlayerTeleport* teleport = Teleport();
    return MapUse::CanTeleport() && teleport && teleport->CanTeleport();
}

// The portal's own check-point wins over the recorded base, and distance is measured from the
// portal when there is one. A hero 30 metres away is at a base without baseTrigger (limit 50) but
// not at one with it (limit 10); exactly 10 is already outside. Without a record, hero or base the
// answer is false.
bool MapWindow::AtBase() {
    PlayerCheckPoint* record = CheckPoints();
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!record || !hero) return false;
    const MagicTeleportAtBase* portal = record->GetMagicTeleportBase();
    const CheckPoint* base =
        portal && portal->BaseCheckPoint ? portal->BaseCheckPoint.Get() : record->GetBaseCheckPoint();
    if (!base) return false;
    const engine::Vec3 at = portal ? portal->GetTransform().Position() : base->GetTransform().Position();
    const float range = base->baseTrigger ? BaseRangeDistance : NewBastRangeDistance;
    return glm::distance(hero->GetTransform().Position(), at) < range;
}

void MapWindow::SetShown(engine::Button* button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

// The base and back buttons exclude each other through atBase. Back also needs an active portal,
// which OnTeleportToBaseComplete switches on and OnTeleportBackComplete switches off. The
// check-point button waits for a selection.
void MapWindow::UpdateTeleportButtons() {
    const bool canTeleport = CanTeleport();
    const bool atBase = AtBase();
    SetShown(teleportButton.Get(), false);
    SetShown(teleportBaseButton.Get(), canTeleport && !atBase);
    if (ButtonActive* skin = teleportBaseButtonActive.Get()) skin->ActiveButton(canTeleport && !atBase);
    PlayerCheckPoint* record = CheckPoints();
    const MagicTeleportAtBase* portal = record ? record->GetMagicTeleportBase() : nullptr;
    SetShown(teleportBackButton.Get(), canTeleport && atBase && portal && portal->IsActive());
}

void MapWindow::OnCheckPointItemButtonClick(int id) {
    const PlayerCheckPoint* record = CheckPoints();
    // An unavailable check-point is ignored, and an earlier selection stays in force.
    if (!record || !record->IsAvailableTeleport(id)) return;
    currCheckPointId = id;
    SetShown(teleportButton.Get(), true);
    // The button appears even when teleporting is not possible now; only its skin tells, and
    // OnTeleportButtonClick refuses the press.
    if (ButtonActive* skin = teleportButtonActive.Get()) skin->ActiveButton(CanTeleport());
}

void MapWindow::OnTeleportButtonClick() {
    if (!CanTeleport()) return;
    PlayerCheckPoint* record = CheckPoints();
    const CheckPoint* base = record ? record->GetBaseCheckPoint() : nullptr;
    // Choosing the base on the map takes the base button's path, so the return point is stored and
    // the trip back becomes possible.
    if (base && base->Id == currCheckPointId) {
        OnTeleportBaseButtonClick();
        return;
    }
    const CheckPoint* point = record ? record->GetCheckPointById(currCheckPointId) : nullptr;
    PlayerTeleport* teleport = Teleport();
    if (!point || !teleport) return;
    if (!IsWalkable(point->GetTransform().Position())) {
        // A refusal leaves the window open, so another check-point can be picked.
        GameNotifications::Show(CentreOf(teleportButton.Get()), LocalesManager::Locale(kNotWalkableText));
        return;
    }
    // The landing sends its own "Teleport" analytics with the check-point's name.
    teleport->TeleportToCheckPoint(currCheckPointId);
    WindowManager::CloseWindow(WindowType::MapWindow);
}

void MapWindow::OnTeleportBaseButtonClick() {
    // Refusing at the base also protects the return point, which would otherwise be overwritten
    // with a spot beside the portal.
    if (!CanTeleport() || AtBase()) return;
    PlayerCheckPoint* record = CheckPoints();
    PlayerTeleport* teleport = Teleport();
    const CheckPoint* base = record ? record->GetBaseCheckPoint() : nullptr;
    if (!base || !teleport) return;
    if (!IsWalkable(base->GetTransform().Position())) {
        GameNotifications::Show(CentreOf(teleportBaseButton.Get()), LocalesManager::Locale(kNotWalkableText));
        return;
    }
    // Both values must be taken before TeleportTo moves the hero. They belong together: the way
    // back needs the dungeon area as well as the position.
    playerPosBeforeTeleportToBase = teleport->GetTransform().Position();
    dungeonAreaBeforeTeleportToBase = PlayerTeleport::CurrentDungeon();
    // A trip home is a natural break, as a teleport to a base check-point is.
    AdsManager::TryShowInterstitialAd();
    teleport->TeleportTo(base->GetTransform().Position(), base->DungeonArea,
                         {this, &MapWindow::OnTeleportToBaseComplete}, PlayerTeleport::kMapTeleportDelay);
    WindowManager::CloseWindow(WindowType::MapWindow);
}

void MapWindow::OnTeleportToBaseComplete() {
    PlayerCheckPoint* record = CheckPoints();
    MagicTeleportAtBase* portal = record ? record->GetMagicTeleportBase() : nullptr;
    if (portal) portal->ActivateBaseTeleport(playerPosBeforeTeleportToBase, dungeonAreaBeforeTeleportToBase);
    // The buttons are switched directly because UpdateTeleportButtons runs only when the window is
    // refreshed.
    SetShown(teleportBaseButton.Get(), false);
    SetShown(teleportBackButton.Get(), true);
    const CheckPoint* base = portal && portal->BaseCheckPoint ? portal->BaseCheckPoint.Get() : nullptr;
    // With no portal, or a portal without a check-point, the trip is reported as "TeleportBase";
    // only a known base without baseTrigger gives "TeleportNewBase".
    Analytics::Teleport(!base || base->baseTrigger ? "TeleportBase" : "TeleportNewBase", "");
}

void MapWindow::OnTeleportBackButtonClick() {
    if (!CanTeleport() || !AtBase()) return;
    PlayerTeleport* teleport = Teleport();
    if (!teleport) return;
    // The stored spot is wherever the hero stood when he left, which need not be on walkable
    // ground, so it is tested like any other target.
    if (!IsWalkable(playerPosBeforeTeleportToBase)) {
        GameNotifications::Show(CentreOf(teleportBackButton.Get()), LocalesManager::Locale(kNotWalkableText));
        return;
    }
    teleport->TeleportTo(playerPosBeforeTeleportToBase, dungeonAreaBeforeTeleportToBase,
                         {this, &MapWindow::OnTeleportBackComplete}, PlayerTeleport::kMapTeleportDelay);
    WindowManager::CloseWindow(WindowType::MapWindow);
}

void MapWindow::OnTeleportBackComplete() {
    PlayerCheckPoint* record = CheckPoints();
    // Switching the portal off uses up the return: the back button is not offered again until
    // another trip to the base completes.
    if (MagicTeleportAtBase* portal = record ? record->GetMagicTeleportBase() : nullptr)
        portal->DeactivateBaseTeleport();
    SetShown(teleportBaseButton.Get(), true);
    SetShown(teleportBackButton.Get(), false);
    Analytics::Teleport("TeleportBackFromMap", "");
}

} // namespace game
