/*
 * Registers each carriage with TrainBaseManager, shows the look that fits the current train level
 * and keeps a lock sign in step with it. UpdateView makes the sign when it finds the level below
 * openAtLevel and destroys it once the level is reached. Open is separate: it raises OnOpen and
 * switches the obstacle off without touching looks or sign.
 */
#include "game/travel/train/Carriage.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/travel/train/TrainBaseManager.h"

namespace game {

ENGINE_REGISTER(TrainLevelLockView);
ENGINE_REGISTER(CarriageView);
ENGINE_REGISTER(Carriage);

void TrainLevelLockView::Describe(engine::Type<TrainLevelLockView>& type) {
    type.Field("levelText", &TrainLevelLockView::levelText);
}

void TrainLevelLockView::SetLevel(int level) {
    shownLevel = level;
    // The train's icon, as on the HUD's train counter: the train level that opens it, not a bare number.
    if (levelText) levelText->text = "\U0001F682" + std::to_string(level);
}

void CarriageView::Describe(engine::Type<CarriageView>& type) {
    type.Field("level", &CarriageView::level);
    type.Field("view", &CarriageView::view);
}

void Carriage::Describe(engine::Type<Carriage>& type) {
    type.Field("openAtLevel", &Carriage::openAtLevel);
    type.Field("obstacle", &Carriage::obstacle);
    type.Field("OnOpen", &Carriage::OnOpen);
    type.Field("views", &Carriage::views);
    type.Action("Open", &Carriage::Open);
}

void Carriage::WhenCreated() { TrainBaseManager::AddCarriage(*this); }

void Carriage::WhenDestroyed() {
    // The sign hangs under the carriage's parent, so it would not go down with the carriage by
    // itself.
    if (lockViewInstance) PrefabsManager::Destroy(&lockViewInstance->GetObject());
}

void Carriage::UpdateView() {
    const int level = TrainBaseManager::CurrentLevel();
    engine::Object* shown = nullptr;
    // With entries at levels 0, 2 and 5 and a train level of 3, the second shows; below every
    // entry's level nothing does.
    for (CarriageView& entry : views) {
        if (!entry.view) continue;
        entry.view->SetActive(false);
        if (entry.level <= level) shown = entry.view.Get();
    }
    if (shown) shown->SetActive(true);

    if (level < openAtLevel) {
        // A repeated call while still locked keeps the sign already standing.
        if (lockViewInstance) return;
        PrefabComponent* sign = PrefabsManager::Instantiate(TrainLevelLockView::TemplateKey, GetObject().Parent());
        if (!sign) return;
        auto* view = sign->GetObject().Get<TrainLevelLockView>();
        if (!view) return;
        lockViewInstance = engine::Ref<TrainLevelLockView>(view);
        // An openAtLevel of 3 reads as 4 on the sign.
        view->SetLevel(openAtLevel + 1);
        const engine::Transform& at = GetTransform();
        view->GetTransform().SetPositionAndRotation(
            at.Position() + at.Right() * kLockAlongRight + engine::axis::Up * kLockAbove, at.Rotation());
        view->GetObject().SetActive(true);
    } else if (lockViewInstance) {
        PrefabsManager::Destroy(&lockViewInstance->GetObject());
        // Emptied so that a later level below openAtLevel would make a new sign.
        lockViewInstance = {};
    }
}

void Carriage::Open() {
    OnOpen.Raise();
    if (obstacle) obstacle->SetEnabled(false);
}

} // namespace game
