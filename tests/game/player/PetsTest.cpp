/*
 * Follows a pet from its cage to the hero's side: a cage takes its price from the stock and
 * unlocks the pet, the manager records which pets are owned and which is current, and the hero's
 * pet component brings the current one out. A button switches the current pet on and off. The
 * manager's state is static, so the fixture resets it around each test. Stock and pet changes
 * reach the price text and the button icon without a frame, while the cage opens only as frames
 * pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/pets/Pet.h"
#include "game/player/pets/PetButton.h"
#include "game/player/pets/PetCage.h"
#include "game/player/pets/PetsManager.h"
#include "game/player/pets/PlayerPet.h"

namespace {

using game::PetCage;
using game::PetCageState;
using game::PetsManager;
using game::PetType;
using game::Stock;

constexpr int kWood = 7;

// Matches by prefix, so a report may carry more after the given part. Every report sent so far is
// searched, whatever its order.
bool Sent(std::string_view prefix) {
    const auto& sent = engine::AnalyticsPort::Sent();
    return std::any_of(sent.begin(), sent.end(), [prefix](const auto& r) { return r.name.starts_with(prefix); });
}

// The hero at the origin and a cage asking 10 wood, three metres off unless a test moves it.
class PetsTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        PetsManager::ResetForTests();
        hero = &engine::Object::Create("Player").Add<game::PlayerBackPack>();
    }
    void TearDown() override {
        PetsManager::ResetForTests();
        BaseTest::TearDown();
    }
    // Builds a cage with its view and price text wired up before its first frame. The default spot
    // is 3 m from the hero, too far for the cage to open by accident. The view and text fields
    // follow the latest cage made, so a test with two cages would lose sight of the first.
    PetCage& Cage(engine::Vec3 at = {3, 0, 0}) {
        engine::Object& object = engine::Object::Create("Cage");
        object.GetTransform().SetPosition(at);
        view = &engine::Object::Create("View", &object);
        text = &engine::Object::Create("Count", &object).Add<engine::WorldText>();
        PetCage& cage = object.Add<PetCage>();
        cage.view = view;
        cage.countText = text;
        cage.CostId = kWood;
        cage.CostCount = 10;
        return cage;
    }
    void Restart() {
        SaveAndRestart();
        // Drops the manager's static state after the restart, so that later reads must come from
        // the save.
        PetsManager::ResetForTests();
    }

    game::PlayerBackPack* hero = nullptr;
    engine::Object* view = nullptr;
    engine::WorldText* text = nullptr;
};

TEST_F(PetsTest, OnlyAnOwnedPetCanBeCurrentAndBothSurviveARestart) {
    EXPECT_TRUE(PetsManager::GetAvailablePets().empty());
    // Choosing a pet that is not owned leaves the current pet at None but still sends its report,
    // which the next checks look for.
    PetsManager::SetCurrentPet(PetType::Chicken);
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::None) << "a pet not owned only reports the attempt";
    EXPECT_TRUE(Sent("PetSet:Chicken"));

    PetsManager::UnlockPet(PetType::Chicken);
    // Unlocking twice must leave a single entry in the list.
    PetsManager::UnlockPet(PetType::Chicken);
    EXPECT_EQ(PetsManager::GetAvailablePets().size(), 1u);
    EXPECT_TRUE(Sent("UnlockPet:Chicken"));
    PetsManager::SetCurrentPet(PetType::Chicken);
    Restart();
    EXPECT_TRUE(PetsManager::IsAvailablePet(PetType::Chicken));
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::Chicken);

    EXPECT_EQ(PetsManager::GetPetTypeIndex(PetType::Chicken), 1);
    // An index that belongs to no pet maps to None.
    EXPECT_EQ(PetsManager::GetPetTypeIndex(7), PetType::None);
}

// Spending the price elsewhere used to leave the old count up: the text must follow takes as well as adds.
TEST_F(PetsTest, ThePriceTextFollowsTheStockBothWays) {
    PetCage& cage = Cage();
    test::Frames(1);
    // The text reads owned/price. From here on no frame runs, so the stock's own change has to
    // refresh it: 0 + 10 gives 10/10, and taking 4 gives 6/10.
    EXPECT_EQ(text->text, "0/10");
    Stock::Add(kWood, 10);
    EXPECT_EQ(text->text, "10/10");
    Stock::Take(kWood, 4);
    EXPECT_EQ(text->text, "6/10");
    Stock::Add(8, 3);
    EXPECT_EQ(text->text, "6/10") << "another resource leaves the text alone";
    EXPECT_EQ(cage.State(), PetCageState::WaitForResource);
}

TEST_F(PetsTest, TheCageOpensOnlyWithThePriceAndTheHeroBesideIt) {
    PetCage& cage = Cage({1.5f, 0, 0});
    int freed = 0;
    cage.OnFree.Add(engine::Unowned([&freed] { ++freed; }));
    test::Frames(3, 0.5f);
    EXPECT_EQ(cage.State(), PetCageState::WaitForResource) << "no wood yet";
    // Calling Open directly goes through the same price check as the cage's own attempt, so it
    // cannot give the pet away.
    cage.Open();
    EXPECT_EQ(cage.State(), PetCageState::WaitForResource) << "opening without the price does nothing";

    Stock::Add(kWood, 12);
    // The hero is moved before any frame runs. At 1.5 m with 12 wood in stock the cage would
    // otherwise open in the next frames; from here he is 6.5 m away.
    hero->GetTransform().SetPosition(engine::Vec3(-5, 0, 0));
    test::Frames(3, 0.5f);
    EXPECT_EQ(cage.State(), PetCageState::WaitForResource) << "the hero is too far";

    hero->GetTransform().SetPosition(engine::Vec3(0, 0, 0));
    // There is no Open call this time: with the price in stock and the hero near, the cage opens
    // by itself.
    test::Frames(3, 0.5f);
    EXPECT_EQ(cage.State(), PetCageState::Invisible);
    EXPECT_FALSE(view->ActiveSelf());
    // 12 wood less the price of 10; a price taken twice or not at all would show here.
    EXPECT_EQ(Stock::GetCount(kWood), 2);
    // Freeing the pet also makes it current, without a separate choice by the player.
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::Chicken);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(cage.GetEventValue("Action1"), 1);
    EXPECT_FALSE(cage.CanComplete("Action1"));
    // Enough for two more openings, so only the cage's state keeps it from charging again.
    Stock::Add(kWood, 20);
    test::Frames(3, 0.5f);
    EXPECT_EQ(freed, 1) << "a freed cage never opens again";
}

TEST_F(PetsTest, ACageWhosePetIsOwnedStartsInvisible) {
    PetsManager::UnlockPet(PetType::Chicken);
    // The restart comes before the cage is built, so the cage learns from saved data that its pet
    // is already owned.
    Restart();
    PetCage& cage = Cage();
    test::Frames(1);
    EXPECT_EQ(cage.State(), PetCageState::Invisible);
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(PetsTest, TheButtonTogglesAnOwnedPetAndExplainsWhenThereIsNone) {
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<engine::RectTransform>();
    engine::Object& bubble = engine::Templates::Instantiate("Ui/WindowTip", &canvas);
    engine::Object& buttonObject = engine::Object::Create("PetButton", &canvas);
    buttonObject.Add<engine::RectTransform>();
    engine::Button& button = buttonObject.Add<engine::Button>();
    game::PetButton& pet = buttonObject.Add<game::PetButton>();
    pet.iconImage = &buttonObject.Add<engine::Image>();
    test::Frames(1);
    EXPECT_EQ(pet.iconImage->color, pet.noActiveColor);

    button.Click();
    const engine::Text* said = bubble.Find("Back/Text")->Get<engine::Text>();
    // Compared with the localized string for the key, so the check holds in whatever language is
    // active.
    EXPECT_EQ(said->text, game::LocalesManager::Locale(game::PetButton::kNoPetsKey))
        << "no pets yet: the bubble says so";
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::None);

    // Unlocking does not select the pet; the next click does. The click after that returns the
    // choice to None, and the icon colour follows each time without a frame.
    PetsManager::UnlockPet(PetType::Chicken);
    button.Click();
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::Chicken);
    EXPECT_EQ(pet.iconImage->color, pet.activeColor);
    button.Click();
    EXPECT_EQ(PetsManager::GetCurrentPet(), PetType::None);
    EXPECT_EQ(pet.iconImage->color, pet.noActiveColor);
}

// The authored chicken: it comes out for the saved choice, goes when switched off, and jumps back when left behind.
TEST_F(PetsTest, TheCurrentPetFollowsAndJumpsBackWhenLeftFarBehind) {
    PetsManager::UnlockPet(PetType::Chicken);
    // The choice is made before the pet component exists, so the component has to pick it up on
    // start and not from a change event.
    PetsManager::SetCurrentPet(PetType::Chicken);
    game::PlayerPet& owner = hero->GetObject().Add<game::PlayerPet>();
    // Links the pet type to the template it is made from; this must be set before the first frame,
    // when the pet comes out.
    owner.pets[PetType::Chicken] = engine::TemplateRef{"Pets/Chicken"};
    int jumps = 0;
    game::PlayerPet::OnPetTeleportToMaster.Add({Listeners(), [&jumps](game::Pet&) { ++jumps; }});
    test::Frames(3, 0.2f);
    game::Pet* pet = owner.CurrentPet();
    ASSERT_NE(pet, nullptr) << "the saved pet comes out as soon as the hero starts";
    EXPECT_EQ(jumps, 1) << "it starts far away, so its first check brings it to the hero";
    EXPECT_LT(glm::distance(pet->GetTransform().Position(), engine::Vec3(0)), 2.0f);

    // A jump of 21 m leaves the pet too far behind to walk, so it must teleport and land within 2
    // m of the hero.
    hero->GetTransform().SetPosition(engine::Vec3(21, 0, 0));
    test::Frames(6, 0.2f);
    EXPECT_EQ(jumps, 2);
    EXPECT_LT(glm::distance(pet->GetTransform().Position(), engine::Vec3(21, 0, 0)), 2.0f);

    PetsManager::SetCurrentPet(PetType::None);
    test::Frames(1);
    EXPECT_EQ(owner.CurrentPet(), nullptr);
    PetsManager::SetCurrentPet(PetType::Chicken);
    // Switching off was given a frame before its check, but switching on must produce the pet at
    // once.
    ASSERT_NE(owner.CurrentPet(), nullptr);
    test::Frames(6, 0.2f);
    EXPECT_EQ(jumps, 3) << "a pet back from the pool thinks again and comes to the hero";
    // The pet is fetched again and not read through the earlier pointer, because the object that
    // comes out after the switch need not be the same one.
    EXPECT_LT(glm::distance(owner.CurrentPet()->GetTransform().Position(), engine::Vec3(21, 0, 0)), 2.0f);
}

} // namespace
