/*
 * Ties a world object to the quests: on creation it finds the component that answers for the
 * object's goal and registers with QuestManager, and on destruction it undoes both the
 * registration and the outlines. Outlines are added and removed as a set, with addedOutlines
 * recording what is currently worn. The dungeon around the object is looked up on first request
 * and then remembered.
 */
#include "game/quests/events/QuestTarget.h"

#include "game/base/tiles/Tile.h"
#include "game/core/registry/IDComponent.h"
#include "game/quests/IQuestTarget.h"
#include "game/quests/QuestManager.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/ui/outline/Outline.h"

namespace game {

ENGINE_REGISTER(QuestTarget);

void QuestTarget::Describe(engine::Type<QuestTarget>& type) {
    type.Field("FirstName", &QuestTarget::FirstName);
    type.Field("SecondName", &QuestTarget::SecondName);
    type.Field("UniqueName", &QuestTarget::UniqueName);
    type.Field("worldTarget", &QuestTarget::worldTarget);
    type.Field("outlineTargets", &QuestTarget::outlineTargets);
    type.Field("outlineWidth", &QuestTarget::outlineWidth);
}

void QuestTarget::WhenCreated() {
    // Zero stands for the default width, so it can't be used to ask for no rim.
    if (outlineWidth == 0) outlineWidth = kZeroOutlineWidth;
    questTarget = engine::Ref<IQuestTarget>(FindValueSource());
    if (!questTarget) return;
    // Filled in before registering, so the manager receives a target that already has its name: an
    // ID of 42 becomes "42". An authored name is kept.
    if (SecondName.empty())
        if (const auto* id = Get<IDComponent>()) SecondName = std::to_string(id->ID);
    registered = true;
    QuestManager::AddQuestTarget(*this);
}

void QuestTarget::WhenDestroyed() {
    // Only a target that found a value source was ever added.
    if (registered) QuestManager::RemoveQuestTarget(*this);
    OutlineDeactivate();
}

// A winch with a countdown, a building with a health: what the object is for answers, not what it has too.
IQuestTarget* QuestTarget::FindValueSource() const {
    // The first source that is not general wins at once; the first general one is kept as a
    // fallback, and null means there is no source at all.
    IQuestTarget* general = nullptr;
    for (const auto& component : GetObject().Components()) {
        auto* source = dynamic_cast<IQuestTarget*>(component.get());
        if (!source) continue;
        if (!source->IsGeneralSource()) return source;
        if (!general) general = source;
    }
    return general;
}

IQuestTarget* QuestTarget::GetIQuestTarget() const { return questTarget.Get(); }

engine::Object& QuestTarget::WorldTarget() const { return worldTarget ? *worldTarget.Get() : GetObject(); }

void QuestTarget::OutlineActivate() {
    // A second activation while rims are on adds nothing.
    if (outlineTargets.empty() || !addedOutlines.empty()) return;
    for (const auto& target : outlineTargets) {
        if (!target) continue;
        // A rim of its own on each object, so that one the object already wears (a rarity) comes back after.
        Outline& outline = target->Add<Outline>();
        outline.color = engine::Color{1, 1, 1, 1};
        outline.SetWidth(outlineWidth);
        addedOutlines.push_back(engine::Ref<Outline>(&outline));
        OnOutline.RaiseGuarded(*target.Get(), outlineWidth, true);
    }
}

void QuestTarget::OutlineDeactivate() {
    if (outlineTargets.empty() || addedOutlines.empty()) return;
    for (const auto& added : addedOutlines) {
        Outline* outline = added.Get();
        if (!outline) continue;
        // Raised before the rim is destroyed, because the object is reached through it.
        OnOutline.RaiseGuarded(outline->GetObject(), outlineWidth, false);
        outline->SetEnabled(false);
        engine::Component::Destroy(*outline);
    }
    addedOutlines.clear();
}

DungeonArea* QuestTarget::Dungeon() {
    // The flag tells "looked and found none" from "not looked yet", so a target outside any
    // dungeon is searched for only once.
    if (dungeon || isDungeonChecked) return dungeon.Get();
    const engine::Object* inside = &GetObject();
    if (auto* unit = Get<ITileUnit>()) {
        // A unit learns its tile only when the tile sets it up; ask again next time rather than remember "none".
        const Tile* tile = unit->ParentTile();
        if (!tile) return nullptr;
        inside = &tile->GetObject();
    }
    dungeon = engine::Ref<DungeonArea>(inside->GetInParent<DungeonArea>(true));
    isDungeonChecked = true;
    return dungeon.Get();
}

// Replaces the remembered answer and stops any later search; null is remembered as being in no
// dungeon.
void QuestTarget::UpdateDungeonArea(DungeonArea* area) {
    dungeon = engine::Ref<DungeonArea>(area);
    isDungeonChecked = true;
}

} // namespace game
