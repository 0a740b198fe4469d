/*
 * Covers mounts from ownership to riding: the stable records which mounts are owned and chosen,
 * the saddle button shows itself by that record, and the hero's mount component moves his model
 * onto an animal and back. The tests unlock a mount, choose it, then ride either through a button
 * click or by calling the mount component. The stable's state is static, so the fixture resets it
 * on both sides of a test. Riding is judged by the model's parent, the animal's active flag and
 * the speed multiplier together.
 */
#include <gtest/gtest.h>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/GameManager.h"
#include "game/player/look/PlayerSkin.h"
#include "game/player/mounts/PlayerMount.h"
#include "game/player/mounts/PlayerMountButton.h"
#include "game/player/mounts/PlayerStableManager.h"
#include "game/player/movement/PlayerController.h"

namespace {

using game::MountType;
using game::PlayerMount;
using game::PlayerStableManager;

// The authored wizard with his wolf, and the HUD's saddle button.
class MountsTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        PlayerStableManager::ResetForTests();
        game::CharacteristicBoostList stats;
        // The stats are registered before the hero is instantiated, so they already exist when his
        // components come to life.
        stats.Boosts = {{1, 3, 0}, {11, 1, 0}, {24, 1, 0}, {119, 1, 0}, {2002, 4.5f, 0}};
        Define(5000, game::EntityType::Personage, std::move(stats));
        hero = &engine::Templates::Instantiate("Hero");
        mount = hero->Get<PlayerMount>();
        model = hero->Find("Model");
        wolf = hero->Find("Mounts/Wolf");
        engine::Object& buttonObject = engine::Object::Create("MountButton");
        group = &buttonObject.Add<engine::CanvasGroup>();
        button = &buttonObject.Add<engine::Button>();
        saddle = &buttonObject.Add<game::PlayerMountButton>();
        saddle->mountImage = &buttonObject.Add<engine::Image>();
        saddle->activeButtonSprite = "ButtonGreen";
        saddle->nonActiveButtonSprite = "PanelDark";
        test::Frames(2);
    }
    void TearDown() override {
        PlayerStableManager::ResetForTests();
        BaseTest::TearDown();
    }
    // The multiplier is 1 on foot and 1.5 on the wolf, so it also shows whether a dismount gave
    // the speed back.
    float Speed() const { return hero->Get<game::PlayerController>()->speedMulty; }
    // Riding moves the model under the animal's body and a dismount moves it back under the hero,
    // so its parent tells the two states apart. "Model/Body" is looked up inside the wolf, not
    // inside the hero.
    bool Seated() const { return model->Parent() == wolf->Find("Model/Body"); }

    engine::Object* hero = nullptr;
    engine::Object* model = nullptr;
    engine::Object* wolf = nullptr;
    PlayerMount* mount = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    game::PlayerMountButton* saddle = nullptr;
};

TEST_F(MountsTest, TheStableGrantsOnlyWhatItOwnsAndKeepsItAcrossARestart) {
    PlayerStableManager::SetCurrentMount(MountType::Wolf);
    EXPECT_EQ(PlayerStableManager::GetCurrentMount(), MountType::None) << "a mount not owned cannot be chosen";
    PlayerStableManager::UnlockMount(MountType::Wolf);
    // The repeated unlock must not add a second entry; the size check below expects exactly one.
    PlayerStableManager::UnlockMount(MountType::Wolf);
    PlayerStableManager::SetCurrentMount(MountType::Wolf);
    EXPECT_EQ(PlayerStableManager::GetAvailableMounts().size(), 1u);
    SaveAndRestart();
    // Clearing the stable's static state after the restart means the reads below can only succeed
    // from what was saved.
    PlayerStableManager::ResetForTests();
    EXPECT_TRUE(PlayerStableManager::IsAvailableMount(MountType::Wolf));
    EXPECT_EQ(PlayerStableManager::GetCurrentMount(), MountType::Wolf);
    EXPECT_EQ(PlayerStableManager::GetMountTypeIndex(MountType::Wolf), 3);
    // An index that belongs to no mount maps to None.
    EXPECT_EQ(PlayerStableManager::GetMountTypeIndex(9), MountType::None);
}

TEST_F(MountsTest, TheSaddleIsHiddenUntilAMountIsOwnedThenRidesAndGetsOff) {
    // Forty frames give the saddle time to settle, so the alpha checked in the second half can be
    // compared with a full 1 and not with a value on the way there.
    test::Frames(40);
    EXPECT_FALSE(saddle->IsShowNow());
    EXPECT_FALSE(group->interactable);

    PlayerStableManager::UnlockMount(MountType::Wolf);
    PlayerStableManager::SetCurrentMount(MountType::Wolf);
    test::Frames(40);
    EXPECT_TRUE(saddle->IsShowNow());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(saddle->mountImage->sprite.Name(), "Wolf_small");

    // No frame runs between the click and the checks, so mounting has to finish inside the click
    // itself.
    button->Click();
    EXPECT_TRUE(mount->IsActiveNow());
    EXPECT_EQ(PlayerMount::GetCurrentMount(), MountType::Wolf);
    EXPECT_TRUE(wolf->ActiveSelf());
    EXPECT_TRUE(Seated());
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    button->Click();
    EXPECT_FALSE(mount->IsActiveNow());
    EXPECT_FALSE(wolf->ActiveSelf());
    // Getting off must undo everything mounting changed: parent, local offset, animal and speed.
    // An offset left over from the saddle would draw the hero away from his own position.
    EXPECT_EQ(model->Parent(), hero);
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vec3(0));
    EXPECT_FLOAT_EQ(Speed(), 1);
}

// Authored hidden, as the HUD has it: a save that already owns a mount must still bring the saddle up.
TEST_F(MountsTest, ASaddleAuthoredHiddenShowsForAMountOwnedAtStart) {
    // SetCurrentMount is not called here: owning a mount has to be enough to show the saddle.
    PlayerStableManager::UnlockMount(MountType::Wolf);
    engine::Object& other = engine::Object::Create("Hidden saddle");
    engine::CanvasGroup& hidden = other.Add<engine::CanvasGroup>();
    // The group is hidden before the saddle component is added, so the component begins from the
    // hidden state and has to raise both alpha and interactable itself.
    hidden.alpha = 0;
    hidden.interactable = false;
    game::PlayerMountButton& late = other.Add<game::PlayerMountButton>();
    test::Frames(40);
    EXPECT_TRUE(late.IsShowNow());
    EXPECT_FLOAT_EQ(hidden.alpha, 1);
    EXPECT_TRUE(hidden.interactable);
}

TEST_F(MountsTest, AChosenKindWithoutAnAnimalRidesTheFirstOne) {
    PlayerStableManager::UnlockMount(MountType::Cat);
    PlayerStableManager::SetCurrentMount(MountType::Cat);
    mount->Mount(PlayerStableManager::GetCurrentMount());
    EXPECT_TRUE(Seated()) << "there is no cat, so the first animal, the wolf, carries him";
    mount->Mount(MountType::Wolf);
    EXPECT_TRUE(mount->IsActiveNow()) << "a second mount while riding changes nothing";
}

TEST_F(MountsTest, DeathAndALevelLoadPutTheHeroOnFoot) {
    int dismounts = 0;
    // The event is static while the counter is a local captured by reference, so the listener is
    // registered together with an owner.
    PlayerMount::OnDisMount.Add({Listeners(), [&dismounts] { ++dismounts; }});
    game::Health& health = *hero->Get<game::Health>();
    mount->Mount(MountType::Wolf);
    // The count runs through the whole test: death makes it 1, the refused mount and the dismount
    // on foot leave it at 1, and the level load makes it 2.
    health.Death();
    EXPECT_FALSE(mount->IsActiveNow());
    EXPECT_EQ(dismounts, 1);
    mount->Mount(MountType::Wolf);
    EXPECT_FALSE(mount->IsActiveNow()) << "a dead hero cannot mount";
    mount->DisMount();
    EXPECT_EQ(dismounts, 1) << "getting off on foot does nothing";

    health.SetDeathState(false);
    mount->Mount(MountType::Wolf);
    // An assert, because a hero who was never riding would pass the level-load check below without
    // proving anything.
    ASSERT_TRUE(mount->IsActiveNow());
    game::GameManager::OnBeforeSceneLoad.Raise(1);
    EXPECT_FALSE(mount->IsActiveNow());
    EXPECT_EQ(dismounts, 2);
}

TEST_F(MountsTest, ChangingTheLookWhileRidingPutsTheHeroOnFoot) {
    game::PlayerSkin::UnlockPlayerSkin(game::PlayerSkinType::RedSkin);
    mount->Mount(MountType::Wolf);
    game::PlayerSkin::ChangePlayerSkin(game::PlayerSkinType::RedSkin);
    EXPECT_FALSE(mount->IsActiveNow());
    mount->Mount(MountType::Wolf);
    // Seated looks at the Model object found in SetUp, so after a skin change that same object
    // must still be the one that rides.
    EXPECT_TRUE(Seated()) << "the new look rides";
}

TEST_F(MountsTest, ANewLookRidesFromNowOn) {
    // Unlike the skin change above, this hands over a separate object as the model. It starts as a
    // child of the hero and gets its animator before the handover.
    engine::Object& look = engine::Object::Create("Other look", hero);
    look.Add<engine::Animator>();
    mount->Mount(MountType::Wolf);
    mount->ChangePlayerModel(look.GetTransform(), "Hero");
    EXPECT_FALSE(mount->IsActiveNow()) << "a change of look gets the hero off first";
    mount->Mount(MountType::Wolf);
    EXPECT_EQ(look.Parent(), wolf->Find("Model/Body"));
    // The replaced model stays under the hero; only the current one is moved to the animal.
    EXPECT_EQ(model->Parent(), hero);
}

} // namespace
