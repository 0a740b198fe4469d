// The light, fog, sound and weather of the area the hero is in, switched as the hero walks between areas.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Light;
class ParticleSystem;
} // namespace engine

namespace game {

ENGINE_ENUM(AmbientType, int, None = 0, Green = 1, Dungeon = 2, Spiders = 3, Winter = 4, Arden = 5, Tropik = 6,
            Arena = 7);

/// One in each station scene. The fog range it switches on is the one the scene had when this was created.
class AmbientManager final : public engine::Component {
public:
    static void Describe(engine::Type<AmbientManager>& type);

    /// The latest created; null when no scene has one.
    static AmbientManager* Instance();

    /// Nothing when `ambientType` is already current. With `smooth` the fog and sun colours change at once and
    /// the ambient colours stay; without, the sun and the three ambient colours blend to the new ones over 2 s of
    /// game time.
    void SetAmbient(AmbientType ambientType, bool smooth = true);
    AmbientType CurrentAmbientType() const { return currentAmbientType; }

    /// The sun; the scene's brightest light when not set.
    engine::Ref<engine::Light> directionalLight;
    /// Weather; any of them may be missing.
    engine::Ref<engine::ParticleSystem> rain;
    engine::Ref<engine::ParticleSystem> snow;
    engine::Ref<engine::ParticleSystem> ardenLights;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void KillTweens();
    engine::Light* Sun();

    engine::Ref<engine::tween::Tween> currentSunColorTween;
    engine::Ref<engine::tween::Tween> currentSkyColorTween;
    engine::Ref<engine::tween::Tween> currentEquatorColorTween;
    engine::Ref<engine::tween::Tween> currentGroundColorTween;
    AmbientType currentAmbientType = AmbientType::None;
    float fogStart = 0;
    float fogEnd = 0;
};

} // namespace game
