/*
 * Holds one quest target and raises the events that aim the pointers at it, or at the door the
 * hero must use first. PickTarget accepts a target only when the quest has exactly one, then
 * lights it and runs UpdateTarget. UpdateTarget looks up the areas of hero and target, lets the
 * stateless ChooseAim decide, and passes the result to the marker, arrow, map and path guide.
 */
#include "game/quests/guidance/QuestGuidance.h"

#include "engine/scene/Transform.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/quests/events/QuestTarget.h"
#include "game/quests/guidance/TutorialArrowManager.h"
#include "game/travel/areas/DungeonArea.h"

namespace game {

namespace {

bool IsBase(const DungeonArea* area) { return area && area->Type == DungeonAreaType::Base; }

/// The arrow is wanted when the running quest asks for it.
bool ArrowWanted() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    const QuestSaveData* record = QuestManager::GetCurrentQuestSave();
    return quest && record && !record->IsCompleted && !record->IsGetReward && quest->NeedArrow;
}

} // namespace

QuestGuidance::Aim QuestGuidance::ChooseAim(const DungeonArea* hero, const DungeonArea* target,
                                            engine::Object& worldTarget) {
    // Also covers both being null, the open world. Past this line at most one is null, so `target`
    // can be used unchecked when `hero` is null, and `hero` after that.
    if (hero == target) return {&worldTarget, false, &worldTarget};
    if (!hero) {
        engine::Object* entrance = target->enterObject.Get();
        return {entrance, IsBase(target), IsBase(target) ? &worldTarget : entrance};
    }
    // Out of the hero's area first; the map shows where the player is headed.
    const bool force = IsBase(hero) && !IsBase(target);
    // From one dungeon to another, the pointers show the hero's exit while the map shows the other
    // dungeon's entrance.
    engine::Object* map = target && !IsBase(target) ? target->enterObject.Get() : &worldTarget;
    return {hero->exitObject.Get(), force, map};
}

void QuestGuidance::PickTarget(const QuestData& quest) {
    QuestTarget* candidate = nullptr;
    bool single = false;
    if (const auto targets = QuestManager::GetCurrentQuestTargets(); targets && !targets->empty()) {
        // The entry can be null, as for a building quest with no matching building, so a size of 1
        // is not enough.
        candidate = targets->front();
        single = targets->size() == 1;
    }
    // A dungeon entrance as the fallback target needs the dungeons' registry, which is not in the game yet.
    if (candidate && single) {
        // The same target picked again keeps its pointers. Testing hasTarget lets a destroyed
        // predecessor be cleaned up too.
        if (hasTarget && !lastQuestTarget.SameAs(candidate)) ResetCurrentTarget();
        lastQuestTargetOffset = quest.ArrowOffset;
        lastQuestTarget = engine::Ref<QuestTarget>(candidate);
        hasTarget = true;
        candidate->OutlineActivate();
        UpdateTarget();
    } else {
        HidePathGuide();
    }
}

void QuestGuidance::ResetCurrentTarget() {
    if (!hasTarget) return;
    OnMarker.RaiseGuarded(nullptr);
    TutorialArrowManager::DeleteArrow();
    // The outline has to go off before the reference is dropped, as nothing else here leads to the
    // target.
    if (QuestTarget* target = lastQuestTarget.Get()) target->OutlineDeactivate();
    lastQuestTarget.Reset();
    hasTarget = false;
}

void QuestGuidance::UpdateTarget() {
    QuestTarget* target = lastQuestTarget.Get();
    if (!target) return;
    DungeonArea* targetArea = target->Dungeon();
    const Aim aim = ChooseAim(PlayerTeleport::CurrentDungeonArea.Get(), targetArea, target->WorldTarget());

    OnMarker.RaiseGuarded(aim.pointAt);
    // The fast arena would take the arrow and the guide away here; it does not exist yet.
    engine::Object* arrowAt = aim.pointAt;
    if (!arrowAt) {
        TutorialArrowManager::DeleteArrow();
    } else if (aim.force || ArrowWanted()) {
        // The quest's offset applies to a door as well as to the target itself.
        TutorialArrowManager::CreateArrow(*arrowAt, arrowAt->GetTransform().Position() + lastQuestTargetOffset);
    }
    // For a hero in the open world, a target in the base is sent with its own position and true,
    // one in another dungeon with the entrance's position and false.
    if (aim.map) OnMapMarker.RaiseGuarded(aim.map->GetTransform().Position(), IsBase(targetArea));
    OnPathGuide.RaiseGuarded(aim.force || !arrowAt ? nullptr : arrowAt);
}

void QuestGuidance::HidePathGuide() { OnPathGuide.RaiseGuarded(nullptr); }

void QuestGuidance::PunchMarker() {
    if (hasTarget) OnPunchMarker.RaiseGuarded(kBackButtonPunches);
}

QuestTarget* QuestGuidance::LastQuestTarget() const { return lastQuestTarget.Get(); }

} // namespace game
