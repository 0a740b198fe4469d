/*
 * Registers the listener component, which has no fields to describe, and keeps it known to Audio
 * while enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/reflect/Type.h"

namespace engine {

ENGINE_REGISTER(AudioListener);

void AudioListener::Describe(Type<AudioListener>&) {}
void AudioListener::WhenEnabled() { Audio::AddListener(*this); }
void AudioListener::WhenDisabled() { Audio::RemoveListener(*this); }

} // namespace engine
