/*
 * Draws small scenes through the real renderer without a window, saves the result as an image,
 * loads it back and judges its pixels, alongside the renderer's own counts of calls, instances and
 * triangles. Most tests start from the same lit scene of a pillar on a floor, and convert world
 * points to pixels through its camera. Render settings, models and the 2D queue are shared state,
 * so the order of changes, draws and captures within a test matters.
 */
#include <stb/stb_image.h>

#include <filesystem>

#include "Support.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Solids.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Color;
using engine::Vec3;

// Exactly 9:16, so the portrait play area fills it with no bars at the sides.
constexpr engine::IVec2 kScreen{90, 160};

// An image read back from a capture, four bytes to a pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // Rows from the top, as the file stores them.
    Vec3 At(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return Vec3(rgba[at], rgba[at + 1], rgba[at + 2]);
    }
    // Tells a drawn scene from a blank one: the mean of the squares less the square of the mean,
    // summed over the three channels. One flat colour gives 0; half the pixels at 0 and half at 20
    // in each channel give 200 - 100 = 100 per channel, 300 in all. An empty picture divides by
    // zero and yields NaN, which no greater-than check accepts.
    float Variance() const {
        Vec3 sum{0}, squares{0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                sum += At(x, y);
                squares += At(x, y) * At(x, y);
            }
        const float n = static_cast<float>(width * height);
        const Vec3 variance = squares / n - (sum / n) * (sum / n);
        return variance.x + variance.y + variance.z;
    }
};

class RenderTest : public test::EngineTest {
protected:
    // Where no graphics context can be made the test is skipped and not failed; TearDown still
    // runs after a skip.
    void SetUp() override {
        test::EngineTest::SetUp();
        if (!engine::Application::StartHeadless(kScreen)) GTEST_SKIP() << "no OpenGL ES 3 context here";
    }
    void TearDown() override {
        engine::Application::Shutdown();
        test::EngineTest::TearDown();
    }

    // Registers a model of one solid, raised by half its height so that it stands on y 0: a pillar
    // 4 high has its top at y 4, the height the tests sample. Registering comes before Place,
    // which refers to the model by name.
    static void Model(const char* name, engine::SolidShape shape, Vec3 size, Color color) {
        engine::Solid solid;
        solid.shape = shape;
        solid.size = size;
        solid.at = {0, size.y * 0.5f, 0};
        solid.color = color;
        engine::Model model{name, {{"", {}}}, {}};
        engine::AddSolid(model.parts[0].mesh, solid);
        engine::Models::Register(std::move(model));
    }

    // The object takes the model's name, so several placed pillars are all called "Pillar".
    engine::MeshRenderer& Place(const char* model, Vec3 at) {
        engine::Object& object = engine::Object::Create(model);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.Add<engine::MeshRenderer>();
        renderer.SetModel(model);
        return renderer;
    }

    // A pillar on a floor under a sun from the side, seen from straight above.
    engine::Camera& LitScene() {
        Model("Floor", engine::SolidShape::Box, {20, 0.2f, 20}, Color::FromHex(0xC8B070));
        Model("Pillar", engine::SolidShape::Box, {1, 4, 1}, Color::FromHex(0x8090C0));
        // The floor is 0.2 thick and stands on its origin, so lowering it by 0.2 puts its surface
        // at y 0, under the pillar's foot.
        Place("Floor", {0, -0.2f, 0});
        Place("Pillar", {0, 0, 0});
        engine::Object& sun = engine::Object::Create("Sun");
        // The light travels down at 45 degrees toward +x, so the 4 high pillar throws a shadow 4
        // long, from its side at x 0.5 to about 4.5.
        sun.GetTransform().SetForward({1, -1, 0});
        auto& light = sun.Add<engine::Light>();
        light.shadowStrength = 1;
        light.color = Color{};
        engine::Object& eye = engine::Object::Create("Camera");
        eye.GetTransform().SetPosition({0, 16, 0});
        // Looking straight down, the usual up of +y would lie along the view, so +z is given as
        // the top of the picture.
        eye.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        auto& camera = eye.Add<engine::Camera>();
        camera.fieldOfView = 40;
        camera.clearColor = Color::FromHex(0x202040);
        // Colours are checked as the world draws them, before the grading of the post pass.
        engine::RenderSettings::SetPostProcessing(false);
        engine::RenderSettings::SetAmbient({Color::FromHex(0x404858), Color::FromHex(0x404858),
                                            Color::FromHex(0x202020), Color::FromHex(0x202040), 100, 200});
        return camera;
    }

    // Draws and captures a picture with the settings as they stand, so a test needs no extra frame
    // after changing one. The process id in the path keeps test runs side by side from overwriting
    // each other. A capture that cannot be loaded fails the test and gives an empty picture.
    Picture Take(const char* name) {
        const auto path =
            std::filesystem::temp_directory_path() / ("duskhold-render-" + std::to_string(getpid())) / name;
        EXPECT_TRUE(engine::Renderer::Capture(path));
        Picture picture;
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, which is the layout Picture reads;
        // channels receives the file's own count.
        std::uint8_t* pixels = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "no picture at " << path;
            return picture;
        }
        picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width * picture.height * 4));
        stbi_image_free(pixels);
        std::filesystem::remove_all(path.parent_path());
        return picture;
    }
};

TEST_F(RenderTest, ALitShadowedSceneIsDrawn) {
    engine::Camera& camera = LitScene();
    test::Frames(2);
    const Picture picture = Take("lit.png");
    ASSERT_EQ(picture.width, kScreen.x);
    ASSERT_EQ(picture.height, kScreen.y);
    EXPECT_GT(picture.Variance(), 100);

    // The sun comes from -x, so the shadow falls toward +x of the pillar; the floor at -x is in light.
    const auto pixelOf = [&](Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and picture rows from the top, so y 0 becomes row
        // 159.
        return engine::IVec2(static_cast<int>(screen.x), kScreen.y - 1 - static_cast<int>(screen.y));
    };
    // At x 2 the floor lies inside the shadow and at -2 it is in the sun; the third point is the
    // middle of the pillar's top.
    const engine::IVec2 shaded = pixelOf({2.0f, 0, 0}), lit = pixelOf({-2.0f, 0, 0}), top = pixelOf({0, 4, 0});
    const Vec3 shadow = picture.At(shaded.x, shaded.y), light = picture.At(lit.x, lit.y);
    EXPECT_LT(shadow.x + shadow.y + shadow.z, 0.7f * (light.x + light.y + light.z));
    // Hue tells which model was hit: the floor's colour has more red than blue, the pillar's more
    // blue than red.
    EXPECT_GT(light.x, light.z);
    const Vec3 pillar = picture.At(top.x, top.y);
    EXPECT_GT(pillar.z, pillar.x);

    const engine::RenderStats& stats = engine::Renderer::Stats();
    EXPECT_EQ(stats.instances, 2);
    // The two boxes alone come to 24 triangles, so the count must also take in what is drawn
    // beyond one pass over them.
    EXPECT_GT(stats.triangles, 24);
    EXPECT_LE(stats.drawCalls, 8);
}

TEST_F(RenderTest, RepeatedModelsShareACallAndHiddenOnesAreLeftOut) {
    LitScene();
    for (int i = 0; i < 20; ++i) Place("Pillar", {static_cast<float>(i % 5) - 2, 0, static_cast<float>(i / 5) - 2});
    // One pillar stands far outside the view and the next hangs at y 30, behind the camera at 16.
    // Those are the two culled; the floor, the scene's own pillar and the 20 added make the 22
    // instances.
    Place("Pillar", {0, 0, 40});
    Place("Pillar", {0, 30, 0});
    test::Frames(1);
    // With no shadow distance the shadow pass adds no calls, which leaves an exact number to
    // check.
    engine::RenderSettings::SetShadowDistance(0);
    engine::Renderer::Draw();
    const engine::RenderStats& stats = engine::Renderer::Stats();
    EXPECT_EQ(stats.culled, 2);
    EXPECT_EQ(stats.instances, 22);
    // Floor, the pillars in one instanced call, and the picture onto the screen.
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST_F(RenderTest, QualityScalesTheWorldNotTheWindow) {
    LitScene();
    test::Frames(1);
    struct Case {
        int renderWidth;
        int samples;
        engine::IVec2 expected;
    };
    // A width of 0 means the full screen. 45 is half of 90, so the height halves to 80 as well,
    // and 4000 is held to the screen's own size. The sample count does not alter the size.
    const Case cases[] = {{0, 1, kScreen}, {45, 1, {45, 80}}, {45, 4, {45, 80}}, {4000, 2, kScreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderWidth);
        engine::RenderSettings::SetRenderWidth(c.renderWidth);
        engine::RenderSettings::SetMultisampling(c.samples);
        const Picture picture = Take("scaled.png");
        // The world may be drawn smaller, but the picture still has the window's width.
        EXPECT_EQ(picture.width, kScreen.x);
        EXPECT_EQ(engine::Renderer::Stats().renderSize, c.expected);
        EXPECT_GT(picture.Variance(), 100);
    }
}

TEST_F(RenderTest, PostPassSwitchesOff) {
    engine::Camera& camera = LitScene();
    test::Frames(1);
    engine::RenderSettings::SetPostProcessing(true);
    const Picture on = Take("on.png");
    engine::RenderSettings::SetPostProcessing(false);
    const Picture off = Take("off.png");
    // Both points are sunlit floor; the vignette darkens the corner against the middle only when the pass is on.
    const Vec3 middle = camera.WorldToScreenPoint({-2, 0, 0});
    const int mx = static_cast<int>(middle.x), my = kScreen.y - 1 - static_cast<int>(middle.y);
    // Compares the corner's brightness with the middle's within one picture, so a pass that
    // brightens or darkens everything evenly cancels out.
    auto share = [&](const Picture& picture) {
        const Vec3 corner = picture.At(1, 1), centre = picture.At(mx, my);
        return (corner.x + corner.y + corner.z) / (centre.x + centre.y + centre.z);
    };
    EXPECT_LT(share(on), share(off) - 0.05f);
}

TEST_F(RenderTest, TheInterfaceIsDrawnOverTheWorldAndClipped) {
    LitScene();
    test::Frames(1);
    const engine::TextureId red = engine::Draw2D::CreateTexture(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    // Interface positions count from the bottom, so this band covers the lowest 40 rows, and the
    // check 20 up reads picture row 139.
    engine::Draw2D::Quad(red, {{0, 0}, {90, 40}}, {0, 0}, {1, 1}, Color{});
    // The quad spans the full width but its clip ends at x 45: a pixel at x 10 is green, one at x
    // 80 still shows the world.
    engine::Draw2D::Quad(engine::Draw2D::White(), {{0, 100}, {90, 160}}, {0, 0}, {1, 1}, Color::FromHex(0x00FF00),
                         engine::PixelRect{{0, 100}, {45, 160}});
    const Picture picture = Take("interface.png");
    EXPECT_EQ(picture.At(45, 159 - 20), Vec3(255, 0, 0));
    EXPECT_EQ(picture.At(10, 159 - 130), Vec3(0, 255, 0));
    EXPECT_NE(picture.At(80, 159 - 130), Vec3(0, 255, 0));
    // The queue is spent once drawn.
    EXPECT_TRUE(engine::Draw2D::QueuedBatches().empty());
}

TEST_F(RenderTest, EffectsAndCameraImagesDraw) {
    engine::Camera& main = LitScene();
    engine::Object& effect = engine::Object::Create("Sparks");
    effect.GetTransform().SetPosition({-3, 1, 0});
    auto& sparks = effect.Add<engine::ParticleSystem>();
    sparks.rate = 200;
    sparks.startColor = sparks.endColor = Color::FromHex(0xFF00FF);
    sparks.look = engine::ParticleLook::Stretched;
    test::Frames(10);
    // Without shadows, and with nothing else changed between the two draws, the difference in
    // triangles is the particles'.
    engine::RenderSettings::SetShadowDistance(0);
    engine::Renderer::Draw();
    const int withEffects = engine::Renderer::Stats().triangles;
    sparks.Stop(true, true);
    engine::Renderer::Draw();
    EXPECT_GT(withEffects, engine::Renderer::Stats().triangles);

    engine::Object& second = engine::Object::Create("Portrait");
    second.GetTransform().SetPosition({0, 2, -6});
    auto& portrait = second.Add<engine::Camera>();
    // A higher priority would favour this camera, yet one that renders into a texture must not
    // become the main camera.
    portrait.priority = 10;
    const engine::TextureId image = portrait.RenderIntoTexture({32, 32});
    EXPECT_EQ(engine::Camera::Main(), &main);
    // Stretched over the whole screen, so the variance judges the second camera's image and not
    // the world behind it.
    engine::Draw2D::Quad(image, {{0, 0}, {90, 160}}, {0, 0}, {1, 1}, Color{});
    const Picture picture = Take("portrait.png");
    EXPECT_GT(picture.Variance(), 10);
}

TEST_F(RenderTest, SwapsAndPropertiesChangeOneRendererOnly) {
    engine::Camera& camera = LitScene();
    engine::MeshRenderer& other = Place("Pillar", {-3, 0, 3});
    // Both pillars bear this name; the checks need the one at the origin, which was created first.
    engine::MeshRenderer& pillar = *engine::Object::FindByName("Pillar")->Get<engine::MeshRenderer>();
    test::Frames(1);
    const Vec3 top = camera.WorldToScreenPoint({0, 4, 0}), otherTop = camera.WorldToScreenPoint({-3, 4, 3});
    auto at = [](const Picture& picture, Vec3 screen) {
        return picture.At(static_cast<int>(screen.x), kScreen.y - 1 - static_cast<int>(screen.y));
    };
    const Picture before = Take("before.png");

    pillar.SetMaterial("Flash");
    const Picture flashed = Take("flash.png");
    // The flashed pillar must gain red, while the other, which shares its model, must keep exactly
    // the same pixel.
    EXPECT_GT(at(flashed, top).x, at(before, top).x + 40);
    EXPECT_EQ(at(flashed, otherTop), at(before, otherTop));
    // A flash lights a model up without painting it over: a dark blue post stays blue, well short of white.
    Model("Post", engine::SolidShape::Box, {1, 4, 1}, Color::FromHex(0x283858));
    engine::MeshRenderer& post = Place("Post", {0, 0, -3});
    const Vec3 postTop = camera.WorldToScreenPoint({0, 4, -3});
    post.SetMaterial("Flash");
    test::Frames(1);
    const Vec3 lit = at(Take("post.png"), postTop);
    EXPECT_GT(lit.z, lit.x + 30);
    EXPECT_LT(lit.x, 200);
    // Removed at once, because no frame runs before the next picture is taken.
    engine::Object::DestroyImmediate(post.GetObject());

    pillar.SetMaterial("Default");
    pillar.SetColor("_EmissionColor", Color{0, 1, 0, 1});
    EXPECT_GT(at(Take("glow.png"), top).y, 250);
    // The glow is taken back so that the pictures below can be compared with the first one.
    pillar.SetColor("_EmissionColor", Color{0, 0, 0, 0});

    // Only a quarter turn of the pillar is kept: its far corner is cut away.
    pillar.SetFloat("_Arc1", 0);
    // The kept wedge runs from 0 to 90 degrees, the quarter where x and z are both positive: the
    // top at (0.3, 0.3) stays as it was, the one at (-0.3, -0.3) changes.
    pillar.SetFloat("_Arc2", 90);
    EXPECT_EQ(pillar.GetFloat("_Arc2"), 90);
    const Picture cut = Take("arc.png");
    EXPECT_NE(at(cut, camera.WorldToScreenPoint({-0.3f, 4, -0.3f})),
              at(before, camera.WorldToScreenPoint({-0.3f, 4, -0.3f})));
    EXPECT_EQ(at(cut, camera.WorldToScreenPoint({0.3f, 4, 0.3f})),
              at(before, camera.WorldToScreenPoint({0.3f, 4, 0.3f})));
    pillar.SetFloat("_Arc2", 0);

    engine::RenderSettings::SetShadowDistance(0);
    engine::Renderer::Draw();
    const engine::RenderStats plain = engine::Renderer::Stats();
    other.outlineWidth = 0.1f;
    engine::Renderer::Draw();
    // One outlined renderer costs exactly one more call than the same scene without it.
    EXPECT_EQ(engine::Renderer::Stats().drawCalls, plain.drawCalls + 1);
    // The rim is its own colour: a white one stays white round a blue-grey pillar.
    other.outlineColor = Color{1, 1, 1, 1};
    other.outlineWidth = 1;
    const auto whitePixels = [](const Picture& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) count += picture.At(x, y) == Vec3(255, 255, 255) ? 1 : 0;
        return count;
    };
    // No pixel was pure white before, so any found now belong to the rim.
    EXPECT_EQ(whitePixels(before), 0);
    EXPECT_GT(whitePixels(Take("outline.png")), 10);
    other.outlineWidth = 0;
    other.SetModel("Floor");
    engine::Renderer::Draw();
    // Swapping the model changes what the renderer draws, not how many instances there are; it
    // then points at the same shared model that a lookup by name returns.
    EXPECT_EQ(engine::Renderer::Stats().instances, plain.instances);
    EXPECT_EQ(other.GetModel(), engine::Models::Find("Floor"));
}

TEST_F(RenderTest, AnyWindowSizeDraws) {
    LitScene();
    test::Frames(1);
    // A single pixel, no area at all, and a wide window that plays in a portrait middle: the
    // render width must stay at least 1 for each.
    for (engine::IVec2 size : {engine::IVec2{1, 1}, engine::IVec2{0, 0}, engine::IVec2{300, 100}}) {
        engine::Draw2D::SetScreenSize(size);
        engine::Renderer::Draw();
        EXPECT_GE(engine::Renderer::Stats().renderSize.x, 1);
    }
}

} // namespace
