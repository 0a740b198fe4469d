// A striking zombie holds its ground in the crowd; the ones still running flow round it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/units/battle/MeleUnit.h"

namespace engine {
class NavAgent;
}

namespace game {

/// Lower is more important to the crowd: attackers take 49, everyone else keeps 50.
class MeleeUnitNavMeshPriority final : public engine::Component {
public:
    static void Describe(engine::Type<MeleeUnitNavMeshPriority>& type);

    static constexpr int ATTACK_PRIORITY = 49;
    static constexpr int DEFAULT_PRIORITY = 50;

    engine::Ref<MeleUnit> unitBase;
    engine::Ref<engine::NavAgent> agent;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnMeleeState(MeleUnit::MeleUnitState state);
};

} // namespace game
