/*
 * Holds the owned mounts and the chosen one in a single record, created on first need and reached
 * through S(). Unlocking writes the record at once, while choosing only changes it in memory and
 * raises OnSetMount; the choice is stored by the next Save, from the save event or a later unlock.
 */
#include "game/player/mounts/PlayerStableManager.h"

#include <algorithm>

#include "engine/reflect/Codec.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {
namespace {

struct State {
    PlayerStableManager::MountSave save;
};

State* state = nullptr;

State& S() {
    if (state) return *state;
    state = new State();
    // When nothing can be loaded the fresh record stays: no mounts owned and None chosen.
    if (std::optional<PlayerStableManager::MountSave> loaded =
            SaveLoadDataManager::TryLoadValue<PlayerStableManager::MountSave>(PlayerStableManager::MountSave::SaveKey))
        state->save = std::move(*loaded);
    // Removing before adding keeps Save from being subscribed twice.
    ApplicationLoader::SaveEvent.Remove(&PlayerStableManager::Save);
    ApplicationLoader::SaveEvent.Add(&PlayerStableManager::Save);
    return *state;
}

const std::vector<std::pair<std::string, std::int64_t>>& MountValues() {
    return engine::detail::EnumValues(typeid(MountType), EngineEnumText(MountType{}));
}

} // namespace

ENGINE_REGISTER(PlayerStableManager::MountSave);

void PlayerStableManager::MountSave::Describe(engine::Type<MountSave>& type) {
    type.Field("AvailableMounts", &MountSave::AvailableMounts);
    type.Field("CurrentMount", &MountSave::CurrentMount);
}

const std::vector<MountType>& PlayerStableManager::GetAvailableMounts() { return S().save.AvailableMounts; }

MountType PlayerStableManager::GetCurrentMount() { return S().save.CurrentMount; }

bool PlayerStableManager::IsAvailableMount(MountType mount) {
    const std::vector<MountType>& mounts = S().save.AvailableMounts;
    return std::find(mounts.begin(), mounts.end(), mount) != mounts.end();
}

void PlayerStableManager::UnlockMount(MountType mount) {
    // Keeps a kind from entering the list twice and spares a needless write.
    if (IsAvailableMount(mount)) return;
    S().save.AvailableMounts.push_back(mount);
    Save();
}

void PlayerStableManager::SetCurrentMount(MountType mount) {
    if (!IsAvailableMount(mount)) return;
    S().save.CurrentMount = mount;
    OnSetMount.Raise();
}

// Gives the position in the list, not the enum number. An unlisted value gets 0, the same answer
// as the first entry.
int PlayerStableManager::GetMountTypeIndex(MountType mount) {
    const auto& values = MountValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].second == static_cast<std::int64_t>(mount)) return static_cast<int>(i);
    return 0;
}

// Matches the enum number, not the position: 2 gives Sheep, 7 gives None.
MountType PlayerStableManager::GetMountTypeIndex(int index) {
    for (const auto& [name, value] : MountValues())
        if (value == index) return static_cast<MountType>(value);
    return MountType::None;
}

void PlayerStableManager::Save() { SaveLoadDataManager::SaveValue(MountSave::SaveKey, S().save); }

void PlayerStableManager::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&PlayerStableManager::Save);
    delete state;
    // With the pointer null, the next S() loads from storage again.
    state = nullptr;
}

} // namespace game
