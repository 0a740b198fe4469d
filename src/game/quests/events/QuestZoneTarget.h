// A place the hero must walk to: reports "OnPosition" while the hero stands close during its quest.
#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/quests/IQuestTarget.h"

namespace game {

struct QuestData;

/// Needs a QuestTarget on the same object whose SecondName is the quest's id, and is its value source.
class QuestZoneTarget final : public engine::Component, public IQuestTarget {
public:
    static void Describe(engine::Type<QuestZoneTarget>& type);

    static constexpr std::string_view EVENT_NAME = "OnPosition";
    /// Game-time seconds between distance checks.
    static constexpr float kPollPeriod = 0.7f;

    /// World units; the hero must come strictly closer.
    float completeDistance = 3;
    /// Polls in every quest; its reports still count only while a quest names it.
    bool alwaysActive = false;
    /// Counts the hero also while attacking.
    bool ignoreAttack = false;

    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;
    /// Reports the event for this object.
    void Complete();
    /// Starts or stops the poll for the current quest.
    void CheckStatus();
    bool IsActive() const { return isActive; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void OnQuestChanged(const QuestData& quest, int index);
    engine::Routine Poll();

    int questId = 0;
    bool isActive = false;
    engine::RoutineId poll;
};

} // namespace game
