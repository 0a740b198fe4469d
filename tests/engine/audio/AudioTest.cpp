/*
 * Tests sound playback without an audio device, where a source's time moves with the frames that
 * the test runs. The tests use clips from the game's own content, Music and Pop2, and compare play
 * state, clip time and heard volume with values worked out from the frame length. The last one
 * swaps in a scratch content folder to see how a missing sound is listed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Support.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace {

using engine::AudioSource;

class AudioTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Silence is chosen before the base set-up, so no test's scene or source comes before it.
        engine::Audio::UseSilence();
        EngineTest::SetUp();
    }
    // The source belongs to an object in the test's scene, so the reference holds until the scene
    // is shut down.
    static AudioSource& Source(std::string clip) {
        auto& source = engine::Object::Create("speaker").Add<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
};

TEST_F(AudioTest, ClipsAreListedByNameWithTheirLength) {
    const auto names = engine::AudioClips::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "PressButton"), names.end());
    ASSERT_NE(engine::AudioClips::Find("Music"), nullptr);
    // The timings in the tests below are worked out from these two lengths, 8 and 0.12 seconds,
    // and must change with them.
    EXPECT_NEAR(engine::AudioClips::Find("Music")->length, 8.0f, 0.01f);
    EXPECT_NEAR(engine::AudioClips::Find("Pop2")->length, 0.12f, 0.005f);
    EXPECT_EQ(engine::AudioClips::Find("Nothing"), nullptr);
    EXPECT_FALSE(engine::Audio::HasDevice());
}

TEST_F(AudioTest, PlayStateFollowsTheClockInSilence) {
    AudioSource& music = Source("Music");
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    test::Frames(60, 0.05f);
    EXPECT_NEAR(music.Time(), 3.0f, 0.001f);
    music.Pause();
    test::Frames(20, 0.05f);
    EXPECT_NEAR(music.Time(), 3.0f, 0.001f);
    music.UnPause();
    music.SetTime(7.9f);
    // From 7.9, three frames of 0.05 pass the end at 8; a clip that does not loop then stops and
    // its time returns to 0.
    test::Frames(3, 0.05f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0);

    // Looping at double speed wraps around: 5 seconds is 10 of clip, 2 past its end.
    music.loop = true;
    music.pitch = 2;
    music.Play();
    test::Frames(100, 0.05f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 2.0f, 0.01f);
    // Real time: pausing the game's clock does not stop what is heard.
    engine::Time::SetScale(0);
    // Half a second of real time at double pitch moves the clip from 2 to 3, although the game's
    // clock stands still.
    test::Frames(10, 0.05f);
    engine::Time::SetScale(1);
    EXPECT_NEAR(music.Time(), 3.0f, 0.01f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0);

    // Backwards from the end, to the start.
    music.loop = false;
    music.pitch = -1;
    music.Play();
    // With a negative pitch, Play starts from the end of the clip instead of from 0.
    EXPECT_FLOAT_EQ(music.Time(), 8.0f);
    test::Frames(20, 0.1f);
    EXPECT_NEAR(music.Time(), 6.0f, 0.01f);
    // Six seconds remain, and the sixty-first frame makes sure that rounding does not leave the
    // clip just short of its start.
    test::Frames(61, 0.1f);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, ADelayedStartIsPlayingFromTheCallButHoldsItsTime) {
    AudioSource& pop = Source("Pop2");
    pop.Play(0.5f);
    test::Frames(9, 0.05f);
    EXPECT_TRUE(pop.IsPlaying());
    EXPECT_EQ(pop.Time(), 0);
    // Nine frames use up 0.45 of the 0.5 seconds. Of the next two, one ends the delay and the
    // other plays 0.05 of the clip; two more would bring it to 0.15, past its 0.12.
    EXPECT_NEAR(pop.Delay(), 0.05f, 0.001f);
    test::Frames(2, 0.05f);
    EXPECT_NEAR(pop.Time(), 0.05f, 0.001f);
    test::Frames(2, 0.05f);
    EXPECT_FALSE(pop.IsPlaying());
    // Disabling stops it, as a device would.
    pop.Play();
    pop.SetEnabled(false);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(AudioTest, PositionedSoundsRollOffLinearlyFromTheListener) {
    auto& ear = engine::Object::Create("ear").Add<engine::AudioListener>();
    // The listener stands away from the origin, so a distance measured from the origin would give
    // wrong volumes.
    ear.GetTransform().SetPosition({10, 0, 0});
    AudioSource& source = Source("Pop2");
    source.volume = 0.8f;
    source.minDistance = 1;
    source.maxDistance = 8;
    struct Case {
        float distance, blend, heard;
    };
    // Volume is full up to minDistance and falls in a straight line to nothing at maxDistance: at
    // 4.5, 3.5 of the 7 between are gone, so 0.8 becomes 0.4. The blend mixes that with the full
    // volume, so at distance 8 a blend of 0.5 also gives 0.4.
    const Case cases[] = {
        {0, 1, 0.8f}, {1, 1, 0.8f}, {4.5f, 1, 0.4f}, {8, 1, 0}, {20, 1, 0}, {20, 0, 0.8f}, {8, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        source.spatialBlend = c.blend;
        source.GetTransform().SetPosition({10, 0, c.distance});
        EXPECT_NEAR(source.HeardVolume(), c.heard, 1e-5f) << c.distance << " " << c.blend;
    }
    source.mute = true;
    EXPECT_EQ(source.HeardVolume(), 0);
}

TEST_F(AudioTest, AnUnknownClipIsReportedAndNothingPlays) {
    AudioSource& source = Source("Nope");
    // Play logs the error and does not throw, so it has to be announced beforehand or the fixture
    // fails the test.
    engine::Log::ExpectErrors(1);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NE(engine::Log::LastError().find("Nope"), std::string::npos);
}

} // namespace

namespace {

TEST_F(AudioTest, ARecipeWhoseSoundWasNotBuiltIsReportedAndLeftOut) {
    const std::string previous = engine::Content::Folder();
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("duskhold-sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Sounds");
    std::ofstream(folder / "Sounds" / "Pop2.yaml") << "effects: synth 0.1 sine 440\n";
    std::ofstream(folder / "Sounds" / "NeverBuilt.yaml") << "effects: synth 0.1 sine 440\n";
    engine::Content::SetFolder(folder.string());
    engine::Log::ExpectErrors(1);
    // The scratch folder holds recipes only, yet Pop2 is listed, so built sounds are looked up
    // outside the content folder.
    EXPECT_EQ(engine::AudioClips::Names(), std::vector<std::string>{"Pop2"});
    EXPECT_NE(engine::Log::LastError().find("NeverBuilt"), std::string::npos);
    engine::Content::SetFolder(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
