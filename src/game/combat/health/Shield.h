// A damage buffer in front of a health: named shields whose capacities add up, used up hit by hit.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Up while `shields` is not empty; hits use the common capacity, and when it runs out every entry goes at once.
class Shield final : public engine::Component {
public:
    static void Describe(engine::Type<Shield>& type);

    /// Shown, its particles playing, while a shield is up; hidden and its particles wiped when it ends.
    engine::Ref<engine::Object> activeShieldEffect;
    /// Shown and its particles played from the start when the shield ends.
    engine::Ref<engine::Object> onShieldEndEffect;
    /// Shown and its particles played from the start on every hit the shield takes.
    engine::Ref<engine::Object> onShieldHitEffect;

    /// A repeated id replaces its entry and adds the new capacity.
    void AddShield(const std::string& sourceId, float capacity);
    /// The damage taken so far is charged to the removed shield first; nothing for an unknown id.
    void RemoveShield(const std::string& sourceId);
    /// A signed change of what is left; negative for hits, never below 0 nor above the sum of the shields.
    void UpdateShieldCapacity(float change);

    float MaxShieldCapacity() const;
    float CurrentShieldCapacity() const { return currentShieldCapacity; }
    bool HasShield(const std::string& sourceId) const { return shields.Contains(sourceId); }

private:
    static void Play(const engine::Ref<engine::Object>& view);
    void StopActive();

    engine::OrderedMap<std::string, float> shields;
    float currentShieldCapacity = 0;
};

} // namespace game
