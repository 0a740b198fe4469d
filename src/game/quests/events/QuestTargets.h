// The registry of the world's quest targets by category, and the categories that read the player instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace game {

struct QuestData;
struct QuestEvents;
class QuestTarget;

/// One instance, owned by QuestManager. Lists keep registration order and hold each target once.
class QuestTargets {
public:
    /// The value, can-complete and targets functions of a category with no world objects of its own.
    struct Functions {
        std::function<int(const QuestData&)> value;
        std::function<bool(const QuestData&)> canComplete;
        /// Empty for a category without targets.
        std::function<std::vector<QuestTarget*>(const QuestData&)> targets;
    };

    /// The second names of the buildings that the upgrade and merge quests point at.
    static constexpr std::string_view UpgradeBuildingId = "36";
    static constexpr std::string_view MergeBuildingId = "2003";

    /// Registers the "Stock", "PlayerUpgrade", "Merge" and "Equipment" functions and subscribes to the stock's
    /// events, to merges and to gear put on.
    QuestTargets();
    ~QuestTargets();
    QuestTargets(const QuestTargets&) = delete;
    QuestTargets& operator=(const QuestTargets&) = delete;

    void AddQuestTarget(QuestTarget& target);
    void RemoveQuestTarget(QuestTarget& target);
    /// Nothing when the category was never registered or has functions without a targets function. An entry may
    /// be null (the building categories when no building matches).
    std::optional<std::vector<QuestTarget*>> GetQuestTargets(const QuestData& quest) const;
    /// The value of a quest that counts from the world.
    int GetValue(const QuestData& quest) const;
    /// False when every target of the quest has reached or lost its goal.
    bool CanComplete(const QuestData& quest) const;
    bool ContainsFunction(const QuestEvents& events) const;
    bool ContainsFunction(const std::string& category) const;

private:
    std::vector<QuestTarget*> BuildingTarget(const QuestData& quest, std::string_view buildingId) const;

    engine::OrderedMap<std::string, std::vector<engine::Ref<QuestTarget>>> questTargets;
    engine::OrderedMap<std::string, Functions> questTargetFunctions;
};

} // namespace game
