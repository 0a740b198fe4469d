/*
 * Keeps a number and a fill bar in step with the train's level and punches the number and icon
 * when the level rises. Start subscribes to three static events and destruction drops them again.
 * Boarding and leaving only toggle the children, while an upgrade first writes the new values and
 * then plays the punch. The stored level counts from zero, so both the number and the fill use
 * level + 1.
 */
#include "game/travel/hud/TrainLevelPanel.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace game {

ENGINE_REGISTER(TrainLevelPanel);

void TrainLevelPanel::Describe(engine::Type<TrainLevelPanel>& type) {
    type.Field("levelText", &TrainLevelPanel::levelText);
    type.Field("iconImage", &TrainLevelPanel::iconImage);
    type.Field("barImage", &TrainLevelPanel::barImage);
    type.Action("LvlUpTest", &TrainLevelPanel::LvlUpTest);
}

void TrainLevelPanel::WhenStarted() {
    TrainPlayerImmortal::OnEnterTrain.Add({this, &TrainLevelPanel::Show});
    TrainPlayerImmortal::OnExitTrain.Add({this, &TrainLevelPanel::Hide});
    TrainBaseManager::OnUpgradeLevel.Add({this, &TrainLevelPanel::OnUpgradeLevel});
    // Fills in the values at once, without waiting for an upgrade. Visibility is left as the scene
    // has it until the first enter or exit event.
    UpdateLevel();
}

void TrainLevelPanel::WhenDestroyed() {
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &TrainLevelPanel::Show});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &TrainLevelPanel::Hide});
    TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainLevelPanel::OnUpgradeLevel});
}

// The panel's children are its face: the component stays awake to hear the train.
void TrainLevelPanel::Show() {
    for (engine::Object* child : GetObject().Children()) child->SetActive(true);
}

void TrainLevelPanel::Hide() {
    for (engine::Object* child : GetObject().Children()) child->SetActive(false);
}

void TrainLevelPanel::UpdateLevel() {
    const int level = TrainBaseManager::CurrentLevel();
    if (levelText) levelText->SetText(std::to_string(level + 1));
    if (barImage) {
        // Ends a fill still running, so that two quick upgrades do not both write fillAmount.
        engine::tween::Kill(*barImage);
        // Level 0 fills 1/66 of the bar and level 65 fills it; from there on the minimum holds it
        // at 1.
        engine::tween::Field(*barImage, &engine::Image::fillAmount, std::min(1.0f, float(level + 1) / MaxLvl),
                             kBarSeconds);
    }
}

void TrainLevelPanel::OnUpgradeLevel() {
    UpdateLevel();
    LvlUpTest();
}

// A second level-up restarts the punch from scale 1 instead of adding to it.
void TrainLevelPanel::LvlUpTest() {
    for (engine::Component* part :
         {static_cast<engine::Component*>(levelText.Get()), static_cast<engine::Component*>(iconImage.Get())}) {
        if (!part) continue;
        engine::Transform& at = part->GetTransform();
        engine::tween::Kill(at);
        at.SetLocalScale(engine::Vec3(1));
        engine::tween::Punch(at, engine::tween::Wobble::Scale, engine::Vec3(kPunch), kPunch, 10, 1);
    }
}

} // namespace game
