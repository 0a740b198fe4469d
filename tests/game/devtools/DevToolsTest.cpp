/*
 * Exercises the developer aids: the test panel, the rage and gear-drop helpers and the cheat keys.
 * Except for the text parsing check, each test boots the game with a fresh data folder and the
 * developer switch on, runs it up to the first station, and then feeds it simulated touches, keys
 * or death events. Effects are read back from the stock, the inventory, the hero's stats and the
 * spell save. Tests that turn the switch off do so through the environment while the game runs.
 * Input changes are mostly followed by frames so that the game can notice them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/devtools/DevKeys.h"
#include "game/devtools/DevTools.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"

namespace {

using game::TestPanel;

// This id is counted in the stock as a single number.
constexpr int kGold = 25;
// This id goes to the inventory, where each piece is an entry of its own.
constexpr int kGear = 2;

TEST(DevToolsText, OnlyTheLeadingDigitsOfATypedFieldCount) {
    struct Case {
        std::string_view text;
        std::optional<int> number;
    };
    // A minus sign is not a digit, so "-5" gives nothing rather than 5, and a number too large for
    // an int gives nothing rather than a clamped value.
    for (const Case& c : {Case{"25abc", 25}, Case{"007", 7}, Case{"100 gold", 100}, Case{"", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"-5", std::nullopt}, Case{"99999999999", std::nullopt}})
        EXPECT_EQ(TestPanel::LeadingNumber(c.text), c.number) << c.text;
}

class DevToolsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder is renewed before Install, so that the game does not start from the saved
        // progress of an earlier test.
        core::FreshDataFolder();
        ::setenv("DUSKHOLD_DEVELOPER", "1", 1);
        ASSERT_TRUE(game::Install());
        // 360 frames of 1/30 s are 12 s of game time.
        test::Frames(12 * 30, 1.0f / 30); // the probe, the main scene and the first station
        panel = engine::FindAny<TestPanel>(true);
        ASSERT_NE(panel, nullptr) << "the boot scene holds the test panel";
    }
    void TearDown() override {
        // A test may end with a key still held, as the last one does with Left Shift, so input is
        // cancelled before the base teardown.
        engine::Input::CancelAll();
        EngineTest::TearDown();
    }

    void Type(game::DevTextField& field, std::string_view text) {
        field.SetValue(std::string(text));
        test::Frames(1);
    }

    // All fingers go down before the first frame runs, so the game sees them together as one
    // gesture. The frames after the release let it see an empty screen before the next gesture.
    static void Fingers(int count) {
        for (int i = 0; i < count; ++i) engine::Input::PressFinger(i + 1, {100.0f + 50 * i, 400});
        test::Frames(2);
        for (int i = 0; i < count; ++i) engine::Input::ReleaseFinger(i + 1, {100.0f + 50 * i, 400});
        test::Frames(2);
    }

    TestPanel* panel = nullptr;
};

TEST_F(DevToolsTest, ThePanelAddsAndTakesWhatItsFieldsNameAndIgnoresBadText) {
    EXPECT_FALSE(panel->IsShown()) << "the panel waits unseen";
    Fingers(3);
    EXPECT_FALSE(panel->IsShown());
    Fingers(4);
    EXPECT_TRUE(panel->IsShown()) << "four fingers bring it up for a developer";

    const int gold = game::Stock::GetCount(kGold);
    Type(*panel->iDInputField, "25abc");
    Type(*panel->countInputField, "100xyz");
    panel->OnAddButtonClick();
    EXPECT_EQ(game::Stock::GetCount(kGold), gold + 100);
    // The first take brings the stock back to its opening amount; the second asks for 100 more and
    // stops at 0, provided the opening amount was at most 100.
    panel->OnTakeButtonClick();
    panel->OnTakeButtonClick();
    EXPECT_EQ(game::Stock::GetCount(kGold), 0) << "taking clamps at nothing";

    const std::size_t items = game::InventoryManager::GetInventoryItems().Size();
    // The same two fields and button serve both kinds of item; the id alone decides whether the
    // stock or the inventory grows.
    Type(*panel->iDInputField, std::to_string(kGear));
    Type(*panel->countInputField, "3");
    panel->OnAddButtonClick();
    EXPECT_EQ(game::InventoryManager::GetInventoryItems().Size(), items + 3) << "three pieces of gear, each its own";

    // An empty field, an overflowing number and an unknown id all leave everything as it was.
    for (auto [id, count] : {std::pair{"", "5"}, std::pair{"25", ""}, std::pair{"25", "99999999999"},
                             std::pair{"424242", "5"}, std::pair{"gold", "5"}}) {
        Type(*panel->iDInputField, id);
        Type(*panel->countInputField, count);
        panel->OnAddButtonClick();
        panel->OnTakeButtonClick();
        EXPECT_EQ(game::Stock::GetCount(kGold), 0) << id << " " << count;
        EXPECT_EQ(game::InventoryManager::GetInventoryItems().Size(), items + 3) << id << " " << count;
    }
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(DevToolsTest, WithoutTheDeveloperSwitchFourFingersAndKeysDoNothing) {
    panel->Hide(); // the boot scene and its panel outlive a test
    ::setenv("DUSKHOLD_DEVELOPER", "0", 1);
    Fingers(4);
    engine::Input::PressKey("P");
    test::Frames(2);
    engine::Input::ReleaseKey("P");
    EXPECT_FALSE(panel->IsShown());
    ::setenv("DUSKHOLD_DEVELOPER", "1", 1);
    // The same key now works without a new Install, so the switch must be looked up again after
    // start-up and not remembered from it.
    engine::Input::PressKey("P");
    test::Frames(2);
    engine::Input::ReleaseKey("P");
    EXPECT_TRUE(panel->IsShown()) << "the P key brings it up for a developer";
}

TEST_F(DevToolsTest, RageComesWithTheFifteenthKillAndEndsWithTheHerosDeathOrItsStation) {
    game::PlayerBackPack* backPack = game::PlayerBackPack::GetPlayerBackPack();
    ASSERT_NE(backPack, nullptr);
    auto* hero = backPack->GetObject().Get<game::Health>();
    auto* stats = backPack->GetObject().Get<game::Characteristics>();
    ASSERT_TRUE(hero && stats);

    engine::Object& zombie = engine::Object::Create("Zombie");
    auto& zombieHealth = zombie.Add<game::Health>();
    // Raises the shared death event directly instead of dealing damage, so one zombie can stand
    // for any number of kills.
    auto kill = [&](int times) {
        for (int i = 0; i < times; ++i) game::Health::OnSomeDeath.Raise(zombieHealth, 6000);
    };

    engine::Object& holder = engine::Object::Create("RageTest");
    auto& rage = holder.Add<game::TestRage>();
    test::Frames(2);
    // Fourteen kills fall one short. The hero's death raised next goes through the same event and
    // must not be taken for the fifteenth.
    kill(14);
    EXPECT_FALSE(rage.isRageNow);
    game::Health::OnSomeDeath.Raise(*hero, 0);
    EXPECT_FALSE(rage.isRageNow) << "the hero's own death is no kill";
    kill(1);
    EXPECT_TRUE(rage.isRageNow);
    EXPECT_TRUE(stats->IsContainsBoost(game::TestRage::RageSource));
    // Twenty would be enough for another rage if they counted; the counter must still read 0.
    kill(20);
    EXPECT_EQ(rage.currentKillCount, 0) << "kills during a rage do not count";
    // This is the hero's own event, not the shared one used for kills, and it must end the rage at
    // once and take the boost off.
    hero->OnDeath.Raise(*hero);
    EXPECT_FALSE(rage.isRageNow);
    EXPECT_FALSE(stats->IsContainsBoost(game::TestRage::RageSource));

    rage.StartRage();
    // 480 frames of 1/30 s are 16 s, which must be longer than a rage lasts.
    test::Frames(16 * 30, 1.0f / 30);
    EXPECT_FALSE(stats->IsContainsBoost(game::TestRage::RageSource)) << "a rage lasts its time";

    rage.StartRage();
    // The boost sits on the hero, which outlives this holder, so the rage has to remove it when it
    // is destroyed or it would stay for good.
    engine::Object::Destroy(holder);
    test::Frames(2);
    EXPECT_FALSE(stats->IsContainsBoost(game::TestRage::RageSource)) << "unloaded mid-rage, it takes the boost along";
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(DevToolsTest, TheDropperHandsOutTheFirstMissingGearOncePerPeriodAndOnlyForEnemies) {
    engine::Object& holder = engine::Object::Create("Dropper");
    auto& dropper = holder.Add<game::TestDroper>();
    // The order matters: the first listed id that the bag lacks is handed out, so 2 comes before
    // 80.
    dropper.dropList = {2, 80};
    engine::Object& zombie = engine::Object::Create("Zombie");
    auto& enemy = zombie.Add<game::Health>();
    enemy.HealthType = game::HealthType::Enemy;
    engine::Object& friendObject = engine::Object::Create("Friend");
    auto& ally = friendObject.Add<game::Health>();
    ally.HealthType = game::HealthType::Ally;
    test::Frames(1);
    auto owns = [](int id) { return game::InventoryManager::ContainsInventoryItemId(id); };
    // Both must be missing at the start, or the checks below would prove nothing.
    ASSERT_FALSE(owns(2) || owns(80));

    game::Health::OnSomeDeath.Raise(enemy, 6000);
    EXPECT_FALSE(owns(2)) << "not before the period has run";
    // Setting the countdown to zero stands in for waiting out the period. The ally's death that
    // follows must neither drop gear nor use up the chance, since the enemy's death after it still
    // drops.
    dropper.randomDropTime = 0;
    game::Health::OnSomeDeath.Raise(ally, 0);
    EXPECT_FALSE(owns(2)) << "only an enemy's death drops";
    game::Health::OnSomeDeath.Raise(enemy, 6000);
    EXPECT_TRUE(owns(2));
    EXPECT_FLOAT_EQ(dropper.randomDropTime, game::TestDroper::DROP_PERIOD);
    // The countdown was just restarted, so this death gives nothing, although 80 is still missing.
    game::Health::OnSomeDeath.Raise(enemy, 6000);
    EXPECT_FALSE(owns(80)) << "the next drop waits another period";
    dropper.randomDropTime = 0;
    game::Health::OnSomeDeath.Raise(enemy, 6000);
    EXPECT_TRUE(owns(80)) << "the first one the bag lacks";
    // With 2 and 80 both owned, the bag's size is the measure: a further drop would make it grow.
    const std::size_t items = game::InventoryManager::GetInventoryItems().Size();
    dropper.randomDropTime = 0;
    game::Health::OnSomeDeath.Raise(enemy, 6000);
    EXPECT_EQ(game::InventoryManager::GetInventoryItems().Size(), items) << "all owned: nothing more";
    EXPECT_FLOAT_EQ(dropper.randomDropTime, game::TestDroper::DROP_PERIOD) << "the period restarts either way";
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(DevToolsTest, BenchAndUpgradeKeysActOnlyForADeveloper) {
    using game::PlayerSpellManager;
    using game::Stock;
    const int spell = PlayerSpellManager::GetCacheCombinations().begin()->second.SpellId;
    // The window's keys act on release. A tap ends one frame after it, so a SpellCraftWindowFrame
    // call made straight afterwards still sees the release, while one made a frame later no longer
    // does.
    auto tap = [](const char* key) {
        engine::Input::PressKey(key);
        test::Frames(1);
        engine::Input::ReleaseKey(key);
        test::Frames(1);
    };

    // Left Shift lets an upgrade through a short stock and takes what there is.
    EXPECT_FALSE(PlayerSpellManager::TryUpgradeSpell(spell)) << "no gold, no upgrade";
    // No frame runs between the press and the upgrade, so a held key must count immediately.
    engine::Input::PressKey("Left Shift");
    EXPECT_TRUE(PlayerSpellManager::TryUpgradeSpell(spell));
    engine::Input::ReleaseKey("Left Shift");
    test::Frames(2);

    const int scrolls = Stock::GetCount(game::StaticIds::CraftScroll);
    tap("D");
    game::DevKeys::SpellCraftWindowFrame();
    EXPECT_EQ(Stock::GetCount(game::StaticIds::CraftScroll), scrolls + 5);
    // Only a lower bound is checked, since the runes may not have started from zero.
    for (int rune : PlayerSpellManager::Data().Runes) EXPECT_GE(Stock::GetCount(rune), 5) << rune;
    test::Frames(1);
    game::DevKeys::SpellCraftWindowFrame();
    EXPECT_EQ(Stock::GetCount(game::StaticIds::CraftScroll), scrolls + 5) << "one release, one gift";

    tap("F10");
    game::DevKeys::SpellCraftWindowFrame();
    for (int rune : PlayerSpellManager::Data().Runes) {
        // F10 sets the amounts rather than adding to them: runes that stood at 5 or more after the
        // D key come down to 2 or 1, and only the kept rune reads 5.
        const int expected = rune == game::DevKeys::kKeptRune ? 5 : rune == game::DevKeys::kLifeRune ? 2 : 1;
        EXPECT_EQ(Stock::GetCount(rune), expected) << rune;
    }

    tap("F");
    game::DevKeys::SpellCraftWindowFrame();
    for (const auto& [key, recipe] : PlayerSpellManager::GetCacheCombinations())
        EXPECT_TRUE(game::PlayerSpellSaveManager::IsAlreadyLearnSpellId(recipe.SpellId)) << recipe.SpellId;

    // Without the switch the same keys never reach the game.
    ::setenv("DUSKHOLD_DEVELOPER", "0", 1);
    // Left Shift stays down to the end of the test, so the refusals below come from the switch and
    // not from a missing key.
    engine::Input::PressKey("Left Shift");
    EXPECT_FALSE(game::DevKeys::ForceUpgrade());
    EXPECT_FALSE(PlayerSpellManager::TryUpgradeSpell(spell));
    const int before = Stock::GetCount(game::StaticIds::CraftScroll);
    tap("D");
    game::DevKeys::SpellCraftWindowFrame();
    EXPECT_EQ(Stock::GetCount(game::StaticIds::CraftScroll), before);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

} // namespace
