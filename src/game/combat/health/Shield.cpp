#include "game/combat/health/Shield.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(Shield);

void Shield::Describe(engine::Type<Shield>& type) {
    type.Field("activeShieldEffect", &Shield::activeShieldEffect);
    type.Field("onShieldEndEffect", &Shield::onShieldEndEffect);
    type.Field("onShieldHitEffect", &Shield::onShieldHitEffect);
}

// A view's particles start only once by themselves, so each hit and each end plays them again from the top; a
// view without particles is simply shown.
void Shield::Play(const engine::Ref<engine::Object>& view) {
    if (!view) return;
    view->SetActive(true);
    for (engine::ParticleSystem* particles : view->GetAllInChildren<engine::ParticleSystem>()) {
        particles->Stop(false);
        particles->Play(false);
    }
}

void Shield::StopActive() {
    if (!activeShieldEffect) return;
    for (engine::ParticleSystem* particles : activeShieldEffect->GetAllInChildren<engine::ParticleSystem>())
        particles->Stop(false, true);
    activeShieldEffect->SetActive(false);
}

float Shield::MaxShieldCapacity() const {
    float sum = 0;
    for (const auto& [id, capacity] : shields) sum += capacity;
    return sum;
}

void Shield::AddShield(const std::string& sourceId, float capacity) {
    if (currentShieldCapacity == 0) Play(activeShieldEffect);
    shields.InsertOrAssign(sourceId, capacity);
    UpdateShieldCapacity(capacity);
}

void Shield::UpdateShieldCapacity(float change) {
    if (change < 0) Play(onShieldHitEffect);
    const float next = currentShieldCapacity + change;
    currentShieldCapacity = next < 0 ? 0 : std::min(next, MaxShieldCapacity());
    if (currentShieldCapacity != 0) return;
    shields.Clear();
    StopActive();
    Play(onShieldEndEffect);
}

void Shield::RemoveShield(const std::string& sourceId) {
    const float* capacity = shields.Find(sourceId);
    if (!capacity) return;
    const float absorbed = MaxShieldCapacity() - currentShieldCapacity;
    const float remaining = *capacity - absorbed;
    shields.Erase(sourceId);
    // Hits so far are charged to the removed shield first, so the others keep what is left of them; adding what
    // it still held and clamping to the new sum does that, and ends the shield when none is left.
    if (remaining > 0) UpdateShieldCapacity(remaining);
}

} // namespace game
