// The one goal of a station: deliver a resource at the train, or set off a one-shot trigger in the station.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class TriggerWithSave;

ENGINE_ENUM(LevelGolType, int, Resource = 0, Quest = 1, Action = 2);

/// One in every station scene.
class LevelGoal final : public engine::Component {
public:
    static void Describe(engine::Type<LevelGoal>& type);

    /// The goal of the loaded station, or null.
    static LevelGoal* Instance() { return instance.Get(); }

    LevelGolType levelGolType = LevelGolType::Resource;
    /// An entity id; 0 is no resource.
    int resourceId = 0;
    int resourceCount = 0;
    engine::Ref<TriggerWithSave> actionTrigger;
    /// Shown to the player as written.
    std::string levelGoalDescription;

    LevelGolType GoalType() const { return levelGolType; }
    int ResourceId() const { return resourceId; }
    int ResourceCount() const { return resourceCount; }
    TriggerWithSave* ActionTrigger() const { return actionTrigger.Get(); }
    const std::string& LevelGoalDescription() const { return levelGoalDescription; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    static inline engine::Ref<LevelGoal> instance;
};

} // namespace game
