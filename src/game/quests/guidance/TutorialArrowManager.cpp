/*
 * Keeps a single arrow at a fixed place relative to a followed object. CreateArrow stores the
 * object and the point's offset from it, and OnUpdate rebuilds the position from these at every
 * late update.
 */
#include "game/quests/guidance/TutorialArrowManager.h"

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {

namespace {

struct State {
    engine::Ref<engine::Object> arrowParent;
    engine::Vec3 targetRelation{0, 0, 0};
    engine::Ref<PrefabComponent> currArrow;
    bool subscribed = false;
};

State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void TutorialArrowManager::CreateArrow(engine::Object& parent, engine::Vec3 point) {
    State& s = GetState();
    // Subscribes once per State; DeleteArrow leaves the listener in place, and OnUpdate does
    // nothing without an arrow.
    if (!s.subscribed) {
        s.subscribed = true;
        FrameUpdateEvent::OnLateUpdate.Add(&TutorialArrowManager::OnUpdate);
    }
    s.arrowParent = engine::Ref<engine::Object>(&parent);
    // A parent at (10, 0, 5) and a point at (10, 1, 5) store (0, 1, 0); with kOffset the arrow
    // stands at (10, 5, 5).
    s.targetRelation = point - parent.GetTransform().Position();
    if (!s.currArrow) s.currArrow = engine::Ref<PrefabComponent>(PrefabsManager::Instantiate(PrefabId));
    OnUpdate();
}

void TutorialArrowManager::DeleteArrow() {
    State& s = GetState();
    if (!s.currArrow) return;
    PrefabsManager::Destroy(s.currArrow.Get());
    s.currArrow.Reset();
}

engine::Object* TutorialArrowManager::Arrow() {
    State& s = GetState();
    return s.currArrow ? &s.currArrow->GetObject() : nullptr;
}

void TutorialArrowManager::OnUpdate() {
    State& s = GetState();
    // A followed object that is gone leaves the arrow where it last stood.
    if (!s.arrowParent || !s.currArrow) return;
    s.currArrow->GetTransform().SetPosition(s.arrowParent->GetTransform().Position() + s.targetRelation + kOffset);
}

void TutorialArrowManager::Reset() {
    // A listener left on would be added again by the next CreateArrow, since a new State starts
    // unsubscribed.
    if (state && state->subscribed) FrameUpdateEvent::OnLateUpdate.Remove(&TutorialArrowManager::OnUpdate);
    delete state;
    state = nullptr;
}

} // namespace game
