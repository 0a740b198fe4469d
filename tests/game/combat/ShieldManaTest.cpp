/*
 * Checks how stacked shields absorb hits and expire, how their effects are switched on and off,
 * and how mana refills. Shields are added under names but hits are charged to their common
 * capacity, and names matter again when one of them is removed. When the capacity reaches zero the
 * whole shield ends, which shows in the entries, the end effect and the glow. Mana is driven by
 * simulated seconds and reports its changes through OnUpdate.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr int kMana = game::Mana::CHARACTERISTIC_ID;
constexpr int kManaRegeneration = game::Mana::REGEN_CHARACTERISTIC_ID;
constexpr int kUnit = 5000;

class ShieldManaTest : public test::CombatTest {};

// After a removal, what is left is the smaller of the common capacity and what the other shields
// were added with. After a hit of 30 the total is 120, and removing A leaves B's full 50. After a
// hit of 120 only 30 remain, and removing A takes nothing more, because its 100 are already spent.
TEST_F(ShieldManaTest, HitsAreChargedToAllShieldsAndRemovalChargesTheRemovedOneFirst) {
    struct Case {
        const char* what;
        float hit;
        float afterHit;
        float afterRemovingA;
    };
    // Shield A holds 100 and B 50.
    const Case cases[] = {
        {"no hit: B stays whole", 0, 150, 50},
        {"a small hit is charged to A", 30, 120, 50},
        {"a hit past A leaves what B still holds", 120, 30, 30},
        {"a hit past both ends the shield", 200, 0, 0},
    };
    for (const Case& c : cases) {
        engine::Object& holder = engine::Object::Create(c.what);
        engine::Object& end = engine::Object::Create("End", &holder);
        // Starts inactive so that finding it active later proves the shield has ended. Removing A
        // while B still holds must leave it off.
        end.SetActive(false);
        auto& shield = holder.Add<game::Shield>();
        shield.onShieldEndEffect = &end;
        shield.AddShield("A", 100);
        shield.AddShield("B", 50);
        if (c.hit > 0) shield.UpdateShieldCapacity(-c.hit);
        EXPECT_EQ(shield.CurrentShieldCapacity(), c.afterHit) << c.what;
        shield.RemoveShield("A");
        EXPECT_EQ(shield.CurrentShieldCapacity(), c.afterRemovingA) << c.what;
        EXPECT_EQ(shield.HasShield("B"), c.afterRemovingA > 0) << c.what << ": an emptied shield drops every entry";
        EXPECT_EQ(end.ActiveSelf(), c.afterRemovingA == 0) << c.what;
    }
}

TEST_F(ShieldManaTest, ShieldsAddUpAndAZeroShieldEndsAtOnce) {
    auto& shield = engine::Object::Create("Holder").Add<game::Shield>();
    shield.AddShield("old", 40);
    // Hits lower the current capacity but not the maximum: 40 - 20 + 50 = 70 out of 40 + 50 = 90.
    shield.UpdateShieldCapacity(-20);
    shield.AddShield("new", 50);
    EXPECT_EQ(shield.CurrentShieldCapacity(), 70);
    EXPECT_EQ(shield.MaxShieldCapacity(), 90);
    shield.RemoveShield("missing");
    EXPECT_EQ(shield.CurrentShieldCapacity(), 70);

    auto& empty = engine::Object::Create("Other").Add<game::Shield>();
    empty.AddShield("nothing", 0);
    EXPECT_FALSE(empty.HasShield("nothing"));
}

// Views are authored with one-shot particles that would start only once by themselves.
TEST_F(ShieldManaTest, EveryHitReplaysItsChipsAndTheEndWipesTheGlow) {
    engine::Object& holder = engine::Object::Create("Holder");
    // Makes a child with a short one-shot particle system. With playOnStart off it cannot start by
    // itself, so any playing seen below was started by the shield.
    auto burst = [&](const char* name) {
        engine::Object& view = engine::Object::Create(name, &holder);
        auto& particles = view.Add<engine::ParticleSystem>();
        particles.looping = false;
        particles.playOnStart = false;
        particles.duration = 0.1f;
        return &particles;
    };
    engine::ParticleSystem* glow = burst("Glow");
    // The glow differs from the other two: it loops with a steady rate and stays inactive until a
    // shield is added.
    glow->looping = true;
    glow->rate = 50;
    glow->GetObject().SetActive(false);
    engine::ParticleSystem* chips = burst("Chips");
    engine::ParticleSystem* end = burst("End");
    auto& shield = holder.Add<game::Shield>();
    shield.activeShieldEffect = &glow->GetObject();
    shield.onShieldHitEffect = &chips->GetObject();
    shield.onShieldEndEffect = &end->GetObject();
    test::Frames(1);

    shield.AddShield("ward", 30);
    test::Frames(10);
    EXPECT_TRUE(glow->GetObject().ActiveSelf());
    EXPECT_GT(glow->ParticleCount(), 0);
    // Two hits take the shield from 30 to 10. The 30 frames after the first let its burst run out,
    // so the second one has to be a restart.
    for (int hit = 1; hit <= 2; ++hit) {
        shield.UpdateShieldCapacity(-10);
        EXPECT_TRUE(chips->IsPlaying()) << "hit " << hit;
        test::Frames(30);
        EXPECT_FALSE(chips->IsPlaying()) << "hit " << hit << ": a burst, not a stream";
    }
    EXPECT_FALSE(end->IsPlaying());
    // The third hit uses up the last 10. The checks follow without a frame in between, so the
    // glow's particles must be removed at once and not left to fade.
    shield.UpdateShieldCapacity(-10);
    EXPECT_TRUE(end->IsPlaying());
    EXPECT_FALSE(glow->GetObject().ActiveSelf());
    EXPECT_EQ(glow->ParticleCount(), 0);
}

TEST_F(ShieldManaTest, ManaRefillsEverySecondAndKeepsItsFractionWhenTheMaximumChanges) {
    Entity(kUnit, {{kMana, 10, 0}, {kManaRegeneration, 4, 0}});
    test::Fighter f = Make(kUnit);
    std::vector<float> updates;
    f.mana->OnUpdate.Add(engine::Unowned([&updates](float delta) { updates.push_back(delta); }));
    f.mana->ChangeValue(-7);
    // One frame of a full second gives one refill. From 3 mana the steps are +4 to 7, then +3
    // because the maximum of 10 cuts the fourth point, then 0: a refill at full mana is still
    // reported.
    for (int tick = 0; tick < 3; ++tick) test::Frames(1, 1.0f);
    EXPECT_EQ(updates, (std::vector<float>{-7, 4, 3, 0}));
    EXPECT_EQ(f.mana->CurrentMana(), 10);

    f.mana->ChangeValue(-5);
    // Raising the maximum from 10 to 20 keeps the filled share, so 5 becomes almost 10. The
    // divisor of 10.0001 belongs to the expected result, which is about 9.9999 and would not match
    // an exact 10.
    f.stats->AddBoost("staff", {{kMana, 10, 0}});
    EXPECT_FLOAT_EQ(f.mana->CurrentMana(), 20 * (5 / 10.0001f));
    f.mana->ChangeValue(-100);
    EXPECT_EQ(f.mana->CurrentMana(), 0);
}

} // namespace
