/*
 * Checks how health changes, immunity, death, revival, hit power and loading behave on fighters
 * that stand in for a unit and the hero. The base fixture registers two entity definitions, and a
 * test then builds a fighter from them, feeds it through ChangeHealth() and reads back the
 * returned pair, the current health and the raised events. Time moves only through test::Frames(),
 * so the waits are exact numbers of simulated seconds. Some events and the revive pop-up are
 * static members of Health shared between tests, so a test that sets them also clears them before
 * it ends.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "CombatFixture.h"
#include "game/combat/health/RevivePopUp.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/QuestEvent.h"

namespace {

using game::DamageType;

// Characteristic ids as used in the Entity() lists below, where the number after the id is the
// value: {kArmour, 25, 0} is 25 armour.
constexpr int kHealth = 1;
constexpr int kArmour = 16;
constexpr int kUnit = 5000;
constexpr int kHero = 5001;

class HealthTest : public test::CombatTest {
protected:
    // The unit has 100 health and 25 armour, and the hero has 5 health, which the tests count as
    // hearts. The expected numbers below are worked out from these values.
    void SetUp() override {
        CombatTest::SetUp();
        Entity(kUnit, {{kHealth, 100, 0}, {kArmour, 25, 0}});
        Entity(kHero, {{kHealth, 5, 0}});
    }

    // Assembles the hero by hand instead of through Make(). It gets no Shield or Mana component,
    // so code that takes either kind of fighter has to check those pointers first. The ID is
    // assigned before Characteristics and Health are added, so it is already in place when they
    // are created.
    static test::Fighter Hero() {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        hero.Add<game::IDComponent>().ID = kHero;
        test::Fighter f;
        f.object = &hero;
        f.stats = &hero.Add<game::Characteristics>();
        f.health = &hero.Add<game::Health>();
        f.health->SetHealthType(game::HealthType::Ally);
        return f;
    }
};

TEST_F(HealthTest, ChangesPassResistanceThePlayerRuleTheShieldAndTheClamp) {
    // The three results differ on purpose. "applied" is the change that really reached health,
    // "reported" is what OnChangeHealth passes on, and "left" is the health afterwards. The report
    // is taken after resistance, the hero rule and the shield but before the clamp, so an overkill
    // of -250 on 100 health is reported as -250 and applied as -100.
    struct Case {
        const char* what;
        bool hero;
        float shield;
        float count;
        DamageType type;
        float applied;
        float reported;
        float left;
    };
    // Armour 25 halves a physical hit, so -100 becomes -50 and leaves 50. Magic and untyped hits
    // pass that armour in full. A shield of 30 takes its share of -100 first, and -70 goes on to
    // health. For the hero the size of the hit does not count: -40 costs one heart, 5 to 4.
    const Case cases[] = {
        {"physical hit halved by armour 50 %", false, 0, -100, DamageType::Physic, -50, -50, 50},
        {"magic ignores physical armour", false, 0, -30, DamageType::Magic, -30, -30, 70},
        {"a hit bigger than the shield", false, 30, -100, DamageType::None, -70, -70, 30},
        {"a shield that takes it all", false, 80, -50, DamageType::None, 0, 0, 100},
        {"a heal at full health", false, 0, 10, DamageType::None, 0, 10, 100},
        {"an overkill is clamped", false, 0, -250, DamageType::None, -100, -250, 0},
        {"the hero loses one heart whatever the hit", true, 0, -40, DamageType::Physic, -1, -1, 4},
    };
    for (const Case& c : cases) {
        test::Fighter f = c.hero ? Hero() : Make(kUnit);
        if (f.shield && c.shield > 0) f.shield->AddShield("test", c.shield);
        float reported = 0;
        int damaged = 0;
        // The listener captures a local of this iteration by reference, which works because the
        // fighter is destroyed before the iteration ends.
        f.health->OnChangeHealth.Add(
            engine::Unowned([&reported](float change, engine::Object&, engine::Object*) { reported = change; }));
        game::Health::OnSomeDamaged.Add(
            {Listeners(), [&damaged](game::Health&, int, float, engine::Object*) { ++damaged; }});
        const auto [applied, dead] = f.health->ChangeHealth(c.count, nullptr, c.type);
        EXPECT_FLOAT_EQ(applied, c.applied) << c.what;
        EXPECT_FLOAT_EQ(reported, c.reported) << c.what;
        EXPECT_FLOAT_EQ(f.health->CurrentHealth(), c.left) << c.what;
        EXPECT_EQ(dead, c.left == 0) << c.what;
        // The static event follows the applied change and not the requested one: a hit that the
        // shield absorbs whole, or a heal, must not raise it.
        EXPECT_EQ(damaged, applied < 0 ? 1 : 0) << c.what;
        // OnSomeDamaged is shared by all Health objects and its listener refers to this
        // iteration's counter, so it has to go before the next case adds its own.
        game::Health::OnSomeDamaged.Clear();
        engine::Object::DestroyImmediate(*f.object);
        test::Frames(1);
    }
}

TEST_F(HealthTest, TheHeroIsImmuneForThreeSecondsAfterAHitWithoutLosingGrantedImmortality) {
    test::Fighter hero = Hero();
    test::Frames(1);
    hero.health->ChangeHealth(-1, nullptr);
    hero.health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 4) << "the second hit within 3 s is ignored";

    // Boarding the train grants immortality while the hit immunity still runs; its end must not take it away.
    hero.health->SetImmortal(true);
    // Four seconds outlast the three of the hit immunity, so what still blocks the next hit can
    // only be the granted immortality.
    test::Frames(4, 1.0f);
    hero.health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 4);
    EXPECT_TRUE(hero.health->Immortal());

    // With the grant withdrawn and the hit immunity long over, the hit lands and 4 becomes 3. This
    // shows that neither protection was left behind.
    hero.health->SetImmortal(false);
    hero.health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 3);
}

TEST_F(HealthTest, AutoHealWaitsThreeAndAHalfSecondsAfterTheLastChange) {
    test::Fighter unit = Make(kUnit);
    unit.health->autoHeal = true;
    // Hits fall at 0, 2 and 4 s. Each one restarts the 3.5 s wait before it can run out, so the
    // loop ends 2 s after the last hit with 100 - 3 * 10 = 70.
    for (int hit = 0; hit < 3; ++hit) {
        unit.health->ChangeHealth(-10, nullptr);
        test::Frames(2, 1.0f);
    }
    EXPECT_EQ(unit.health->CurrentHealth(), 70) << "hit every 2 s, it never heals";
    // Two more seconds make 4 s since the last hit, past the 3.5 s wait, and health is back at its
    // maximum.
    test::Frames(2, 1.0f);
    EXPECT_EQ(unit.health->CurrentHealth(), 100);
}

TEST_F(HealthTest, ADeathListenerThatHandsTheUnitBackLeavesTheRestOfTheDeathWorking) {
    test::Fighter unit = Make(kUnit);
    std::vector<std::string> heard;
    // The first listener gives the object away while the event is still being dispatched. The
    // remaining listeners, the static event and the quest event must still arrive, in the order
    // checked below. The unit is therefore read only before the next frames run.
    unit.health->OnDeath.Add(engine::Unowned([&heard](game::Health& health) {
        heard.push_back("death");
        game::PrefabsManager::Destroy(&health.GetObject());
    }));
    unit.health->OnDeath.Add(engine::Unowned([&heard](game::Health&) { heard.push_back("second"); }));
    game::Health::OnSomeDeath.Add(
        {Listeners(), [&heard](game::Health&, int id) { heard.push_back("some " + std::to_string(id)); }});
    game::QuestEvent::OnEvent.Add({Listeners(), [&heard](const game::QuestEventData& e) {
                                       heard.push_back(e.EventName + " " + std::to_string(e.Count));
                                   }});

    const auto [applied, dead] = unit.health->ChangeHealth(-500, nullptr);
    EXPECT_EQ(applied, -100);
    EXPECT_TRUE(dead);
    EXPECT_EQ(heard, (std::vector<std::string>{"death", "second", "some 5000", "Kill 1"}));
    EXPECT_TRUE(unit.health->IsKilled());
    // Once killed, the unit counts as 1 towards "Kill" and can no longer be used to complete it.
    EXPECT_EQ(unit.health->GetEventValue("Kill"), 1);
    EXPECT_FALSE(unit.health->CanComplete("Kill"));
    test::Frames(2);
    game::Health::OnSomeDeath.Clear();
    game::QuestEvent::OnEvent.Clear();
}

// A technical death ends the object without counting as a kill: health stays at 100 and IsKilled()
// stays false, yet later changes are ignored. The repeated TechnicDeath() and the Death() after it
// must not raise OnDeath again.
TEST_F(HealthTest, TechnicalDeathRaisesOnlyTheOwnDeath) {
    test::Fighter unit = Make(kUnit);
    int own = 0;
    int some = 0;
    unit.health->OnDeath.Add(engine::Unowned([&own](game::Health&) { ++own; }));
    game::Health::OnSomeDeath.Add({Listeners(), [&some](game::Health&, int) { ++some; }});
    unit.health->TechnicDeath();
    unit.health->TechnicDeath();
    unit.health->Death();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(some, 0);
    EXPECT_FALSE(unit.health->IsKilled());
    EXPECT_EQ(unit.health->CurrentHealth(), 100);
    EXPECT_EQ(unit.health->ChangeHealth(-10, nullptr).first, 0) << "a dead health ignores changes";
    game::Health::OnSomeDeath.Clear();
}

TEST_F(HealthTest, SourcePowerComesFromTheAuthorsStats) {
    // A separate id keeps the unit definition from SetUp() as it is.
    Entity(kUnit + 10, {{game::CharacteristicIds::Power, 50, 0}, {game::CharacteristicIds::CritChance, 20, 0}});
    test::Fighter author = Make(kUnit + 10);
    engine::Object& bare = engine::Object::Create("Statless");
    auto& statless = bare.Add<game::Health>();
    struct Case {
        const char* what;
        game::Health* health;
        bool canCrit;
        int additional;
        float power;
        float critChance;
    };
    // Power is 1 plus the author's power and the extra, both in percent: 1 + 0.5 + 0.2 = 1.7.
    // Without stats the base of 1 is absent too, so an extra of 30 gives 0.3, and without an
    // author even an extra of 50 leaves 0. The author's crit chance of 20 is taken over only when
    // the source may crit.
    const Case cases[] = {
        {"power 50 %", author.health, false, 0, 1.5f, 0},
        {"with crits and 20 % more", author.health, true, 20, 1.7f, 20},
        {"no author keeps 0", nullptr, true, 50, 0, 0},
        {"an author without stats has only the extra", &statless, false, 30, 0.3f, 0},
    };
    for (const Case& c : cases) {
        game::SourceData source("cast", c.health, c.canCrit, c.additional);
        // Recalculates on top of the construction, so an update that added to the earlier result
        // instead of replacing it would miss the expected value.
        source.UpdatePower();
        EXPECT_FLOAT_EQ(source.Power, c.power) << c.what << " (read twice)";
        EXPECT_FLOAT_EQ(source.CritChance, c.critChance) << c.what;
    }
}

} // namespace

namespace {

/// The HUD's offer, answered by the test.
class Offer final : public engine::Component, public game::IRevivePopUp {
public:
    static void Describe(engine::Type<Offer>&) {}
    bool CanRevive() override { return allowed; }
    // An offer counts as open for as long as its callback is held.
    bool IsReviveNow() const override { return bool(pending); }
    void OpenReward(engine::Callback<bool> onAnswer) override { pending = std::move(onAnswer); }
    // Takes the callback out and closes the offer before calling it. The callback runs code in
    // Health that may ask this object again, and it must then find no open offer and no further
    // revival. Clearing "pending" afterwards could also wipe a callback stored during the call.
    void Answer(bool revived) {
        auto answer = std::move(pending);
        pending = {};
        allowed = false;
        answer(revived);
    }
    bool allowed = true;
    engine::Callback<bool> pending;
};

class ReviveTest : public HealthTest {};

TEST_F(ReviveTest, TheHeroWaitsAtZeroForTheOfferAndARevivedHeroIsImmuneForTwoSeconds) {
    auto& offer = engine::Object::Create("HUD").Add<Offer>();
    game::Health::SetRevivePopUp(&offer);
    test::Fighter hero = Hero();
    int starts = 0;
    int ends = 0;
    hero.health->OnStartNonTarget.Add(engine::Unowned([&starts](game::Health&) { ++starts; }));
    hero.health->OnEndNonTarget.Add(engine::Unowned([&ends](game::Health&) { ++ends; }));
    int deaths = 0;
    hero.health->OnDeath.Add(engine::Unowned([&deaths](game::Health&) { ++deaths; }));

    // Four seconds between hits let the three-second hit immunity expire, so each of the five hits
    // costs a heart and the last one opens the offer.
    for (int hit = 0; hit < 5; ++hit) {
        hero.health->ChangeHealth(-1, nullptr);
        test::Frames(4, 1.0f);
    }
    EXPECT_EQ(hero.health->CurrentHealth(), 0);
    EXPECT_FALSE(hero.health->IsDeath()) << "alive at 0 while the offer is open";
    offer.Answer(true);
    EXPECT_EQ(hero.health->CurrentHealth(), 5);
    // One start after five landed hits: the ordinary hit immunity does not raise this event, while
    // the revival does.
    EXPECT_EQ(starts, 1);
    hero.health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 5) << "immune after the revive";
    // Three seconds cover the two of the revive immunity, so its end has been raised once and the
    // next round of hits lands again.
    test::Frames(3, 1.0f);
    EXPECT_EQ(ends, 1);

    for (int hit = 0; hit < 5; ++hit) {
        hero.health->ChangeHealth(-1, nullptr);
        test::Frames(4, 1.0f);
    }
    EXPECT_TRUE(hero.health->IsDeath()) << "the offer refuses a second time and the death goes on";
    EXPECT_EQ(deaths, 1);
    // The pop-up is stored statically and points to an object of this test, so the pointer is
    // reset before another test can use it.
    game::Health::SetRevivePopUp(nullptr);
}

TEST_F(ReviveTest, DecliningTheOfferIsADeath) {
    auto& offer = engine::Object::Create("HUD").Add<Offer>();
    game::Health::SetRevivePopUp(&offer);
    test::Fighter hero = Hero();
    for (int hit = 0; hit < 5; ++hit) {
        hero.health->ChangeHealth(-1, nullptr);
        test::Frames(4, 1.0f);
    }
    offer.Answer(false);
    EXPECT_TRUE(hero.health->IsKilled());
    game::Health::SetRevivePopUp(nullptr);
}

} // namespace

namespace {

class HealthSaveTest : public HealthTest {
protected:
    void SetUp() override {
        HealthTest::SetUp();
        // Starts from empty saves, which is what makes the "fresh" key below one without stored
        // values.
        core::FreshDataFolder();
    }
};

TEST_F(HealthSaveTest, AUnitLoadsItsFractionAndTheHeroItsHearts) {
    // Both forms are saved with values that contradict each other, so the result shows which one
    // was read. The unit takes 0.5 of 100 = 50 and not 90, while the hero takes 3 hearts and not
    // 0.2 of 5 = 1.
    game::SaveLoadDataManager::SaveValue("unit_Percent", 0.5f);
    game::SaveLoadDataManager::SaveValue("unit_Value", 90.0f);
    game::SaveLoadDataManager::SaveValue("hero_Percent", 0.2f);
    game::SaveLoadDataManager::SaveValue("hero_Value", 3.0f);
    struct Case {
        const char* what;
        bool hero;
        const char* key;
        float expected;
    };
    const Case cases[] = {
        {"a unit keeps its fraction of today's maximum", false, "unit", 50},
        {"the hero keeps its hearts", true, "hero", 3},
        {"nothing saved yet is full health", false, "fresh", 100},
    };
    for (const Case& c : cases) {
        engine::Object& object = engine::Object::Create(c.what);
        object.SetActive(false); // as a template is built: fields first, then creation
        if (c.hero) object.Add<game::PlayerBackPack>();
        object.Add<game::IDComponent>().ID = c.hero ? kHero : kUnit;
        object.Add<game::Characteristics>();
        game::Health& health = object.Add<game::Health>();
        // The key has to be set while the object is inactive: health is checked right after
        // activation, with no frame in between, so loading must already have found it.
        health.saveKey = c.key;
        object.SetActive(true);
        EXPECT_EQ(health.CurrentHealth(), c.expected) << c.what;
        engine::Object::DestroyImmediate(object);
        test::Frames(1);
    }
}

} // namespace
