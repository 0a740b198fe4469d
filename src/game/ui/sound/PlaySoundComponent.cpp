/*
 * Turns a content event into one SoundManager request built from the configured fields.
 */
#include "game/ui/sound/PlaySoundComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(PlaySoundComponent);

void PlaySoundComponent::Describe(engine::Type<PlaySoundComponent>& type) {
    type.Field("sound", &PlaySoundComponent::sound).Required();
    type.Field("volume", &PlaySoundComponent::volume);
    type.Field("randomPitch", &PlaySoundComponent::randomPitch);
    type.Field("is3D", &PlaySoundComponent::is3D);
    type.Field("description", &PlaySoundComponent::description);
    type.Action("PlaySound", &PlaySoundComponent::PlaySound);
}

void PlaySoundComponent::PlaySound() {
    // A zero vector asks the manager for a sound with no place in the world.
    const engine::Vec3 at = is3D ? GetTransform().Position() : engine::Vec3(0);
    // No cooldown and no single mode, so quick repeats overlap, each on its own source.
    engine::AudioSource& source = SoundManager::PlaySound(sound.Name(), false, false, 1, false, volume, 0, 0, at);
    // Each play draws its own pitch between 0.9 and 1.1.
    if (randomPitch) source.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
}

} // namespace game
