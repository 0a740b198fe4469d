// Tells the HUD when the class system unlocks and when the start class has something affordable to buy.
#pragma once

#include "engine/base/Event.h"

namespace game {

/// Static; subscribes to quests, the stock and the windows on first use and keeps them for the run.
class PlayerClassInform {
public:
    /// The only class the upgrade hints look at.
    static constexpr int StartClassId = 381;
    /// Completing it unlocks the class system.
    static constexpr int ClassWorkQuestId = 101;

    static inline engine::Event<> OnPlayerClassWork;
    static inline engine::Event<> OnCanUpgradePlayerClass;
    static inline engine::Event<> OnStopInform;

    /// Sets up the subscriptions; every other call does it too.
    static void Init();
    static bool IsPlayerClassWork();
    static bool IsCanUpgrade();
    /// Always false but for the start class.
    static bool IsCanUpgrade(int classId);
    /// The first row's first or second variant of the start class is bought.
    static bool IsAlreadyUpgradeFirstLevel();

    static void ResetForTests();
};

} // namespace game
