#include "game/combat/health/Shield.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER(Shield);

void Shield::Describe(engine::Type<Shield>& type) {
    type.Field("activeShieldEffect", &Shield::activeShieldEffect);
    type.Field("onShieldEndEffect", &Shield::onShieldEndEffect);
    type.Field("onShieldHitEffect", &Shield::onShieldHitEffect);
}

void Shield::Play(const engine::Ref<engine::Object>& view) {
    if (!view) return;
    // Switching off first restarts a one-shot view that is still showing.
    view->SetActive(false);
    view->SetActive(true);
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
    if (activeShieldEffect) activeShieldEffect->SetActive(false);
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
