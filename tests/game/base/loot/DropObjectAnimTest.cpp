/*
 * Runs one SpawnDropObject overload through a table of animations and checks how many pieces
 * appear and what number they show. The fixture registers a default piece template, sets a hero
 * and gathers the counts that OnSpawned reports. The stock and the pending delayed calls are
 * checked once at the end, so those checks cover the whole table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BaseFixture.h"
#include "game/base/loot/DropObject.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/core/time/DelayCallManager.h"

namespace {

using game::DropObjectAnim;

constexpr int kWood = 501;

class DropAnimTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        auto record = std::make_unique<game::DropObjectDataManager>();
        record->Default = "Props/Loot/DropPiece";
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(record)));
        game::DropObjectManager::OnSpawned.Add(engine::Callback<int, const std::vector<int>&>(
            &owner, [this](int, const std::vector<int>& counts) { spawned.push_back(counts); }));
        hero = &engine::Object::Create("Hero");
        game::DropObject::SetHero(&hero->GetTransform());
    }
    void TearDown() override {
        // The hero is set through a static call, so the pointer would outlast this fixture if it
        // were not cleared.
        game::DropObject::SetHero(nullptr);
        BaseTest::TearDown();
    }
    engine::Tracked owner;
    engine::Object* hero = nullptr;
    std::vector<std::vector<int>> spawned;
};

// Each piece shows the whole count and grants nothing: the caller has already granted it.
TEST_F(DropAnimTest, PiecesFollowTheLimitShowTheWholeCountAndNeverGrant) {
    struct Case {
        int count, limit;
        DropObjectAnim anim;
        std::size_t pieces;
    };
    // With 25 by 10 the limit wins and 10 pieces each show 25; with 3 by 10 the count wins.
    for (const Case c : {Case{3, 10, DropObjectAnim::DropAndTake, 3}, Case{25, 10, DropObjectAnim::DropInRadius, 10},
                         Case{25, 1, DropObjectAnim::DropAndTakeClear, 1}, Case{0, 10, DropObjectAnim::DropToPlace, 0},
                         Case{8, 4, DropObjectAnim::DropAndTakeOneByOne, 4}}) {
        spawned.clear();
        game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, true, c.count, c.limit, c.anim);
        test::Frames(40, 0.1f);
        // A count of 0 may raise no event or report an empty list; both read as 0 pieces.
        const std::size_t made = spawned.empty() ? 0 : spawned[0].size();
        EXPECT_EQ(made, c.pieces) << c.count << " by " << c.limit;
        for (int shown : spawned.empty() ? std::vector<int>{} : spawned[0]) EXPECT_EQ(shown, c.count);
    }
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_EQ(game::DelayCallManager::PendingCount(), 0);
}

} // namespace
