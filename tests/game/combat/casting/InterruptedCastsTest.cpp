#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CastingFixture.h"
#include "engine/base/Format.h"
#include "game/combat/delivery/AuraHolder.h"

namespace {

// Every example spell, with the caster or the target killed or removed at moments through its cast, flight, zone
// or aura. Whatever goes when, the fixture's error check stays quiet, nothing the spell made is left standing
// once the dust settles, and the survivor carries no boost of the spell.
class InterruptedCastsTest : public test::CastingTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        game::EntitiesDataManager::Reset();
        game::PrefabsManager::Reset();
        // Mana to drain, so that the draught has someone to refill.
        Entity(kUnit, {{kHealth, 100, 0}, {game::Mana::CHARACTERISTIC_ID, 10, 0}});
    }

    /// Stats that differ from `before`; a stat first boosted meanwhile counts from 0.
    static std::string Changed(game::Characteristics& stats, const engine::OrderedMap<int, float>& before) {
        std::string changed;
        for (const auto& [id, value] : stats.GetAllCharacteristics()) {
            const float* was = before.Find(id);
            if (std::abs(value - (was ? *was : 0.0f)) > 1e-4f) changed += engine::Format("{} ", id);
        }
        return changed;
    }

    static bool Inside(const engine::Object& object, const engine::Object* tree) {
        for (const engine::Object* at = &object; at; at = at->Parent())
            if (at == tree) return true;
        return false;
    }

    /// Active objects of the scene outside the two fighters: what a spell has made and not taken back.
    static int ActiveElsewhere(const engine::Object* a, const engine::Object* b, std::string* names = nullptr) {
        int count = 0;
        const std::function<void(const engine::Object&)> visit = [&](const engine::Object& object) {
            if (!object.ActiveSelf() || Inside(object, a) || Inside(object, b)) return;
            ++count;
            if (names) {
                *names += object.Name() + "[";
                for (const auto& c : object.Components()) *names += c->TypeName() + ",";
                *names += std::string("] parent ") + (object.Parent() ? object.Parent()->Name() : "-") + "; ";
            }
            for (const engine::Object* child : object.Children()) visit(*child);
        };
        for (const engine::Object* root : engine::Scenes::Active().Roots()) visit(*root);
        return count;
    }
};

enum class Blow { KillCaster, RemoveCaster, KillTarget, RemoveTarget };

TEST_F(InterruptedCastsTest, KillingOrRemovingEitherSideAtAnyMomentLeavesNothingBehind) {
    struct Spell {
        int id;
        bool animated = false;
        // The side the spell is aimed at: the blessings go to a friend.
        game::HealthType side = game::HealthType::Enemy;
    };
    constexpr auto kFriend = game::HealthType::Ally;
    const Spell spells[] = {{4000},
                            {4001, false, kFriend},
                            {4002, false, kFriend},
                            {4003},
                            {4004},
                            {4005, false, kFriend},
                            {4100},
                            {4101},
                            {4102},
                            {4103},
                            {4104},
                            {4105},
                            {4106, true},
                            {4107, true}};
    // Frames after the cast: at once, in the wind-up, in flight, as zones count down and while auras tick.
    const int moments[] = {0, 2, 8, 20, 45, 90};
    const Blow blows[] = {Blow::KillCaster, Blow::RemoveCaster, Blow::KillTarget, Blow::RemoveTarget};

    for (const Spell& spell : spells) {
        for (int moment : moments) {
            for (Blow blow : blows) {
                const std::string what =
                    engine::Format("spell {} hit by blow {} at frame {}", spell.id, static_cast<int>(blow), moment);
                test::Caster wizard = MakeCaster({0, 0, 0});
                auto& search = wizard.fighter.object->Add<game::TriggerHolder>();
                wizard.fighter.object->Add<game::AuraHolder>().triggerHolder = &search;
                wizard.caster->auraHolder = wizard.fighter.object->Get<game::AuraHolder>();
                test::Fighter zombie = Target({0, 0, 3.5f}, spell.side);
                // Something to mend, and time for its number to float away before the count.
                if (spell.side == kFriend) {
                    zombie.health->ChangeHealth(-30, nullptr);
                    if (zombie.mana) zombie.mana->ChangeValue(-zombie.mana->CurrentMana());
                }
                Seconds(2);
                std::string standing;
                const int before = ActiveElsewhere(wizard.fighter.object, zombie.object, &standing);
                const auto wizardStats = wizard.fighter.stats->GetAllCharacteristics();
                const auto zombieStats = zombie.stats->GetAllCharacteristics();

                const game::SourceData source = Source(wizard, what);
                const bool cast =
                    spell.animated
                        ? wizard.caster->StartCastSpellWithAnimation(spell.id, source, nullptr, true, true, false)
                        : wizard.caster->CastSpell(spell.id, source, nullptr, true, true, false);
                EXPECT_TRUE(cast) << what;
                test::Frames(moment);
                engine::Object* survivor = nullptr;
                switch (blow) {
                case Blow::KillCaster:
                    wizard.fighter.health->ChangeHealth(-1000, nullptr);
                    break;
                case Blow::RemoveCaster:
                    engine::Object::Destroy(*wizard.fighter.object);
                    survivor = zombie.object;
                    break;
                case Blow::KillTarget:
                    zombie.health->ChangeHealth(-1000, nullptr);
                    break;
                case Blow::RemoveTarget:
                    engine::Object::Destroy(*zombie.object);
                    survivor = wizard.fighter.object;
                    break;
                }
                Seconds(12);

                std::string left;
                EXPECT_EQ(ActiveElsewhere(wizard.fighter.object, zombie.object, &left), before)
                    << what << ": " << left << " / before: " << standing;
                if (survivor == zombie.object || !survivor)
                    if (blow != Blow::RemoveTarget) EXPECT_EQ(Changed(*zombie.stats, zombieStats), "") << what;
                if (survivor == wizard.fighter.object || !survivor)
                    if (blow != Blow::RemoveCaster) EXPECT_EQ(Changed(*wizard.fighter.stats, wizardStats), "") << what;

                if (blow != Blow::RemoveCaster) engine::Object::Destroy(*wizard.fighter.object);
                if (blow != Blow::RemoveTarget) engine::Object::Destroy(*zombie.object);
                test::Frames(2);
            }
        }
    }
}

} // namespace
