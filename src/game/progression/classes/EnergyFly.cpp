#include "game/progression/classes/EnergyFly.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(EnergyFly);

void EnergyFly::Describe(engine::Type<EnergyFly>& type) {
    type.Field("boom", &EnergyFly::boom);
    type.Field("particle", &EnergyFly::particle);
    type.Field("impactParticle", &EnergyFly::impactParticle);
    type.Field("collider", &EnergyFly::collider);
    type.Field("touchTag", &EnergyFly::touchTag);
}

void EnergyFly::WhenCreated() {
    if (!collider) collider = GetObject().Get<engine::Collider>();
}

void EnergyFly::WhenTriggerEntered(engine::Collider& other) {
    if (taken || (!touchTag.empty() && !other.GetObject().HasTag(touchTag))) return;
    taken = true;
    SoundManager::PlaySound("BatteryPUp");
    if (engine::ParticleSystem* own = particle.Get()) own->Stop();
    if (engine::ParticleSystem* impact = impactParticle.Get()) {
        impact->GetObject().SetActive(true);
        impact->GetObject().SetParent(nullptr, true);
        impact->Play();
        // Left where the touch was; it goes once its flash is over, as the burst does.
        engine::Object::Destroy(impact->GetObject(), kBoomSeconds);
    }
    // Detached, the burst is its own: its end is timed on it, not on the pick-up that is gone by then.
    engine::Object* burst = boom.Get();
    if (burst) {
        burst->SetParent(nullptr, true);
        burst->SetActive(true);
        engine::Object::Destroy(*burst, kBoomSeconds);
    }
    engine::Transform& self = GetTransform();
    engine::tween::Kill(self);
    if (collider) collider->SetEnabled(false);
    GetObject().SetParent(&other.GetObject(), true);
    engine::tween::Move(self, engine::Vec3(0, 1, 0), kFlySeconds, engine::tween::Space::Local);
    engine::tween::Scale(self, 0.0f, kShrinkSeconds);
    engine::tween::Punch(self, engine::tween::Wobble::Position, engine::Vec3(0, 2, 0), kShrinkSeconds, 10, 1);
    // The pick-up rides on what took it and goes with it, maybe before the punch is over; the burst is lit again at
    // the punch's end by a clock of its own, which lasts as long as the burst does.
    if (burst)
        engine::tween::Value(0.0f, 1.0f, kShrinkSeconds, engine::Callback<float>(burst, [](float) {}))
            .OnComplete({burst, [burst] { burst->SetActive(true); }});
    engine::Object::Destroy(GetObject(), kShrinkSeconds);
}

} // namespace game
