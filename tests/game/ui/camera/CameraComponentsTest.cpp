#include <gtest/gtest.h>

#include "Support.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Solids.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/camera/AddaptiveCamera.h"
#include "game/ui/camera/CameraFollow.h"
#include "game/ui/camera/CameraPosition.h"

namespace {

using game::CameraPosition;

constexpr engine::Vec3 kViewpoint{20, 15, 20};

// The wizard, his stick and the main camera following him, with a viewpoint zone around where he stands.
class CameraPositionTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object::Create("Ground").Add<engine::NavSurface>();
        hero = &engine::Templates::Instantiate("Hero");
        engine::Templates::Instantiate("Ui/Joystick");
        engine::Object& camera = engine::Object::Create("Main Camera");
        camera.GetTransform().SetPosition({0, 11, -9});
        camera.GetTransform().SetEulerAngles({50, 0, 0});
        camera.Add<engine::Camera>().priority = 10;
        follow = &camera.Add<game::PlayerCamera>();
        test::Frames(2);
    }
    CameraPosition& Zone() {
        engine::Object& zone = engine::Object::Create("Viewpoint");
        auto& box = zone.Add<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({6, 4, 6});
        auto& position = zone.Add<CameraPosition>();
        position.position = kViewpoint;
        return position;
    }
    engine::Vec3 CameraAt() const { return follow->GetTransform().Position(); }

    engine::Object* hero = nullptr;
    game::PlayerCamera* follow = nullptr;
};

TEST_F(CameraPositionTest, StandingStillGlidesToTheViewpointAndTheStickBringsTheViewBackForAWhile) {
    CameraPosition& zone = Zone();
    test::Frames(30);
    EXPECT_TRUE(zone.IsWorkNow());
    EXPECT_FALSE(follow->Enabled());
    test::Frames(120);
    EXPECT_NEAR(glm::distance(CameraAt(), kViewpoint), 0, 0.01f) << "there within its two seconds";

    engine::Input::PressFinger(0, {300, 300});
    test::Frames(1);
    engine::Input::MoveFinger(0, {400, 300});
    test::Frames(3);
    engine::Input::ReleaseFinger(0, {400, 300});
    EXPECT_FALSE(zone.IsWorkNow());
    EXPECT_TRUE(follow->Enabled());
    EXPECT_FLOAT_EQ(follow->SmoothTime(), CameraPosition::kReturnSmoothTime);

    test::Frames(120);
    EXPECT_FALSE(zone.IsWorkNow()) << "blocked for three seconds although he stands still again";
    EXPECT_FLOAT_EQ(follow->SmoothTime(), CameraPosition::kNormalSmoothTime);
    test::Frames(90);
    EXPECT_TRUE(zone.IsWorkNow());
}

// The timed return was owned by the zone; the camera must not stay parked at a viewpoint that no longer exists.
TEST_F(CameraPositionTest, AZoneDestroyedDuringATimedMoveStillGivesTheCameraBack) {
    engine::Object& elsewhere = engine::Object::Create("Far zone");
    auto& zone = elsewhere.Add<CameraPosition>();
    test::Frames(1);
    zone.StartCameraMove(5);
    test::Frames(30);
    ASSERT_FALSE(follow->Enabled());
    engine::Object::Destroy(elsewhere);
    test::Frames(1);
    EXPECT_TRUE(follow->Enabled());
    test::Frames(90);
    EXPECT_FLOAT_EQ(follow->SmoothTime(), CameraPosition::kNormalSmoothTime);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0);
}

TEST_F(CameraPositionTest, AFollowCameraKeepsItsOffsetAndCameraFollowStandsAboveAndBehind) {
    engine::Object& adaptive = engine::Object::Create("Adaptive");
    adaptive.GetTransform().SetPosition({1, 8, -6});
    auto& camera = adaptive.Add<game::AddaptiveCamera>();
    test::Frames(2);
    EXPECT_EQ(camera.Offset(), (engine::Vec3{1, 8, -6}));
    hero->GetTransform().SetPosition({5, 0, 5});
    camera.FastUpdatePosition();
    EXPECT_EQ(adaptive.GetTransform().Position(), (engine::Vec3{6, 8, -1}));

    hero->GetTransform().SetPosition({0, 0, 0});
    engine::Object& top = engine::Object::Create("Top");
    auto& topDown = top.Add<game::CameraFollow>();
    topDown.player = &hero->GetTransform();
    test::Frames(2);
    const engine::Vec3 at = top.GetTransform().Position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.y, 10, 1e-4f);
    EXPECT_NEAR(at.z, -5, 1e-4f);
}

// Scenery between the camera and the wizard fades while it hides him and comes back once he steps out; what
// stands beside the line of sight, and his own figure, stay as they are.
TEST_F(CameraPositionTest, WhatHidesTheHeroFadesUntilHeWalksOutFromBehindIt) {
    engine::Model model{"SightPillar", {{"", {}}}, {}};
    engine::Solid solid;
    solid.size = {1.2f, 6, 1.2f};
    solid.at = {0, 3, 0};
    engine::AddSolid(model.parts[0].mesh, solid);
    engine::Models::Register(std::move(model));
    auto pillar = [](const char* name, engine::Vec3 at) -> engine::MeshRenderer& {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.Add<engine::MeshRenderer>();
        renderer.SetModel("SightPillar");
        return renderer;
    };
    // The camera stands 11 up and 9 back: halfway along, the line of sight passes 5 to 6 m up.
    engine::MeshRenderer& between = pillar("Between", {0, 0, -4.5f});
    engine::MeshRenderer& aside = pillar("Aside", {3, 0, -4.5f});
    // A fighter in the way, its mesh on a child of the unit, is not scenery: it stays whole.
    engine::Object& foe = engine::Object::Create("Foe");
    foe.Add<game::Health>();
    engine::MeshRenderer& foeBody = pillar("Body", {0, 0, -3.5f});
    foeBody.GetObject().SetParent(&foe);
    test::Frames(60);
    EXPECT_NEAR(between.fade, follow->seeThroughAlpha, 0.02f);
    EXPECT_FLOAT_EQ(aside.fade, 1);
    EXPECT_FLOAT_EQ(foeBody.fade, 1);
    ASSERT_EQ(follow->SeenThrough().size(), 1u);
    EXPECT_EQ(follow->SeenThrough()[0], &between);
    for (engine::MeshRenderer* own : hero->GetAllInChildren<engine::MeshRenderer>(true)) EXPECT_FLOAT_EQ(own->fade, 1);

    between.GetTransform().SetPosition({-3, 0, -4.5f});
    test::Frames(60);
    EXPECT_FLOAT_EQ(between.fade, 1);
    EXPECT_TRUE(follow->SeenThrough().empty());
    // Put back in the way, then the follow handed over (to a viewpoint or a cut-scene): nothing stays faded.
    between.GetTransform().SetPosition({0, 0, -4.5f});
    test::Frames(60);
    follow->SetEnabled(false);
    EXPECT_FLOAT_EQ(between.fade, 1);
}

// What grows into the line of sight fades like what stood there all along: a tile's building rising from nothing
// where he stands behind it, and one first seen out of the way whose stand then carries it into the way.
TEST_F(CameraPositionTest, WhatGrowsOrIsCarriedIntoTheWayFadesToo) {
    engine::Model model{"SightBlock", {{"", {}}}, {}};
    engine::Solid solid;
    solid.size = {1.2f, 6, 1.2f};
    solid.at = {0, 3, 0};
    engine::AddSolid(model.parts[0].mesh, solid);
    engine::Models::Register(std::move(model));
    engine::Object& grown = engine::Object::Create("Grown");
    grown.GetTransform().SetPosition({0, 0, -4.5f});
    grown.GetTransform().SetLocalScale(engine::Vec3(0.01f));
    auto& growing = grown.Add<engine::MeshRenderer>();
    growing.SetModel("SightBlock");
    engine::Object& stand = engine::Object::Create("Stand");
    stand.GetTransform().SetPosition({20, 0, -4.5f});
    engine::Object& carried = engine::Object::Create("Carried");
    carried.SetParent(&stand, false);
    auto& riding = carried.Add<engine::MeshRenderer>();
    riding.SetModel("SightBlock");
    test::Frames(30);
    EXPECT_FLOAT_EQ(growing.fade, 1) << "too small to hide him yet";
    EXPECT_FLOAT_EQ(riding.fade, 1);

    grown.GetTransform().SetLocalScale(engine::Vec3(1));
    stand.GetTransform().SetPosition({0, 0, -2.5f});
    test::Frames(60);
    EXPECT_NEAR(growing.fade, follow->seeThroughAlpha, 0.02f);
    EXPECT_NEAR(riding.fade, follow->seeThroughAlpha, 0.02f);
}

// A wood drawn as one model is seen through a tree at a time: the tree that hides him fades, its neighbour and the
// ground under them stay whole, and the wood as a whole keeps its alpha.
TEST_F(CameraPositionTest, OnlyTheTreeThatHidesHimFadesInAWood) {
    engine::Model model{"SightWood", {{"", {}}}, {}};
    model.pieceCount = 2;
    engine::Mesh& mesh = model.parts[0].mesh;
    const auto add = [&mesh](engine::Vec3 at, engine::Vec3 size, float piece) {
        engine::Solid solid;
        solid.at = at;
        solid.size = size;
        const std::size_t first = mesh.vertices.size();
        engine::AddSolid(mesh, solid);
        for (std::size_t v = first; v < mesh.vertices.size(); ++v) mesh.vertices[v].piece = piece;
    };
    // The ground under the whole wood, which the line of sight meets where it ends at his feet's level.
    add({0, -0.2f, -4}, {10, 0.2f, 10}, -1);
    add({0, 3, -4.5f}, {1.2f, 6, 1.2f}, 0);
    add({3, 3, -4.5f}, {1.2f, 6, 1.2f}, 1);
    engine::Models::Register(std::move(model));
    engine::Object& object = engine::Object::Create("Wood");
    auto& wood = object.Add<engine::MeshRenderer>();
    wood.SetModel("SightWood");
    test::Frames(60);
    ASSERT_EQ(wood.pieceFades.size(), 2u);
    EXPECT_NEAR(wood.pieceFades[0], follow->seeThroughAlpha, 0.02f);
    EXPECT_FLOAT_EQ(wood.pieceFades[1], 1);
    EXPECT_FLOAT_EQ(wood.fade, 1);

    hero->GetTransform().SetPosition({-6, 0, 6});
    follow->FastUpdatePosition();
    test::Frames(60);
    EXPECT_TRUE(wood.pieceFades.empty()) << "every tree whole again once he walks out";
}

// However the view is pushed off him (the close view aboard, a lean), the hero's middle stays in the play area
// between the interface's bands.
TEST_F(CameraPositionTest, TheHeroStaysInThePlayArea) {
    auto heroAt = [this] {
        return engine::Camera::Main()->WorldToViewportPoint(hero->GetTransform().Position() + engine::Vec3(0, 1, 0));
    };
    const engine::Vec3 rest = heroAt();
    EXPECT_NEAR(rest.x, 0.5f, 0.02f);
    const engine::Vec3 pushes[] = {{8, 0, 0}, {-8, 0, 0}, {0, 0, 9}, {0, 0, -12}};
    for (const engine::Vec3 push : pushes) {
        SCOPED_TRACE(testing::Message() << push.x << ", " << push.z);
        follow->SetCloseCameraOffset(push);
        follow->SetCloseCameraNow(true);
        follow->FastUpdatePosition();
        test::Frames(120);
        const engine::Vec3 at = heroAt();
        EXPECT_GE(at.x, follow->playAreaMin.x - 0.01f);
        EXPECT_LE(at.x, follow->playAreaMax.x + 0.01f);
        EXPECT_GE(at.y, follow->playAreaMin.y - 0.01f);
        EXPECT_LE(at.y, follow->playAreaMax.y + 0.01f);
        follow->SetCloseCameraNow(false);
        test::Frames(200);
    }
}

} // namespace

namespace {

// The queries nothing in play asks yet: a frustum test of a model's box against an imagined camera, and the two
// flat projections.
TEST(AddaptiveCameraQueries, FrustumAndFlatProjections) {
    engine::Object& holder = engine::Object::Create("Camera");
    auto& camera = holder.Add<game::AddaptiveCamera>();
    EXPECT_FALSE(camera.IsVisible({0, 0, 0}, engine::Quat(1, 0, 0, 0), 50, 1)) << "no bounds, nothing seen";
    engine::Object& lantern = engine::Object::Create("Lantern");
    lantern.Add<engine::MeshRenderer>().SetModel("Lantern");
    camera.bounds = lantern.Get<engine::MeshRenderer>();
    struct Case {
        engine::Vec3 at;
        bool seen;
    };
    for (const Case& c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{60, 0, 10}, false},
                          Case{{2, 0, 10}, true}, Case{{0, 0, 400}, false}}) {
        lantern.GetTransform().SetPosition(c.at);
        EXPECT_EQ(camera.IsVisible({0, 1, 0}, engine::Quat(1, 0, 0, 0), 50, 0.5625f), c.seen)
            << c.at.x << "," << c.at.z;
    }
    EXPECT_FALSE(game::AddaptiveCamera::IsVisible2());

    const engine::Vec3 flat = game::AddaptiveCamera::WorldToViewportPointWithoutCamera({50, 25, 9}, {100, 200});
    EXPECT_EQ(flat, engine::Vec3(0.5f, 0.125f, 0));
    engine::Object& eye = engine::Object::Create("Eye");
    const auto& view = eye.Add<engine::Camera>();
    const engine::Vec3 centre = game::AddaptiveCamera::WorldToViewportPoint(view, {0, 0, 5});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_EQ(centre.z, 0);
}

} // namespace
