// The one boss fight of the moment: who is fought, the doors, the music and the HUD's boss panel.
#pragma once

#include "engine/base/Event.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class BossFightComponent;
class BossFightPanel;
class Health;

/// At most one fight at a time; a boss who engages during another's fight fights as an ordinary unit. The state
/// lasts for the run and is never saved.
class BossFightManager {
public:
    /// Seconds of game time between checks that the boss is still in battle.
    static constexpr float kStatusCheckSeconds = 0.5f;

    static inline engine::Event<BossFightComponent&> OnStartBossFight;
    /// The boss and whether he was killed.
    static inline engine::Event<BossFightComponent&, bool> OnEndBossFight;

    static bool IsBossFightNow() { return isBossFightNow; }
    /// The boss of the running fight, or null.
    static BossFightComponent* CurrentBossFightComponent();

    /// Ignored while a fight is on.
    static void StartBossFight(BossFightComponent& boss);
    /// Ends the running fight: the doors open, a surviving boss is healed, the HUD returns. Nothing without one.
    static void StopBossFight();

    /// Forgets the fight, the panel and every listener without any event; for a fresh test.
    static void Reset();

private:
    static BossFightPanel* Panel();
    static Health* BossHealth();
    static void Unsubscribe();
    static void CheckStatusTick();
    static void ShowPanel(BossFightComponent& boss);
    static void OnSomeDeath(Health& dead, int entityId);
    static void OnBossHealthChange(float change, engine::Object& own, engine::Object* source);
    static void UpdatePanelHealth();
    static void SetFloatingBarShown(bool shown);
    static void SetLevelPanelShown(bool shown);

    static inline bool isBossFightNow = false;
    static inline bool panelShown = false;
};

} // namespace game
