/*
 * Runs the steering hint as a small state machine driven from `EveryFrame`. `Show` records where
 * the hero stands and sets `isWork`; the frame step then measures his distance from that point and
 * calls `Hide` once he has gone far enough. A fresh game only raises `pendingFreshShow` at the
 * start, since `Show` gives up without a hero.
 */
#include "game/player/joystick/JoystickTutorial.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(JoystickTutorial);

void JoystickTutorial::Describe(engine::Type<JoystickTutorial>& type) {
    type.Field("showable", &JoystickTutorial::showable).Required();
    type.Field("hand", &JoystickTutorial::hand);
    type.Field("showOnFreshGame", &JoystickTutorial::showOnFreshGame);
    type.Action("Show", &JoystickTutorial::Show);
}

void JoystickTutorial::WhenStarted() {
    Hide();
    pendingFreshShow = showOnFreshGame && ApplicationLoader::IsFirstLaunch();
}

void JoystickTutorial::WhenDestroyed() {
    if (hand) engine::tween::Kill(*hand);
}

void JoystickTutorial::Show() {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    showable->Show(FADE_TIME);
    if (hand) {
        // An earlier stroke is ended first, so calling `Show` again never leaves two endless
        // tweens moving the same hand.
        engine::tween::Kill(*hand);
        engine::tween::MoveY(*hand, HAND_HEIGHT, HAND_STROKE_TIME, engine::tween::Space::Local)
            .Ease(engine::Easing::Linear)
            .Loops(-1, engine::tween::LoopType::Yoyo);
    }
    currPos = hero->GetTransform().Position();
    isWork = true;
}

// The fresh-game hint waits for the hero, who may be placed a few frames after the interface.
void JoystickTutorial::EveryFrame() {
    if (pendingFreshShow && PlayerBackPack::GetPlayerBackPack()) {
        pendingFreshShow = false;
        Show();
    }
    if (!isWork) return;
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    // The distance is measured from the spot noted in `Show`, not summed along the path: 0.05 m
    // away keeps the hint, 0.15 m ends it. A hero who has vanished ends it too.
    if (hero && glm::distance(hero->GetTransform().Position(), currPos) <= MOVE_DISTANCE) return;
    isWork = false;
    Hide();
}

// Gone at once rather than faded, so the hand never lingers over the first steps.
void JoystickTutorial::Hide() {
    if (hand) engine::tween::Kill(*hand);
    showable->CanvasGroup().alpha = 0;
    showable->Hide({}, FADE_TIME);
}

} // namespace game
