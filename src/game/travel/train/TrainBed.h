// The bed in the train: usable only while the train rolls; sleeping in it brings the next station.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;
struct QuestData;

class TrainBed final : public engine::Component {
public:
    static void Describe(engine::Type<TrainBed>& type);
    /// Seconds of game time from the filled bar, behind the dark screen, to OnUseBed.
    static constexpr float kUseDelay = 1;
    /// The hero's animator states for lying down in the bed and for getting up at the next station.
    static constexpr const char* kLieDownState = "Laying";
    static constexpr const char* kGetUpState = "StandingUp";
    /// Seconds from the night's lifting to his getting up: he is seen lying first.
    static constexpr float kGetUpDelay = 0.6f;
    /// Seconds of his getting up, on the bed, before he steps off it.
    static constexpr float kGetUpSeconds = 1.6f;
    static constexpr const char* kWakeSound = "Dawn";
    static constexpr float kWakeVolume = 0.6f;
    /// The quest that asks the player to sleep until the next station.
    static constexpr int kBedQuestId = 222;
    /// The off-screen marker on the bed while it may be used.
    static constexpr const char* kMarkerId = "TrainBed";

    /// Raised plainly once the screen is dark after the bed was used.
    static inline engine::Event<> OnUseBed;

    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    /// Where he lies through the night: on the mattress, his feet at this place and his head toward its back. Without
    /// one he lies where he stood.
    engine::Ref<engine::Transform> sleepPlace;

    /// Once: wires the zone, and completes the bed quest of a run that was left while the train rolled.
    void Initialization();
    /// Completes the bed quest once the hero is at a later station with the train standing: slept, or put there
    /// by a restart during the ride, or by a quest that only came up after the sleep.
    static void CheckBedQuest();
    void SetBedState(bool canUse);
    /// The bar filled: darkens the screen, and a second later raises OnUseBed.
    void UseBed();
    void AfterUseBed();
    bool IsActiveBed() const { return isCanUse; }
    bool IsSleeping() const { return sleeping; }

private:
    void CanUse(bool& can) { can = can && isCanUse && !sleeping; }
    void Wake();
    void WhenDestroyed() override;
    void OnNewQuest(const QuestData&, int) { CheckBedQuest(); }
    /// The hero's looks onto the bed (or back onto him) and the state played on whichever is shown.
    void LieDown();
    void GetUp();
    void StepOffBed();

    bool isCanUse = false;
    bool sleeping = false;
    bool isInitialized = false;
};

} // namespace game
