// Conditions of the story that scene objects wait on: where the quest chain stands, and which cut-scenes have
// played. Chosen and filled in the scene; each tells its owner its value whenever the quests or cut-scenes move.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Type.h"

namespace game {

struct QuestData;

/// Owned by the component that holds it. Reports go to the action given to StartTrack, repeats included.
class InGameConditionBase : public engine::Tracked {
public:
    ~InGameConditionBase() override = default;
    static void Describe(engine::Type<InGameConditionBase>& type);

    virtual bool ConditionIsTrue() const = 0;
    /// Stores the action; derived conditions also start listening.
    virtual void StartTrack(engine::Callback<bool> action) { onCondition = action; }
    /// Stops listening; safe to call twice.
    virtual void OnDestroy() = 0;

protected:
    void Report() const;
    engine::Callback<bool> onCondition;
};

ENGINE_ENUM(ConditionTimeType, int, Before = 0, During = 1, After = 2, FromTo = 3);

/// Where the quest chain stands. With no current quest, or quest 0, it always holds.
class QuestCondition final : public InGameConditionBase {
public:
    static void Describe(engine::Type<QuestCondition>& type);

    int questId = 0;
    /// The end quest of FromTo.
    int toQuestId = 0;
    /// Further quests that count as current for During.
    std::vector<int> questIds;
    ConditionTimeType conditionType = ConditionTimeType::Before;

    bool ConditionIsTrue() const override;
    void StartTrack(engine::Callback<bool> action) override;
    void OnDestroy() override;

private:
    void OnQuestEvent(const QuestData& quest, int index);
    bool listening = false;
};

ENGINE_ENUM(CutSceneConditionType, int, Start = 0, Finish = 1);

/// Whether a cut-scene has played. Start holds from the moment it starts, except while another one runs; Finish
/// has no test of its own and always holds. Cut-scene 0 always holds.
class CutSceneCondition final : public InGameConditionBase {
public:
    static void Describe(engine::Type<CutSceneCondition>& type);

    int cutSceneId = 0;
    CutSceneConditionType conditionType = CutSceneConditionType::Start;

    bool ConditionIsTrue() const override;
    void StartTrack(engine::Callback<bool> action) override;
    void OnDestroy() override;

private:
    void OnCutSceneEvent(int id);
    bool listening = false;
};

} // namespace game
