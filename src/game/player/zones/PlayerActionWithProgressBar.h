// Stand in a station's zone until a ring above it fills; leaving, moving or fighting starts it over.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/quests/IQuestTarget.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ActiveZonePlayerTrigger;
class PlayerShooting;

/// The ring made from the template "2531694267008"; it draws the arc it is given.
class PlayerActionProgressBarView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerActionProgressBarView>& type);

    engine::Ref<engine::MeshRenderer> fillSprite;
    /// The renderer's value that takes the arc.
    std::string fillAmountProperty = "_Arc1";

    /// Degrees of the ring still to go, 360 to 0.
    void Fill(float degrees);
    void Show();
    void Hide();
    bool IsShow() const { return isShow; }

private:
    bool isShow = false;
};

/// The countdown of one station. A short visit shows nothing: the ring appears after 0.3 s of progress.
class PlayerActionWithProgressBar final : public engine::Component, public IQuestTarget {
public:
    static void Describe(engine::Type<PlayerActionWithProgressBar>& type);

    static constexpr std::string_view BarKey = "2531694267008";
    /// Seconds of progress before the ring is shown.
    static constexpr float kShowAfter = 0.3f;

    /// Seconds to stand.
    float takeTime = 3;
    /// False: combat pauses and restarts the countdown.
    bool canInFight = false;
    /// Metres above the station.
    float offsetY = 4;
    /// The ring follows the station when true.
    bool updateBarPosition = false;
    /// World scale of the ring.
    engine::Vec3 needScale{0.5f};
    /// Reports "Action1" to the quests when the countdown completes.
    bool questEvent = false;

    static constexpr std::string_view QUEST_EVENT = "Action1";

    /// A station is never done for good: its quest counts its completions.
    int GetEventValue(std::string_view) override { return 0; }
    bool CanComplete(std::string_view) override { return true; }
    bool IsGeneralSource() const override { return true; }

    /// `canDoAction` may clear its argument to hold the countdown; a `takeTime` of 0 keeps the authored one.
    void Initialization(engine::Callback<> onComplete, engine::Callback<bool&> canDoAction, float takeTime,
                        engine::Callback<> onStartAction = {}, engine::Callback<> onStopAction = {});
    void StartAction();
    /// Also when destroyed: the ring goes back to its pool.
    void StopAction();
    bool CanDoAction() const;
    /// The ring while counting, or null.
    PlayerActionProgressBarView* View() const { return progressbarView.Get(); }

private:
    void WhenDestroyed() override;
    engine::Routine Fill();
    void Complete();

    engine::Callback<> onComplete;
    engine::Callback<bool&> canDoAction;
    engine::Callback<> onStartAction;
    engine::Callback<> onStopAction;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<PlayerActionProgressBarView> progressbarView;
};

/// Wires one zone to one countdown on the same object: standing ready in the zone runs the countdown.
class PlayerActionWithProgressBarController final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerActionWithProgressBarController>& type);

    /// The zone on this object when not set.
    engine::Ref<ActiveZonePlayerTrigger> playerZoneTrigger;

    void Initialization(engine::Callback<> onComplete, engine::Callback<bool&> canDoAction, float takeTime,
                        engine::Callback<> onStartAction = {}, engine::Callback<> onStopAction = {});
    ActiveZonePlayerTrigger* GetPlayerTrigger() const { return playerZoneTrigger.Get(); }
};

} // namespace game
