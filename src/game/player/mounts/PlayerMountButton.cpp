/*
 * Keeps the HUD button in step with the stable and the rider. WhenStarted subscribes to the mount,
 * dismount and choice events, and each of them runs Refresh, which picks the sprites and then
 * shows or hides the button. Click only asks the live PlayerMount to get on or off; the picture
 * follows when the resulting event comes back to Refresh. Subscriptions made in WhenStarted are
 * undone in WhenDestroyed, because the static events outlive this component.
 */
#include "game/player/mounts/PlayerMountButton.h"

#include "engine/reflect/Codec.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/boot/GameManager.h"
#include "game/player/mounts/PlayerMount.h"
#include "game/player/mounts/PlayerStableManager.h"
#include "game/travel/TravelManager.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {
namespace {

// Looks the kind up in the enum's reflected values, so 3 gives "Wolf"; a number that is not listed
// falls through to "None".
std::string MountName(MountType type) {
    for (const auto& [name, value] : engine::detail::EnumValues(typeid(MountType), EngineEnumText(MountType{})))
        if (value == static_cast<std::int64_t>(type)) return name;
    return "None";
}

} // namespace

ENGINE_REGISTER(PlayerMountButton);

void PlayerMountButton::Describe(engine::Type<PlayerMountButton>& type) {
    type.Field("canvasGroup", &PlayerMountButton::canvasGroup);
    type.Field("button", &PlayerMountButton::button);
    type.Field("mountImage", &PlayerMountButton::mountImage);
    type.Field("mountBackImage", &PlayerMountButton::mountBackImage);
    type.Field("activeButtonSprite", &PlayerMountButton::activeButtonSprite);
    type.Field("nonActiveButtonSprite", &PlayerMountButton::nonActiveButtonSprite);
    type.Action("Click", &PlayerMountButton::Click);
}

void PlayerMountButton::WhenStarted() {
    if (!button) button = Get<engine::Button>();
    if (!canvasGroup) canvasGroup = Get<engine::CanvasGroup>();
    // Whatever the content authored, the first refresh must fade toward the right state, not assume it.
    if (canvasGroup) isShowNow = canvasGroup->alpha > 0;
    if (button) button->OnClick.Add({this, &PlayerMountButton::Click});
    GameManager::OnBeforeSceneLoad.Add({this, &PlayerMountButton::OnLevelLoad});
    TravelManager::OnTravelStart.Add({this, &PlayerMountButton::OnTravelStart});
    PlayerMount::OnMount.Add({this, &PlayerMountButton::Refresh});
    PlayerMount::OnDisMount.Add({this, &PlayerMountButton::Refresh});
    PlayerStableManager::OnSetMount.Add({this, &PlayerMountButton::Refresh});
    // Events raised before the subscriptions above were missed, so the present state is read once
    // by hand.
    Refresh();
}

void PlayerMountButton::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &PlayerMountButton::Click});
    GameManager::OnBeforeSceneLoad.Remove({this, &PlayerMountButton::OnLevelLoad});
    TravelManager::OnTravelStart.Remove({this, &PlayerMountButton::OnTravelStart});
    PlayerMount::OnMount.Remove({this, &PlayerMountButton::Refresh});
    PlayerMount::OnDisMount.Remove({this, &PlayerMountButton::Refresh});
    PlayerStableManager::OnSetMount.Remove({this, &PlayerMountButton::Refresh});
}

void PlayerMountButton::OnLevelLoad(int) {
    if (PlayerMount* mount = PlayerMount::Instance()) mount->DisMount();
}

void PlayerMountButton::OnTravelStart() {
    if (PlayerMount* mount = PlayerMount::Instance()) mount->DisMount();
}

void PlayerMountButton::Refresh() {
    const std::string icon = MountName(PlayerStableManager::GetCurrentMount()) + kIconSuffix;
    // With nothing chosen the icon is "None_small"; when the sprite manager knows no such sprite,
    // the image keeps the one it has.
    if (mountImage && SpriteManager::GetSprite(icon)) mountImage->SetSprite(icon);
    // Owning a mount decides visibility, not having chosen one.
    if (PlayerStableManager::GetAvailableMounts().empty()) {
        Hide();
        return;
    }
    const bool riding = PlayerMount::Instance() && PlayerMount::Instance()->IsActiveNow();
    if (mountBackImage) mountBackImage->SetSprite(riding ? activeButtonSprite : nonActiveButtonSprite);
    Show();
}

void PlayerMountButton::Show() {
    // Repeated refreshes end here, so a fade already under way is not started over.
    if (isShowNow) return;
    isShowNow = true;
    if (!canvasGroup) return;
    // A fade-out still running would go on writing alpha against the new fade.
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, 1.0f, kShowSeconds);
    canvasGroup->interactable = true;
    canvasGroup->blocksTouches = true;
}

void PlayerMountButton::Hide() {
    if (!isShowNow) return;
    isShowNow = false;
    if (!canvasGroup) return;
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds);
    // Touches are refused at once, not when the fade ends, so a vanishing button cannot be pressed
    // during its last quarter second.
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
}

void PlayerMountButton::Click() {
    PlayerMount* mount = PlayerMount::Instance();
    if (!mount) return;
    if (mount->IsActiveNow())
        mount->DisMount();
    else
        mount->Mount(PlayerStableManager::GetCurrentMount());
}

} // namespace game
