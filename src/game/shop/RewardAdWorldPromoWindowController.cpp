/*
 * Places, shows and hides the scene's promo window and passes the opener's content on to it.
 * Opening by position stores an anchor in the world, turns the window to the camera and shows it,
 * or marks it as waiting while an interface window is up. While it faces the camera it is refitted
 * from that anchor again and again, so neither scale nor position builds up between frames.
 * Closing clears the content; a hide for another window keeps it, so the window can come back
 * without being filled again.
 */
#include "game/shop/RewardAdWorldPromoWindowController.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/costs/Cost.h"
#include "game/shop/RewardAdWorldPromoWindow.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/widgets/CanvasMarkers.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(RewardAdWorldPromoWindowController);

namespace {

struct State {
    engine::Ref<RewardAdWorldPromoWindowController> instance;
};

State* state = nullptr;

State& S() {
    // Built on first use and kept for the rest of the run, so the cached Ref can outlast a scene;
    // Instance tests it before each use.
    if (!state) state = new State();
    return *state;
}

} // namespace

void RewardAdWorldPromoWindowController::Describe(engine::Type<RewardAdWorldPromoWindowController>& type) {
    type.Field("alwaysLookAtCamera", &RewardAdWorldPromoWindowController::alwaysLookAtCamera);
    type.Field("showable", &RewardAdWorldPromoWindowController::showable).Required();
    // The forwarding methods and CloseWindow use this link without a null check, so they depend on
    // it being set; showable is checked at each use.
    type.Field("window", &RewardAdWorldPromoWindowController::window).Required();
    type.Field("offset", &RewardAdWorldPromoWindowController::offset);
}

RewardAdWorldPromoWindowController* RewardAdWorldPromoWindowController::Instance() {
    State& s = S();
    if (!s.instance) s.instance = engine::FindAny<RewardAdWorldPromoWindowController>(true);
    return s.instance.Get();
}

void RewardAdWorldPromoWindowController::CloseCurrent() {
    if (auto* controller = Instance()) controller->CloseWindow();
}

void RewardAdWorldPromoWindowController::WhenCreated() {
    // Read before KeepInView rescales anything. Only x is taken, and it is later written to all
    // three axes, so the resting scale is expected to be uniform.
    restScale = GetTransform().LocalScale().x;
    if (showable) showable->HideImmediately();
    // The events belong to WindowManager, not to this object, so WhenDestroyed removes the same
    // two pairs; one left behind would still name this object after it is gone.
    WindowManager::OnOpenWindow.Add({this, &RewardAdWorldPromoWindowController::OnOtherWindowOpened});
    WindowManager::OnCloseWindow.Add({this, &RewardAdWorldPromoWindowController::OnOtherWindowClosed});
}

void RewardAdWorldPromoWindowController::WhenDestroyed() {
    WindowManager::OnOpenWindow.Remove({this, &RewardAdWorldPromoWindowController::OnOtherWindowOpened});
    WindowManager::OnCloseWindow.Remove({this, &RewardAdWorldPromoWindowController::OnOtherWindowClosed});
}

void RewardAdWorldPromoWindowController::OnOtherWindowOpened(WindowType) {
    // Only a shown window is held back; one that was closed must not reappear when the other
    // window goes away.
    if (!IsWindowOpen()) return;
    waiting = true;
    Hide();
}

void RewardAdWorldPromoWindowController::OnOtherWindowClosed(WindowType) {
    // With two interface windows up, closing one changes nothing while IsSomeWindowOpen still
    // reports the other. A window its opener closed meanwhile has waiting at false and stays
    // hidden.
    if (!waiting || WindowManager::IsSomeWindowOpen()) return;
    waiting = false;
    Show();
}

void RewardAdWorldPromoWindowController::UpdateContent(const std::string& title, const std::string& description,
                                                       const std::string& sprite, int count) {
    window->UpdateContent(title, description, sprite, count);
}

void RewardAdWorldPromoWindowController::UpdateContent(const std::string& title,
                                                       const engine::OrderedMap<int, int>& rewards) {
    window->UpdateContent(title, rewards);
}

void RewardAdWorldPromoWindowController::UpdateRewardButton(engine::Callback<> onCompleteWatchReward,
                                                            const std::string& adPlacement,
                                                            const std::string& iconSprite,
                                                            const std::string& buttonTitle, bool oneButton) {
    window->UpdateRewardButton(std::move(onCompleteWatchReward), adPlacement, iconSprite, buttonTitle, oneButton);
}

void RewardAdWorldPromoWindowController::UpdateFreeButton(engine::Callback<> onFreeButtonClick,
                                                          const std::string& freeButtonTitle) {
    window->UpdateFreeButton(std::move(onFreeButtonClick), freeButtonTitle);
}

void RewardAdWorldPromoWindowController::UpdateDescriptionButton(const std::string& buttonTitle) {
    window->UpdateDescriptionButton(buttonTitle);
}

void RewardAdWorldPromoWindowController::UpdatePurchaseButton(engine::Callback<> onPurchaseButtonClick,
                                                              const Cost& cost) {
    window->UpdatePurchaseButton(std::move(onPurchaseButtonClick), cost);
}

void RewardAdWorldPromoWindowController::OpenWindowData(engine::Vec3 position) {
    // The anchor is kept apart from the transform, which KeepInView moves and then resets to this
    // point. A position of (10, 0, 5) with the default offset (0, 3, 0) gives (10, 3, 5).
    anchor = position + offset;
    anchored = true;
    GetTransform().SetPosition(anchor);
    OpenWindow();
}

void RewardAdWorldPromoWindowController::OpenWindow() {
    // Has to be set before FaceCamera, which returns at once while it is false. With
    // alwaysLookAtCamera off the window is neither turned nor kept in view.
    lookingAtCamera = alwaysLookAtCamera;
    FaceCamera();
    waiting = WindowManager::IsSomeWindowOpen();
    if (!waiting) Show();
}

void RewardAdWorldPromoWindowController::CloseWindow() {
    // Dropped so that an interface window closing later does not bring back a window already
    // emptied.
    waiting = false;
    lookingAtCamera = false;
    Hide();
    window->Clear();
}

void RewardAdWorldPromoWindowController::Show() {
    DrawAboveInterface();
    if (showable) showable->Show();
}

// The HUD's counters, offers, edge markers and the quest card and story bubble all lie on canvases drawn after the
// world's; a window the hero must read and tap goes over them, and takes the taps where they overlap. The
// interface's own windows are no trouble: the window waits hidden while one of them is up.
void RewardAdWorldPromoWindowController::DrawAboveInterface() {
    auto* canvas = GetObject().Get<engine::Canvas>();
    const MainCanvas* main = engine::FindAny<MainCanvas>();
    const auto* interface = main ? main->GetObject().Get<engine::Canvas>() : nullptr;
    if (!canvas || !interface) return;
    // The order is only ever raised: a window at 5 under an interface at 10 goes to 11, and
    // showing it again leaves it at 11.
    canvas->sortingOrder = std::max(canvas->sortingOrder, interface->sortingOrder + 1);
}

void RewardAdWorldPromoWindowController::Hide() {
    if (showable) showable->Hide();
}

bool RewardAdWorldPromoWindowController::IsWindowOpen() const { return showable && showable->IsShow(); }

void RewardAdWorldPromoWindowController::AfterFrame() {
    if (!lookingAtCamera) return;
    // The turn comes first, because the screen rectangle KeepInView measures depends on the
    // rotation.
    FaceCamera();
    KeepInView();
}

void RewardAdWorldPromoWindowController::KeepInView() {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* rect = GetObject().Get<engine::RectTransform>();
    if (!anchored || !camera || !rect) return;
    // Undoes the previous fit before measuring; otherwise a window drawn at half size would be
    // measured at half size and fitted from there.
    GetTransform().SetPosition(anchor);
    GetTransform().SetLocalScale(engine::Vec3(restScale));
    engine::PixelRect start = rect->ScreenRect();
    const float depth = camera->WorldToScreenPoint(anchor).z;
    // An inverted rectangle or an anchor not in front of the camera gives nothing to fit, so the
    // window stays at its anchor and resting scale.
    if (start.min.x > start.max.x || depth <= 0) return;
    const engine::Vec2 size(camera->PixelSize());
    const std::vector<engine::PixelRect> panels = engine::LabelKeepOut::LastingAreas();
    const engine::PixelRect kept =
        engine::LabelKeepOut::RoomBetweenColumns({keepInsideMin * size, keepInsideMax * size}, panels, size.x);
    // Seen from far off the window would be too small to read its counts on a phone: it grows to a readable width,
    // its foot staying where it was, just over its object. On a narrow view it would be wider than the room: it
    // shrinks about its centre, where it is pinned, to fit.
    const engine::Vec2 extent = start.max - start.min;
    const engine::Vec2 room = kept.max - kept.min;
    // In a view 1000 pixels wide, a window 275 wide gets 0.55 * 1000 / 275 = 2. One 800 wide would
    // get 0.69, which is raised to 1, so this term never shrinks.
    const float readable = std::max(1.0f, kReadableShare * size.x / std::max(extent.x, 1.0f));
    const float fit = std::min({readable, room.x / std::max(extent.x, 1.0f), room.y / std::max(extent.y, 1.0f)});
    const engine::Vec2 centre = (start.min + start.max) * 0.5f;
    // Growing about the centre lowers the foot by half the added height, and the lift takes that
    // back: at fit 2 and a height of 100, 50 pixels.
    const engine::Vec2 lift(0, fit > 1 ? (fit - 1) * extent.y * 0.5f : 0);
    start = {centre + (start.min - centre) * fit + lift, centre + (start.max - centre) * fit + lift};
    // Drawn over the interface, it must not hide the HUD's timers and buttons: smaller where it must, beside them.
    const Placement place = PlaceClear(start, kept, panels, kSmallestShare / std::min(fit, 1.0f));
    // The limit given to PlaceClear was divided by a fit below 1 so that both shrinks together
    // stop at 0.6: a fit of 0.8 allows 0.75 more, and 0.8 * 0.75 = 0.6.
    GetTransform().SetLocalScale(engine::Vec3(restScale * fit * place.scale));
    // PlaceClear measured its shift from the box already lifted, while the transform still stands
    // at the anchor, so the lift is added here.
    const engine::Vec2 shift = place.shift + lift;
    if (shift == engine::Vec2(0)) return;
    // At this depth the view is 2 * depth * tan(angle / 2) metres high. At 10 metres and 60
    // degrees that is about 11.5, so in a view 1000 pixels high a shift of 100 pixels is about
    // 1.15 metres.
    const float metresPerPixel =
        2 * depth * std::tan(camera->VerticalFieldOfView() * engine::kDegToRad * 0.5f) / size.y;
    const engine::Transform& view = camera->GetTransform();
    GetTransform().SetPosition(anchor + (view.Right() * shift.x + view.Up() * shift.y) * metresPerPixel);
}

namespace {

bool ClearOfAll(const engine::PixelRect& box, const std::vector<engine::PixelRect>& panels) {
    // The comparisons are strict, so touching edges do not overlap: a box ending at x 100 is clear
    // of a panel starting at 100.
    for (const engine::PixelRect& panel : panels)
        if (box.min.x < panel.max.x && panel.min.x < box.max.x && box.min.y < panel.max.y && panel.min.y < box.max.y)
            return false;
    return true;
}

engine::PixelRect Scaled(const engine::PixelRect& box, float scale) {
    const engine::Vec2 centre = (box.min + box.max) * 0.5f;
    return {centre + (box.min - centre) * scale, centre + (box.max - centre) * scale};
}

} // namespace

RewardAdWorldPromoWindowController::Placement
RewardAdWorldPromoWindowController::PlaceClear(const engine::PixelRect& window, const engine::PixelRect& kept,
                                               const std::vector<engine::PixelRect>& panels, float smallest) {
    constexpr float kStep = 0.05f;
    // The 0.001 absorbs the rounding of repeated subtraction, so that with a smallest of 0.6 the
    // step at 0.6 is still tried. A smallest above 1 is cut to 1, which leaves the full size as
    // the one try.
    for (float scale = 1; scale >= std::min(1.0f, smallest) - 0.001f; scale -= kStep) {
        const engine::PixelRect box = Scaled(window, scale);
        const engine::Vec2 shift = engine::LabelKeepOut::SlideClear(box, kept, panels);
        // A slid box can still lie under a panel, so the result is tested. Sizes fall from 1, so
        // the first clear one is the largest tried.
        if (ClearOfAll({box.min + shift, box.max + shift}, panels)) return {scale, shift};
    }
    return {1, engine::LabelKeepOut::SlideClear(window, kept, panels)};
}

// The canvas lies in the object's x-y plane and is read from its back, so the window takes the camera's own
// rotation: its face is then square to the view wherever on screen it floats.
void RewardAdWorldPromoWindowController::FaceCamera() {
    if (!lookingAtCamera) return;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

} // namespace game
