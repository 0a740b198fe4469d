/*
 * Hits a hero until he dies and checks what the revive pop-up makes of it: no offer, an offer
 * declined, an offer timed out, or a watched ad that brings him back. SetUp builds the hero,
 * MakePopup adds the pop-up, and Kill then delivers the hits. A test that wants the first death
 * already behind it stores the save flag before MakePopup, because the pop-up reads the save
 * there. Two kinds of time are in play: the held engine clock, moved by Shift, decides the
 * cooldown, while the frame steps drive hit immunity, respawn and the countdown.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "../core/CoreFixture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/PauseManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/death/PlayerDeath.h"
#include "game/player/death/PopupRewardPlayerRevive.h"
#include "game/ui/ads/WatchRewardedButton.h"

namespace {

using Popup = game::PopupRewardPlayerRevive;

constexpr int kHealth = 1;
constexpr int kHero = 5001;
constexpr int kHearts = 5;
constexpr double kStart = 1'800'000'000;

// A hero of five hearts with a check-point, and the offer with its buttons, ring and countdown text.
class ReviveOfferTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        core::FreshDataFolder();
        engine::Clock::Hold(kStart);
        Entity(kHero, {{kHealth, kHearts, 0}});
        engine::Object::Create("CheckPoint").Add<game::CheckPoint>().Id = 1;
        engine::Object& hero = engine::Object::Create("Player");
        // The backpack goes on ahead of the health, which asks for it when created.
        hero.Add<game::PlayerBackPack>();
        hero.Add<game::IDComponent>().ID = kHero;
        hero.Add<game::Characteristics>();
        health = &hero.Add<game::Health>();
        health->SetHealthType(game::HealthType::Ally);
        hero.Add<game::PlayerCheckPoint>();
        hero.Add<game::PlayerTeleport>();
        hero.Add<game::PlayerDeath>();
        // Counts deaths that really went through, so a test can tell them from one the offer is
        // holding back.
        health->OnDeath.Add(engine::Unowned([this](game::Health&) { ++deaths; }));
        test::Frames(2);
    }

    void TearDown() override {
        // The clock is global, so a held time would otherwise leak into the tests that follow.
        engine::Clock::Release();
        CombatTest::TearDown();
    }

    // Kept out of SetUp so that a test can put its flag into the save first. Kill queries the
    // pop-up, so this has to run before it.
    void MakePopup() {
        engine::Object& root = engine::Object::Create("Revive");
        auto child = [&](const char* name) -> engine::Object& {
            engine::Object& object = engine::Object::Create(name);
            object.SetParent(&root);
            return object;
        };
        Popup& made = root.Add<Popup>();
        made.backTapCloseButton = child("Back").Add<engine::Button>();
        made.closeButton = child("Close").Add<engine::Button>();
        made.timeText = child("Time").Add<engine::Text>();
        made.fillImage = child("Fill").Add<engine::Image>();
        engine::Object& watch = child("Watch");
        made.rewardedButton = watch.Add<game::WatchRewardedButton>();
        popup = &made;
        // The offer reads the save when the world wakes.
        game::WorldManager::OnInitialization.Raise();
        test::Frames(1);
    }

    // Every hit takes one heart; the hero's immunity after a hit is waited out on game time.
    void Kill() {
        // From 5 hearts, five hits reach 0. The loop also ends as soon as the hero is dead or the
        // offer has opened, so a hero with fewer hearts takes no surplus hits.
        for (int hit = 0; hit < kHearts && !health->IsDeath() && !popup->IsReviveNow(); ++hit) {
            health->ChangeHealth(-1, nullptr);
            // Four frames of one second outlast the three seconds of immunity; a shorter wait
            // would let the next hit be swallowed. There is no wait after the last heart, as those
            // four seconds would already eat into the countdown of an offer that has just opened.
            if (health->CurrentHealth() > 0) test::Frames(4, 1.0f);
        }
    }

    // 25 frames of 0.1 s give 2.5 s of game time, enough for the death to play out and the hero to
    // stand again.
    void Respawn() { test::Frames(25, 0.1f); }

    std::string TimeText() const { return popup->timeText->PlainText(); }

    game::Health* health = nullptr;
    Popup* popup = nullptr;
    int deaths = 0;
};

TEST_F(ReviveOfferTest, TheFirstDeathOfASaveIsNeverOfferedAndADeclineStartsTheCooldown) {
    MakePopup();
    Kill();
    EXPECT_TRUE(health->IsDeath()) << "first death of a save";
    EXPECT_FALSE(popup->IsReviveNow());
    // No save event is raised here, so the flag has to be written by the death itself.
    EXPECT_EQ(game::SaveLoadDataManager::TryLoadValue<bool>(Popup::SAVE_KEY), true) << "stored at once";
    Respawn();
    ASSERT_FALSE(health->IsDeath());

    Kill();
    ASSERT_TRUE(popup->IsReviveNow());
    EXPECT_FALSE(health->IsDeath()) << "alive at 0 while the offer is open";
    EXPECT_TRUE(game::PauseManager::IsPause());
    EXPECT_EQ(engine::Time::Scale(), 0);
    // A direct call to Death is swallowed too, so the count stays at the 1 from the first death.
    health->Death();
    EXPECT_EQ(deaths, 1) << "deaths are ignored while the offer is open";

    // Declining lifts the pause and releases the withheld death, which takes the count from 1 to
    // 2.
    popup->closeButton->Click();
    EXPECT_FALSE(popup->IsReviveNow());
    EXPECT_FALSE(game::PauseManager::IsPause());
    EXPECT_TRUE(health->IsDeath()) << "declining lets the death happen";
    EXPECT_EQ(deaths, 2);
    Respawn();

    // Shifting by COOLDOWN - 1 stops one second short of the end, counted from the decline.
    engine::Clock::Shift(Popup::COOLDOWN - 1);
    Kill();
    EXPECT_TRUE(health->IsDeath()) << "within the cooldown the hero dies without an offer";
    EXPECT_FALSE(popup->IsReviveNow());
    Respawn();

    // The total since the decline is now COOLDOWN + 1. The death in between was not offered and
    // must not have restarted the cooldown, or just 2 seconds of it would have passed.
    engine::Clock::Shift(2);
    Kill();
    EXPECT_TRUE(popup->IsReviveNow()) << "the cooldown is over";
}

TEST_F(ReviveOfferTest, ASavedFirstDeathOffersAtOnceAndAWatchedAdRevivesInPlaceUntargetableForTwoSeconds) {
    game::SaveLoadDataManager::SaveValue(Popup::SAVE_KEY, true);
    MakePopup();
    game::PlayerTeleport* teleport = health->Get<game::PlayerTeleport>();
    // Moved away from where he was created, so a revive on the spot can be told from a trip to the
    // check-point.
    health->GetTransform().SetPosition(engine::Vec3(7, 0, 3));
    // Goes up at the start of the untargetable time and down at its end: 1 means it is running, 0
    // that it was closed again.
    int untargetable = 0;
    health->OnStartNonTarget.Add(engine::Unowned([&](game::Health&) { ++untargetable; }));
    health->OnEndNonTarget.Add(engine::Unowned([&](game::Health&) { --untargetable; }));
    Kill();
    ASSERT_TRUE(popup->IsReviveNow()) << "the save had its first death already";

    popup->rewardedButton->OnButtonClick();
    test::Frames(3, 0.1f);
    EXPECT_FALSE(popup->IsReviveNow());
    EXPECT_FALSE(game::PauseManager::IsPause());
    EXPECT_FALSE(health->IsDeath());
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(health->CurrentHealth(), kHearts) << "full health";
    EXPECT_EQ(health->GetTransform().Position(), engine::Vec3(7, 0, 3)) << "where he fell";
    EXPECT_FALSE(teleport->IsTeleportNow());
    EXPECT_EQ(untargetable, 1);
    health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(health->CurrentHealth(), kHearts) << "untargetable after the revive";
    // With the 0.3 s run after the ad this makes 2.3 s, just past the two seconds.
    test::Frames(20, 0.1f);
    EXPECT_EQ(untargetable, 0) << "for two seconds";
    // The hit that brought the offer still shields him for its own three seconds, counted once the game runs.
    test::Frames(12, 0.1f);
    // 0.3 + 2.0 + 1.2 = 3.5 s of game time have passed since the revive, so the three-second
    // shield is gone as well and the hit costs a heart.
    health->ChangeHealth(-1, nullptr);
    EXPECT_EQ(health->CurrentHealth(), kHearts - 1);
}

TEST_F(ReviveOfferTest, TheCountdownRunsOnRealTimeAndDeclinesWhenItRunsOut) {
    game::SaveLoadDataManager::SaveValue(Popup::SAVE_KEY, true);
    MakePopup();
    Kill();
    ASSERT_TRUE(popup->IsReviveNow());
    EXPECT_EQ(TimeText(), "10");
    // One second of ten has passed, leaving 9 on the text and 0.9 of the ring, although the time
    // scale is 0 under the offer.
    test::Frames(10, 0.1f);
    EXPECT_EQ(TimeText(), "9s");
    EXPECT_NEAR(popup->fillImage->fillAmount, 0.9f, 1e-3f);
    // The offer has been up for 1.0 s here, which is still too early for this button; the last
    // test taps at 1.6 s and is heard.
    popup->backTapCloseButton->Click();
    EXPECT_TRUE(popup->IsReviveNow()) << "a tap beside the pop-up in its first moment is not a refusal";
    // 1.0 + 8.5 = 9.5 s have run. The remaining 0.5 s shows as 1s, so the text rounds up.
    test::Frames(85, 0.1f);
    EXPECT_EQ(TimeText(), "1s");
    EXPECT_TRUE(popup->IsReviveNow());
    EXPECT_EQ(deaths, 0) << "the game is paused under the offer";
    // Another 0.6 s makes 10.1 s, past the end, and running out has the same result as declining.
    test::Frames(6, 0.1f);
    EXPECT_FALSE(popup->IsReviveNow()) << "time out";
    EXPECT_TRUE(health->IsDeath());
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(game::PauseManager::IsPause());
}

TEST_F(ReviveOfferTest, ATapBesideThePopupDeclinesOnceTheOfferHasBeenUpAMoment) {
    game::SaveLoadDataManager::SaveValue(Popup::SAVE_KEY, true);
    MakePopup();
    Kill();
    ASSERT_TRUE(popup->IsReviveNow());
    test::Frames(16, 0.1f);
    popup->backTapCloseButton->Click();
    EXPECT_FALSE(popup->IsReviveNow());
    EXPECT_TRUE(health->IsDeath());
}

} // namespace
