/*
 * Checks how template instances are made, parked and reused. An instance whose template allows
 * pooling goes to a hidden holder when destroyed and comes back from a stack kept by key; others
 * are really destroyed. Being deactivated for a while or a level change can also send an instance
 * back. The templates are written from a few recipes before each test, and the manager is reset
 * before and after, since its pool outlasts a test.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace {

using game::PrefabComponent;
using game::PrefabsManager;

// A flag left out is false, so kRock, which sets none, cannot be pooled.
struct Recipe {
    const char* name;
    const char* key;
    bool canPool = false;
    bool notDisableDestroy = false;
    bool destroyOnLevelChange = false;
};

constexpr Recipe kSpark{"Effects/Spark", "2421687890304", true};
constexpr Recipe kStubborn{"Effects/Stubborn", "2321687890944", true, true};
constexpr Recipe kLevelPiece{"Props/LevelPiece", "1001687890000", true, false, true};
constexpr Recipe kRock{"Props/Rock", "991687890001"};

class Prefabs : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabsManager::Reset();
        core::FreshContentFolder();
        for (const Recipe& recipe : {kSpark, kStubborn, kLevelPiece, kRock}) {
            const auto flag = [](bool value) { return value ? "true" : "false"; };
            // The place [0, 1, 0] matters later: a fresh copy under a holder at (10, 0, 0) must
            // stand at (10, 1, 0).
            core::WriteContent(std::string("Templates/") + recipe.name + ".yaml",
                               std::string("name: ") + recipe.name + "\nkey: \"" + recipe.key +
                                   "\"\nat: [0, 1, 0]\ncomponents:\n  PrefabComponent: {UniqueId: \"" + recipe.key +
                                   "\", CanPool: " + flag(recipe.canPool) +
                                   ", NotDisableDestroy: " + flag(recipe.notDisableDestroy) +
                                   ", DestroyOnLevelChange: " + flag(recipe.destroyOnLevelChange) + "}\n");
        }
    }
    void TearDown() override {
        PrefabsManager::Reset();
        EngineTest::TearDown();
    }

    static engine::Object& Make(const Recipe& recipe, engine::Object* parent = nullptr, bool sweep = false) {
        PrefabComponent* made = PrefabsManager::Instantiate(recipe.name, parent, sweep);
        EXPECT_TRUE(made);
        return made->GetObject();
    }
    // Idle needs more than the flag: the instance must also be out of sight and sit directly under
    // the pool's holder.
    static bool Idle(const engine::Object& object) {
        const auto* prefab = object.Get<PrefabComponent>();
        return prefab && prefab->InPoolNow && !object.ActiveInHierarchy() &&
               object.Parent() == &PrefabsManager::Pool().HiddenTransform();
    }
};

TEST_F(Prefabs, PoolReusesInstancesLastInFirstOut) {
    engine::Object& first = Make(kSpark);
    engine::Object& second = Make(kSpark);
    int resets = 0;
    first.Get<PrefabComponent>()->OnAddToPoolEvent.Add(
        engine::Unowned([count = &resets](PrefabComponent&) { ++*count; }));

    // The move lasts 1 s and is cut off after a single frame, so a tween still running would shift
    // the parked instance in the frames below.
    engine::tween::Move(first.GetTransform(), {5, 0, 0}, 1);
    test::Frames(1);
    // The stack now holds first and then second, so second comes out first. The third call meets
    // an instance already idle and changes nothing; a second push would hand the same object to
    // two callers.
    PrefabsManager::Destroy(&first);
    PrefabsManager::Destroy(&second);
    PrefabsManager::Destroy(&first);
    const engine::Vec3 parked = first.GetTransform().Position();
    test::Frames(3);
    EXPECT_EQ(first.GetTransform().Position(), parked) << "parking ends the tweens of the instance's transform";
    EXPECT_TRUE(Idle(first));
    EXPECT_TRUE(Idle(second));
    EXPECT_EQ(resets, 1) << "handing back an idle instance does nothing";
    EXPECT_EQ(PrefabsManager::Pool().IdleCount(kSpark.key), 2);

    engine::Object& parent = engine::Object::Create("Parent");
    EXPECT_EQ(&Make(kSpark, &parent), &second);
    EXPECT_EQ(&Make(kSpark), &first);
    EXPECT_EQ(second.Parent(), &parent);
    EXPECT_FALSE(second.Get<PrefabComponent>()->InPoolNow);
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_EQ(&first.GetScene(), &engine::Scenes::Active()) << "out of the lasting holder, into the playing scene";
    EXPECT_NE(&Make(kSpark), &first) << "an empty stack makes a fresh copy";
    // A frame has to pass before this check, so that a destruction left over from the repeated
    // hand-back would show.
    test::Frames(1);
    EXPECT_FALSE(first.IsDestroying());
}

TEST_F(Prefabs, WhatCannotBePooledIsDestroyed) {
    EXPECT_EQ(PrefabsManager::Instantiate("Props/Nothing"), nullptr);

    // The rock's template forbids pooling and the stranger has no PrefabComponent, so both are
    // destroyed. Null is accepted and ignored.
    engine::Object& rock = Make(kRock);
    engine::Object& stranger = engine::Object::Create("Stranger");
    PrefabsManager::Destroy(&rock);
    PrefabsManager::Destroy(&stranger);
    PrefabsManager::Destroy(static_cast<engine::Object*>(nullptr));
    EXPECT_TRUE(rock.IsDestroying());
    EXPECT_TRUE(stranger.IsDestroying());
    test::Frames(1);
    // Destroying an instance leaves its template usable.
    EXPECT_NE(&Make(kRock), nullptr);
}

TEST_F(Prefabs, DeactivationReturnsToThePoolAfterATenthOfASecond) {
    engine::Object& spark = Make(kSpark);
    engine::Object& stubborn = Make(kStubborn);
    spark.SetActive(false);
    stubborn.SetActive(false);
    test::Frames(1, 0.05f);
    // Only 0.05 s have passed, so the return is still pending. Two more frames bring it to 0.15 s,
    // past the tenth of a second. The stubborn one is marked NotDisableDestroy and is neither
    // parked nor destroyed.
    spark.SetActive(true);
    EXPECT_FALSE(Idle(spark));
    test::Frames(2, 0.05f);
    EXPECT_TRUE(Idle(spark)) << "reactivating does not cancel the return";
    EXPECT_FALSE(Idle(stubborn));
    EXPECT_FALSE(stubborn.IsDestroying());

    // A recycled instance keeps its own (inactive) flag and its last world place; a fresh one the template's.
    engine::Object& holder = engine::Object::Create("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    // The parked instance is hidden by its holder, not by its own flag, so that flag is cleared
    // here to see whether it survives being taken again.
    spark.SetActive(false);
    spark.GetTransform().SetPosition({3, 0, 3});
    // The holder stands at (10, 0, 0), but the recycled instance keeps its world place (3, 0, 3)
    // under it.
    PrefabComponent* again = PrefabsManager::Instantiate(kSpark.name, &holder);
    ASSERT_EQ(&again->GetObject(), &spark);
    EXPECT_EQ(spark.GetTransform().Position(), engine::Vec3(3, 0, 3));
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_EQ(Make(kSpark, &holder).GetTransform().Position(), engine::Vec3(10, 1, 0));
}

// The piece is marked by its template, while swept and rock are marked by the argument given to
// Make. Kept has neither mark and stays in play.
TEST_F(Prefabs, LevelChangeSweepsMarkedInstancesOnly) {
    engine::Object& piece = Make(kLevelPiece);
    engine::Object& swept = Make(kSpark, nullptr, true);
    engine::Object& kept = Make(kSpark);
    engine::Object& rock = Make(kRock, nullptr, true);

    game::LevelLoader::OnBeforeUnloadScene.RaiseGuarded();
    EXPECT_TRUE(Idle(piece));
    EXPECT_TRUE(Idle(swept));
    EXPECT_FALSE(Idle(kept));
    EXPECT_TRUE(rock.IsDestroying()) << "a subscribed instance that cannot pool is destroyed";

    // Taken again without the flag, the instance is no longer subscribed.
    ASSERT_EQ(&Make(kSpark), &swept);
    game::LevelLoader::OnBeforeUnloadScene.RaiseGuarded();
    EXPECT_FALSE(Idle(swept));
    EXPECT_EQ(&Make(kLevelPiece), &piece);
}

// Seconds of this size need 31 bits, so 24 bits leave steps of 128. 1687890304 and 1700000000 are
// multiples of 128 and stay exact, while 1700000001 falls back to 1700000000. The random part is
// simply put in front: 242 and 1687890304 give "2421687890304".
TEST(AuthoringKeys, AreARandomPartAndTheTimeInSingleRounding) {
    EXPECT_EQ(game::MakeAuthoringKey(242, 1687890304.2), "2421687890304");
    EXPECT_EQ(game::MakeAuthoringKey(0, 1700000000.5), "01700000000");
    // Single precision keeps 24 bits, so seconds close together make the same key.
    EXPECT_EQ(game::MakeAuthoringKey(7, 1700000001), "71700000000");
    const std::string made = game::MakeAuthoringKey();
    // The shortest key is a one-digit random part and ten digits of seconds.
    EXPECT_GE(made.size(), 11u);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace
