// The looks and sounds of spells: visual templates spawned through the pools and clip names sent to the sound
// player, all silent when the name is empty.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace game {

class PrefabComponent;

/// Static and stateless.
class SpellView {
public:
    /// A spell sound: clip name, world position, volume and the repeat cooldown in seconds. The sound player
    /// listens; with nobody listening the game plays on in silence.
    static inline engine::Event<std::string_view, engine::Vec3, float, float> OnPlaySound;

    static constexpr float CAST_SOUND_COOLDOWN = 0.05f;
    static constexpr float HIT_SOUND_COOLDOWN = 0.1f;

    /// Null for an empty or unknown name. With a parent the instance sits at `local` below it; else at `local` in
    /// the world.
    static PrefabComponent* Spawn(std::string_view templateName, engine::Vec3 local, engine::Object* parent = nullptr);
    /// Nothing for an empty name.
    static void PlaySound(std::string_view clip, engine::Vec3 position, float cooldown);
    /// The hit visual of a spell over a target, at half the target's height; attached to it when asked.
    static void SpawnHitEffect(std::string_view templateName, class Health& target, bool attach);
};

} // namespace game
