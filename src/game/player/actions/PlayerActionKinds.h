// The three contact actions: striking what lives, chopping wood and breaking ore.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/player/actions/PlayerActionBase.h"

namespace game {

class Health;
class Resource;

/// Damage of `power` to a living thing; its death makes it forgotten.
class PlayerActionAttack final : public PlayerActionBase {
public:
    static void Describe(engine::Type<PlayerActionAttack>& type);

    static constexpr std::string_view HIT_SOUND = "SwordHit";

    bool IsCorrectTrigger(engine::Collider& collider) override;
    void DoAction(engine::Collider& collider) override;
    void Subscribes(engine::Collider& collider) override;

private:
    void WhenDestroyed() override;
    void OnDeath(Health& dead);

    std::vector<std::pair<engine::Ref<Health>, engine::Ref<engine::Collider>>> listened;
};

/// Strikes resource nodes with the tool of its kind; power follows the hero's mining characteristic.
class PlayerActionMine : public PlayerActionBase {
public:
    static void Describe(engine::Type<PlayerActionMine>& type);

    static constexpr int POWER_CHARACTERISTIC_ID = 24;

    bool IsCorrectTrigger(engine::Collider& collider) override;
    void DoAction(engine::Collider& collider) override;
    void Subscribes(engine::Collider& collider) override;
    void UpdatePower() override;

protected:
    /// The hero's tool for this kind: the axe; ore overrides it with the pick.
    virtual int ToolType() const;

private:
    void WhenDestroyed() override;
    void OnEnd(Resource* node);
    void OnRecovered(Resource* node);
    engine::Collider* ColliderOf(Resource* node) const;

    std::vector<std::pair<engine::Ref<Resource>, engine::Ref<engine::Collider>>> listened;
};

class PlayerActionMineOre final : public PlayerActionMine {
public:
    static void Describe(engine::Type<PlayerActionMineOre>& type);

protected:
    int ToolType() const override;
};

} // namespace game
