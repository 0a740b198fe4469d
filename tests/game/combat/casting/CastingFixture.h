// Fighters with real hit colliders and casters, spells registered in code, and the delivery templates written
// to a content folder of the test's own.
#pragma once

#include <memory>
#include <string>

#include "../../core/CoreFixture.h"
#include "../CombatFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/spells/SpellData.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace test {

/// A fighter that can cast: its caster sits on a child with its own search.
struct Caster {
    Fighter fighter;
    game::SpellCaster* caster = nullptr;
    game::TriggerHolder* holder = nullptr;
};

class CastingTest : public CombatTest {
protected:
    static constexpr int kUnit = 5100;
    static constexpr int kHealth = 1;

    void SetUp() override {
        CombatTest::SetUp();
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        core::WriteContent("Templates/Effects/TestBolt.yaml", R"(name: TestBolt
components:
  PrefabComponent: {CanPool: true}
  SphereCollider: {radius: 0.3, isTrigger: true}
  Projectile: {collider: .}
)");
        core::WriteContent("Templates/Effects/TestZone.yaml", R"(name: TestZone
components:
  PrefabComponent: {CanPool: true}
  TriggerHolder: {}
  SpellZone: {triggerHolder: .}
)");
        core::WriteContent("Templates/Effects/TestBouncer.yaml", R"(name: TestBouncer
components:
  PrefabComponent: {CanPool: true}
  TriggerHolder: {}
  ProjectileBounce: {projectilePrefab: Effects/TestBolt, triggerHolder: .}
)");
        core::WriteContent("Templates/Effects/TestThrown.yaml", R"(name: TestThrown
components:
  PrefabComponent: {CanPool: true}
  ProjectileZone: {}
)");
        auto templates = std::make_unique<game::ProjectilesData>();
        templates->SingleProjectile = "Effects/TestBolt";
        templates->BounceProjectile = "Effects/TestBouncer";
        templates->ZoneProjectile = "Effects/TestThrown";
        templates->Zone = "Effects/TestZone";
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(templates)));
        Entity(kUnit, {{kHealth, 100, 0}});
    }

    /// Registers a spell under `id`.
    static void Spell(int id, game::SpellData spell) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Spell;
        entity.Components.emplace_back(std::make_unique<game::SpellData>(std::move(spell)));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    /// A spell whose one effect deals `damage`, power ignored.
    static game::SpellData Damage(game::SpellAttackType type, float damage, float duration = 0) {
        game::SpellData spell;
        spell.AttackType = type;
        spell.Target = game::HealthType::Enemy;
        spell.SpellViewData.ProjectileSpeed = 20;
        game::EffectData effect;
        effect.Type = game::EffectType::Damage;
        effect.Value = damage;
        effect.Duration = duration;
        effect.IgnorePower = true;
        spell.Effects.push_back(effect);
        return spell;
    }

    /// A fighter at `at` with a solid hit sphere around the point 1 m above its feet.
    static Fighter Target(engine::Vec3 at, game::HealthType side = game::HealthType::Enemy,
                          const char* name = "Zombie") {
        Fighter f = Make(kUnit, side, name);
        f.object->GetTransform().SetPosition(at);
        engine::Object& hit = f.receiver->GetObject();
        auto& sphere = hit.Add<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetCenter({0, 1, 0});
        f.receiver->collider = &sphere;
        return f;
    }

    /// An allied fighter at `at` that casts, searching `radius` metres around itself.
    static Caster MakeCaster(engine::Vec3 at, float radius = 30) {
        Caster c;
        c.fighter = Target(at, game::HealthType::Ally, "Wizard");
        engine::Object& child = engine::Object::Create("Caster", c.fighter.object);
        // Spells leave from the hand, at the height of the hit spheres.
        child.GetTransform().SetLocalPosition({0, 1, 0});
        c.holder = &child.Add<game::TriggerHolder>();
        c.holder->SetDistance(radius);
        c.caster = &child.Add<game::SpellCaster>();
        return c;
    }

    static game::SourceData Source(const Caster& c, const std::string& id = "Cast") {
        return game::SourceData(id, c.fighter.health);
    }

    static float Lost(const Fighter& f) { return 100 - f.health->CurrentHealth(); }

    /// Seconds of game time in frames of 1/60 s.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

} // namespace test
