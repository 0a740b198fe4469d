// The station's goal at the train: the delivery zone and its display, the road barrier, and the saved "done".
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;

/// The stored record: the goal of the current station is met.
struct TrainQuestManagerSave {
    bool IsComplete = false;
    static void Describe(engine::Type<TrainQuestManagerSave>& type);
};

class TrainQuestManager final : public engine::Component {
public:
    static void Describe(engine::Type<TrainQuestManager>& type);
    static constexpr std::string_view SAVE_KEY = "TrainQuestManagerSave";

    /// Raised plainly when the station goal becomes complete.
    static inline engine::Event<> OnCompleteQuest;

    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    /// The delivery display, shown or hidden as a whole.
    engine::Ref<engine::Object> resourceTransform;
    engine::Ref<engine::SpriteRenderer> resourceIcon;
    engine::Ref<engine::WorldText> resourceCount;
    /// Stands on the road while an Action goal's trigger has not fired.
    engine::Ref<engine::Object> blockedRoad;

    /// Loads the record, wires the delivery zone; once.
    void Initialization();
    void UpdateQuestState();
    void CheckLevelGoal();
    /// The whole amount is in stock for a Resource goal still open, at train level above 0, with the train standing.
    bool CanDroopResource() const;
    /// The bar filled: takes the amount once; blueprints raise the train level.
    void OnResourceAction();
    void OnAction();
    /// The editor's reset: the goal is open again and the train re-evaluated.
    void ClearGoal();
    /// At departure: the next station's goal starts open; the display is already hidden.
    void OpenNextGoal() { save.IsComplete = false; }
    void Save();

    bool IsQuestComplete() const { return save.IsComplete; }

    /// The off-screen marker on the delivery post while the station's delivery is wanted.
    static constexpr const char* kMarkerId = "TrainQuest";

    /// Below a thousand as it is; above, thousands with the second decimal cut: 1299 reads "1.2K".
    static std::string CountTextToThousand(int count);

private:
    void WhenDestroyed() override;
    void CanDo(bool& can) { can = can && CanDroopResource(); }
    void OnEnterZone();
    void HookTrigger();

    TrainQuestManagerSave save;
    bool isInitialized = false;
};

} // namespace game
