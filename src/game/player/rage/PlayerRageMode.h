// Rage: the damage the hero deals charges a meter; a full meter gives him the rage boosts for a while.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace game {

class Health;

/// Saved under "PlayerRageMode".
struct PlayerRageModeSave {
    static constexpr std::string_view SaveKey = "PlayerRageMode";
    /// The charge, in points of damage; kept through deaths, emptied only by a rage.
    float DamageDone = 0;

    static void Describe(engine::Type<PlayerRageModeSave>& type);
};

/// On the hero. Only damage whose source is the hero's own object charges, and none while rage lasts.
class PlayerRageMode final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerRageMode>& type);

    /// The spell definition whose first effect carries the rage boosts.
    static constexpr int RageModeId = 177;
    /// Seconds of rage, as a characteristic of the hero.
    static constexpr int RAGE_DURATION_CHARACTERISTIC = 297;
    static constexpr float kDefaultRageTime = 10;
    /// Damage a full meter needs on a plain level.
    static constexpr float kBaseNeed = 400;
    /// Share of the need on every level after the first.
    static constexpr float kLaterLevelsShare = 0.8f;
    static constexpr std::string_view kBoostSource = "Rage";

    /// Rage is on. Cleared when the hero's rage component goes, so travelling mid-rage does not leave it stuck.
    static inline bool IsRageNow = false;
    /// Seconds of the current or the last rage.
    static inline float RageTime = kDefaultRageTime;
    /// The charge as a whole number, after every change.
    static inline engine::Event<int> OnKillCountUpdate;
    /// After the boosts are on and the stop is scheduled.
    static inline engine::Event<> OnRageModeStart;
    /// At the scheduled end, at every death of the hero and when the hero goes mid-rage.
    static inline engine::Event<> OnRageModeStop;

    /// Wired in content; after OnRageModeStart.
    engine::SceneEvent<> onRageModeStartSceneEvent;

    /// The charge a full meter needs: 400 scaled by the units' power, 80 % of that after the first level.
    static int NeedDamageDone();
    /// 1 on the first level, 0.8 on every later one.
    static float TempkostylMultiplier();
    /// The live hero's, or null.
    static PlayerRageMode* Current();

    /// The charge, truncated to whole points.
    int CurrentDamageDone() const;
    /// Spends the whole charge, even when it was short of full.
    void StartRageMode();
    /// Keeps the charge; safe when rage is not on.
    void StopRageMode();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnSomeDamaged(Health& health, int id, float change, engine::Object* source);
    void OnHeroDeath(Health& health);
    void Save();

    PlayerRageModeSave save;
    engine::Ref<Health> playerHealth;
    DelayCallData delayedStopRage;
};

} // namespace game
