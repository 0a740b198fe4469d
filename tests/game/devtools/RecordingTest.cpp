/*
 * Plays the recording stages and the add-stock window inside an installed game and checks what
 * they do to the hero, his animator, his boosts, his weapon and the stock. The fixture starts a
 * game with the developer switch on and runs it until a hero exists. The tests then push it along
 * with calls, key taps and fixed frames, and read the outcome back from scene objects and the
 * game's static managers. Scenes, input, environment and stock are shared state, so the order of
 * steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/devtools/AddStockTestWindow.h"
#include "game/devtools/recording/CaptureKeys.h"
#include "game/devtools/recording/RecordingStage.h"
#include "game/devtools/recording/TrainPursuit.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"

namespace {

using game::RecordingScenes;
using game::RecordingStage;

// Game time moves only by this step, so n * 30 frames are n simulated seconds, however long they
// really take.
constexpr float kStep = 1.0f / 30;

class RecordingTest : public test::EngineTest {
protected:
    // The data folder and the developer switch are prepared before Install runs. A fatal failure
    // here makes googletest skip the test body, which is why the bodies use Hero() without
    // checking it for null.
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        ::setenv("DUSKHOLD_DEVELOPER", "1", 1);
        ASSERT_TRUE(game::Install());
        test::Frames(12 * 30, kStep);
        ASSERT_NE(RecordingStage::Hero(), nullptr);
    }
    // Input is dropped while the engine is still up, before the base class takes it down.
    void TearDown() override {
        engine::Input::CancelAll();
        EngineTest::TearDown();
    }

    // Press and release each get a frame of their own, so code that looks at the keys once per
    // frame meets both. A tap therefore costs two frames of game time.
    static void Tap(const char* key) {
        engine::Input::PressKey(key);
        test::Frames(1, kStep);
        engine::Input::ReleaseKey(key);
        test::Frames(1, kStep);
    }

    static engine::Vec3 HeroAt() { return RecordingStage::Hero()->GetTransform().Position(); }

    // Allows the scene 30 frames, one simulated second, to load before looking for it.
    static void OpenStage(std::string_view name) {
        RecordingScenes::Open(name);
        test::Frames(30, kStep);
        ASSERT_TRUE(engine::Scenes::IsLoaded(name));
    }
};

TEST_F(RecordingTest, TheTrainGathersSpeedForEightSecondsAndGoesBackWhenPrepared) {
    engine::Object& train = engine::Object::Create("Train");
    auto& script = train.Add<game::TrainCreoTrain>();
    // The script is pointed at the transform of the object it sits on, so the position checked at
    // the end is the one it moves.
    script.trainTransform = &train.GetTransform();
    test::Frames(1, kStep);

    script.StartAction();
    test::Frames(9, kStep); // the horn's 0.3 s
    ASSERT_TRUE(script.isMoving);
    test::Frames(7 * 30, kStep);
    EXPECT_LT(script.currentSpeed, script.maxSpeed) << "still gathering speed after 7 s";
    // Counted from the end of the horn this makes 210 + 31 = 241 frames, one more than the 240 of
    // eight seconds, so rounding in the summed steps cannot leave the speed just short.
    test::Frames(31, kStep);
    EXPECT_FLOAT_EQ(script.currentSpeed, script.maxSpeed) << "full speed after 8 s";

    script.Prepare();
    EXPECT_FALSE(script.isMoving);
    // The object was created without a position, so the place it returns to is the origin.
    EXPECT_EQ(train.GetTransform().Position(), engine::Vec3(0));
}

TEST_F(RecordingTest, OnlyADeveloperOpensAStageAndItGivesTheHeroBackAsHeWas) {
    const engine::Vec3 before = HeroAt();
    ::setenv("DUSKHOLD_DEVELOPER", "0", 1);
    // The game was installed with the switch on, so this refusal shows that the switch is
    // consulted when a stage is opened, not just once at the start.
    RecordingScenes::Open(RecordingScenes::kTrainPursuit);
    test::Frames(30, kStep);
    EXPECT_FALSE(engine::Scenes::IsLoaded(RecordingScenes::kTrainPursuit));
    ::setenv("DUSKHOLD_DEVELOPER", "1", 1);

    OpenStage(RecordingScenes::kTrainPursuit);
    EXPECT_EQ(RecordingStage::HeroAnimator()->Controller()->name, RecordingStage::kFilmingController);
    // This pointer is used again after the stage is unloaded: the hero belongs to the game, not to
    // the stage, and has to outlive it.
    auto* stats = RecordingStage::Hero()->Get<game::Characteristics>();
    EXPECT_TRUE(stats->IsContainsBoost(game::TrainCreoPursuit::kSource));

    // 4 before the stroll: straight aboard a departing train, which carries him along.
    Tap("4");
    engine::Object* deck = engine::Object::FindByName("Deck point");
    ASSERT_NE(deck, nullptr);
    EXPECT_LT(glm::distance(HeroAt(), deck->GetTransform().Position()), 0.2f);
    // The two checks after the ride belong together: x must grow by more than 1 in three seconds,
    // and the hero must still be within 0.2 of the deck point, so both have travelled.
    const float startX = HeroAt().x;
    test::Frames(3 * 30, kStep);
    EXPECT_GT(HeroAt().x, startX + 1) << "the deck carries him";
    EXPECT_LT(glm::distance(HeroAt(), deck->GetTransform().Position()), 0.2f);

    // Unloading the scene is all that is done to leave the stage; controller, boost, time scale
    // and position must come back from that alone within ten frames.
    engine::Scenes::Unload(RecordingScenes::kTrainPursuit);
    test::Frames(10, kStep);
    EXPECT_EQ(RecordingStage::HeroAnimator()->Controller()->name, RecordingStage::kHeroController);
    EXPECT_FALSE(stats->IsContainsBoost(game::TrainCreoPursuit::kSource));
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_LT(glm::distance(HeroAt(), before), 0.01f) << "back where he stood";
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(RecordingTest, TheDumpsterTakeArmsTheHeroWithTheWeaponOrTheOneOfItsKindHeOwns) {
    OpenStage(RecordingScenes::kDumpster);
    auto* weapon = engine::FindAny<game::CreoTakeAndEquipWeapon>(true);
    ASSERT_NE(weapon, nullptr);
    const game::WeaponType kind =
        game::EntitiesDataManager::GetComponent<game::WeaponTypeDataComponent>(weapon->WeaponID).WeaponType;
    // The equipment slot yields the unique id of an owned piece, and the inventory turns that into
    // the item id, which is what WeaponID can be compared with.
    auto equippedWeapon = [] {
        const int uniqueId = game::InventoryEquipmentManager::GetEquipmentByType(game::EquipmentType::Weapon);
        return game::InventoryManager::GetInventoryItemId(uniqueId);
    };

    Tap("V");
    test::Frames(12 * 30, kStep);
    EXPECT_EQ(equippedWeapon(), weapon->WeaponID);
    EXPECT_FALSE(engine::Object::FindByName("Stand-in")->ActiveSelf());
    // Taken after the first weapon has arrived, so the second take must leave the number of items
    // unchanged.
    const std::size_t owned = game::InventoryManager::GetInventoryItems().Size();

    // V again: the stand-in starts from the top, and the weapon of that kind he owns is taken up again.
    Tap("V");
    test::Frames(3, kStep);
    EXPECT_TRUE(engine::Object::FindByName("Stand-in")->ActiveSelf());
    test::Frames(12 * 30, kStep);
    EXPECT_EQ(game::InventoryManager::GetInventoryItems().Size(), owned) << "no second weapon of one kind";
    // Only the kind is compared this time, since the owned weapon taken up may be another item
    // than WeaponID.
    const int held = equippedWeapon();
    EXPECT_EQ(game::EntitiesDataManager::GetComponent<game::WeaponTypeDataComponent>(held).WeaponType, kind);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(RecordingTest, TheResourceWindowAddsWhatItsListsNameAndNothingBeforeANameIsChosen) {
    auto* window = engine::FindAny<game::AddStockTestWindow>(true);
    ASSERT_NE(window, nullptr);
    // Position 7 gives 1000, the same as position 2, so the amounts do not keep growing with the
    // position.
    for (auto [position, count] : {std::pair{0, 1}, {1, 100}, {2, 1000}, {3, 10000}, {4, 100000}, {7, 1000}})
        EXPECT_EQ(game::AddStockTestWindow::CountAt(position), count) << position;

    window->Show();
    const int gold = game::Stock::GetCount(game::StaticIds::Gold);
    // Position 1 stands for 100. The choice stays in force through the refused clicks and is the
    // amount added once gold is chosen.
    window->countDropdown->Select(1);
    window->OnAddButtonClick();
    window->OnTakeButtonClick();
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), gold) << "no name chosen yet";

    const auto& names = window->nameDropdown->Options();
    // Gold is searched for by its id through AllItems, which maps an option's text to an item id,
    // so the test does not depend on the wording. -1 means not found and stops the test before it
    // is used as an index.
    int goldAt = -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (window->AllItems().Find(names[i].text) && *window->AllItems().Find(names[i].text) == game::StaticIds::Gold)
            goldAt = static_cast<int>(i);
    ASSERT_GE(goldAt, 0) << "gold is on the list";
    EXPECT_FALSE(names.at(goldAt).sprite.empty()) << "with its icon";
    window->nameDropdown->Select(goldAt);
    window->OnAddButtonClick();
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), gold + 100);

    // Gold grows by 5000 although 100 is still selected, so this button brings amounts of its own.
    // The other two counts are compared outright, which relies on a new game holding none of
    // either.
    window->OnFastButtonClick();
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), gold + 100 + 5000);
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::LabRed), 100);
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::TrophyBlue), 1000);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

} // namespace
