#include "game/shop/RewardAdWorldPromoWindowController.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/base/costs/Cost.h"
#include "game/shop/RewardAdWorldPromoWindow.h"
#include "game/ui/showable/ShowableComponent.h"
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
    if (showable) showable->Show();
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
    const engine::PixelRect onScreen = rect->ScreenRect();
    const float depth = camera->WorldToScreenPoint(anchor).z;
    if (onScreen.min.x > onScreen.max.x || depth <= 0) return;
    const engine::Vec2 size(camera->PixelSize());
    const engine::Vec2 low = keepInsideMin * size, high = keepInsideMax * size;
    // Pixels to move by on each axis; the foot (with the buttons) wins over the head when both cannot fit.
    auto slide = [](float from, float to, float min, float max) {
        if (to - from > max - min) return (min + max) * 0.5f - (from + to) * 0.5f;
        if (from < min) return min - from;
        if (to > max) return max - to;
        return 0.0f;
    };
    float dy = slide(onScreen.min.y, onScreen.max.y, low.y, high.y);
    if (onScreen.max.y - onScreen.min.y > high.y - low.y) dy = low.y - onScreen.min.y;
    const float dx = slide(onScreen.min.x, onScreen.max.x, low.x, high.x);
    if (dx == 0 && dy == 0) return;
    const float metresPerPixel =
        2 * depth * std::tan(camera->VerticalFieldOfView() * engine::kDegToRad * 0.5f) / size.y;
    const engine::Transform& view = camera->GetTransform();
    GetTransform().SetPosition(anchor + (view.Right() * dx + view.Up() * dy) * metresPerPixel);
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
