// The prize container of an active event: armed when the event starts up, opened when it is won.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class DropWeaponContainer;
class Lootbox;

/// Taking the container gives its own prize and then runs the armed action.
class ActiveEventReward : public engine::Component {
public:
    static void Describe(engine::Type<ActiveEventReward>& type);

    /// Arms the container with what to run when the hero takes it; it stays shut.
    virtual void Init(engine::Callback<> onTake) { (void)onTake; }
    /// Makes it available to the hero.
    virtual void StartOpenContainer() {}
};

class ActiveEventRewardLootbox final : public ActiveEventReward {
public:
    static void Describe(engine::Type<ActiveEventRewardLootbox>& type);

    engine::Ref<Lootbox> lootbox;

    void Init(engine::Callback<> onTake) override;
    void StartOpenContainer() override;
};

class ActiveEventRewardWeaponContainer final : public ActiveEventReward {
public:
    static void Describe(engine::Type<ActiveEventRewardWeaponContainer>& type);

    engine::Ref<DropWeaponContainer> weaponContainer;

    void Init(engine::Callback<> onTake) override;
    void StartOpenContainer() override;
};

} // namespace game
