/*
 * Keeps one lazily loaded record of the owned pets and the current one behind static calls. The
 * first call that needs the record goes through S(), which loads it and hooks Save to the
 * application's save event; later calls reach the same object. Unlocking writes the record at
 * once, while a change of the current pet is announced through OnSetPet and stored by the next
 * Save.
 */
#include "game/player/pets/PetsManager.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Codec.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {
namespace {

struct State {
    PetsManager::PetSave save;
};

State* state = nullptr;

State& S() {
    if (state) return *state;
    state = new State();
    // With no stored value the fresh record stays: no pets owned and None current.
    if (std::optional<PetsManager::PetSave> loaded =
            SaveLoadDataManager::TryLoadValue<PetsManager::PetSave>(PetsManager::PetSave::SaveKey))
        state->save = std::move(*loaded);
    // Removing first keeps Save from being hooked twice.
    ApplicationLoader::SaveEvent.Remove(&PetsManager::Save);
    ApplicationLoader::SaveEvent.Add(&PetsManager::Save);
    return *state;
}

const std::vector<std::pair<std::string, std::int64_t>>& PetValues() {
    return engine::detail::EnumValues(typeid(PetType), EngineEnumText(PetType{}));
}

AnalyticsParameters PetParameter(PetType pet) {
    for (const auto& [name, value] : PetValues())
        if (value == static_cast<std::int64_t>(pet)) return {{"petType", name}};
    // A number with no name in PetType is reported as its digits.
    return {{"petType", std::to_string(static_cast<int>(pet))}};
}

} // namespace

ENGINE_REGISTER(PetsManager::PetSave);

void PetsManager::PetSave::Describe(engine::Type<PetSave>& type) {
    type.Field("AvailablePets", &PetSave::AvailablePets);
    type.Field("CurrentPet", &PetSave::CurrentPet);
}

const std::vector<PetType>& PetsManager::GetAvailablePets() { return S().save.AvailablePets; }

PetType PetsManager::GetCurrentPet() { return S().save.CurrentPet; }

bool PetsManager::IsAvailablePet(PetType pet) {
    const std::vector<PetType>& pets = S().save.AvailablePets;
    return std::find(pets.begin(), pets.end(), pet) != pets.end();
}

void PetsManager::UnlockPet(PetType pet) {
    // Returning here keeps AvailablePets free of duplicates and sends no second analytics event.
    if (IsAvailablePet(pet)) return;
    S().save.AvailablePets.push_back(pet);
    Save();
    Analytics::CustomEvent("UnlockPet", PetParameter(pet));
}

void PetsManager::SetCurrentPet(PetType pet) {
    Analytics::CustomEvent("PetSet", PetParameter(pet));
    // None needs no ownership, as it is how a pet is put away. A refused pet leaves the current
    // one in place and raises nothing.
    if (pet != PetType::None && !IsAvailablePet(pet)) return;
    S().save.CurrentPet = pet;
    OnSetPet.Raise();
}

int PetsManager::GetPetTypeIndex(PetType pet) {
    const auto& values = PetValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].second == static_cast<std::int64_t>(pet)) return static_cast<int>(i);
    return 0;
}

PetType PetsManager::GetPetTypeIndex(int index) {
    // Compares with the values, not with their places: 1 gives Chicken, 7 gives None.
    for (const auto& [name, value] : PetValues())
        if (value == index) return static_cast<PetType>(value);
    return PetType::None;
}

void PetsManager::Save() { SaveLoadDataManager::SaveValue(PetSave::SaveKey, S().save); }

void PetsManager::ResetForTests() {
    // Unhooked before the delete, since a later save event would call S() and build the record
    // anew.
    ApplicationLoader::SaveEvent.Remove(&PetsManager::Save);
    delete state;
    state = nullptr;
}

} // namespace game
