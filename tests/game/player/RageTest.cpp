/*
 * Checks the hero's rage: damage he deals fills a charge, a full charge starts a timed boost, and
 * panels show the charge and the combo count. The fixture builds the rage definition in code and
 * registers it before the hero is made. Hits go through the zombie's health with a source object,
 * and that source decides whether the hero is credited. Whether rage is on is a static flag, so it
 * outlives a hero and has to be cleared after each test.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "engine/ui/Image.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/rage/ComboPanel.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/player/rage/PlayerRageModePanel.h"

namespace {

using game::PlayerRageMode;

// The first two are entity ids, the last two are characteristic ids; the two kinds are separate,
// so their values may overlap.
constexpr int kHero = 5000;
constexpr int kZombie = 6000;
constexpr int kHealth = 1;
constexpr int kPower = 3;

// The hero and a zombie that cannot die, with the rage definition made in code: +50 power for 10 s.
class RageTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The charge is saved, so without this reset a hero could start with what an earlier test
        // left behind.
        game::SaveLoadDataManager::Reset();
        Entity(kHero, {{kHealth, 3, 0}});
        Entity(kZombie, {{kHealth, 100000, 0}});
        game::CharacteristicBoostList boosts;
        // The duration travels in the same list as the boosts, as a characteristic of its own: 50
        // is added power, 10 is seconds.
        boosts.Boosts = {{kPower, 50, 0}, {PlayerRageMode::RAGE_DURATION_CHARACTERISTIC, 10, 0}};
        game::EffectData effect;
        effect.Type = game::EffectType::CharacteristicChange;
        effect.AdditionalComponents.emplace_back(std::make_unique<game::CharacteristicBoostList>(boosts));
        auto spell = std::make_unique<game::SpellData>();
        spell->Effects.push_back(std::move(effect));
        game::EntityData entity;
        entity.Id = PlayerRageMode::RageModeId;
        entity.Type = game::EntityType::Spell;
        entity.Components.emplace_back(std::move(spell));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        hero = MakeHero();
        zombie = Make(kZombie);
        test::Frames(1);
    }
    void TearDown() override {
        // A test may end while rage is still on; the static flag would then carry over into the
        // next one.
        PlayerRageMode::IsRageNow = false;
        CombatTest::TearDown();
    }
    // The backpack comes before the health, as on the hero's template, so the health knows it is the hero's.
    static test::Fighter MakeHero() {
        test::Fighter f;
        f.object = &engine::Object::Create("Player");
        f.object->Add<game::IDComponent>().ID = kHero;
        f.stats = &f.object->Add<game::Characteristics>();
        f.object->Add<game::PlayerBackPack>();
        f.health = &f.object->Add<game::Health>();
        f.health->SetHealthType(game::HealthType::Ally);
        f.object->Add<PlayerRageMode>();
        return f;
    }
    PlayerRageMode& Rage() const { return *hero.object->Get<PlayerRageMode>(); }
    // Damage is a negative change of health, and the second argument names who caused it.
    void Deal(float damage) const { zombie.health->ChangeHealth(-damage, hero.object); }

    test::Fighter hero;
    test::Fighter zombie;
};

TEST_F(RageTest, OnlyTheHerosOwnHitsChargeRoundedHalfToEven) {
    struct Case {
        const char* what;
        float damage;
        bool byHero;
        int charge;
    };
    // The charge adds up over the cases: 0.5 rounds to 0, 1.5 to 2, and 12.5 to 12, making 14.
    // Each hit is rounded by itself, so the first half point is not kept for later.
    const Case cases[] = {
        {"half a point is nothing", 0.5f, true, 0},
        {"one and a half is two", 1.5f, true, 2},
        {"twelve and a half is twelve", 12.5f, true, 14},
        {"a turret's hit", 50, false, 14},
    };
    for (const Case& c : cases) {
        if (c.byHero)
            Deal(c.damage);
        else
            zombie.health->ChangeHealth(-c.damage, zombie.object);
        EXPECT_EQ(Rage().CurrentDamageDone(), c.charge) << c.what;
    }
    hero.health->ChangeHealth(-1, hero.object);
    EXPECT_EQ(Rage().CurrentDamageDone(), 14) << "hurting oneself charges nothing";
}

TEST_F(RageTest, AFullMeterGivesTheBoostsForTheirTimeAndEmptiesTheCharge) {
    // The hits below are chosen around this threshold: 399 must not start rage and one more point
    // must.
    ASSERT_EQ(PlayerRageMode::NeedDamageDone(), 400);
    const float power = hero.stats->GetCharacteristic(kPower);
    int starts = 0;
    PlayerRageMode::OnRageModeStart.Add({hero.object, [&starts] { ++starts; }});
    Deal(399);
    EXPECT_FALSE(PlayerRageMode::IsRageNow);
    Deal(1);
    ASSERT_TRUE(PlayerRageMode::IsRageNow);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Rage().CurrentDamageDone(), 0);
    EXPECT_FLOAT_EQ(hero.stats->GetCharacteristic(kPower), power + 50);
    EXPECT_FLOAT_EQ(PlayerRageMode::RageTime, 10);
    Deal(1000);
    EXPECT_EQ(Rage().CurrentDamageDone(), 0) << "no charge while raging";
    EXPECT_EQ(starts, 1);
    // Nine seconds of the ten leave rage on; two more take it past the end, and the power must
    // return to its earlier value.
    test::Frames(9, 1);
    EXPECT_TRUE(PlayerRageMode::IsRageNow);
    test::Frames(2, 1);
    EXPECT_FALSE(PlayerRageMode::IsRageNow);
    EXPECT_FLOAT_EQ(hero.stats->GetCharacteristic(kPower), power);
}

// A death ends rage but keeps the charge, and the meter must go on showing it rather than read empty.
TEST_F(RageTest, ADeathEndsRageButTheMeterKeepsShowingTheCharge) {
    engine::Object& hud = engine::Object::Create("RageMeter");
    auto& panel = hud.Add<game::PlayerRageModePanel>();
    panel.fillImage = &engine::Object::Create("Fill", &hud).Add<engine::Image>();
    test::Frames(1);
    Deal(100);
    // 100 of the 400 needed is a quarter. No frame runs after the hit, so the panel has to follow
    // the change itself.
    EXPECT_FLOAT_EQ(panel.Fill(), 0.25f);
    hero.health->Death();
    ASSERT_TRUE(hero.health->IsDeath());
    EXPECT_EQ(Rage().CurrentDamageDone(), 100);
    EXPECT_FLOAT_EQ(panel.Fill(), 0.25f);

    // Starting rage by hand skips the threshold, so the charge of 100 is spent although the meter
    // was never full.
    Rage().StartRageMode();
    hero.health->SetDeathState(false);
    Rage().StopRageMode();
    EXPECT_FLOAT_EQ(panel.Fill(), 0) << "a real rage spends the charge";
}

// World travel destroys the hero mid-rage: the next hero must charge again, and the charge is saved.
TEST_F(RageTest, ANewHeroAfterTravelOrARestartChargesFromTheSavedCharge) {
    Deal(120);
    game::ApplicationLoader::SaveEvent.Raise();
    // The saved charge is 120 at this point, and the rage spends it. The hero is then destroyed,
    // which must both clear the static flag and save the spent charge, or the next hero would
    // begin with 120.
    Rage().StartRageMode();
    engine::Object::Destroy(*hero.object);
    test::Frames(1);
    EXPECT_FALSE(PlayerRageMode::IsRageNow);

    hero = MakeHero();
    test::Frames(1);
    EXPECT_EQ(Rage().CurrentDamageDone(), 0) << "the rage spent it; leaving saved that";
    Deal(30);
    EXPECT_EQ(Rage().CurrentDamageDone(), 30);
    game::ApplicationLoader::SaveEvent.Raise();
    engine::Object::Destroy(*hero.object);
    test::Frames(1);
    hero = MakeHero();
    // Read before any frame has run, so the saved charge must be in place as soon as the component
    // is added.
    EXPECT_EQ(Rage().CurrentDamageDone(), 30);
}

// Every hundred points dealt in rage count a combo, rounded half to even, never more than one a hit, whoever hits.
TEST_F(RageTest, TheComboCountsHundredsOfDamageDuringRageOnly) {
    auto& combo = engine::Object::Create("Combo").Add<game::ComboPanel>();
    test::Frames(1);
    // These 60 points must not carry into rage; added to the first hit of 50 they would make 110
    // and count one combo too early.
    Deal(60);
    EXPECT_EQ(combo.ComboCount(), 0) << "no combo outside rage";
    Rage().StartRageMode();
    struct Case {
        float damage;
        int combo;
    };
    // Running totals decide the count: 50 is 0.5 and rounds to 0, 51 gives 1, 149 still 1, and 150
    // is 1.5 and rounds to 2. The hit of 400 brings 550, which would round to 6, but one hit adds
    // at most one, so it shows 3; the next point adds the fourth.
    for (const Case& c : {Case{50, 0}, Case{1, 1}, Case{98, 1}, Case{1, 2}, Case{400, 3}, Case{1, 4}}) {
        // The zombie is named as the source, so these hits are not the hero's and still count.
        zombie.health->ChangeHealth(-c.damage, zombie.object);
        EXPECT_EQ(combo.ComboCount(), c.combo) << "after " << c.damage;
    }
    Rage().StopRageMode();
    // The end of rage clears the count at once, without a frame.
    EXPECT_EQ(combo.ComboCount(), 0);
}

} // namespace
