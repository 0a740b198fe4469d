/*
 * Registers the saved settings and the designers' volume table with the engine's reflection,
 * naming each field.
 */
#include "game/ui/sound/SoundSettings.h"

#include "engine/reflect/Type.h"
#include "game/ui/sound/SoundData.h"

namespace game {

ENGINE_REGISTER(SoundSettings);
ENGINE_REGISTER(SoundData);

void SoundSettings::Describe(engine::Type<SoundSettings>& type) {
    // SoundManager::Load accepts a record only if this comes back true, so it has to be described
    // along with the settings themselves.
    type.Field("IsCreated", &SoundSettings::IsCreated);
    type.Field("soundVolume", &SoundSettings::soundVolume);
    type.Field("musicVolume", &SoundSettings::musicVolume);
    type.Field("soundEnabled", &SoundSettings::soundEnabled);
    type.Field("musicEnabled", &SoundSettings::musicEnabled);
    type.Field("vibrationEnabled", &SoundSettings::vibrationEnabled);
}

void SoundData::Describe(engine::Type<SoundData>& type) {
    type.Base<IEManagerData>();
    type.Field("Volumes", &SoundData::Volumes);
}

} // namespace game
