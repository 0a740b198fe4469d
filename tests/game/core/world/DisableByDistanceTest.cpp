/*
 * Moves a hero to and fro around a lamp and checks, one step at a time, that the lamp is on only
 * within the set distance unless a forced state overrides it.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/world/DisableByDistance.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::DisableByDistanceForceState;

class DisableByDistanceTest : public test::EngineTest {};

TEST_F(DisableByDistanceTest, OnOnlyWhileTheHeroIsNearUnlessForced) {
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    engine::Object& holder = engine::Object::Create("Lamp post");
    engine::Object& lamp = engine::Object::Create("Lamp", &holder);
    // The lamp stands 10 from its holder at the origin. A hero at -5 is 5 from the holder but 15
    // from the lamp, so the first step, expected off with a limit of 8, shows that the lamp's
    // position counts.
    lamp.GetTransform().SetPosition({10, 0, 0});
    auto& rule = holder.Add<game::DisableByDistance>();
    rule.disableDistance = 8;
    rule.objectToDisable = &lamp;

    struct Step {
        float heroX;
        DisableByDistanceForceState state;
        bool on;
    };
    // The steps build on each other: the last returns from ForceEnable to Default and must fall
    // back to the distance rule.
    const Step steps[] = {
        {-5, DisableByDistanceForceState::Default, false},     {5, DisableByDistanceForceState::Default, true},
        {5, DisableByDistanceForceState::ForceDisable, false}, {10, DisableByDistanceForceState::ForceDisable, false},
        {-5, DisableByDistanceForceState::ForceEnable, true},  {-5, DisableByDistanceForceState::Default, false},
    };
    engine::Time::SetMaxDelta(1);
    test::Frames(2); // the rule starts and the shared clock with it
    for (const Step& step : steps) {
        hero.GetTransform().SetPosition({step.heroX, 0, 0});
        rule.SetForceState(step.state);
        test::Frames(1, 1.0f);
        EXPECT_EQ(lamp.ActiveSelf(), step.on) << step.heroX << " " << int(step.state);
    }
}

} // namespace
