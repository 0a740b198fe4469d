// The floating icon with "+count" that rises over a place where resources were gained.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "game/core/prefabs/ViewPoolObject.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// Spawned from its template through PrefabsManager; it hands itself back when it has faded.
class ResourceView final : public ViewPoolObject {
public:
    static void Describe(engine::Type<ResourceView>& type);

    /// The template key of the view.
    static constexpr const char* TemplateKey = "2321687890944";

    /// Spawns a view and plays it at `position`; nothing when the template is missing.
    static void Show(int count, engine::Vec3 position, int resourceId);
    using ViewPoolObject::StartAnimation;
    /// Plays once: rises, grows, fades, and goes back to its pool.
    void StartAnimation(int count, engine::Vec3 position, int resourceId);
    /// The next sideways slot: 1, -1, 0, 1, ... for the whole run, so views close together do not overlap.
    static int NextSideSlot();

    engine::Ref<engine::WorldText> countText;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vec3 upOffset{0, 1, 0};

    /// Seconds in which a count still showing fades when the next one pops, so that a hero who keeps chopping
    /// has one count over him, not a pile.
    static constexpr float kMakeWaySeconds = 0.25f;

private:
    void MakeWay();
    void Finish();

    bool playing = false;
};

} // namespace game
