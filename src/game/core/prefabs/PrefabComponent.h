// The mark of every object made from a template at run time: its template key and how it is recycled.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace game {

/// A new authoring key: the digits of `randomPart` (0 to 254) and then those of the Unix time in seconds, taken
/// as a single-precision float and rounded up. So 242 at 1687890304 s gives "2421687890304".
std::string MakeAuthoringKey(int randomPart, double unixSeconds);
/// The same with a random part and the current time.
std::string MakeAuthoringKey();

/// On each template and on each instance made from it. A poolable instance goes back to the pool 0.1 s of game
/// time after it is deactivated (also when reactivated meanwhile) unless NotDisableDestroy is set.
class PrefabComponent final : public engine::Component {
public:
    static void Describe(engine::Type<PrefabComponent>& type);

    static constexpr float kReturnDelaySeconds = 0.1f;

    /// The template key: the key of the instance's pool stack.
    std::string UniqueId;
    bool CanPool = false;
    bool NotDisableDestroy = false;
    /// Fresh instances of this template are handed back at every level change.
    bool DestroyOnLevelChange = false;
    /// Idle in the pool, under the hidden holder.
    bool InPoolNow = false;
    /// Authoring value; the running game neither reads nor sets it.
    bool addToPoolOnLevelUnload = false;

    /// Raised when the instance enters the pool; views reset their looks here.
    engine::Event<PrefabComponent&> OnAddToPoolEvent;

    /// Subscribes the instance to the level's before-unload sweep, at most once; false unsubscribes.
    void SetAddToPoolOnLevelUnload(bool value);
    /// The before-unload handler: an instance not in the pool is handed back.
    void AddToPool();
    /// Hands its own object back to PrefabsManager.
    void Destroy();
    /// Called by the pool as the instance enters it.
    void OnAddToPool();
    /// Authoring command: gives the template a new key.
    void SetUniqueId() { UniqueId = MakeAuthoringKey(); }

private:
    void WhenDisabled() override;
    void WhenDestroyed() override;

    DelayCallData delayedAddToPool;
};

/// Hands its object back to PrefabsManager `destroyTime` seconds of game time after each activation.
class AutoDestroy final : public engine::Component {
public:
    static void Describe(engine::Type<AutoDestroy>& type);

    float destroyTime = 1;

    /// Cancels the pending hand-back.
    void Cancel();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void HandBack();

    DelayCallData delayedDestroy;
};

} // namespace game
