#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/world/OptimizationCellComponent.h"
#include "game/core/world/OptimizationCellComponentUnit.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/core/world/OptimizationCellZone.h"

namespace {

using game::OptimizationCellComponentBase;
using game::OptimizationCellManager;

class CullingGridTest : public test::EngineTest {
protected:
    // The grid is a service of the whole run: a world an earlier test played may have left it following its hero.
    void SetUp() override {
        EngineTest::SetUp();
        OptimizationCellManager::StopWork();
    }
    static OptimizationCellComponentBase& Place(engine::Vec3 position) {
        engine::Object& object = engine::Object::Create("Culled");
        object.GetTransform().SetPosition(position);
        return object.Add<OptimizationCellComponentBase>();
    }
    static int Shown(engine::IVec2 cell, const std::vector<OptimizationCellComponentBase*>& objects) {
        int shown = 0;
        for (auto* object : objects)
            if (object->Cell() == cell && object->GetObject().ActiveSelf()) ++shown;
        return shown;
    }
};

TEST_F(CullingGridTest, CellsAreSeventeenUnitsAndTheTargetLooksThreeAhead) {
    struct Case {
        engine::Vec3 at;
        engine::IVec2 cell, targetCell;
    };
    for (const Case& c : {Case{{16.9f, 0, -0.1f}, {0, -1}, {0, 0}}, Case{{0, 0, -2.5f}, {0, -1}, {0, 0}},
                          Case{{-0.1f, 5, 17}, {-1, 1}, {-1, 1}}, Case{{34, 0, -3.5f}, {2, -1}, {2, -1}}}) {
        EXPECT_EQ(OptimizationCellManager::CellOf(c.at), c.cell) << c.at.x << "," << c.at.z;
        EXPECT_EQ(OptimizationCellManager::TargetCellOf(c.at), c.targetCell) << c.at.x << "," << c.at.z;
    }
}

TEST_F(CullingGridTest, OffTheGridHidesNothing) {
    OptimizationCellComponentBase& far = Place({500, 0, 500});
    OptimizationCellManager::FastUpdatePosition(false);
    test::Frames(5, 1.0f);
    EXPECT_TRUE(far.GetObject().ActiveSelf());
    EXPECT_FALSE(OptimizationCellManager::IsWork());
}

TEST_F(CullingGridTest, MovingTheTargetHidesOldCellsOneAFrameAndShowsNewOnes) {
    std::vector<OptimizationCellComponentBase*> objects;
    for (int x = -2; x <= 2; ++x)
        for (int i = 0; i < 3; ++i) objects.push_back(&Place({17.0f * float(x) + 1 + float(i), 0, 1}));
    engine::Object& hero = engine::Object::Create("Hero");
    hero.GetTransform().SetPosition({1, 0, 1});
    OptimizationCellManager::StartWork(&hero.GetTransform(), true);
    test::Frames(1, 1.0f); // the first check hides every cell outside the hero's block
    test::Frames(6);
    EXPECT_EQ(Shown({-2, 0}, objects), 0);
    EXPECT_EQ(Shown({2, 0}, objects), 0);
    EXPECT_EQ(Shown({-1, 0}, objects), 3);

    hero.GetTransform().SetPosition({18, 0, 1});
    OptimizationCellManager::FastUpdatePosition(false);
    EXPECT_EQ(Shown({2, 0}, objects), 3); // shown at once
    test::Frames(1);
    EXPECT_EQ(Shown({-1, 0}, objects), 2); // hidden one a frame
    test::Frames(1);
    EXPECT_EQ(Shown({-1, 0}, objects), 1);

    OptimizationCellComponentBase& late = Place({-16, 0, 1}); // joins during the pass, which starts over
    test::Frames(4);
    EXPECT_EQ(Shown({-1, 0}, objects), 0);
    EXPECT_FALSE(late.GetObject().ActiveSelf());
    EXPECT_FALSE(OptimizationCellManager::Zone({-1, 0})->IsSmoothActionNow());

    OptimizationCellManager::StopWork();
    test::Frames(5);
    EXPECT_EQ(Shown({-2, 0}, objects) + Shown({-1, 0}, objects), 6);
}

TEST_F(CullingGridTest, AnObjectThatRefusesToHideStaysShownAndDestroyedOnesLeaveTheirCell) {
    class Wounded final : public OptimizationCellComponentBase {
    public:
        bool CanHide() const override { return false; }
    };
    engine::Object& object = engine::Object::Create("Wounded");
    object.GetTransform().SetPosition({100, 0, 100});
    object.Add<Wounded>();
    OptimizationCellComponentBase& plain = Place({101, 0, 101});
    engine::Object& hero = engine::Object::Create("Hero");
    OptimizationCellManager::StartWork(&hero.GetTransform(), true);
    test::Frames(5, 1.0f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(plain.GetObject().ActiveSelf());

    game::OptimizationCellZone* zone = OptimizationCellManager::Zone({5, 5});
    ASSERT_NE(zone, nullptr);
    engine::Object::Destroy(object);
    test::Frames(1);
    EXPECT_EQ(zone->ObjectCount(), 1u);
}

} // namespace

namespace {

// A far guard leaves the picture only while it is idle and whole; one that was hurt stays in view, and one that
// died is left as its death left it.
TEST_F(CullingGridTest, FarGuardsHideOnlyWhenIdleAndWhole) {
    game::EntitiesDataManager::Reset();
    engine::Object& hero = engine::Object::Create("Hero");
    // Off a tile a guard waits for its land to wake it, so these are the plain fighters with the guards' cell part.
    engine::Object& guard = engine::Templates::Instantiate("Units/Zombie", {60, 0, 1}, engine::Quat(1, 0, 0, 0));
    engine::Object& hurt = engine::Templates::Instantiate("Units/Zombie", {62, 0, 1}, engine::Quat(1, 0, 0, 0));
    guard.Add<game::OptimizationCellComponentUnit>();
    hurt.Add<game::OptimizationCellComponentUnit>();
    test::Frames(2);
    auto& hurtHealth = *hurt.Get<game::Health>();
    ASSERT_GT(hurtHealth.CurrentHealth(), 1);
    hurtHealth.ChangeHealth(-1, nullptr);
    OptimizationCellManager::StartWork(&hero.GetTransform(), true);
    test::Frames(70); // the grid's second tick, then its pass of one object a frame
    EXPECT_FALSE(guard.ActiveSelf());
    EXPECT_TRUE(hurt.ActiveSelf()) << "a wounded unit is never hidden";

    hero.GetTransform().SetPosition({60, 0, 1});
    OptimizationCellManager::FastUpdatePosition(false);
    EXPECT_TRUE(guard.ActiveSelf());
    hurtHealth.ChangeHealth(-1e6f, nullptr);
    hero.GetTransform().SetPosition({0, 0, 1});
    OptimizationCellManager::FastUpdatePosition(false);
    test::Frames(4);
    EXPECT_FALSE(guard.ActiveSelf());
    EXPECT_TRUE(hurt.ActiveSelf()) << "the grid does not hide the dead either";
    OptimizationCellManager::StopWork();
}

} // namespace
