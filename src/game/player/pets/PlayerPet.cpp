/*
 * Keeps one spawned pet in step with PetsManager's current pet. PetCheck runs at start and after
 * OnSetPet: it removes a pet of the wrong kind, spawns the wanted one from its template and passes
 * that pet's teleport event on as the static OnPetTeleportToMaster.
 */
#include "game/player/pets/PlayerPet.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/pets/Pet.h"
#include "game/player/pets/PetsManager.h"

namespace game {

ENGINE_REGISTER(PlayerPet);

void PlayerPet::Describe(engine::Type<PlayerPet>& type) { type.Field("pets", &PlayerPet::pets); }

void PlayerPet::WhenStarted() {
    PetsManager::OnSetPet.Add({this, &PlayerPet::PetCheck});
    PetCheck();
}

void PlayerPet::WhenDestroyed() {
    PetsManager::OnSetPet.Remove({this, &PlayerPet::PetCheck});
    if (currentPet) currentPet->OnTeleportToMaster.Remove({this, &PlayerPet::OnPetTeleport});
}

void PlayerPet::PetCheck() {
    const PetType wanted = PetsManager::GetCurrentPet();
    // OnSetPet is raised for a repeated choice too; the pet already out is then left where it
    // stands.
    if (currentPet && currentPet->petType == wanted) return;
    if (currentPet) {
        currentPet->OnTeleportToMaster.Remove({this, &PlayerPet::OnPetTeleport});
        PrefabsManager::Destroy(&currentPet->GetObject());
        // Cleared before the early returns below, so CurrentPet() gives null when nothing replaces
        // the old pet.
        currentPet = nullptr;
    }
    const engine::TemplateRef* pet = pets.Find(wanted);
    if (wanted == PetType::None || !pet || !*pet) return;
    PrefabComponent* made = PrefabsManager::Instantiate(pet->name);
    if (!made) return;
    engine::Object& object = made->GetObject();
    // A pet left in another scene would share that scene's lifetime instead of the hero's.
    if (&object.GetScene() != &GetObject().GetScene()) object.MoveRootTo(GetObject().GetScene());
    object.GetTransform().SetPosition(kSpawnFarAway);
    currentPet = object.Get<Pet>();
    if (currentPet) currentPet->OnTeleportToMaster.Add({this, &PlayerPet::OnPetTeleport});
}

void PlayerPet::OnPetTeleport() {
    if (currentPet) OnPetTeleportToMaster.Raise(*currentPet);
}

} // namespace game
