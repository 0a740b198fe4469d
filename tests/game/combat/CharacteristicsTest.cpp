/*
 * Checks how a unit's stats are worked out from its entity's default boosts plus the boosts that
 * named sources add, update and remove. SetUp registers limits for three stats, and a test then
 * registers the unit's entity and gives a Characteristics object the matching id. The defaults are
 * not loaded until a stat is first used, so the entity must exist by then. Results are read
 * through GetCharacteristic, and one test also follows the OnUpdate events. The last two tests
 * cover the source ids and the power multiplier, which feeds its factors in as one more source.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"

namespace {

using game::CharacteristicBoostValue;
using game::CharacteristicDebuffPercentBehaviour;
using game::CharacteristicInfo;

constexpr int kHealth = 1;
constexpr int kPower = 3;
constexpr int kArmour = 16;
constexpr int kClamped = 900;
constexpr int kStrongestDebuff = 901;
constexpr int kUnit = 5000;

class CharacteristicsTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Characteristic(kClamped, 5, 150);
        // The maximum of 0 sets no cap here: the case below starts from 100 and ends at 50, not at
        // 0.
        Characteristic(kStrongestDebuff, 0, 0, CharacteristicDebuffPercentBehaviour::MaxPercent);
        Characteristic(kArmour, 0, 25);
    }
};

TEST_F(CharacteristicsTest, ValuesFollowFlatThenBuffsThenDebuffsThenClampThenCurve) {
    Entity(kUnit, {{kHealth, 100, 0}, {kStrongestDebuff, 100, 0}, {kClamped, 100, 0}, {kArmour, 10, 0}});
    struct Case {
        const char* what;
        int id;
        std::vector<CharacteristicBoostValue> extra;
        float expected;
    };
    // Traced from the defaults: (100 + 20) * 1.5 = 180; 100 * 0.8 * 0.5 = 40, since debuffs
    // multiply what is left; 100 * 1.5 * 0.5 = 75. With MaxPercent the 20% debuff is ignored
    // beside the 50% one, giving 50 instead of 40. The clamp cuts 200 to 150, and armour 10 + 90
    // is cut to 25 before the curve turns it into 50.
    const Case cases[] = {
        {"flat plus percent", kHealth, {{kHealth, 20, 0.5f}}, 180},
        {"debuffs compound", kHealth, {{kHealth, 0, -0.2f}, {kHealth, 0, -0.5f}}, 40},
        {"buff and debuff", kHealth, {{kHealth, 0, 0.5f}, {kHealth, 0, -0.5f}}, 75},
        {"zero percent is nothing", kHealth, {{kHealth, 0, 0}}, 100},
        {"only the strongest debuff",
         kStrongestDebuff,
         {{kStrongestDebuff, 0, -0.2f}, {kStrongestDebuff, 0, -0.5f}},
         50},
        {"upper clamp", kClamped, {{kClamped, 100, 0}}, 150},
        {"resistance clamps the rating before the curve", kArmour, {{kArmour, 90, 0}}, 50},
    };
    for (const Case& c : cases) {
        auto& stats = engine::Object::Create(c.what).Add<game::Characteristics>();
        stats.GetObject().Add<game::IDComponent>().ID = kUnit;
        // Each boost of a case is its own source, as effects and items are.
        for (std::size_t i = 0; i < c.extra.size(); ++i) stats.AddBoost("extra" + std::to_string(i), {c.extra[i]});
        EXPECT_FLOAT_EQ(stats.GetCharacteristic(c.id), c.expected) << c.what;
        for (std::size_t i = 0; i < c.extra.size(); ++i) stats.RemoveBoost("extra" + std::to_string(i));
    }
}

TEST_F(CharacteristicsTest, ResistanceCurveAndMinimumOfAnEmptiedStat) {
    // The entity has no default boosts, so the values read below come from the boosts added here,
    // the limits and the curve alone.
    Entity(kUnit, {});
    auto& stats = engine::Object::Create("Unit").Add<game::Characteristics>();
    stats.GetObject().Add<game::IDComponent>().ID = kUnit;
    // These pairs fit percent = 100 * rating / (rating + 25): 25 gives 50 and 10 gives 1000 / 35 =
    // 28.57. A rating of 400 is first cut to the armour maximum of 25, hence 50 again. Magic
    // resistance has no such cap, so its 100 gives 100 / 125 = 80 percent.
    const std::pair<float, float> curve[] = {{25, 50}, {10, 28.571428f}, {0, 0}, {400, 50}};
    for (auto [rating, percent] : curve) {
        stats.AddBoost("armour", {{kArmour, rating, 0}});
        EXPECT_NEAR(stats.GetCharacteristic(kArmour), percent, 1e-4f) << rating;
        stats.RemoveBoost("armour");
    }
    stats.AddBoost("cloak", {{game::CharacteristicIds::MagicResistance, 100, 0}});
    EXPECT_FLOAT_EQ(stats.GetCharacteristic(game::CharacteristicIds::MagicResistance), 80) << "no definition: no cap";
    EXPECT_EQ(stats.GetCharacteristic(kClamped), 0) << "never boosted";
    stats.AddBoost("ring", {{kClamped, 50, 0}});
    stats.RemoveBoost("ring");
    EXPECT_EQ(stats.GetCharacteristic(kClamped), 5) << "boosted once, then emptied: the minimum";
}

TEST_F(CharacteristicsTest, SourcesAddAndRemoveExactlyTheirOwnBoostsWithOneEventEach) {
    Entity(kUnit, {{kHealth, 100, 0}, {kPower, 10, 0}});
    auto& stats = engine::Object::Create("Unit").Add<game::Characteristics>();
    stats.GetObject().Add<game::IDComponent>().ID = kUnit;
    std::vector<std::vector<int>> events;
    stats.OnUpdate.Add(engine::Unowned([&events](const std::vector<int>& ids) { events.push_back(ids); }));

    EXPECT_EQ(stats.GetCharacteristic(kHealth), 100);
    ASSERT_EQ(events.size(), 1u) << "the defaults load on first use, with their event";
    EXPECT_EQ(events[0], (std::vector<int>{kHealth, kPower}));

    // The duplicate's 999 is dropped from the value, yet its id still appears in the event, which
    // lists the ids as they were passed in.
    stats.AddBoost("sword", {{kHealth, 20, 0}, {kHealth, 999, 0}});
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 120) << "a second boost of one id in one list does not count";
    EXPECT_EQ(events.back(), (std::vector<int>{kHealth, kHealth}));

    stats.AddBoost("sword", {{kHealth, 500, 0}});
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 120) << "a registered source keeps its values";
    EXPECT_EQ(events.size(), 2u);

    stats.UpdateBoost("class", {{kHealth, 1, 0}});
    EXPECT_EQ(events.size(), 2u) << "updating an unregistered source does nothing";

    stats.AddBoost("class", {{kHealth, 10, 0}, {kPower, 5, 0}, {game::CharacteristicIds::MovementSpeed, 3, 0}});
    // An update replaces the source's whole list. Health goes from 130 to 100 + 20 + 30 = 150, and
    // the power 5 and speed 3 missing from the new list are taken back.
    stats.UpdateBoost("class", {{kHealth, 30, 0}});
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 150);
    EXPECT_EQ(stats.GetCharacteristic(kPower), 10);
    EXPECT_EQ(stats.GetCharacteristic(game::CharacteristicIds::MovementSpeed), 0);
    EXPECT_EQ(events.back(), (std::vector<int>{kHealth, kPower, game::CharacteristicIds::MovementSpeed}))
        << "the stats the old list dropped are named after the new ones";

    stats.RemoveBoost("sword");
    stats.RemoveBoost("class");
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 100);
    EXPECT_FALSE(stats.IsContainsBoost("class"));
    // Since the update, "class" held just a health boost, so its removal names health alone.
    EXPECT_EQ(events.back(), (std::vector<int>{kHealth}));
}

TEST_F(CharacteristicsTest, SourceIdsCountOnAcrossPrefixes) {
    // CombatTest resets the counter, and the first number handed out after that is 2. One counter
    // serves all prefixes.
    EXPECT_EQ(game::SourceIdManager::RegisterNewSource("Effect_"), "Effect_2");
    EXPECT_EQ(game::SourceIdManager::RegisterNewSource("Aura_"), "Aura_3");
    EXPECT_EQ(game::SourceIdManager::RegisterNewSource(), "4");
}

TEST_F(CharacteristicsTest, PowerMultiplierScalesHealthAndPowerAndReplacesItsSource) {
    Entity(kUnit, {{kHealth, 200, 0}, {kPower, 0, 0}});
    engine::Object& unit = engine::Object::Create("Zombie");
    unit.Add<game::IDComponent>().ID = kUnit;
    auto& stats = unit.Add<game::Characteristics>();
    auto& multiplier = unit.Add<game::CharacteristicsPowerMultiplier>();
    multiplier.Multiplier = 2;
    multiplier.AdditionalHealthMultiplierPerTier = 0.5f;
    multiplier.ZoneNetWorthMultiplier = 3;
    multiplier.ApplyMultiplier();
    // Multiplier 2 alone would double the health; the extra 0.5 lifts the factor to 3, so 200
    // becomes 600. Power ignores that extra: 100 * (2 - 1) = 100.
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 600);
    EXPECT_EQ(stats.GetCharacteristic(kPower), 100);
    EXPECT_EQ(stats.GetCharacteristic(game::CharacteristicIds::ZoneNetWorthMultiplier), 3);

    // At 0.5 health is 200 * 0.5 = 100, and the power boost is 100 * (0.5 - 1) = -50. If the old
    // source were added to instead of replaced, its health and zone factor would still show.
    multiplier.Multiplier = 0.5f;
    multiplier.AdditionalHealthMultiplierPerTier = 0;
    multiplier.ZoneNetWorthMultiplier = 0;
    test::Frames(1); // the start applies once more, replacing the source
    EXPECT_EQ(stats.GetCharacteristic(kHealth), 100);
    EXPECT_EQ(stats.GetCharacteristic(kPower), 0) << "a negative power boost is clamped at the minimum";
    EXPECT_EQ(stats.GetCharacteristic(game::CharacteristicIds::ZoneNetWorthMultiplier), 0)
        << "the dropped zone factor is recomputed";
}

} // namespace
