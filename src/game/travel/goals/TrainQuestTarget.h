// What the quest chain asks of the train: the blueprint found and laid aboard, a station's goal met, its departure.
#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/quests/IQuestTarget.h"

namespace game {

struct QuestData;

ENGINE_ENUM(TrainQuestStep, int, Blueprint = 0, Aboard = 1, Goal = 2, Departure = 3, Bed = 4);

/// A quest's value source, read from the train's own state rather than counted from events, so a step the player
/// took before its quest came up, or before a restart, still counts. Each step stays done once done.
class TrainQuestTarget final : public engine::Component, public IQuestTarget {
public:
    static void Describe(engine::Type<TrainQuestTarget>& type);

    TrainQuestStep step = TrainQuestStep::Goal;
    /// The level (counting from 0) whose goal or departure this is; unused by the blueprint steps.
    int station = 0;

    /// 1 once the step is done, whatever the event name; the bed is only ever done by sleeping in it.
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view) override { return true; }
    bool IsDone() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Recheck();
    void OnStock(int, int) { Recheck(); }
    void OnQuest(const QuestData&, int) { Recheck(); }
};

} // namespace game
