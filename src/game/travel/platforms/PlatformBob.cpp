/*
 * Sets its object's local position and angles each frame from sines of one running clock, around
 * the local position held at creation.
 */
#include "game/travel/platforms/PlatformBob.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(PlatformBob);

void PlatformBob::Describe(engine::Type<PlatformBob>& type) {
    type.Field("height", &PlatformBob::height);
    type.Field("rock", &PlatformBob::rock);
    type.Field("period", &PlatformBob::period);
}

void PlatformBob::WhenCreated() { restPosition = GetTransform().LocalPosition(); }

void PlatformBob::EveryFrame() {
    time += engine::Time::Delta();
    // With period 2.6, time 0.65 is a quarter turn and gives the full height; a period of 0 holds
    // the phase at 0.
    const float phase = period > 0 ? time / period * 6.2831853f : 0;
    engine::Transform& at = GetTransform();
    at.SetLocalPosition(restPosition + engine::Vec3(0, height * std::sin(phase), 0));
    // Pitch and roll out of step, so the deck never tips on one line.
    at.SetLocalEulerAngles(engine::Vec3(rock * std::sin(phase * 0.7f + 1.0f), 0, rock * std::sin(phase * 1.3f)));
}

} // namespace game
