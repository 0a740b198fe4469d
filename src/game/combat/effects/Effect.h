// One effect applied to one receiver: its own copies of the data and of the author, its ticks and its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"

namespace engine {
class Object;
}

namespace game {

class EffectReceiver;

/// The power factor a cast gives its effects; damage and vampirism scale by it when it is above 0.
struct InGameAdditionalEffectData {
    float EffectPowerPercent = 0;
};

/// Extra data of a cast: the spawn points of a summon.
using EffectAdditionalData = std::vector<engine::Ref<engine::Object>>;

/// Shared by its receiver's tables; a tick keeps it alive to its end even when the tick kills the receiver. Its
/// ticks and its end are counted on the shared frame list by the effect itself, so it outlives its author, zone or
/// projectile, and a world change that drops every delayed call does not leave it running for ever.
class Effect final : public engine::Tracked, public std::enable_shared_from_this<Effect> {
public:
    Effect(EffectData data, SourceData source, EffectReceiver* receiver, int effectIndex,
           InGameAdditionalEffectData additional, EffectAdditionalData additionalData);
    ~Effect() override;

    /// Stacks a repeated application onto this effect and restarts the end timer from the resulting duration.
    void UpdateValues(const EffectData& newData);
    /// Joins the frame event: the first tick after the immediate one comes `seconds` later.
    void StartTick(float seconds);
    /// Leaves the frame list, which stops its ticks and its end; the effect does nothing more after this.
    void Release();

    const std::string& EffectId() const { return effectId; }
    int EffectIndex() const { return effectIndex; }
    const InGameAdditionalEffectData& AdditionalPower() const { return inGameAdditionalEffectData; }
    const EffectAdditionalData& AdditionalData() const { return additionalData; }
    EffectReceiver* Receiver() const { return receiver.Get(); }
    int StackingCount() const { return stackingCount; }
    /// The duration left, which ticking effects count down; non-ticking ones keep their full duration.
    float LeftTime() const { return Data.Duration; }
    bool IsReleased() const { return released; }

    EffectData Data;
    SourceData Source;
    /// A repeated application replaces this effect by a new one instead of stacking.
    bool DestroyThisEndCreateNewSameEffect = false;
    /// The view this effect counts on its receiver; kept apart from Data, which a restack may replace.
    std::string ViewTemplate;

    std::string DebugName() const override { return effectId; }

private:
    void RestartEndTimer();
    void Listen();
    void Update();
    /// True when the tick came due this frame.
    bool CountTick();
    void End();

    float tickTime = 0;
    float currentTickTime = 0;
    std::string effectId;
    int effectIndex = 0;
    InGameAdditionalEffectData inGameAdditionalEffectData;
    EffectAdditionalData additionalData;
    engine::Ref<EffectReceiver> receiver;
    /// Seconds of game time until the end; counted only while `timed`.
    float endCountdown = 0;
    int stackingCount = 1;
    bool ticking = false;
    bool timed = false;
    bool listening = false;
    bool released = false;
};

} // namespace game
