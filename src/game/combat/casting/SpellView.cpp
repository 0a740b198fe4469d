/*
 * Spawns spell visuals through PrefabsManager and passes spell sounds to whoever listens to
 * OnPlaySound. SpawnHitEffect builds on Spawn.
 */
#include "game/combat/casting/SpellView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

namespace {

constexpr float kSoundVolume = 1;

} // namespace

PrefabComponent* SpellView::Spawn(std::string_view templateName, engine::Vec3 local, engine::Object* parent) {
    if (templateName.empty()) return nullptr;
    PrefabComponent* instance = PrefabsManager::Instantiate(templateName, parent);
    if (!instance) return nullptr;
    engine::Transform& transform = instance->GetTransform();
    // With a parent the vector is an offset below it, without one a world position.
    if (parent)
        transform.SetLocalPosition(local);
    else
        transform.SetPosition(local);
    // Activation follows placement, so code that runs on activation reads the final position.
    instance->GetObject().SetActive(true);
    return instance;
}

void SpellView::PlaySound(std::string_view clip, engine::Vec3 position, float cooldown) {
    if (clip.empty()) return;
    OnPlaySound.RaiseGuarded(clip, position, kSoundVolume, cooldown);
}

void SpellView::SpawnHitEffect(std::string_view templateName, Health& target, bool attach) {
    if (templateName.empty()) return;
    const engine::Vec3 at = target.GetTransform().Position() + engine::axis::Up * (target.UnitHeight / 2);
    PrefabComponent* effect = Spawn(templateName, at);
    // Spawned without a parent first, because `at` is a world position and Spawn would read it as
    // a local offset if given one.
    if (effect && attach) effect->GetObject().SetParent(&target.GetObject(), true);
}

} // namespace game
