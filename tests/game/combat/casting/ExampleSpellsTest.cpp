/*
 * Casts eight spells by id, one case at a time, with a new caster at the origin and a new target
 * 3.5 m ahead of it. After three seconds of game time either the caster's or the target's health
 * must have changed. Both fighters are then destroyed, so the next case starts from full health.
 */
#include <gtest/gtest.h>

#include "CastingFixture.h"
#include "game/combat/delivery/AuraHolder.h"

namespace {

// The game's own example spells, from the game's own templates, against a zombie in front of the caster.
class ExampleSpellsTest : public test::CastingTest {
protected:
    // Calls CombatTest::SetUp directly and so skips CastingTest's, which would write the test
    // templates and point the projectile data at them.
    void SetUp() override {
        CombatTest::SetUp();
        game::EntitiesDataManager::Reset();
        game::PrefabsManager::Reset();
        Entity(kUnit, {{kHealth, 100, 0}});
    }
};

TEST_F(ExampleSpellsTest, EveryWayOfDeliveryLandsOnARealCollider) {
    struct Case {
        int spell;
        const char* what;
        bool animated;
    };
    const Case cases[] = {
        {4100, "on oneself", false},    {4101, "a fan", false},
        {4102, "a chain", false},       {4103, "an aura", false},
        {4104, "a thrown zone", false}, {4105, "a breathed cone", false},
        {4106, "a leap onto it", true}, {4107, "a leap through it", true},
    };
    for (const Case& c : cases) {
        test::Caster wizard = MakeCaster({0, 0, 0});
        auto& search = wizard.fighter.object->Add<game::TriggerHolder>();
        wizard.fighter.object->Add<game::AuraHolder>().triggerHolder = &search;
        wizard.caster->auraHolder = wizard.fighter.object->Get<game::AuraHolder>();
        // Takes 10 health off first, as spell 4100 is checked by healing: the loss must end up
        // smaller than `hurt`.
        wizard.fighter.health->ChangeHealth(-10, nullptr);
        test::Fighter zombie = Target({0, 0, 3.5f});
        test::Frames(1);
        const float hurt = Lost(wizard.fighter);

        const game::SourceData source = Source(wizard, c.what);
        const bool cast = c.animated
                              ? wizard.caster->StartCastSpellWithAnimation(c.spell, source, nullptr, true, true, false)
                              : wizard.caster->CastSpell(c.spell, source, nullptr, true, true, false);
        ASSERT_TRUE(cast) << c.what;
        Seconds(3);
        if (c.spell == 4100)
            EXPECT_LT(Lost(wizard.fighter), hurt) << c.what;
        else
            EXPECT_GT(Lost(zombie), 0) << c.what;
        EXPECT_EQ(wizard.caster->CurrentSpellCast(), nullptr) << c.what;
        engine::Object::Destroy(*wizard.fighter.object);
        engine::Object::Destroy(*zombie.object);
        // The next pair stands on the same spots, so the destroyed one gets a second to go.
        Seconds(1);
    }
}

} // namespace
