/*
 * Lighting is driven by distance, not by colliders on the plates: Init gathers the plates and
 * listens to one trigger around the floor, and while the hero is inside it a routine measures
 * every frame how far he stands from each plate. Each plate within reach goes to
 * ActivatePuzzleTile, which lights it or puts the floor out, then compares the lit plates with the
 * number Init counted. Init must run first, since the plates, the hero and the trigger handlers
 * are all set there.
 */
#include "game/travel/dungeons/DungeonEnterPuzzle.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/targets/TriggerEventsHandler.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

ENGINE_REGISTER(DungeonPuzzleTile);
ENGINE_REGISTER(DungeonEnterPuzzle);

void DungeonPuzzleTile::Describe(engine::Type<DungeonPuzzleTile>& type) {
    type.Field("animator", &DungeonPuzzleTile::animator);
    type.Field("correctTile", &DungeonPuzzleTile::correctTile);
}

void DungeonPuzzleTile::WhenStarted() {
    // An animator on the plate's own object takes precedence over the one set in the scene data.
    if (engine::Animator* own = Get<engine::Animator>()) animator = own;
}

void DungeonPuzzleTile::Active() {
    if (animator) animator->Play("RiddleButtonOn");
    IsActive = true;
}

void DungeonPuzzleTile::Unactive() {
    if (animator) animator->Play("RiddleButtonOff");
    IsActive = false;
}

void DungeonEnterPuzzle::Describe(engine::Type<DungeonEnterPuzzle>& type) {
    type.Field("triggerObserver", &DungeonEnterPuzzle::triggerObserver).Required();
    type.Field("finishPuzzleSceneEvent", &DungeonEnterPuzzle::finishPuzzleSceneEvent);
    type.Action("TestInitialization", &DungeonEnterPuzzle::TestInitialization);
}

std::vector<DungeonPuzzleTile*> DungeonEnterPuzzle::Tiles() const {
    std::vector<DungeonPuzzleTile*> alive;
    for (const engine::Ref<DungeonPuzzleTile>& tile : puzzleTiles)
        if (DungeonPuzzleTile* plate = tile.Get()) alive.push_back(plate);
    return alive;
}

void DungeonEnterPuzzle::Init(bool savePuzzleFinish, engine::Callback<> finish) {
    // A solved puzzle leaves before subscribing or storing the callback, so `finish` is not called
    // for it.
    if (savePuzzleFinish) {
        GetObject().SetActive(false);
        return;
    }
    finishPuzzleAction = finish;
    Init();
}

void DungeonEnterPuzzle::Init() {
    std::vector<DungeonPuzzleTile*> found;
    GetObject().GetAllInChildren(found, true);
    puzzleTiles.assign(found.begin(), found.end());
    needActivationCount = 0;
    for (DungeonPuzzleTile* plate : found)
        if (plate->IsCorrect()) ++needActivationCount;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) player = &hero->GetTransform();
    // A repeated Init gathers the plates again but must not add the handlers twice.
    if (TriggerObserver* observer = triggerObserver.Get(); observer && !subscribed) {
        subscribed = true;
        observer->TriggerEnter.Add({this, &DungeonEnterPuzzle::OnEnter});
        observer->TriggerExit.Add({this, &DungeonEnterPuzzle::OnExit});
    }
}

void DungeonEnterPuzzle::TestInitialization() { Init(false, {}); }

void DungeonEnterPuzzle::WhenDestroyed() {
    if (TriggerObserver* observer = triggerObserver.Get(); observer && subscribed) {
        observer->TriggerEnter.Remove({this, &DungeonEnterPuzzle::OnEnter});
        observer->TriggerExit.Remove({this, &DungeonEnterPuzzle::OnExit});
    }
}

bool DungeonEnterPuzzle::IsHeroReach(const engine::Collider& other) {
    return other.GetObject().Layer() == engine::LayerMask::NameToLayer("ResourcesInteraction");
}

void DungeonEnterPuzzle::OnEnter(engine::Collider& other) {
    if (!IsHeroReach(other)) return;
    // Stops the running check first, so a second enter event does not leave two routines testing
    // the plates.
    StopAllRoutines();
    StartRoutine(CheckPosition());
}

void DungeonEnterPuzzle::OnExit(engine::Collider& other) {
    if (IsHeroReach(other)) StopAllRoutines();
}

engine::Routine DungeonEnterPuzzle::CheckPosition() {
    for (;;) {
        if (engine::Transform* hero = player.Get()) {
            const engine::Vec3 at = hero->Position();
            const std::vector<DungeonPuzzleTile*> plates = Tiles();
            for (std::size_t i = 0; i < plates.size(); ++i) {
                // At 0.5 m from a right plate and a wrong one, the right one lights (0.5 < 0.7)
                // while the wrong one is not yet trodden on (0.5 is not < 0.3).
                const float reach = plates[i]->IsCorrect() ? kCorrectReach : kWrongReach;
                if (glm::distance(plates[i]->GetTransform().Position(), at) < reach)
                    ActivatePuzzleTile(static_cast<int>(i));
            }
        }
        co_await engine::NextFrame();
    }
}

void DungeonEnterPuzzle::ActivatePuzzleTile(int index) {
    // The routine keeps running after the solution until the hero leaves the trigger; this keeps
    // the completion to a single call.
    if (puzzleFinish) return;
    DungeonPuzzleTile* plate = puzzleTiles.at(static_cast<std::size_t>(index)).Get();
    if (!plate) return;
    const std::vector<DungeonPuzzleTile*> plates = Tiles();
    if (plate->IsCorrect()) {
        plate->Active();
    } else {
        bool anyLit = false;
        for (DungeonPuzzleTile* other : plates) anyLit = anyLit || other->IsActive;
        // With every plate dark there is nothing to put out, so standing on a wrong plate does not
        // restart the off animation each frame.
        if (anyLit) ResetPuzzleTiles();
    }
    // Counted afresh each time, because a plate under the hero is activated again every frame and
    // a running counter would count it twice.
    int lit = 0;
    for (DungeonPuzzleTile* other : plates)
        if (other->IsActive) ++lit;
    if (lit != needActivationCount) return;
    // Marks the puzzle finished before the callbacks run, so one that comes back into
    // ActivatePuzzleTile returns at once.
    OnComplete();
    finishPuzzleAction();
    finishPuzzleSceneEvent.Raise();
}

void DungeonEnterPuzzle::ResetPuzzleTiles() {
    for (DungeonPuzzleTile* plate : Tiles()) plate->Unactive();
}

void DungeonEnterPuzzle::OnComplete() {
    puzzleFinish = true;
    engine::tween::MoveY(GetTransform(), kSunkHeight, kSinkSeconds).Ease(engine::Easing::Linear);
}

} // namespace game
