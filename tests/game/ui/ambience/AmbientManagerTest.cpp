/*
 * Drives an ambience manager through changes of kind and checks the results where the engine keeps
 * them: the global render settings, the sun's colour, two particle systems and the sources on the
 * music object. The fixture hangs the sun, snow and lights under the manager's object, wires them
 * in and runs one frame before a test starts. Kinds are set directly or through a trigger
 * component, and a blend advances only as the test steps frames. Render settings, sound and time
 * are static state that outlives the scene, so the fixture resets them in SetUp or TearDown.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "../../core/CoreFixture.h"
#include "Support.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/ui/ambience/AmbientManager.h"
#include "game/ui/ambience/AmbientTrigger.h"
#include "game/ui/sound/SoundManager.h"

namespace {

using game::AmbientType;
using game::SoundManager;

// Channels are given as 0 to 255 and scaled to 0 to 1, so 72 becomes about 0.282; alpha is fixed
// at 1.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// One step of an 8-bit channel is about 0.0039, so the tolerance of 0.001 still fails a colour
// that is off by one. Alpha is not compared.
void ExpectColor(engine::Color actual, engine::Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
}

class AmbientManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        SoundManager::Initialization();
        // The tests below still expect a playing loop, so the ambience must not depend on this
        // switch.
        SoundManager::SetMusicEnabled(false);
        engine::RenderSettings::SetAmbient(engine::Ambient{});
        engine::Object& root = engine::Object::Create("Ambience");
        sun = &engine::Object::Create("Sun", &root).Add<engine::Light>();
        snow = &engine::Object::Create("Snow", &root).Add<engine::ParticleSystem>();
        lights = &engine::Object::Create("Lights", &root).Add<engine::ParticleSystem>();
        manager = &root.Add<game::AmbientManager>();
        manager->directionalLight = sun;
        manager->snow = snow;
        manager->ardenLights = lights;
        test::Frames(1);
    }
    void TearDown() override {
        SoundManager::Reset();
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    // How many sources play the loop now.
    static int Playing(std::string_view clip) {
        std::vector<engine::AudioSource*> sources;
        // The sources are components of one object, so a second copy of a loop would be counted as
        // well.
        SoundManager::MusicSource()->GetObject().GetAll(sources);
        int count = 0;
        for (engine::AudioSource* source : sources)
            if (source->clip.Name() == clip && source->IsPlaying()) ++count;
        return count;
    }
    // Fog counts as on only while its range is not empty; an end equal to or before the start
    // means no fog.
    static bool FogOn() {
        const engine::Ambient& ambient = engine::RenderSettings::GetAmbient();
        return ambient.fogEnd > ambient.fogStart;
    }
    engine::Light* sun = nullptr;
    engine::ParticleSystem* snow = nullptr;
    engine::ParticleSystem* lights = nullptr;
    game::AmbientManager* manager = nullptr;
};

TEST_F(AmbientManagerTest, ZonesOfTheSameKindSwitchOnceAndTheNextKindStopsTheWeatherAndLoop) {
    engine::Object& zone = engine::Object::Create("Zone");
    auto& trigger = zone.Add<game::AmbientTrigger>();
    trigger.ambientType = AmbientType::Winter;
    trigger.SetAmbient();
    // The repeated request is the point: a manager that started the loop again would give a count
    // of 2.
    trigger.SetAmbient();
    EXPECT_EQ(Playing("AmbianceWinter"), 1);
    EXPECT_TRUE(snow->IsPlaying());
    EXPECT_FALSE(FogOn());

    manager->SetAmbient(AmbientType::Dungeon);
    // No frame runs after the switch, so the old loop and the snow must have stopped by the time
    // SetAmbient returns.
    EXPECT_EQ(Playing("AmbianceWinter"), 0);
    EXPECT_FALSE(snow->IsPlaying());
    EXPECT_TRUE(FogOn());
    ExpectColor(engine::RenderSettings::GetAmbient().fogColor, Rgb(72, 105, 140), "fog");
    ExpectColor(sun->color, Rgb(117, 193, 255), "sun");
}

TEST_F(AmbientManagerTest, ArdenLightsOutlastTheSwitchToGreenAndNoneKeepsTheFog) {
    manager->SetAmbient(AmbientType::Arden);
    EXPECT_TRUE(FogOn());
    EXPECT_TRUE(lights->IsPlaying());
    manager->SetAmbient(AmbientType::Green);
    EXPECT_FALSE(FogOn());
    EXPECT_TRUE(lights->IsPlaying());
    EXPECT_EQ(Playing("Ambiance_Night_Loop_Stereo"), 1);

    // Dungeon turns the fog on first; after Green it was off, and "left as it was" could not be
    // told from "switched off".
    manager->SetAmbient(AmbientType::Dungeon);
    manager->SetAmbient(static_cast<AmbientType>(42));
    EXPECT_TRUE(FogOn()) << "an unknown kind leaves the fog as it was";
    EXPECT_EQ(Playing("Ambiance_Night_Loop_Stereo"), 0);
    ExpectColor(sun->color, Rgb(255, 255, 232), "default sun");
}

TEST_F(AmbientManagerTest, AQuickSwitchLeavesTheAmbientLightAndAFullOneBlendsItInTwoSeconds) {
    // A copy, so that the later comparisons are made against the colours from before the switch.
    const engine::Ambient before = engine::RenderSettings::GetAmbient();
    manager->SetAmbient(AmbientType::Spiders, true);
    ExpectColor(sun->color, Rgb(182, 227, 232), "sun at once");
    ExpectColor(engine::RenderSettings::GetAmbient().sky, before.sky, "sky kept");
    ExpectColor(engine::RenderSettings::GetAmbient().ground, before.ground, "ground kept");

    manager->SetAmbient(AmbientType::Dungeon, false);
    // Ten steps of 0.05 s are 0.5 s, a quarter of the blend; the 32 steps further down bring it to
    // 2.1 s, just past its end.
    test::Frames(10, 0.05f);
    EXPECT_NE(engine::RenderSettings::GetAmbient().sky, Rgb(128, 142, 192)) << "still blending";
    test::Frames(32, 0.05f);
    const engine::Ambient& after = engine::RenderSettings::GetAmbient();
    ExpectColor(sun->color, Rgb(117, 193, 255), "sun");
    ExpectColor(after.sky, Rgb(128, 142, 192), "sky");
    ExpectColor(after.equator, Rgb(163, 174, 200), "equator");
    ExpectColor(after.ground, Rgb(176, 185, 224), "ground");

    // A switch in the middle of a blend stops it where it is rather than letting it fight the new colours.
    manager->SetAmbient(AmbientType::Winter, false);
    test::Frames(10, 0.05f);
    manager->SetAmbient(AmbientType::Green, true);
    const engine::Color held = engine::RenderSettings::GetAmbient().sky;
    // With the half second before the switch this makes 2.1 s, enough for a blend that was still
    // running to finish and move the sky away from the held colour.
    test::Frames(32, 0.05f);
    ExpectColor(engine::RenderSettings::GetAmbient().sky, held, "blend stopped");
}

// The wind belongs to the station: when its scene goes, the next station starts in silence.
TEST_F(AmbientManagerTest, TheLoopEndsWithTheStationThatStartedIt) {
    manager->SetAmbient(AmbientType::Winter, false);
    test::Frames(2);
    ASSERT_EQ(Playing("AmbianceWinter"), 1);
    // The manager pointer dangles once the object is gone, so the checks after this go through the
    // music source and the static Instance.
    engine::Object::Destroy(manager->GetObject());
    test::Frames(2);
    EXPECT_EQ(Playing("AmbianceWinter"), 0);
    EXPECT_EQ(game::AmbientManager::Instance(), nullptr);
}

} // namespace
