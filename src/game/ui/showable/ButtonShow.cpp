/*
 * Pops a button in and out by chaining scale tweens, with isShowNow making repeated calls
 * harmless. Show leads to Settle and Hide to Vanish, each through the tween's completion, and
 * either one first kills what the other left running.
 */
#include "game/ui/showable/ButtonShow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER(ButtonShow);

void ButtonShow::Describe(engine::Type<ButtonShow>& type) {
    type.Action("Show", &ButtonShow::Show);
    type.Action("Hide", &ButtonShow::Hide);
    type.Action("UnBlock", &ButtonShow::UnBlock);
}

engine::Button* ButtonShow::GetButton() {
    if (!button)
        if (auto* own = Get<engine::Button>()) button = *own;
    return button.Get();
}

void ButtonShow::WhenEnabled() {
    // Taken once, since the object is enabled again on later shows and might then be wearing the
    // picture set by Block.
    if (spriteTaken) return;
    spriteTaken = true;
    if (auto* image = Get<engine::Image>()) currentSprite = image->sprite;
}

void ButtonShow::Show() {
    if (isShowNow) return;
    isShowNow = true;
    if (engine::Button* own = GetButton()) own->SetEnabled(true);
    engine::Transform& transform = GetTransform();
    // A pop-out still running would otherwise reach Vanish and switch the object off just after it
    // was shown.
    engine::tween::Kill(transform);
    GetObject().SetActive(true);
    engine::tween::Scale(transform, kOvershoot, kPopInSeconds).SetRealTime().OnComplete({this, &ButtonShow::Settle});
}

void ButtonShow::Settle() {
    // Called at scale 1.2, before the button shrinks back to 1.
    onShowEnd();
    engine::tween::Scale(GetTransform(), 1.0f, kSettleSeconds).SetRealTime();
}

void ButtonShow::Hide() {
    if (!isShowNow) return;
    isShowNow = false;
    // Taps stop at once, not when the 0.2 s pop-out ends.
    if (engine::Button* own = GetButton()) own->SetEnabled(false);
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    engine::tween::Scale(transform, 0.0f, kPopOutSeconds).SetRealTime().OnComplete({this, &ButtonShow::Vanish});
}

void ButtonShow::Vanish() {
    onHideEnd();
    GetObject().SetActive(false);
}

void ButtonShow::Block(const std::string& sprite) {
    if (engine::Button* own = GetButton()) own->SetEnabled(false);
    if (auto* image = Get<engine::Image>()) image->SetSprite(sprite);
}

void ButtonShow::UnBlock() {
    if (engine::Button* own = GetButton()) own->SetEnabled(true);
    if (auto* image = Get<engine::Image>(); image && currentSprite) image->SetSprite(currentSprite.Name());
}

} // namespace game
