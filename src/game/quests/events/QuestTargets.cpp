/*
 * Works out, for a quest, which world objects it is about, how far it has got and whether it can
 * be completed. Two maps keyed by a quest's first name drive this: one holds registered target
 * components, the other holds functions for categories read from the player's own state. GetValue
 * and CanComplete try the functions first and otherwise ask the value source of each target that
 * GetQuestTargets finds. The free listeners near the top turn stock, upgrade, merge and equipment
 * events into QuestManager events. The constructor subscribes them and the destructor takes them
 * off again.
 */
#include "game/quests/events/QuestTargets.h"

#include <algorithm>
#include <charconv>

#include "game/base/stock/Stock.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/IQuestTarget.h"
#include "game/quests/QuestManager.h"
#include "game/quests/events/QuestTarget.h"

namespace game {

namespace {

constexpr std::string_view kStock = "Stock";
constexpr std::string_view kPlayerUpgrade = "PlayerUpgrade";
constexpr std::string_view kMerge = "Merge";
constexpr std::string_view kUpgrade = "Upgrade";
constexpr std::string_view kBuilding = "Building";
constexpr std::string_view kCollect = "Collect";
constexpr std::string_view kSpend = "Spend";
constexpr std::string_view kEquipment = "Equipment";
constexpr std::string_view kEquip = "Equip";

/// A non-numeric id names nothing the player can hold.
int ParseId(const std::string& text) {
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // and an overflowing one all give 0.
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

void OnAddResource(int resourceId, int count) {
    QuestManager::Event(std::string(kStock), std::to_string(resourceId), std::string(kCollect), count);
}

void OnTakeResource(int resourceId, int count) {
    QuestManager::Event(std::string(kStock), std::to_string(resourceId), std::string(kSpend), count);
}

void OnPlayerUpgrade(int characteristicId) {
    // One step per upgrade event; the level itself is read back by the category's value function.
    QuestManager::Event(std::string(kPlayerUpgrade), std::to_string(characteristicId), std::string(kUpgrade), 1, "");
}

// A merge counts for the definition of its first consumed item, which is still owned when this runs.
void OnMerged(const MergedData& merged) {
    // Reading the front of an empty list would be undefined, so a merge that names no consumed
    // item is not reported.
    if (merged.MergedUniqueId.empty()) return;
    const int definitionId = InventoryManager::GetInventoryItemId(merged.MergedUniqueId.front());
    QuestManager::Event(std::string(kMerge), std::to_string(definitionId), std::string(kMerge), 1);
}

// Putting an item on counts for its definition, however it was put on.
void OnEquiped(int, int definitionId) {
    QuestManager::Event(std::string(kEquipment), std::to_string(definitionId), std::string(kEquip), 1);
}

/// 1 while an item of that definition is worn. Any item ("0") counts only as it is put on: the hero always wears
/// his staff.
int WornValue(const QuestData& quest) {
    const QuestEvents& c = *QuestManager::GetEventsForComplete(&quest);
    const int definitionId = ParseId(c.SecondName);
    // Both "0" and a text that is no number parse to 0 and leave here, before any slot is looked
    // at.
    if (c.EventName != kEquip || definitionId == 0) return 0;
    // A slot holding 0 is skipped without asking the inventory about it.
    for (const auto& [slot, uniqueId] : InventoryEquipmentManager::GetInventoryEquipedItemsDva())
        if (uniqueId != 0 && InventoryManager::GetInventoryItemId(uniqueId) == definitionId) return 1;
    return 0;
}

// For categories whose completion is never held back by the state of a target.
bool Always(const QuestData&) { return true; }

} // namespace

QuestTargets::QuestTargets() {
    questTargetFunctions[std::string(kStock)] = Functions{
        .value =
            [](const QuestData& quest) {
                const QuestEvents& c = *QuestManager::GetEventsForComplete(&quest);
                // Only a "Collect" quest for a named resource reads the stock; a "Spend" quest, or
                // one for any resource, gets 0 here.
                if (c.EventName != kCollect || quest.QuestEvents.SecondName == QuestEvents::AnyName) return 0;
                // The amount held now, not a tally of pickups, so what the player already owns
                // counts at once.
                return Stock::GetCount(ParseId(c.SecondName));
            },
        .canComplete = Always,
        .targets = {},
    };
    // Player upgrades are bought at one building; the quest points there, and its progress is the level bought.
    questTargetFunctions[std::string(kPlayerUpgrade)] = Functions{
        .value =
            [](const QuestData& quest) {
                const QuestEvents& c = quest.QuestEvents;
                if (c.EventName != kUpgrade || c.SecondName == "0") return 0;
                const int id = ParseId(c.SecondName);
                return id == 0 ? 0 : UpgradesManager::GetLevel(id);
            },
        .canComplete = Always,
        .targets = [this](const QuestData& quest) { return BuildingTarget(quest, UpgradeBuildingId); },
    };
    // The value is a constant 0, so a merge quest moves only by the events that OnMerged sends.
    // The targets function captures `this`; that holds because it is stored in this object's own
    // map and copying the class is deleted.
    questTargetFunctions[std::string(kMerge)] = Functions{
        .value = [](const QuestData&) { return 0; },
        .canComplete = Always,
        .targets = [this](const QuestData& quest) { return BuildingTarget(quest, MergeBuildingId); },
    };
    // Gear is put on in the bag's item window; there is no place in the world to point at.
    questTargetFunctions[std::string(kEquipment)] = Functions{.value = WornValue, .canComplete = Always, .targets = {}};
    Stock::OnAddResource.Add(&OnAddResource);
    Stock::OnTakeResource.Add(&OnTakeResource);
    UpgradesManager::OnUpgrade.Add(&OnPlayerUpgrade);
    MergeManager::OnMergedOneItemData.Add(&OnMerged);
    InventoryEquipmentManager::OnEquipedItem.Add(&OnEquiped);
}

QuestTargets::~QuestTargets() {
    // Mirrors the constructor's list: a listener added there and not removed here would go on
    // reporting quest events after this object is gone.
    Stock::OnAddResource.Remove(&OnAddResource);
    Stock::OnTakeResource.Remove(&OnTakeResource);
    UpgradesManager::OnUpgrade.Remove(&OnPlayerUpgrade);
    MergeManager::OnMergedOneItemData.Remove(&OnMerged);
    InventoryEquipmentManager::OnEquipedItem.Remove(&OnEquiped);
}

void QuestTargets::AddQuestTarget(QuestTarget& target) {
    // Creates the category's list on first use. The list stays when its last target leaves, so
    // GetQuestTargets then gives an empty result instead of none.
    auto& list = questTargets[target.FirstName];
    // A target held twice would be added twice to the value of a quest that counts by sum.
    const bool present = std::ranges::any_of(list, [&](const auto& held) { return held.SameAs(&target); });
    if (!present) list.emplace_back(&target);
}

void QuestTargets::RemoveQuestTarget(QuestTarget& target) {
    // Looks under the name the target has now, so FirstName must not change between adding and
    // removing.
    if (auto* list = questTargets.Find(target.FirstName))
        std::erase_if(*list, [&](const auto& held) { return held.SameAs(&target); });
}

std::optional<std::vector<QuestTarget*>> QuestTargets::GetQuestTargets(const QuestData& quest) const {
    const QuestEvents& s = quest.QuestEvents;
    // Functions win over registered objects: a target registered under such a category's name is
    // not returned from its list.
    if (const Functions* functions = questTargetFunctions.Find(s.FirstName)) {
        if (!functions->targets) return std::nullopt;
        return functions->targets(quest);
    }
    const auto* list = questTargets.Find(s.FirstName);
    if (!list) return std::nullopt;
    // A unique name, when the quest has one, replaces the second name as the key. Either way the
    // key is compared with both names of a target, so a quest with second name "7" and no unique
    // name finds targets whose second or unique name is "7".
    const std::string& key = s.UniqueName.empty() ? s.SecondName : s.UniqueName;
    std::vector<QuestTarget*> found;
    for (const auto& held : *list) {
        QuestTarget* target = held.Get();
        // The list may still hold a reference whose target is gone.
        if (!target) continue;
        if (key == QuestEvents::AnyName || target->SecondName == key || target->UniqueName == key)
            found.push_back(target);
    }
    return found;
}

std::vector<QuestTarget*> QuestTargets::BuildingTarget(const QuestData& quest, std::string_view buildingId) const {
    // With no unique name to look for, only the building of this kind will do: comparing empty unique names
    // would hand back whichever building happened to register first.
    const std::string& unique = quest.QuestEvents.UniqueName;
    QuestTarget* match = nullptr;
    if (const auto* list = questTargets.Find(std::string(kBuilding))) {
        for (const auto& held : *list) {
            QuestTarget* target = held.Get();
            if (!target) continue;
            // With no unique name and building "36", the first live target whose second name is
            // "36" wins. With a unique name the building id plays no part.
            if (unique.empty() ? target->SecondName == buildingId : target->UniqueName == unique) {
                match = target;
                break;
            }
        }
    }
    // One entry in every case, null when nothing matched, so callers must test the entry and not
    // only the size of the list.
    return {match};
}

int QuestTargets::GetValue(const QuestData& quest) const {
    // With overridden completion events only a function category can supply a value; any other
    // first name gives 0 without asking the world's targets.
    if (quest.OverrideQuestEventsForComplete) {
        const Functions* functions = questTargetFunctions.Find(quest.QuestEventsForComplete.FirstName);
        return functions ? functions->value(quest) : 0;
    }
    if (const Functions* functions = questTargetFunctions.Find(quest.QuestEvents.FirstName))
        return functions->value(quest);
    const auto targets = GetQuestTargets(quest);
    if (!targets) return 0;
    int value = 0;
    for (QuestTarget* target : *targets) {
        IQuestTarget* source = target ? target->GetIQuestTarget() : nullptr;
        if (!source) continue;
        const int own = source->GetEventValue(quest.QuestEvents.EventName);
        // Two targets at 2 and 3 give 5 by sum and 3 otherwise. The start value of 0 also keeps
        // the maximum from going below 0.
        value = quest.CountingType == CountingType::Sum ? value + own : std::max(value, own);
    }
    return value;
}

bool QuestTargets::CanComplete(const QuestData& quest) const {
    if (const Functions* functions = questTargetFunctions.Find(quest.QuestEvents.FirstName))
        return functions->canComplete(quest);
    const auto targets = GetQuestTargets(quest);
    if (!targets) return true;
    // A target whose value source has gone says nothing either way.
    bool asked = false;
    for (QuestTarget* target : *targets) {
        IQuestTarget* source = target ? target->GetIQuestTarget() : nullptr;
        if (!source) continue;
        // One target that can still be completed is enough, so the search ends here.
        if (source->CanComplete(quest.QuestEvents.EventName)) return true;
        asked = true;
    }
    // False only if at least one source was asked and none agreed. An empty list, or one with no
    // live sources, gives true.
    return !asked;
}

bool QuestTargets::ContainsFunction(const QuestEvents& events) const { return ContainsFunction(events.FirstName); }

bool QuestTargets::ContainsFunction(const std::string& category) const {
    // Sees only function categories; one known solely through AddQuestTarget gives false.
    return questTargetFunctions.Find(category) != nullptr;
}

} // namespace game
