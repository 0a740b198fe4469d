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
    if (!state) state = new State();
    return *state;
}

} // namespace

void RewardAdWorldPromoWindowController::Describe(engine::Type<RewardAdWorldPromoWindowController>& type) {
    type.Field("alwaysLookAtCamera", &RewardAdWorldPromoWindowController::alwaysLookAtCamera);
    type.Field("showable", &RewardAdWorldPromoWindowController::showable).Required();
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
    restScale = GetTransform().LocalScale().x;
    if (showable) showable->HideImmediately();
    WindowManager::OnOpenWindow.Add({this, &RewardAdWorldPromoWindowController::OnOtherWindowOpened});
    WindowManager::OnCloseWindow.Add({this, &RewardAdWorldPromoWindowController::OnOtherWindowClosed});
}

void RewardAdWorldPromoWindowController::WhenDestroyed() {
    WindowManager::OnOpenWindow.Remove({this, &RewardAdWorldPromoWindowController::OnOtherWindowOpened});
    WindowManager::OnCloseWindow.Remove({this, &RewardAdWorldPromoWindowController::OnOtherWindowClosed});
}

void RewardAdWorldPromoWindowController::OnOtherWindowOpened(WindowType) {
    if (!IsWindowOpen()) return;
    waiting = true;
    Hide();
}

void RewardAdWorldPromoWindowController::OnOtherWindowClosed(WindowType) {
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
    anchor = position + offset;
    anchored = true;
    GetTransform().SetPosition(anchor);
    OpenWindow();
}

void RewardAdWorldPromoWindowController::OpenWindow() {
    lookingAtCamera = alwaysLookAtCamera;
    FaceCamera();
    waiting = WindowManager::IsSomeWindowOpen();
    if (!waiting) Show();
}

void RewardAdWorldPromoWindowController::CloseWindow() {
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
    canvas->sortingOrder = std::max(canvas->sortingOrder, interface->sortingOrder + 1);
}

void RewardAdWorldPromoWindowController::Hide() {
    if (showable) showable->Hide();
}

bool RewardAdWorldPromoWindowController::IsWindowOpen() const { return showable && showable->IsShow(); }

void RewardAdWorldPromoWindowController::AfterFrame() {
    if (!lookingAtCamera) return;
    FaceCamera();
    KeepInView();
}

void RewardAdWorldPromoWindowController::KeepInView() {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* rect = GetObject().Get<engine::RectTransform>();
    if (!anchored || !camera || !rect) return;
    GetTransform().SetPosition(anchor);
    GetTransform().SetLocalScale(engine::Vec3(restScale));
    engine::PixelRect start = rect->ScreenRect();
    const float depth = camera->WorldToScreenPoint(anchor).z;
    if (start.min.x > start.max.x || depth <= 0) return;
    const engine::Vec2 size(camera->PixelSize());
    const std::vector<engine::PixelRect> panels = engine::LabelKeepOut::LastingAreas();
    const engine::PixelRect kept = RoomBetweenColumns({keepInsideMin * size, keepInsideMax * size}, panels, size.x);
    // Seen from far off or on a narrow view the window would be wider than the room: it shrinks about its centre,
    // where it is pinned, to fit.
    const engine::Vec2 extent = start.max - start.min;
    const engine::Vec2 room = kept.max - kept.min;
    const float fit = std::min({1.0f, room.x / std::max(extent.x, 1.0f), room.y / std::max(extent.y, 1.0f)});
    if (fit < 1) {
        GetTransform().SetLocalScale(engine::Vec3(restScale * fit));
        const engine::Vec2 centre = (start.min + start.max) * 0.5f;
        start = {centre + (start.min - centre) * fit, centre + (start.max - centre) * fit};
    }
    const engine::Vec2 shift = SlideClear(start, kept, panels);
    if (shift == engine::Vec2(0)) return;
    const float metresPerPixel =
        2 * depth * std::tan(camera->VerticalFieldOfView() * engine::kDegToRad * 0.5f) / size.y;
    const engine::Transform& view = camera->GetTransform();
    GetTransform().SetPosition(anchor + (view.Right() * shift.x + view.Up() * shift.y) * metresPerPixel);
}

engine::PixelRect RewardAdWorldPromoWindowController::RoomBetweenColumns(const engine::PixelRect& kept,
                                                                         const std::vector<engine::PixelRect>& panels,
                                                                         float viewWidth) {
    engine::PixelRect room = kept;
    for (const engine::PixelRect& panel : panels) {
        if (panel.max.y <= kept.min.y || panel.min.y >= kept.max.y) continue;
        if (panel.max.x <= viewWidth / 3) room.min.x = std::max(room.min.x, panel.max.x);
        if (panel.min.x >= viewWidth * 2 / 3) room.max.x = std::min(room.max.x, panel.min.x);
    }
    return room;
}

engine::Vec2 RewardAdWorldPromoWindowController::SlideClear(const engine::PixelRect& window,
                                                            const engine::PixelRect& kept,
                                                            const std::vector<engine::PixelRect>& panels) {
    const engine::Vec2 extent = window.max - window.min;
    // Into the kept part of the view first; where the window is taller than it, its foot (the buttons) stays in.
    auto into = [](float from, float length, float min, float max, bool footFirst) {
        if (length > max - min) return footFirst ? min - from : (min + max - length) * 0.5f - from;
        return std::clamp(from, min, max - length) - from;
    };
    engine::Vec2 shift{into(window.min.x, extent.x, kept.min.x, kept.max.x, false),
                       into(window.min.y, extent.y, kept.min.y, kept.max.y, true)};
    auto fits = [&](engine::Vec2 at) {
        return at.x >= kept.min.x - 0.5f && at.x + extent.x <= kept.max.x + 0.5f && at.y >= kept.min.y - 0.5f &&
               at.y + extent.y <= kept.max.y + 0.5f;
    };
    // Then out from under each panel it still covers, by the shortest way that keeps it in the kept part; a
    // panel it cannot get clear of stays over it.
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (const engine::PixelRect& panel : panels) {
            const engine::Vec2 at = window.min + shift;
            if (at.x >= panel.max.x || at.x + extent.x <= panel.min.x || at.y >= panel.max.y ||
                at.y + extent.y <= panel.min.y)
                continue;
            const engine::Vec2 ways[] = {{panel.min.x - (at.x + extent.x), 0},
                                         {panel.max.x - at.x, 0},
                                         {0, panel.min.y - (at.y + extent.y)},
                                         {0, panel.max.y - at.y}};
            const engine::Vec2* best = nullptr;
            for (const engine::Vec2& way : ways)
                if (fits(at + way) && (!best || glm::length(way) < glm::length(*best))) best = &way;
            if (!best) continue;
            shift += *best;
            moved = true;
        }
        if (!moved) break;
    }
    return shift;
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
