// The sound device, opened on first use. With none, or with one that fails, the game plays on in silence: every
// source keeps its state on the frame clock exactly as it would with sound.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct AudioClip;
class AudioSource;
class AudioListener;

class Audio {
public:
    /// Keeps the device closed for the rest of the run; tests call it first so they hear nothing and need nothing.
    static void UseSilence();
    /// True once a device is open and working.
    static bool HasDevice();
    /// Hands a clip's samples to the device and frees them; nothing in silence.
    static void Upload(AudioClip& clip);

    /// The listener that hears positioned sounds: the most recently enabled one, or null.
    static AudioListener* Listener();
    /// Where positioned sounds are heard from: the listener's position, or the origin with none.
    static Vec3 ListenerPosition();

    /// Advances every source by this frame's real time and mirrors it on the device; the late phase runs it.
    static void Update();

    static void AddSource(AudioSource& source);
    static void RemoveSource(AudioSource& source);
    static void AddListener(AudioListener& listener);
    static void RemoveListener(AudioListener& listener);

    /// The device's source for a playing source, made on demand; 0 in silence.
    static unsigned DeviceSource(AudioSource& source);
    static void ReleaseDeviceSource(unsigned id);
};

} // namespace engine
