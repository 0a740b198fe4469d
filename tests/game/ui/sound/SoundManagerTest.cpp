/*
 * Tests when the sound manager plays a sound and when it refuses one, how volume and pitch are
 * worked out, what is saved, and how one music track gives way to the next. The manager is static,
 * so each test starts it on an empty data folder and resets it afterwards. PlaySound returns a
 * source even when it refuses, and the tests tell the two apart by comparing addresses with
 * Refused(). Cooldowns, fades and clip ends are reached by running frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../core/CoreFixture.h"
#include "Support.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellView.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sound/SoundSettings.h"

namespace {

using game::SoundManager;

class SoundManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        SoundManager::Initialization();
        // The random track starts on the first frame; these tests want the music source to themselves.
        SoundManager::SetMusicEnabled(false);
    }
    void TearDown() override {
        SoundManager::Reset();
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    // A refused call hands back the same source each time, so its address is the sign of a
    // refusal. Compare pointers here, not the state of the source.
    static const engine::AudioSource* Refused() { return &SoundManager::PlaySound(""); }
};

TEST_F(SoundManagerTest, ACooldownRefusesTheNameUntilItRunsOutEvenWhenDelayedCallsAreDropped) {
    // The last argument is the cooldown, half a second, and it is kept per name: a second "Pop2"
    // is refused while "PressButton" still plays.
    const engine::AudioSource& first = SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.5f);
    EXPECT_NE(&first, Refused());
    EXPECT_TRUE(first.IsPlaying());
    // The id is kept because the source is destroyed later, and the reference must not be used
    // after that.
    const engine::TrackedId firstId = first.TrackingId();
    EXPECT_EQ(&SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.5f), Refused());
    EXPECT_NE(&SoundManager::PlaySound("PressButton", false, false, 1, false, 0.5f, 0, 0.5f), Refused());

    game::DelayCallManager::StopAll(); // a world travel
    // 0.4 s is still within the cooldown; the six frames that follow make it 0.52 s and the name
    // is free again. Dropping the delayed calls must neither end the cooldown early nor leave it
    // stuck.
    test::Frames(20, 0.02f);
    EXPECT_EQ(&SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.5f), Refused());
    test::Frames(6, 0.02f);
    EXPECT_NE(&SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.5f), Refused());
    // An untracked source goes once its clip is over.
    test::Frames(30, 0.02f);
    EXPECT_FALSE(engine::Tracked::IsAlive(firstId));
}

TEST_F(SoundManagerTest, SingleModeRefusesTheNameWhileItPlays) {
    const float length = SoundManager::GetAudioClip("Pop2")->length;
    const auto single = [] { return &SoundManager::PlaySound("Pop2", false, false, 1, true, 0.5f); };
    EXPECT_NE(single(), Refused());
    EXPECT_EQ(single(), Refused());
    // The division rounds down, so two extra frames make sure that the clip is over.
    test::Frames(int(length / 0.02f) + 2, 0.02f);
    EXPECT_NE(single(), Refused());
}

TEST_F(SoundManagerTest, RepeatsWithinTheHoldStepThePitchUp) {
    // The last pair is the pitch step, 0.1, and the time a repeat is remembered, one second. Calls
    // within that time give 1.0, 1.1 and 1.2; after 1.2 s of silence the count starts again.
    const auto play = [] {
        return SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0, {}, {0.1f, 1}).pitch;
    };
    EXPECT_FLOAT_EQ(play(), 1.0f);
    test::Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(play(), 1.1f);
    EXPECT_FLOAT_EQ(play(), 1.2f);
    test::Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(play(), 1.0f) << "the memory ran out";
}

TEST_F(SoundManagerTest, PositionedSoundsAreMadeOnlyWithinReachOfTheListener) {
    engine::Object::Create("Ears").Add<engine::AudioListener>();
    test::Frames(1);
    // The listener stands at the origin, so 8.5 is out of reach and 7.9 is within it. The sound
    // that is made is fully positional and sits at the point it was given.
    EXPECT_EQ(&SoundManager::PlaySound("Pop2", false, false, 1, false, 1, 0, 0, {8.5f, 0, 0}), Refused());
    engine::AudioSource& near = SoundManager::PlaySound("Pop2", false, false, 1, false, 1, 0, 0, {7.9f, 0, 0});
    ASSERT_NE(&near, Refused());
    EXPECT_FLOAT_EQ(near.spatialBlend, 1);
    EXPECT_FLOAT_EQ(near.maxDistance, SoundManager::SOUND_MAX_DISTANCE);
    EXPECT_FLOAT_EQ(near.GetTransform().Position().x, 7.9f);
}

// A spell's cast or hit is heard where it happens, and a burst of hits in one moment is heard once.
TEST_F(SoundManagerTest, ASpellsHitIsHeardWhereItLandsAndOnceForABurst) {
    engine::Object::Create("Ears").Add<engine::AudioListener>();
    test::Frames(1);
    game::SpellView::PlaySound("FrostChime", {2, 0, 1}, game::SpellView::HIT_SOUND_COOLDOWN);
    game::SpellView::PlaySound("FrostChime", {3, 0, 1}, game::SpellView::HIT_SOUND_COOLDOWN);
    std::vector<engine::AudioSource*> heard;
    // A sound's object carries the clip's name and stands at the root of the scene, which is how
    // the test counts the sources that are playing.
    for (engine::Object* object : engine::Scenes::Active().Roots())
        if (object->Name() == "FrostChime")
            if (engine::AudioSource* source = object->Get<engine::AudioSource>(); source && source->IsPlaying())
                heard.push_back(source);
    ASSERT_EQ(heard.size(), 1u);
    // The first hit is the one heard, at x = 2; the second, at x = 3, falls within the cooldown.
    EXPECT_FLOAT_EQ(heard[0]->GetTransform().Position().x, 2);
    EXPECT_FLOAT_EQ(heard[0]->spatialBlend, 1);
}

TEST_F(SoundManagerTest, TheSoundVolumeRescalesTrackedSoundsFromTheVolumeTheyWereStartedWith) {
    SoundManager::SetSoundVolume(0.5f);
    engine::AudioSource& looping = SoundManager::PlaySound("Pop2", true, false, 1, false, 0.8f);
    engine::AudioSource& once = SoundManager::PlaySound("PressButton", false, false, 1, false, 0.8f);
    // The volume is the sound's own 0.8 times the setting of 0.5.
    EXPECT_FLOAT_EQ(looping.volume, 0.4f);
    // Values above 1 are clamped. The looping sound goes to 0.8 * 1, worked out from its starting
    // volume and not from the current 0.4; the one-shot is not tracked and keeps 0.4.
    SoundManager::SetSoundVolume(7);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1);
    EXPECT_FLOAT_EQ(looping.volume, 0.8f);
    EXPECT_FLOAT_EQ(once.volume, 0.4f);

    const engine::TrackedId loopingId = looping.TrackingId();
    SoundManager::StopSound("Pop2");
    EXPECT_FALSE(engine::Tracked::IsAlive(loopingId));
    SoundManager::StopSound("Pop2"); // untracked now: nothing
}

TEST_F(SoundManagerTest, ANewPlayerIsSavedWithEverythingOnAndChangesLastARestart) {
    // Initialization alone must have stored a record, since nothing else in this test has saved
    // yet.
    auto saved = game::SaveLoadDataManager::TryLoadValue<game::SoundSettings>("SoundSettings");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsCreated && saved->soundEnabled && saved->vibrationEnabled);
    EXPECT_FLOAT_EQ(saved->soundVolume, 1);

    SoundManager::SetVibrationEnabled(false);
    SoundManager::SetMusicVolume(0.25f);
    // Save comes before SaveAll, which writes the files. Both managers are then reset, so the
    // values read below can only come from disk.
    SoundManager::Save();
    game::SaveLoadDataManager::SaveAll(false);
    SoundManager::Reset();
    game::SaveLoadDataManager::Reset();
    SoundManager::Initialization();
    // Music is off because SetUp switched it off, and that choice was saved along with the others.
    EXPECT_FALSE(SoundManager::MusicEnabled());
    EXPECT_FALSE(SoundManager::MusicSource()->Enabled());
    EXPECT_FALSE(SoundManager::VibrationEnabled());
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, ASmoothChangeOfTrackFadesTheOldOneOutAndTheNewOneIn) {
    // SetUp left the music off, and the change of track needs it on.
    SoundManager::SetMusicEnabled(true);
    SoundManager::PlayMusic("Music", true, 1, false);
    std::vector<std::string> ended;
    SoundManager::OnEndMusic.Add({Listeners(), [&ended](std::string name) { ended.push_back(name); }});
    SoundManager::PlayMusic("Pop2", true, 1, true);
    // After 1.2 s the old track is still current but already quieter. After 2.8 s the new one has
    // taken over, the end of "Music" was reported once, and the volume is still climbing.
    test::Frames(60, 0.02f);
    EXPECT_EQ(SoundManager::CurrentMusicName(), "Music");
    EXPECT_LT(SoundManager::MusicSource()->volume, 1);
    test::Frames(80, 0.02f);
    EXPECT_EQ(ended, std::vector<std::string>{"Music"});
    EXPECT_EQ(SoundManager::CurrentMusicName(), "Pop2");
    EXPECT_TRUE(SoundManager::IsMusicPlaying());
    const float rising = SoundManager::MusicSource()->volume;
    test::Frames(10, 0.02f);
    EXPECT_GT(SoundManager::MusicSource()->volume, rising);
    // The listener writes to a local vector and the event is static, so it is removed before the
    // vector goes away.
    SoundManager::OnEndMusic.Clear();
}

} // namespace
