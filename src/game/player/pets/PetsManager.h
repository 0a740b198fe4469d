// Which pets the player has freed and which one walks beside the hero; kept across restarts.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_ENUM(PetType, int, None = 0, Chicken = 1);

/// Static; loads its record on first use and joins the save event then.
class PetsManager {
public:
    /// The save record.
    struct PetSave {
        static constexpr const char* SaveKey = "PetSave";
        /// In unlock order.
        std::vector<PetType> AvailablePets;
        PetType CurrentPet = PetType::None;
        static void Describe(engine::Type<PetSave>& type);
    };

    /// Raised when the current pet is set, also to the one already current.
    static inline engine::Event<> OnSetPet;

    static const std::vector<PetType>& GetAvailablePets();
    static PetType GetCurrentPet();
    static bool IsAvailablePet(PetType pet);
    /// Stores the record at once; an owned pet changes nothing.
    static void UnlockPet(PetType pet);
    /// A pet not owned (other than None) only reports the attempt.
    static void SetCurrentPet(PetType pet);
    /// The value's place among PetType's values.
    static int GetPetTypeIndex(PetType pet);
    /// None for a number that is not a PetType.
    static PetType GetPetTypeIndex(int index);
    /// The save event's handler.
    static void Save();
    /// Forgets the record and the subscription, as a restart does; for tests.
    static void ResetForTests();
};

} // namespace game
