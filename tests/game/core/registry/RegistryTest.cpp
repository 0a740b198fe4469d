/*
 * Checks how components are found through a per-object cache and how objects are found by a string
 * id. Both tests look something up, destroy or remove it, run one frame and look again, because a
 * lookup must not return what is gone.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/core/registry/CacheComponents.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/registry/ObjectRegistry.h"

namespace {

using game::CacheComponents;

// Left open for derivation so that a lookup by the base type can be answered by a RedMarker.
class Marker : public engine::Component {};
class RedMarker final : public Marker {};

using Registry = test::EngineTest;

TEST_F(Registry, CacheFindsLateComponentsAndNeverHandsOutDestroyedOnes) {
    engine::Object& zombie = engine::Object::Create("Zombie");
    EXPECT_EQ(CacheComponents::GetCachedComponent<Marker>(&zombie), nullptr);
    EXPECT_EQ(CacheComponents::GetCachedComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(game::GetID(&zombie), 0);
    EXPECT_EQ(game::GetID(nullptr), 0);

    auto& red = zombie.Add<RedMarker>();
    zombie.Add<game::IDComponent>().ID = 4;
    EXPECT_EQ(CacheComponents::GetCachedComponent<Marker>(&zombie), &red) << "a miss is not remembered";
    EXPECT_EQ(CacheComponents::GetCachedComponent<RedMarker>(&zombie), &red);
    EXPECT_EQ(game::GetID(&zombie), 4);

    engine::Component::Destroy(red);
    test::Frames(1);
    EXPECT_EQ(CacheComponents::GetCachedComponent<Marker>(&zombie), nullptr);
    auto& again = zombie.Add<RedMarker>();
    EXPECT_EQ(CacheComponents::GetCachedComponent<Marker>(&zombie), &again);

    // Takes the component off the object as well as out of the cache: after a frame, Get no longer
    // finds it either.
    CacheComponents::RemoveCachedComponent<Marker>(&zombie);
    test::Frames(1);
    EXPECT_EQ(zombie.Get<Marker>(), nullptr);
}

TEST_F(Registry, LaterRegistrationWinsAndEitherRemovalForgetsTheId) {
    engine::Object& well = engine::Object::Create("Well");
    well.Add<Marker>();
    engine::Object& first = engine::Object::Create("First");
    auto& firstRegistry = first.Add<game::GameObjectsRegistry>();
    firstRegistry.ID = "spawn";
    firstRegistry.component = engine::Ref<engine::Object>(&well);
    firstRegistry.Registry();
    EXPECT_EQ(game::ObjectRegistry::GetObject<Marker>("spawn"), well.Get<Marker>());
    // The id is registered, but the well has no component of this type, so the typed lookup gives
    // null.
    EXPECT_EQ(game::ObjectRegistry::GetObject<game::IDComponent>("spawn"), nullptr);

    engine::Object& pointA = engine::Object::Create("A");
    engine::Object& pointB = engine::Object::Create("B");
    auto& second = engine::Object::Create("Second").Add<game::GameObjectsRegistry>();
    second.ID = "spawn";
    second.components = {engine::Ref<engine::Object>(&pointA), engine::Ref<engine::Object>(&pointB)};
    second.Registry();
    // The second registration replaces the single object under the id; for a list, GetObject gives
    // the first element.
    EXPECT_EQ(game::ObjectRegistry::GetObject("spawn"), &pointA);
    EXPECT_EQ(game::ObjectRegistry::GetObjects("spawn")->size(), 2u);

    // This registration was already overridden, yet its destruction drops the id together with the
    // second one's list.
    engine::Object::Destroy(first);
    test::Frames(1);
    EXPECT_EQ(game::ObjectRegistry::GetObject("spawn"), nullptr);
    EXPECT_EQ(game::ObjectRegistry::GetObjects("spawn"), nullptr);
}

} // namespace
