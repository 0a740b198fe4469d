/*
 * Keeps the hero's check-point record: which ids were touched, which was saved last, and which
 * point is the base. Initialization loads the stored record once, makes this component the
 * `current` one that SaveRecord writes, and registers the check-points it finds. From then on each
 * point's OnEnter event updates `save` in memory, and ApplicationLoader::SaveEvent stores it.
 * Respawn and teleport lookups go through `checkPoints`, which holds only points that may be
 * saved, while `allCheckPoints` also holds arena and dungeon ones so that they can be
 * unsubscribed.
 */
#include "game/player/checkpoints/PlayerCheckPoint.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/travel/map/MagicTeleportAtBase.h"

namespace game {

namespace {

// The save method is static, so it writes the record of the hero alive now.
PlayerCheckPoint* current = nullptr;

} // namespace

ENGINE_REGISTER(PlayerCheckPointSave);
ENGINE_REGISTER(PlayerCheckPoint);

void PlayerCheckPointSave::Describe(engine::Type<PlayerCheckPointSave>& type) {
    type.Field("Id", &PlayerCheckPointSave::Id);
    type.Field("Position", &PlayerCheckPointSave::Position);
    type.Field("AvailableCheckPoints", &PlayerCheckPointSave::AvailableCheckPoints);
}

void PlayerCheckPoint::Describe(engine::Type<PlayerCheckPoint>& type) {
    type.Action("Initialization", &PlayerCheckPoint::Initialization);
    type.Action("MoveBase", &PlayerCheckPoint::MoveBase);
}

void PlayerCheckPoint::WhenCreated() {
    save.Position = GetTransform().Position();
    WorldManager::OnAfterAllInitialization.Add({this, &PlayerCheckPoint::Initialization});
}

// The main scene's own check-points are there from the start; the world's pass later adds the station's.
void PlayerCheckPoint::WhenStarted() {
    // When the world's pass has already run for this hero, `current` is set and the work is not
    // repeated.
    if (current != this) Initialization();
}

void PlayerCheckPoint::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &PlayerCheckPoint::Initialization});
    QuestManager::OnCompleteQuest.Remove({this, &PlayerCheckPoint::OnCompleteQuest});
    ApplicationLoader::SaveEvent.Remove(&PlayerCheckPoint::SaveRecord);
    Unlisten();
    // Cleared only if still this one, since another hero may have taken over the record before
    // this one goes.
    if (current == this) current = nullptr;
}

void PlayerCheckPoint::SaveRecord() {
    if (current) SaveLoadDataManager::SaveValue(SaveKey, current->save);
}

// Both lists are emptied along with the subscriptions; otherwise Register would take the old
// points for known and not listen to them again.
void PlayerCheckPoint::Unlisten() {
    for (const engine::Ref<CheckPoint>& point : allCheckPoints)
        if (point) point->OnEnter.Remove({this, &PlayerCheckPoint::OnEnter});
    allCheckPoints.clear();
    checkPoints.Clear();
}

void PlayerCheckPoint::Initialization() {
    if (current != this) {
        // Loaded only on the first pass: a later one would replace check-points reached in this
        // run with the older stored record.
        if (SaveLoadDataManager::Contains(SaveKey))
            save = SaveLoadDataManager::LoadValue<PlayerCheckPointSave>(SaveKey);
        current = this;
        // The handler is static and shared by all heroes, so removing it first leaves a single
        // subscription.
        ApplicationLoader::SaveEvent.Remove(&PlayerCheckPoint::SaveRecord);
        ApplicationLoader::SaveEvent.Add(&PlayerCheckPoint::SaveRecord);
    }
    Unlisten();
    UpdateBase();
    for (CheckPoint* point : engine::FindAll<CheckPoint>()) Register(*point);
    magicTeleportAtBase.Reset();
    GetMagicTeleportBase();
    // Raised last, because PlayerTeleport answers by looking up the saved and base points, which
    // need the filled map and the base id.
    OnInitialization.Raise();
}

PlayerCheckPoint* PlayerCheckPoint::Current() { return current; }

void PlayerCheckPoint::Register(CheckPoint& point) {
    for (const engine::Ref<CheckPoint>& known : allCheckPoints)
        if (known.Get() == &point) return;
    allCheckPoints.emplace_back(&point);
    // Keyed by Id, so of two saveable points with the same Id the later one is found, though both
    // are listened to.
    if (IsCorrectCheckPointForSave(point)) checkPoints[point.Id] = &point;
    point.OnEnter.Add({this, &PlayerCheckPoint::OnEnter});
}

void PlayerCheckPoint::MoveBase() {
    baseCheckPointId = NewBaseCheckPointId;
    // The cached portal belongs to the old base; the next GetMagicTeleportBase searches for the
    // new one's.
    magicTeleportAtBase.Reset();
}

// Only a found portal is cached, so after a miss each call searches again.
MagicTeleportAtBase* PlayerCheckPoint::GetMagicTeleportBase() {
    if (magicTeleportAtBase) return magicTeleportAtBase.Get();
    const CheckPoint* base = GetBaseCheckPoint();
    if (!base) return nullptr;
    for (MagicTeleportAtBase* portal : engine::FindAll<MagicTeleportAtBase>(true))
        if (portal->BaseCheckPoint.Get() == base) {
            magicTeleportAtBase = portal;
            break;
        }
    return magicTeleportAtBase.Get();
}

void PlayerCheckPoint::ClearBackTeleport() {
    if (MagicTeleportAtBase* portal = GetMagicTeleportBase()) portal->DeactivateBaseTeleport();
}

// The start base serves until the story moves the base; from then on the new one does, in the same run too.
void PlayerCheckPoint::UpdateBase() {
    // Removed first so that a repeated Initialization does not subscribe twice; if the quest is
    // already complete, no subscription is left.
    QuestManager::OnCompleteQuest.Remove({this, &PlayerCheckPoint::OnCompleteQuest});
    if (QuestManager::IsCompleteQuest(TransferBaseQuestId)) return MoveBase();
    baseCheckPointId = StartBaseCheckPointId;
    QuestManager::OnCompleteQuest.Add({this, &PlayerCheckPoint::OnCompleteQuest});
}

void PlayerCheckPoint::OnCompleteQuest(const QuestData& quest, int index) {
    (void)index;
    if (quest.QuestId != TransferBaseQuestId) return;
    QuestManager::OnCompleteQuest.Remove({this, &PlayerCheckPoint::OnCompleteQuest});
    MoveBase();
}

CheckPoint* PlayerCheckPoint::GetCheckPointById(int id) const {
    const engine::Ref<CheckPoint>* found = checkPoints.Find(id);
    // Null both for an unknown id and for a point that has since been destroyed.
    return found ? found->Get() : nullptr;
}

CheckPoint* PlayerCheckPoint::GetSaveLocalCheckPoint() const {
    return saveLocalCheckPoint ? saveLocalCheckPoint.Get() : GetSaveCheckPoint();
}

// Distances are straight lines, height included. With the local point 8 m away and listed ones at
// 5 m and 5 m, the first listed wins; ids that no loaded point has are skipped.
CheckPoint* PlayerCheckPoint::GetNearestCheckPoint() const {
    const engine::Vec3 hero = GetTransform().Position();
    CheckPoint* best = GetSaveLocalCheckPoint();
    float bestDistance = best ? glm::distance(hero, best->GetTransform().Position()) : 1e30f;
    for (const int id : save.AvailableCheckPoints) {
        CheckPoint* point = GetCheckPointById(id);
        if (!point) continue;
        const float distance = glm::distance(hero, point->GetTransform().Position());
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

bool PlayerCheckPoint::IsAvailableTeleport(int id) const {
    return std::find(save.AvailableCheckPoints.begin(), save.AvailableCheckPoints.end(), id) !=
           save.AvailableCheckPoints.end();
}

bool PlayerCheckPoint::IsBaseCheckPoint(const CheckPoint& point) const {
    // The id alone is not enough: a dungeon trigger left at the default Id 0 would pass for the
    // start base.
    return IsCorrectCheckPointForSave(point) && point.Id == baseCheckPointId;
}

bool PlayerCheckPoint::IsCorrectCheckPointForSave(const CheckPoint& point) {
    return !point.DungeonTrigger && !point.ArenaTrigger;
}

// Entering point 3 and then base 0 leaves 3 as the local point, while the saved Id becomes 0 and
// the list gains both. An arena or dungeon point entered next becomes the local one and leaves
// `save` untouched.
void PlayerCheckPoint::OnEnter(CheckPoint& point) {
    if (!IsBaseCheckPoint(point)) saveLocalCheckPoint = &point;
    if (!IsCorrectCheckPointForSave(point)) return;
    if (!IsAvailableTeleport(point.Id)) save.AvailableCheckPoints.push_back(point.Id);
    save.Id = point.Id;
    save.Position = point.GetTransform().Position();
}

} // namespace game
