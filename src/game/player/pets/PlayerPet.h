// The hero's end of the pet: spawns the current pet and swaps it when the choice changes.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/player/pets/PetsManager.h"

namespace game {

class Pet;

/// On the player object. The saved pet comes out as soon as the hero starts, not only on a later change; it lives in
/// the hero's scene, so station changes leave it be.
class PlayerPet final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerPet>& type);

    /// Far from anything, so that the pet's first check brings it beside the hero.
    static constexpr engine::Vec3 kSpawnFarAway{999, 999, 999};

    /// The template of each kind of pet; a kind without one spawns nothing.
    engine::OrderedMap<PetType, engine::TemplateRef> pets;

    /// Raised with the pet when it jumps back to the hero; riders of moving platforms carry it along.
    static inline engine::Event<Pet&> OnPetTeleportToMaster;

    /// The spawned pet, or null.
    Pet* CurrentPet() const { return currentPet.Get(); }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void PetCheck();
    void OnPetTeleport();

    engine::Ref<Pet> currentPet;
};

} // namespace game
