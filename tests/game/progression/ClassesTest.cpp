/*
 * Tests the hero's classes from experience and bought upgrades through the form and its energy to
 * the HUD button, the two windows and the checks on authored class data. ClassesTest defines small
 * classes and stats; a test makes the hero first and then initialises the static managers, which
 * take him from the scene and listen for deaths. A death feeds both the class's experience and the
 * hero's energy. The managers and events outlive a test, so Forget runs on both sides of it.
 * ClassesContent instead writes YAML and reads back the errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../base/BaseFixture.h"
#include "../core/CoreFixture.h"
#include "../quests/QuestFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"
#include "game/core/data/StaticIds.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/ClassExperienceShown.h"
#include "game/progression/classes/ClassFormItem.h"
#include "game/progression/classes/EnergyFly.h"
#include "game/progression/classes/LevelPanel.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassInfo.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassShop.h"
#include "game/progression/classes/PlayerClassUpgradeWindow.h"
#include "game/progression/classes/PlayerClassWindow.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/hud/EnergyItem.h"
#include "game/quests/QuestManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::PersonageClassUpgradeManager;
using game::PlayerClassesManager;
using game::UpgradeType;

constexpr int kStart = 381;
constexpr int kOther = 20742;
constexpr int kHeroId = 5001;
constexpr int kVictim = 6001;
constexpr int kHealthId = 1;
constexpr int kPowerId = 3;
constexpr int kSpeedId = 11;
constexpr int kCommon = game::StaticIds::CommonUpgradeToken;
constexpr int kRare = game::StaticIds::RareUpgradeToken;

// Builds one upgrade variant with a single boost. Variants that stand for a spell or a modifier
// are called with characteristic 0 and value 0, so their boost changes nothing and the spell id
// carries the meaning.
game::PersonageClassUpgradeData Variant(UpgradeType type, int characteristic, float value, int spell = 0) {
    game::PersonageClassUpgradeData variant;
    variant.Type = type;
    variant.SpellId = spell;
    variant.Characteristics.Boosts = {{characteristic, value, 0}};
    // A modifier names a spell twice: the one it shows and, here, the one it modifies. The content
    // checks look at the two separately.
    if (type == UpgradeType::Modificator) variant.ModificatorData.SpellId = spell;
    return variant;
}

// Class 381 with an in-form power boost and two rows, class 20742 with none; level thresholds 10 and 30; a hero whose
// kills give 30 energy and 2 s of form; quest 101, which unlocks the class system, done.
class ClassesTest : public base::BaseTest {
protected:
    // The definitions must be in place before any test calls Initialization, which looks for the
    // default class and its settings among them. Forget comes first, so nothing a former test left
    // in the managers meets the new data.
    void SetUp() override {
        BaseTest::SetUp();
        Forget();
        auto settings = std::make_unique<game::PersonageClassesManagerData>();
        settings->DefaultPlayerClassId = kStart;
        settings->DefaultFormChargeEnergy = 100;
        // The key is the level that the threshold closes, so two entries make three levels: 0 up
        // to 10 experience, 1 up to 30, and 2 above that as the top.
        settings->NeedExpByLevel.InsertOrAssign(0, 10);
        settings->NeedExpByLevel.InsertOrAssign(1, 30);
        // Keyed by the upgrade row: row 0 is paid in common tokens, row 1 in rare ones.
        settings->PersonageClassesUpgradeParameters.CostIdByLevel.InsertOrAssign(0, kCommon);
        settings->PersonageClassesUpgradeParameters.CostIdByLevel.InsertOrAssign(1, kRare);
        // Keyed by how many variants of the same row are already bought, not by the class level:
        // the first on a row costs 1 token, the second 3.
        settings->PersonageClassesUpgradeParameters.CostPerUpgradeOnLevel.InsertOrAssign(0, 1);
        settings->PersonageClassesUpgradeParameters.CostPerUpgradeOnLevel.InsertOrAssign(1, 3);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(settings)));

        game::CharacteristicBoostList inForm;
        inForm.Boosts = {{kPowerId, 5, 0}};
        game::PersonageClassUpgradesDataComponent rows;
        rows.Upgrades.InsertOrAssign(0, std::vector{Variant(UpgradeType::PersonageCharacteristic, kHealthId, 1),
                                                    Variant(UpgradeType::PersonageCharacteristic, kPowerId, 2)});
        // A variant is known by its place in the list, so for row 1 Buy(1, 0) is the form speed,
        // Buy(1, 1) the modifier and Buy(1, 2) the spell. Reordering this list changes what the
        // tests buy.
        rows.Upgrades.InsertOrAssign(1, std::vector{Variant(UpgradeType::FormCharacteristic, kSpeedId, 1),
                                                    Variant(UpgradeType::Modificator, 0, 0, 173),
                                                    Variant(UpgradeType::Spell, 0, 0, 4753)});
        Define(kStart, game::EntityType::PersonageClass, std::move(inForm), std::move(rows));
        Define(kOther, game::EntityType::PersonageClass, game::PersonageClassData{});
        game::CharacteristicBoostList hero;
        // The base figures under all the sums below: health 3, power 1 and speed 1 before any
        // class, upgrade or form adds to them.
        hero.Boosts = {{kHealthId, 3, 0},
                       {kPowerId, 1, 0},
                       {kSpeedId, 1, 0},
                       {game::PlayerClassEnergy::ChargeByKillCharacteristicId, 30, 0},
                       {game::PlayerClassEnergy::DurationByKillCharacteristicId, 2, 0}};
        Define(kHeroId, game::EntityType::Personage, std::move(hero));
        game::CharacteristicBoostList victim;
        victim.Boosts = {{kHealthId, 1, 0},
                         {PlayerClassesManager::UNIT_NET_WORTH_ID, 2, 0},
                         {PlayerClassesManager::ZONE_NET_WORTH_ID, 3, 0}};
        Define(kVictim, game::EntityType::Enemy, std::move(victim));
        quests::Author({quests::Quest(game::PlayerClassInform::ClassWorkQuestId), quests::Quest(16999)});
        game::QuestManager::CompleteQuest();
    }
    void TearDown() override {
        Forget();
        game::QuestManager::Reset();
        BaseTest::TearDown();
    }
    // Returns the static managers to their start and drops the listeners. Tests add lambdas that
    // hold references to their own locals, so these must be gone before another test raises the
    // same event. OnOpenNewClass is not on this list; a test that listens to it clears it itself.
    // Initialization has to run again afterwards to hear of deaths.
    static void Forget() {
        PlayerClassesManager::ResetForTests();
        PersonageClassUpgradeManager::ResetForTests();
        game::PlayerClassInform::ResetForTests();
        PlayerClassesManager::OnAddExperience.Clear();
        PlayerClassesManager::OnLevelUp.Clear();
        PlayerClassesManager::OnFormActivateStatus.Clear();
        game::Health::OnSomeDeath.Clear();
    }

    /// The hero as a world makes him; the manager takes him at its initialisation.
    static engine::Object& MakeHero() {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        // The id ties him to the stats defined under 5001 in SetUp.
        hero.Add<game::IDComponent>().ID = kHeroId;
        hero.Add<game::Characteristics>();
        game::Modificators& modificators = hero.Add<game::Modificators>();
        // Health is handed the modifiers by reference, so they are added to the hero before it.
        hero.Add<game::Health>().modificators = modificators;
        hero.Add<game::PlayerClassEnergy>();
        // The hero is given out one frame old, so that callers read stats from components that
        // have been through a first update.
        test::Frames(1);
        return hero;
    }
    static float Stat(engine::Object& hero, int id) { return hero.Get<game::Characteristics>()->GetCharacteristic(id); }
    /// A real death somewhere in the world, worth 2 x 3 experience.
    static void Kill() {
        engine::Object& dead = engine::Object::Create("Dead");
        dead.Add<game::IDComponent>().ID = kVictim;
        dead.Add<game::Characteristics>();
        game::Health& health = dead.Add<game::Health>();
        test::Frames(1);
        // The event is raised by hand with the victim's health and id. The class manager makes 2 x
        // 3 = 6 experience of it and the hero's energy gains 30, so one call moves both.
        game::Health::OnSomeDeath.Raise(health, kVictim);
    }
    // Goes straight to the manager and past the window, so neither tokens nor the class's level
    // are asked for: row 1 can be bought here at level 0. The last argument is the level the
    // variant is set to, 1 meaning bought.
    static void Buy(int row, int variant) { PersonageClassUpgradeManager::SetLevel(kStart, row, variant, 1); }
    // With a radius of 0.5 on both sides, two of these touch when their centres are less than 1
    // apart: 0.5 is an overlap, 5 is well clear.
    static engine::Object& Sphere(const std::string& name, engine::Vec3 at, bool trigger) {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(at);
        auto& collider = object.Add<engine::SphereCollider>();
        collider.SetRadius(0.5f);
        collider.SetTrigger(trigger);
        return object;
    }
};

TEST_F(ClassesTest, ExperienceClimbsTheThresholdsAndStopsAtTheTop) {
    MakeHero();
    PlayerClassesManager::Initialization();
    int levelUps = 0, gains = 0;
    PlayerClassesManager::OnLevelUp.Add(engine::Unowned([&levelUps] { ++levelUps; }));
    PlayerClassesManager::OnAddExperience.Add(engine::Unowned([&gains](int) { ++gains; }));
    // (experience added, total after, level after, level-ups so far, what the level bar reads, its fill)
    const std::vector<std::tuple<int, int, int, int, std::string, float>> steps = {
        {10, 10, 0, 0, "10/10", 1.0f}, // equal to the threshold stays below it
        {1, 11, 1, 1, "1/20", 0.05f},  // one more passes it
        {100, 111, 2, 2, "Max", 1.0f}, // past every threshold at once: one level-up, to the top
        {5, 111, 2, 2, "Max", 1.0f},   // the top level adds nothing
    };
    // The steps build on each other, so they cannot be reordered. At 11 experience the bar counts
    // from the level's own start: 11 - 10 = 1 of 30 - 10 = 20, a fill of 0.05. Crossing both
    // thresholds in one step raises the level-up event once, not once per level.
    for (const auto& [add, total, level, ups, text, fill] : steps) {
        PlayerClassesManager::AddExperience(add);
        EXPECT_EQ(PlayerClassesManager::GetAllExperience(kStart), total) << "after adding " << add;
        EXPECT_EQ(PlayerClassesManager::GetLevel(kStart), level) << "after adding " << add;
        EXPECT_EQ(levelUps, ups) << "after adding " << add;
        const game::ClassExperienceShown shown = game::ShowClassExperience(kStart);
        EXPECT_EQ(shown.text, text) << "after adding " << add;
        EXPECT_FLOAT_EQ(shown.fill, fill) << "after adding " << add;
    }
    EXPECT_EQ(gains, 3) << "nothing is heard of a gain at the top";
    EXPECT_TRUE(PlayerClassesManager::IsMaxLevel(kStart));
    // The third element is the experience between the level's two thresholds. At the top there is
    // no upper one, so nothing can be divided by it, and the full bar there is a case of its own.
    EXPECT_EQ(std::get<2>(PlayerClassesManager::GetExperienceCount(kStart)), 0) << "the top level has no span";
    EXPECT_EQ(PlayerClassesManager::GetLevel(kOther), 0) << "experience goes to the current class only";
}

// Every real death is priced by the dead's two worth characteristics; one without characteristics is worth nothing
// and is still heard of as a gain of 0.
TEST_F(ClassesTest, EveryDeathIsPricedAndHeardOf) {
    MakeHero();
    PlayerClassesManager::Initialization();
    std::vector<int> amounts;
    PlayerClassesManager::OnAddExperience.Add(engine::Unowned([&amounts](int amount) { amounts.push_back(amount); }));
    Kill();
    // The crate has health but no characteristics, so its price must come out as 0 without a stat
    // to read. The event still fires for it, which is why the list below holds two entries while
    // the total stays at 6.
    engine::Object& crate = engine::Object::Create("Crate");
    game::Health& crateHealth = crate.Add<game::Health>();
    test::Frames(1);
    game::Health::OnSomeDeath.Raise(crateHealth, 0);
    EXPECT_EQ(amounts, (std::vector<int>{6, 0}));
    EXPECT_EQ(PlayerClassesManager::GetAllExperience(kStart), 6);
}

// Follows the hero's stats through every kind of variant. Permanent boosts apply at the purchase,
// form boosts at the next activation, and both leave with the class. A stat is read back as the
// base plus whatever is active: health 3 + 1 = 4, power 1 + 2 = 3, and 3 + 5 = 8 in the form.
TEST_F(ClassesTest, BoughtVariantsChangeTheHeroOnlyWhileTheirClassIsCurrent) {
    engine::Object& hero = MakeHero();
    ASSERT_EQ(game::PlayerBackPack::GetPlayerBackPack(), hero.Get<game::PlayerBackPack>());
    PlayerClassesManager::Initialization();
    ASSERT_TRUE(PlayerClassesManager::Initialized());
    ASSERT_EQ(PlayerClassesManager::CurrentClassId(), kStart);
    ASSERT_EQ(PersonageClassUpgradeManager::GetUpgradesData(kStart)->Upgrades.Size(), 2u);
    EXPECT_EQ(PersonageClassUpgradeManager::GetCost(kStart, 0).Cost.front().Count, 1);
    Buy(0, 0);
    EXPECT_EQ(Stat(hero, kHealthId), 4);
    EXPECT_EQ(PersonageClassUpgradeManager::GetCost(kStart, 0).Cost.front().Count, 3) << "the row's next is dearer";
    EXPECT_EQ(PersonageClassUpgradeManager::GetCost(kStart, 1).Cost.front().Count, 1) << "other rows keep their price";
    Buy(0, 1);
    EXPECT_EQ(Stat(hero, kHealthId), 4);
    EXPECT_EQ(Stat(hero, kPowerId), 3) << "the second variant joins the first in one set";

    // The modifier and the spell are both bought, but the spell list holds the Spell variant
    // alone; spell 173 of the modifier is not a spell the class gives.
    Buy(1, 1);
    Buy(1, 2);
    EXPECT_EQ(PlayerClassesManager::GetCurrentClassSpells(), std::vector<int>{4753});

    PlayerClassesManager::ActivateForm();
    EXPECT_EQ(Stat(hero, kPowerId), 8) << "the in-form boost on top";
    // The set of form boosts is put together when the form is switched on. Speed therefore stays
    // at 1 for this activation and reads 1 + 1 = 2 in the next.
    Buy(1, 0);
    EXPECT_EQ(Stat(hero, kSpeedId), 1) << "a form boost bought during the form waits for the next one";
    PlayerClassesManager::DeactivateForm();
    PlayerClassesManager::ActivateForm();
    EXPECT_EQ(Stat(hero, kSpeedId), 2);
    PlayerClassesManager::DeactivateForm();
    EXPECT_EQ(Stat(hero, kSpeedId), 1);
    EXPECT_EQ(Stat(hero, kPowerId), 3);

    // The class is opened before it is set, as a player could only take an open one. Class 20742
    // has no boosts and no rows, so the hero falls back to his base health of 3.
    PlayerClassesManager::OpenClass(kOther);
    PlayerClassesManager::SetClass(kOther);
    EXPECT_EQ(Stat(hero, kHealthId), 3) << "another class brings none of these";
    EXPECT_TRUE(PlayerClassesManager::GetCurrentClassSpells().empty());
    PlayerClassesManager::SetClass(kStart);
    EXPECT_EQ(Stat(hero, kHealthId), 4);
}

// A later row may raise what an earlier one did (a heart, then two more): both count, for good and in the form.
TEST_F(ClassesTest, BoughtBoostsOfOneCharacteristicAddUp) {
    constexpr int kThird = 20743;
    game::PersonageClassUpgradesDataComponent rows;
    rows.Upgrades.InsertOrAssign(0, std::vector{Variant(UpgradeType::PersonageCharacteristic, kHealthId, 1),
                                                Variant(UpgradeType::FormCharacteristic, kSpeedId, 1)});
    rows.Upgrades.InsertOrAssign(1, std::vector{Variant(UpgradeType::PersonageCharacteristic, kHealthId, 2),
                                                Variant(UpgradeType::FormCharacteristic, kSpeedId, 2)});
    Define(kThird, game::EntityType::PersonageClass, game::PersonageClassData{}, std::move(rows));
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    PlayerClassesManager::OpenClass(kThird);
    PlayerClassesManager::SetClass(kThird);
    // All four variants are bought, so each characteristic gets a boost from either row: health 3
    // + 1 + 2 = 6 at once, speed 1 + 1 + 2 = 4 when the form is on. Keeping just the latest boost
    // of a characteristic would give 5 and 3.
    for (int row : {0, 1})
        for (int variant : {0, 1}) PersonageClassUpgradeManager::SetLevel(kThird, row, variant, 1);
    EXPECT_EQ(Stat(hero, kHealthId), 6);
    PlayerClassesManager::ActivateForm();
    EXPECT_EQ(Stat(hero, kSpeedId), 4);
}

// World travel makes a new hero: the class applies to him, the old hero's form ends without touching him, and
// nothing is subscribed twice.
TEST_F(ClassesTest, ANewHeroTakesTheClassAndEndsTheOldForm) {
    engine::Object& first = MakeHero();
    PlayerClassesManager::Initialization();
    Buy(0, 0);
    PlayerClassesManager::ActivateForm();
    // He goes while his form is still on, so the manager is left with an active form and no hero
    // until the next Initialization.
    engine::Object::Destroy(first);
    test::Frames(1);

    std::vector<bool> statuses;
    // Listening starts after the first form was switched on, so the list holds what the change of
    // hero raises and nothing earlier: one false.
    PlayerClassesManager::OnFormActivateStatus.Add(engine::Unowned([&statuses](bool on) { statuses.push_back(on); }));
    engine::Object& second = MakeHero();
    PlayerClassesManager::Initialization();
    EXPECT_FALSE(PlayerClassesManager::IsFormNow());
    EXPECT_EQ(statuses, std::vector<bool>{false});
    EXPECT_EQ(Stat(second, kHealthId), 4) << "the bought heart is his too";
    EXPECT_EQ(Stat(second, kPowerId), 1) << "no form boost is left on him";

    // A second subscription to deaths would show here twice over, as 2 gains and 12 experience for
    // a single kill.
    int gains = 0;
    PlayerClassesManager::OnAddExperience.Add(engine::Unowned([&gains](int) { ++gains; }));
    Kill();
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(PlayerClassesManager::GetAllExperience(kStart), 6);
    PlayerClassesManager::Initialization();
    EXPECT_EQ(statuses.size(), 1u) << "the same hero again changes nothing";
}

TEST_F(ClassesTest, ADamagedRecordStartsTheDefaultClassAndTheRestIsKept) {
    // The text breaks off after naming class 20742. A reader that kept what it had read so far
    // would start in that class, so the start class below proves that the record was dropped as a
    // whole.
    game::SaveLoadDataManager::Save(game::PlayerClassesManagerSave::SaveKey, "{\"CurrentClass\": 20742, \"Opened");
    game::SaveLoadDataManager::Save(game::PersonageClassUpgradeSave::SAVE_KEY, "[[[");
    game::SaveLoadDataManager::Save("Keep", "kept");
    MakeHero();
    PlayerClassesManager::Initialization();
    EXPECT_EQ(PlayerClassesManager::CurrentClassId(), kStart);
    EXPECT_EQ(PlayerClassesManager::SaveData().OpenedClasses, std::vector<int>{kStart});
    EXPECT_EQ(PlayerClassesManager::GetLevel(kStart), 0);
    EXPECT_TRUE(PersonageClassUpgradeManager::GetAllUpgradedUpgrades(kStart).empty());
    EXPECT_EQ(game::SaveLoadDataManager::Load("Keep"), "kept");

    int opened = 0;
    PlayerClassesManager::OnOpenNewClass.Add(engine::Unowned([&opened](int) { ++opened; }));
    PlayerClassesManager::OpenClass(kOther);
    // Opening the same class again is silent: the event is counted once for the two calls.
    PlayerClassesManager::OpenClass(kOther);
    EXPECT_EQ(opened, 1);
    PlayerClassesManager::SetClass(99999);
    EXPECT_EQ(PlayerClassesManager::CurrentClassId(), kStart) << "a class with no definition falls back";
    // Forget does not cover this event, and the listener refers to a local of this test, so it is
    // removed here.
    PlayerClassesManager::OnOpenNewClass.Clear();
}

// Records no play could have written. Each damaged one starts the classes over, the start class at level 0 with
// nothing bought, and the rest of the save is kept; a record only short of the start class is whole, and keeps
// its class, its levels and what was bought.
TEST_F(ClassesTest, ARecordAtOddsWithItselfStartsTheClassesOver) {
    // Serialises a real save object, so the text is well formed and only its values disagree with
    // each other. That separates these cases from the ones whose text cannot be read.
    auto record = [](int current, std::vector<int> opened, int experience) {
        game::PlayerClassesManagerSave save;
        save.CurrentClass = current;
        save.OpenedClasses = std::move(opened);
        save.ClassExperience.InsertOrAssign(current, experience);
        return game::EasySerializer::Serialize(save);
    };
    struct Case {
        const char* what;
        std::string text;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"cut short", "{\"CurrentClass\": 20742, \"Opened", false},
        {"a word for the class", "{\"CurrentClass\": \"frost\", \"OpenedClasses\": [381]}", false},
        {"no class opened", record(kStart, {}, 5), false},
        {"a current class never opened", record(kOther, {kStart}, 50), false},
        {"experience below nothing", record(kStart, {kStart}, -40), false},
        {"the start class forgotten", record(kOther, {kOther}, 50), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts as if the game were launched again: the managers are emptied, both
        // records are written, and only then does Initialization read them. The bought upgrade is
        // written on its own, whole in every case, to show that a damaged class record wipes it
        // too.
        Forget();
        game::PersonageClassUpgradeSave bought;
        bought.SetLevel(kStart, 0, 0, 1);
        game::SaveLoadDataManager::SaveValue(game::PersonageClassUpgradeSave::SAVE_KEY, bought);
        game::SaveLoadDataManager::Save(game::PlayerClassesManagerSave::SaveKey, c.text);
        game::SaveLoadDataManager::Save("Keep", "kept");
        engine::Object& hero = MakeHero();
        PlayerClassesManager::Initialization();
        // The one whole record is in class 20742 with 50 experience, past both thresholds and so
        // at level 2. The others end in the start class at level 0.
        const int current = c.whole ? kOther : kStart;
        EXPECT_EQ(PlayerClassesManager::CurrentClassId(), current);
        EXPECT_TRUE(PlayerClassesManager::IsClassOpen(kStart));
        EXPECT_EQ(PlayerClassesManager::IsClassOpen(kOther), c.whole);
        EXPECT_EQ(PlayerClassesManager::GetLevel(current), c.whole ? 2 : 0);
        EXPECT_EQ(PlayerClassesManager::GetAllExperience(current), c.whole ? 50 : 0);
        EXPECT_EQ(PersonageClassUpgradeManager::GetAllUpgradedUpgrades(kStart).size(), c.whole ? 1u : 0u);
        // Both outcomes lead to 3, for different reasons: a damaged record loses the heart bought
        // for class 381, while a whole one keeps it but is in class 20742, where it does not
        // count.
        EXPECT_EQ(Stat(hero, kHealthId), 3) << "no bought heart is on him";
        EXPECT_EQ(game::SaveLoadDataManager::Load("Keep"), "kept");
        // He is removed before the next round, so that its Initialization finds the new hero and
        // not this one.
        engine::Object::Destroy(hero);
        test::Frames(1);
    }
}

TEST_F(ClassesTest, KillsChargeTheFormAndExtendItsWindowUntilTimeOrDeathEndsIt) {
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    game::PlayerClassEnergy& energy = *hero.Get<game::PlayerClassEnergy>();
    int charged = 0;
    energy.OnClassFormCharged.Add(engine::Unowned([&charged] { ++charged; }));
    // The energy goes 30, 60, 90, 120, 150 against a price of 100. It is at or over the price
    // after the fourth and the fifth kill, and the event is raised for each of the two.
    for (int i = 0; i < 5; ++i) Kill();
    EXPECT_EQ(energy.CurrentEnergy(), 150) << "not capped";
    EXPECT_EQ(charged, 2) << "the fourth kill and every one after";
    ASSERT_TRUE(energy.CanActiveForm());

    PlayerClassesManager::ActivateForm();
    EXPECT_EQ(energy.CurrentEnergy(), 0) << "the excess is spent too";
    EXPECT_EQ(energy.CurrentDuration(), game::PlayerClassEnergy::DefaultDurationTime);
    // During the form a kill pays in time and not in energy: the 2 s of the hero's stat on top of
    // the default 20 give 22.
    Kill();
    EXPECT_EQ(energy.CurrentEnergy(), 0);
    EXPECT_EQ(energy.CurrentDuration(), 22);
    // Switching off by hand stops the form but not its window. While that lasts the form may be
    // taken again with no energy at all, and it comes back to the same 22 s, neither a fresh 20
    // nor a sum.
    PlayerClassesManager::DeactivateForm();
    EXPECT_TRUE(energy.CanActiveForm()) << "the window runs on after a switch by hand";
    PlayerClassesManager::ActivateForm();
    EXPECT_EQ(energy.CurrentDuration(), 22) << "one window, not a second";

    int timeOuts = 0;
    energy.OnClassFormTimeOut.Add(engine::Unowned([&timeOuts] { ++timeOuts; }));
    // Death ends the form and its window together, so it raises the time-out event although the
    // time had not run out.
    hero.Get<game::Health>()->Death();
    EXPECT_FALSE(PlayerClassesManager::IsFormNow());
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(energy.CurrentDuration(), 0);
}

// The store keeps every kill's energy, but the HUD reads it against the form's price: full shows the price and a
// full bar, never more, and the first kill short of it reads its own count again.
TEST_F(ClassesTest, TheEnergyDisplayStopsAtTheFormsPrice) {
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    game::PlayerClassEnergy& energy = *hero.Get<game::PlayerClassEnergy>();
    engine::Object& display = engine::Object::Create("Energy");
    game::EnergyItem& item = display.Add<game::EnergyItem>();
    item.countText = engine::Object::Create("Count", &display).Add<engine::Text>();
    item.countEnergyFillImage = engine::Object::Create("Fill", &display).Add<engine::Image>();
    item.Init(energy);
    // The first number is the count of kills since the start of the test, not since the line
    // before, so the loop adds only the missing ones. Four kills make 120 and already read as 100;
    // twelve make 360 and still do.
    const std::vector<std::pair<int, std::string>> reads = {{1, "30"}, {3, "90"}, {4, "100"}, {12, "100"}};
    int kills = 0;
    for (const auto& [after, text] : reads) {
        for (; kills < after; ++kills) Kill();
        // The display is given 0.3 s to catch up with the stored energy before it is read.
        test::Frames(3, 0.1f);
        EXPECT_EQ(item.countText->text, text) << after << " kills";
        EXPECT_NEAR(item.countEnergyFillImage->fillAmount, std::min(30.0f * after / 100, 1.0f), 1e-3f);
    }
    EXPECT_EQ(energy.CurrentEnergy(), 360) << "the store itself is not capped";
    // Taking the form empties the whole store of 360, so the display goes from full to 0 and not
    // to the 260 left over.
    PlayerClassesManager::ActivateForm();
    test::Frames(3, 0.1f);
    EXPECT_EQ(item.countText->text, "0");
    EXPECT_NEAR(item.countEnergyFillImage->fillAmount, 0, 1e-3f);
}

// The classes open in the rail country's chain; on the Far Island, whose chain has no such quest, kills still
// charge the form.
TEST_F(ClassesTest, TheClassesOpenedInOneWorldWorkInEveryOther) {
    // SetUp completed the quest in world 0. The world is changed before the hero is made, so he
    // and the managers know nothing but the new one.
    game::GameManager::WorldId = 1;
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    game::PlayerClassEnergy& energy = *hero.Get<game::PlayerClassEnergy>();
    // The two answers differ on purpose: the classes stay open once opened, while the quest itself
    // is looked up in the chain of the present world and is not complete there.
    EXPECT_TRUE(game::PlayerClassInform::IsPlayerClassWork());
    EXPECT_FALSE(game::QuestManager::IsCompleteQuest(game::PlayerClassInform::ClassWorkQuestId))
        << "the island's own chain still answers for itself";
    Kill();
    EXPECT_EQ(energy.CurrentEnergy(), 30);
    // The world id is static, so it is put back for the tests that follow.
    game::GameManager::WorldId = 0;
}

// The HUD's form button outlives the world: each world's set-up takes the new hero, and a tap still acts once.
TEST_F(ClassesTest, TheFormButtonActsOncePerTapAfterEveryWorld) {
    engine::Object& first = MakeHero();
    PlayerClassesManager::Initialization();
    engine::Object& buttonObject = engine::Object::Create("ClassForm");
    engine::Button& button = buttonObject.Add<engine::Button>();
    game::ClassFormItem& item = buttonObject.Add<game::ClassFormItem>();
    item.activateFormButton = button;
    test::Frames(1);
    // The button sets itself up on this event, which is raised again for every world while the
    // button object stays the same.
    game::WorldManager::OnInitialization.Raise();
    ASSERT_TRUE(item.IsUnlocked());

    engine::Object::Destroy(first);
    test::Frames(1);
    engine::Object& second = MakeHero();
    // This time the button's set-up runs before the class manager's, the reverse of the first
    // world, so the button has to cope with either order.
    game::WorldManager::OnInitialization.Raise();
    PlayerClassesManager::Initialization();
    second.Get<game::PlayerClassEnergy>()->ChargeFullEnergy();

    // If each set-up had added its own click handler, two of them would run now, the first
    // switching the form on and the second off again.
    button.Click();
    EXPECT_TRUE(PlayerClassesManager::IsFormNow()) << "one tap, one switch: not on and straight off again";
    button.Click();
    EXPECT_TRUE(PlayerClassesManager::IsFormNow()) << "a second tap inside the second does nothing";
    // Two frames of 0.6 s take the clock past the one second in which a further tap is ignored.
    test::Frames(2, 0.6f);
    button.Click();
    EXPECT_FALSE(PlayerClassesManager::IsFormNow());
    // A static event that Forget does not clear; the button of this test must not be called by the
    // next one.
    game::WorldManager::OnInitialization.Clear();
}

// The form's time shows under the button from the tap and goes when the window runs out by itself.
TEST_F(ClassesTest, TheFormTimeShowsWhileTheWindowRunsAndGoesWhenItRunsOut) {
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    engine::Object& buttonObject = engine::Object::Create("ClassForm");
    game::ClassFormItem& item = buttonObject.Add<game::ClassFormItem>();
    item.activateFormButton = buttonObject.Add<engine::Button>();
    engine::Object& time = engine::Object::Create("Time", &buttonObject);
    engine::CanvasGroup& pill = time.Add<engine::CanvasGroup>();
    // Starts out invisible, so a high alpha later can only come from the item showing it.
    pill.alpha = 0;
    item.timeShowable = time.Add<game::ShowableComponent>();
    engine::Text& seconds = time.Add<engine::Text>();
    item.timeText = seconds;
    test::Frames(1);
    game::WorldManager::OnInitialization.Raise();
    hero.Get<game::PlayerClassEnergy>()->ChargeFullEnergy();

    item.OnClick();
    ASSERT_TRUE(PlayerClassesManager::IsFormNow());
    test::Frames(10, 0.1f);
    EXPECT_GT(pill.alpha, 0.9f) << "shown while the form runs";
    EXPECT_FALSE(seconds.text.empty());
    // The default window is 20 s and one second of it has passed, so 25 frames of 1 s take it well
    // beyond its end. Nobody switches the form off here.
    test::Frames(25, 1.0f);
    ASSERT_FALSE(PlayerClassesManager::IsFormNow()) << "the window has run out";
    // Fading takes time too: the pill gets another second before its alpha is read.
    test::Frames(10, 0.1f);
    EXPECT_LT(pill.alpha, 0.1f) << "hidden once it has run out";
    EXPECT_EQ(seconds.text, "1s") << "it fades on its last second, not as an empty pill";
    game::WorldManager::OnInitialization.Clear();
}

// The kill that fills the energy lights a pulse round the form button; taking the form puts it out, and a hero who
// comes into a new world with his energy full finds it lit.
TEST_F(ClassesTest, TheFormButtonPulsesFromTheChargingKillUntilTheFormIsTaken) {
    engine::Object& hero = MakeHero();
    PlayerClassesManager::Initialization();
    engine::Object& buttonObject = engine::Object::Create("ClassForm");
    game::ClassFormItem& item = buttonObject.Add<game::ClassFormItem>();
    item.activateFormButton = buttonObject.Add<engine::Button>();
    engine::Object& ring = engine::Object::Create("Ready", &buttonObject);
    engine::CanvasGroup& glow = ring.Add<engine::CanvasGroup>();
    glow.alpha = 0;
    game::PlayGlowItemComponent& pulse = ring.Add<game::PlayGlowItemComponent>();
    pulse.canvasGroup = glow;
    item.readyGlow = pulse;
    test::Frames(1);
    game::WorldManager::OnInitialization.Raise();
    // Over a second, after any fade has had its time: a pulse climbs past half.
    auto lit = [&glow] {
        // The first half second lets a former pulse fade out, so that it is not taken for a new
        // one.
        test::Frames(10, 0.05f);
        float brightest = 0;
        for (int i = 0; i < 20; ++i) {
            test::Frames(1, 0.05f);
            // The alpha goes up and down, so a single reading could fall on the low point of a
            // running pulse. The highest of twenty readings is kept instead.
            brightest = std::max(brightest, glow.alpha);
        }
        return brightest > 0.5f;
    };

    for (int i = 0; i < 3; ++i) Kill();
    EXPECT_FALSE(lit()) << "90 of 100";
    // The fourth kill brings 120, the first amount to reach the price of 100.
    Kill();
    EXPECT_TRUE(lit());
    item.OnClick();
    ASSERT_TRUE(PlayerClassesManager::IsFormNow());
    EXPECT_FALSE(lit()) << "spent on the form";

    PlayerClassesManager::DeactivateForm();
    engine::Object::Destroy(hero);
    test::Frames(1);
    engine::Object& next = MakeHero();
    // He is charged before the button meets him, so the kill's event cannot light the glow. The
    // set-up has to look at his energy itself.
    next.Get<game::PlayerClassEnergy>()->ChargeFullEnergy();
    game::WorldManager::OnInitialization.Raise();
    EXPECT_TRUE(lit()) << "a full hero in a new world";
    game::WorldManager::OnInitialization.Clear();
}

// The pick-up flies only into what may take it; its burst, left behind, goes on its own clock after the pick-up
// itself is gone.
TEST_F(ClassesTest, AnEnergySparkFliesIntoTheHeroAndItsBurstOutlivesIt) {
    engine::Object& spark = Sphere("Spark", {0, 0, 0}, true);
    engine::Object& boom = engine::Object::Create("Boom");
    boom.SetParent(&spark, false);
    // Off to begin with, so that finding it active later shows that the touch lit it.
    boom.SetActive(false);
    game::EnergyFly& fly = spark.Add<game::EnergyFly>();
    fly.boom = boom;
    fly.touchTag = "Player";
    // These references turn false once their object is destroyed, so they can be asked about
    // objects that may be gone; the plain references above cannot.
    engine::Ref<engine::Object> sparkRef(spark), boomRef(boom);
    engine::Object& zombie = Sphere("Zombie", {5, 0, 0}, false);
    engine::Object& hero = Sphere("Hero", {-5, 0, 0}, false);
    hero.SetTag("Player");
    // One physics step's worth of time per frame, so that a moved collider is noticed within a few
    // frames.
    auto step = [](int frames) { test::Frames(frames, engine::Time::FixedDelta()); };
    step(2);

    zombie.GetTransform().SetPosition({0.5f, 0, 0});
    step(3);
    EXPECT_EQ(spark.Parent(), nullptr) << "a zombie does not take it";
    // The zombie is taken out of reach first, so the contact that follows can only be the hero's.
    zombie.GetTransform().SetPosition({5, 0, 0});
    hero.GetTransform().SetPosition({-0.5f, 0, 0});
    step(2);
    ASSERT_TRUE(sparkRef);
    EXPECT_EQ(spark.Parent(), &hero);
    EXPECT_NE(boom.Parent(), &spark);
    EXPECT_TRUE(boom.ActiveSelf());
    // One second after the touch the spark must be gone and the burst still there; the 22 frames
    // below add 1.1 s and pass the burst's two seconds.
    test::Frames(20, 0.05f);
    EXPECT_FALSE(sparkRef) << "gone once it has shrunk";
    EXPECT_TRUE(boomRef) << "the burst plays on";
    test::Frames(22, 0.05f);
    EXPECT_FALSE(boomRef) << "and goes two seconds after the touch";
}

// The burst is lit again when the punch ends. The pick-up rides on whatever took it, so when that goes within the
// punch the pick-up goes with it, and the burst's relighting must not go too.
TEST_F(ClassesTest, TheBurstIsLitAtThePunchsEndWhenItsTakerGoesFirst) {
    engine::Object& spark = Sphere("Spark", {0, 0, 0}, true);
    engine::Object& boom = engine::Object::Create("Boom");
    boom.SetParent(&spark, false);
    boom.SetActive(false);
    // No touch tag is given here, and the untagged taker is accepted.
    spark.Add<game::EnergyFly>().boom = boom;
    engine::Ref<engine::Object> sparkRef(spark), boomRef(boom);
    engine::Object& taker = Sphere("Taker", {-5, 0, 0}, false);
    test::Frames(2, engine::Time::FixedDelta());
    taker.GetTransform().SetPosition({-0.5f, 0, 0});
    test::Frames(2, engine::Time::FixedDelta());
    ASSERT_EQ(spark.Parent(), &taker);
    // Switched off by hand, so that finding it active at the end proves a second lighting and not
    // the remains of the first.
    boom.SetActive(false); // its first flash spent
    engine::Object::Destroy(taker);
    test::Frames(1);
    EXPECT_FALSE(sparkRef) << "gone with its taker";
    // The 0.3 s run after the spark has been destroyed with its parent, so whatever relights the
    // burst cannot depend on the spark being alive.
    test::Frames(6, 0.05f);
    ASSERT_TRUE(boomRef);
    EXPECT_TRUE(boom.ActiveSelf()) << "lit at the punch's end all the same";
}

// The upgrade window and the class window as the game lays them out, on a canvas with the confirmation dialog; the
// shop's offer of tokens is only recorded.
class ClassWindowsTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // The window manager is static and may still hold windows from a former test, so it is
        // emptied before these are registered.
        game::WindowManager::Reset();
        offered.clear();
        // Stands in for the shop: instead of opening an offer it notes the token and the count
        // that were asked for, which the tests compare.
        game::PlayerClassShop::offerShopFor = [](int resource, int count) { offered.emplace_back(resource, count); };
        MakeHero();
        PlayerClassesManager::Initialization();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        confirm = &engine::Templates::Instantiate("Windows/ConfirmWindow", &canvas);
        upgrades = engine::Templates::Instantiate("Windows/PlayerClassUpgradeWindow", &canvas)
                       .Get<game::PlayerClassUpgradeWindow>();
        classes = engine::Templates::Instantiate("Windows/PlayerClassWindow", &canvas).Get<game::PlayerClassWindow>();
        // A window missing from its template stops the test here, before it is used through a null
        // pointer.
        ASSERT_TRUE(upgrades && classes);
        test::Frames(1);
        // The windows are set up after a first frame and then registered by type, which is how
        // they are opened and closed later.
        upgrades->Initialization(game::WindowType::PlayerClassUpgradeWindow);
        classes->Initialization(game::WindowType::PlayerClassWindow);
        game::WindowManager::Register(game::WindowType::PlayerClassUpgradeWindow, *upgrades);
        game::WindowManager::Register(game::WindowType::PlayerClassWindow, *classes);
    }
    void TearDown() override {
        // The hook is static, so it is taken away with the test that set it.
        game::PlayerClassShop::offerShopFor = nullptr;
        game::WindowManager::Reset();
        ClassesTest::TearDown();
    }
    game::PlayerClassLevelUpgradeItemVariant& Widget(int row, int variant) const {
        // Row and variant must exist in the laid-out window, since both are dereferenced
        // unchecked; a window opened for class 381 uses two rows.
        return *upgrades->Row(row)->Variant(variant);
    }
    bool Asked() const { return game::WindowConfirm::Instance()->IsShown(); }
    void Confirm() const { confirm->Find("Panel/Confirm")->Get<engine::Button>()->Click(); }
    // A missing text reads as a word no window shows, so the comparison fails with a readable
    // message instead of a crash.
    static std::string Shown(engine::Text* text) { return text ? text->text : std::string("(none)"); }

    // Static because the shop hook's lambda captures nothing; SetUp therefore has to empty it for
    // each test.
    static inline std::vector<std::pair<int, int>> offered;
    engine::Object* confirm = nullptr;
    game::PlayerClassUpgradeWindow* upgrades = nullptr;
    game::PlayerClassWindow* classes = nullptr;
};

// Too few tokens leads to the shop first, also on a locked row; a locked row with enough does nothing; otherwise the
// purchase is asked about and made only on the answer.
TEST_F(ClassWindowsTest, TheUpgradeButtonLeadsToTheShopTheQuestionOrNothing) {
    struct Case {
        const char* what;
        // Experience 11 is the least that brings level 1 and so opens row 1. The tokens given are
        // exactly the price or nothing, so the sum of both kinds must be 0 after a purchase.
        int experience, common, rare, row;
        std::vector<std::pair<int, int>> offer;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"no tokens for an open row", 0, 0, 0, 0, {{kCommon, 1}}, false},
        {"no tokens for a locked row", 0, 0, 0, 1, {{kRare, 1}}, false},
        {"enough for a locked row", 0, 0, 1, 1, {}, false},
        {"enough for an open row", 0, 1, 0, 0, {}, true},
        {"enough for a row the class has grown to", 11, 0, 1, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with new managers and an empty stock, but with the same hero and
        // windows. The offers are cleared too, or an earlier case's would be counted with this
        // one's.
        PlayerClassesManager::ResetForTests();
        PersonageClassUpgradeManager::ResetForTests();
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        PlayerClassesManager::Initialization();
        PlayerClassesManager::AddExperience(c.experience);
        game::Stock::Add(kCommon, c.common);
        game::Stock::Add(kRare, c.rare);
        offered.clear();
        upgrades->OpenWindowData(kStart);
        // A row is locked while the class's level is lower than the row's number, so row 0 is open
        // from the start.
        EXPECT_EQ(upgrades->Row(c.row)->lockImage->ActiveSelf(), PlayerClassesManager::GetLevel(kStart) < c.row);
        Widget(c.row, 0).upgradeButton->Click();
        EXPECT_EQ(offered, c.offer);
        EXPECT_EQ(Asked(), c.asked);
        // The click alone changes nothing: even with enough tokens, the purchase waits for the
        // answer to the dialog.
        EXPECT_FALSE(Widget(c.row, 0).IsBought()) << "nothing is bought before the answer";
        if (!c.asked) continue;
        Confirm();
        EXPECT_TRUE(Widget(c.row, 0).IsBought());
        EXPECT_EQ(game::Stock::GetCount(kCommon) + game::Stock::GetCount(kRare), 0) << "the price is taken";
        EXPECT_FALSE(Widget(c.row, 0).upgradeButton->GetObject().ActiveSelf());
        // Closed after a purchase, so the next case opens the window afresh with its own state.
        game::WindowManager::CloseWindow(game::WindowType::PlayerClassUpgradeWindow);
    }
}

// A second variant on a row costs the next step, the window redraws itself with it, and other rows keep their price.
TEST_F(ClassWindowsTest, EachBuyOnARowCostsMoreAndTheWindowRedrawsWithIt) {
    // Exactly enough for the row's two variants, 1 for the first and 3 for the second, so the
    // stock reads 3 and then 0.
    game::Stock::Add(kCommon, 4);
    upgrades->OpenWindowData(kStart);
    EXPECT_EQ(Shown(Widget(0, 1).costCountText.Get()), "1");
    Widget(0, 0).upgradeButton->Click();
    Confirm();
    EXPECT_EQ(game::Stock::GetCount(kCommon), 3);
    EXPECT_TRUE(Widget(0, 0).boughtMark->ActiveSelf());
    EXPECT_EQ(Shown(Widget(0, 1).costCountText.Get()), "3") << "the second on the row";
    EXPECT_EQ(Shown(Widget(1, 0).costCountText.Get()), "1") << "another row keeps its price";
    Widget(0, 1).upgradeButton->Click();
    Confirm();
    EXPECT_EQ(game::Stock::GetCount(kCommon), 0);
    EXPECT_TRUE(Widget(0, 1).IsBought());
    // The stock is empty now, so a variant still for sale would send the player to the shop.
    // Neither an offer nor a question shows that being bought is checked before the price.
    Widget(0, 1).upgradeButton->Click();
    EXPECT_FALSE(Asked()) << "a bought variant is not sold again";
    EXPECT_TRUE(offered.empty());
}

// At the top level the header says so: no count against a span of nothing, and a full bar.
TEST_F(ClassWindowsTest, BothWindowsReadMaxAtTheTopLevel) {
    PlayerClassesManager::AddExperience(5);
    // With 5 experience the header counts towards the first threshold, 5 of 10. The next 100 pass
    // both thresholds, and the open window shows it after UpdateWindow.
    upgrades->OpenWindowData(kStart);
    EXPECT_EQ(Shown(upgrades->expText.Get()), "5/10");
    PlayerClassesManager::AddExperience(100);
    upgrades->UpdateWindow(kStart);
    EXPECT_EQ(Shown(upgrades->expText.Get()), "Max");
    EXPECT_FLOAT_EQ(upgrades->expBarFillImage->fillAmount, 1.0f);
    classes->OpenWindowData(kStart);
    EXPECT_EQ(Shown(classes->classInfo->expText.Get()), "Max");
}

// Another class is taken only when it is open and the form is off.
TEST_F(ClassWindowsTest, SelectTakesAnOpenClassButNotWhileTheFormIsOn) {
    engine::Button& select = *classes->selectButton;
    // The window can show a class that is not open yet; it is the button that refuses to take it.
    classes->OpenWindowData(kOther);
    select.Click();
    EXPECT_EQ(PlayerClassesManager::CurrentClassId(), kStart) << "a class not yet open";
    PlayerClassesManager::OpenClass(kOther);
    // The manager switches the form on without any energy being charged, so the test needs no
    // kills.
    PlayerClassesManager::ActivateForm();
    ASSERT_TRUE(PlayerClassesManager::IsFormNow());
    select.Click();
    EXPECT_EQ(PlayerClassesManager::CurrentClassId(), kStart) << "in the form";
    PlayerClassesManager::DeactivateForm();
    // The same click that was refused twice now works, with the class open and the form off: both
    // conditions are needed, and no refusal has left the button dead.
    select.Click();
    EXPECT_EQ(PlayerClassesManager::CurrentClassId(), kOther);
}

// Runs the registered content check named Classes on whatever folder is current and returns its
// messages as text. An empty list means that no error was reported, so the name here has to match
// the registered one exactly.
std::vector<std::string> ClassContentErrors() {
    std::vector<engine::ContentError> errors;
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (entry->check && std::string_view(entry->name) == "Classes") entry->check(errors);
    std::vector<std::string> lines;
    for (const engine::ContentError& error : errors) lines.push_back(error.what());
    return lines;
}

// Uses no fixture, so the check reads the game's own data. The entity tables are emptied before
// it, to keep out definitions from other tests, and after it, to leave none behind.
TEST(ClassesAuthored, TheGamesClassesPassTheirChecks) {
    game::EntitiesDataManager::Reset();
    EXPECT_EQ(ClassContentErrors(), std::vector<std::string>{});
    game::EntitiesDataManager::Reset();
}

// Gives each test an empty content folder of its own to write class data into, and puts the game's
// folder back afterwards.
class ClassesContent : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Noted before the folder is changed; TearDown has no other way to find it again.
        shipped = engine::Content::Folder();
        core::FreshContentFolder();
    }
    void TearDown() override {
        engine::Content::SetFolder(shipped);
        // What was read from the test's folder is dropped, so later tests load from the restored
        // one.
        engine::Content::Forget();
        EngineTest::TearDown();
    }
    std::string shipped;
};

// The first class's row 5 has no token; the second class has a row too few, and its two variants name a spell
// and a characteristic that nothing defines. A count is the class's fault, reported at the class; a row's or a
// variant's fault at the line of that row or variant.
TEST_F(ClassesContent, MismatchedClassesAndUnknownNamesAreReportedWhereWritten) {
    core::WriteContent("Data/Entities/PersonageClass/Classes.yaml", R"(
- ManagerData:
    type: PersonageClassesManagerData
    PersonageClassesUpgradeParameters: {CostIdByLevel: {0: 1053}}
- {Id: 173, Type: Spell}
- {Id: 3, Type: Characteristic}
- Id: 381
  Type: PersonageClass
  Components:
    - type: PersonageClassUpgradesDataComponent
      Upgrades:
        0: [{Type: Spell, SpellId: 173}]
        5: [{Type: PersonageCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 3, Value: 1}]}}]
- Id: 382
  Type: PersonageClass
  Components:
    - type: PersonageClassUpgradesDataComponent
      Upgrades:
        0:
          - {Type: Spell, SpellId: 999}
          - {Type: FormCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 77, Value: 1}]}}
)");
    const std::vector<std::string> errors = ClassContentErrors();
    // Looks for one error that holds both the place and the message, so a right message at a wrong
    // line does not pass. The order of the errors does not matter.
    auto names = [&](std::string_view line, std::string_view what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(line) != std::string::npos && error.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(names("Classes.yaml:13", "row 5")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(names("Classes.yaml:14", "as many rows"));
    EXPECT_TRUE(names("Classes.yaml:20", "found 999"));
    EXPECT_TRUE(names("Classes.yaml:21", "found 77"));
    // The count closes the list: with the four found above, a fifth error would mean that sound
    // content was reported as well.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

// Three levels (two thresholds): a class whose rows skip the second level has one error, at the class, naming
// that level; with a row for each level there is none.
TEST_F(ClassesContent, EveryClassLevelOpensARow) {
    const char* row = "[{Type: PersonageCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 3, Value: 1}]}}]";
    for (const char* keys : {"0 2", "0 1 2"}) {
        SCOPED_TRACE(keys);
        std::string rows;
        // Each digit in the string becomes one row, so row numbers are limited to a single figure.
        for (const char* key = keys; *key; ++key)
            if (*key != ' ') rows += std::string("        ") + *key + ": " + row + "\n";
        core::WriteContent("Data/Entities/PersonageClass/Classes.yaml", std::string(R"(
- ManagerData:
    type: PersonageClassesManagerData
    NeedExpByLevel: {0: 10, 1: 20}
    PersonageClassesUpgradeParameters: {CostIdByLevel: {0: 1053, 1: 1054, 2: 1055}}
- {Id: 3, Type: Characteristic}
- Id: 381
  Type: PersonageClass
  Components:
    - type: PersonageClassUpgradesDataComponent
      Upgrades:
)") + rows);
        const std::vector<std::string> errors = ClassContentErrors();
        if (std::string_view(keys) == "0 1 2") {
            EXPECT_EQ(errors, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("Classes.yaml:7"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("none for Lv.2"), std::string::npos) << errors[0];
    }
}

// One fault at a time in a second class beside a sound one: each is an error at the line that has it (the class's
// own line for a count, the row's line for a row or a variant written on it), and nothing else is reported.
TEST_F(ClassesContent, EachFaultOfAClassIsOneErrorAtItsLine) {
    struct Case {
        const char* fault;
        // The skills and boosts are pasted into class 382 as they stand, so they must be valid
        // YAML lists. Class 381 is written the same way in each case and is never at fault.
        const char* skills;
        const char* boosts;
        const char* row0;
        const char* row1;
        // The line the error must name: 17 is where class 382 starts, 24 its row 0 and 25 the row
        // after it. 0 marks the case without a fault.
        int line;
        // In the count messages the three numbers are rows, skills and form boosts. A sound class
        // here has 2, 2 and 1, so a missing skill reads 2, 1 and 1, a spare boost 2, 2 and 2, and
        // a missing row 1, 2 and 1.
        const char* says;
    };
    const char* sound = "{Type: PersonageCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 3, Value: 1}]}}";
    const char* oneBoost = "[{CharacteristicID: 3, Value: 1}]";
    const std::vector<Case> cases = {
        {"none", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 173}", sound, 0, ""},
        {"a skill too few", "[173]", oneBoost, "{Type: Spell, SpellId: 173}", sound, 17, "found 2, 1 and 1"},
        {"a form boost too many", "[173, 174]", "[{CharacteristicID: 3, Value: 1}, {CharacteristicID: 3, Value: 2}]",
         "{Type: Spell, SpellId: 173}", sound, 17, "found 2, 2 and 2"},
        {"a row too few", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 173}", nullptr, 17, "found 1, 2 and 1"},
        {"a row without a token", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 173}", "!7", 25, "row 7"},
        {"a spell nothing defines", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 999}", sound, 24, "found 999"},
        {"a spell variant without a spell", "[173, 174]", oneBoost, "{Type: Spell}", sound, 24, "found 0"},
        {"a modifier of a spell nothing defines", "[173, 174]", oneBoost,
         "{Type: Modificator, SpellId: 173, ModificatorData: {SpellId: 998}}", sound, 24, "found 998"},
        {"a modifier showing a spell nothing defines", "[173, 174]", oneBoost,
         "{Type: Modificator, SpellId: 997, ModificatorData: {SpellId: 173}}", sound, 24, "found 997"},
        {"a characteristic nothing defines", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 173}",
         "{Type: FormCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 77, Value: 1}]}}", 25, "found 77"},
        {"a characteristic variant without boosts", "[173, 174]", oneBoost, "{Type: Spell, SpellId: 173}",
         "{Type: PersonageCharacteristic}", 25, "found none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string rows = std::string("        0: [") + c.row0 + "]\n";
        // The second row takes three forms. Null leaves it out, a leading exclamation mark gives a
        // row number to put the sound variant under, so !7 writes row 7, and any other text is the
        // variant itself, written on row 1.
        if (c.row1 && c.row1[0] == '!')
            rows += std::string("        ") + (c.row1 + 1) + ": [" + sound + "]\n";
        else if (c.row1)
            rows += std::string("        1: [") + c.row1 + "]\n";
        // Class 382 comes last in the text, so its varying rows can simply be appended and the
        // line numbers above them stay the same.
        core::WriteContent("Data/Entities/PersonageClass/Classes.yaml", std::string(R"(
- ManagerData:
    type: PersonageClassesManagerData
    PersonageClassesUpgradeParameters: {CostIdByLevel: {0: 1053, 1: 1054}}
- {Id: 173, Type: Spell}
- {Id: 174, Type: Spell}
- {Id: 3, Type: Characteristic}
- Id: 381
  Type: PersonageClass
  Components:
    - {type: PersonageClassData, SkillsInfo: [173, 174]}
    - {type: CharacteristicBoostList, Boosts: [{CharacteristicID: 3, Value: 1}]}
    - type: PersonageClassUpgradesDataComponent
      Upgrades:
        0: [{Type: Spell, SpellId: 173}]
        1: [{Type: PersonageCharacteristic, Characteristics: {Boosts: [{CharacteristicID: 3, Value: 1}]}}]
- Id: 382
  Type: PersonageClass
  Components:
    - {type: PersonageClassData, SkillsInfo: )") + c.skills + R"(}
    - {type: CharacteristicBoostList, Boosts: )" + c.boosts + R"(}
    - type: PersonageClassUpgradesDataComponent
      Upgrades:
)" + rows);
        const std::vector<std::string> errors = ClassContentErrors();
        if (c.line == 0) {
            EXPECT_EQ(errors, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("Classes.yaml:" + std::to_string(c.line)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

// Here a level is reached as soon as its points are, so 10 already gives level 1, whereas a class
// with exactly 10 experience stays at level 0. A stock below zero still counts as level 0.
TEST(LevelGameDataTest, TheLevelIsThePointsReachedLessOneAndTheLastOnceAllAre) {
    game::LevelGameData data;
    data.levelUpPoints = {0, 10, 30};
    // (stock, level, its points, the next level's points)
    const std::vector<std::tuple<int, int, int, int>> cases = {{-5, 0, 0, 10},  {0, 0, 0, 10},   {9, 0, 0, 10},
                                                               {10, 1, 10, 30}, {29, 1, 10, 30}, {30, 2, 30, 30},
                                                               {900, 2, 30, 30}};
    for (const auto& [stock, level, here, next] : cases) {
        EXPECT_EQ(data.GetLevel(stock), level) << "at " << stock;
        // The last level has no next one, so both values are its own points, 30 and 30. A bar that
        // subtracts them gets a span of 0.
        EXPECT_EQ(data.GetLevelUpValues(level), std::make_pair(here, next)) << "at " << stock;
    }
}

} // namespace
