/*
 * Checks the pool that keeps views by their kind: it parks a returned view under a hidden holder
 * and hands it out again later. The test writes one template, sets up the pool and follows a
 * single view through being taken, returned and taken again.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "game/core/prefabs/ViewPoolObject.h"

namespace {

class DamageNumber final : public game::ViewPoolObject {
public:
    static void Describe(engine::Type<DamageNumber>& type) { type.Base<game::ViewPoolObject>(); }
    void ResetComponent() override { ++resets; }
    int resets = 0;
};
ENGINE_REGISTER(DamageNumber);

using OldObjectPool = test::EngineTest;

TEST_F(OldObjectPool, TakesAFreshCopyFromAnEmptyStackAndTheParkedViewAfterwards) {
    core::FreshContentFolder();
    core::WriteContent("Templates/Ui/DamageNumber.yaml",
                       "name: DamageNumber\ncomponents:\n  DamageNumber: {type: Damage}\n");
    engine::Object& holder = engine::Object::Create("Hidden");
    holder.SetActive(false);
    engine::Object& poolObject = engine::Object::Create("Pool");
    // The pool stays inactive until its prefabs and holder are set, so that switching it on finds
    // them in place.
    poolObject.SetActive(false);
    auto& pool = poolObject.Add<game::OldObjectPool>();
    // The second path has no template; it must not keep the first from being registered.
    pool.prefabs = {"Ui/DamageNumber", "Ui/Missing"};
    pool.hidedTransform = engine::Ref<engine::Object>(&holder);
    poolObject.SetActive(true);

    EXPECT_EQ(game::OldObjectPool::GetPrefab(game::ViewObjectType::Damage), "Ui/DamageNumber");
    EXPECT_EQ(game::OldObjectPool::GetObject(game::ViewObjectType::Tip), nullptr);
    engine::Object* first = game::OldObjectPool::GetObject(game::ViewObjectType::Damage);
    ASSERT_TRUE(first);
    game::OldObjectPool::AddToPool(*first);
    EXPECT_EQ(first->Parent(), &holder);
    EXPECT_EQ(first->Get<DamageNumber>()->resets, 1);
    // The true asks for a fresh copy even though a view is parked. That view stays on the stack,
    // so the plain call after it still gets it.
    EXPECT_NE(game::OldObjectPool::GetObject(game::ViewObjectType::Damage, true), first);
    EXPECT_EQ(game::OldObjectPool::GetObject(game::ViewObjectType::Damage), first);
    EXPECT_EQ(first->Parent(), nullptr);
}

} // namespace
