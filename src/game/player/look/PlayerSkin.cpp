/*
 * Keeps the record of owned and worn skins in a lazily created static state, and lets the hero's
 * component apply it to his body. Static calls reach the record through `S()`, which loads it and
 * hooks it to the save event, so they work with no hero in the scene. A living hero registers
 * himself as the instance when created and applies the saved skin when started.
 * `ChangeCurrPlayerSkin` is where the look, the record and the change event are brought together.
 */
#include "game/player/look/PlayerSkin.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

namespace {

struct State {
    PlayerSkinSave save;
    engine::Ref<PlayerSkin> instance;
};

State* state = nullptr;

// Reads `state` directly rather than through `S()`, so the state must exist by the time this runs.
// `S()` assigns the pointer before its own call here.
void Save() { SaveLoadDataManager::SaveValue(PlayerSkinSave::SaveKey, state->save); }

State& S() {
    if (!state) {
        state = new State;
        if (SaveLoadDataManager::Contains(PlayerSkinSave::SaveKey))
            state->save = SaveLoadDataManager::LoadValue<PlayerSkinSave>(PlayerSkinSave::SaveKey);
        else
            Save();
        // Removing before adding keeps the handler registered once, so one save event writes the
        // record once.
        ApplicationLoader::SaveEvent.Remove(&Save);
        ApplicationLoader::SaveEvent.Add(&Save);
    }
    return *state;
}

} // namespace

ENGINE_REGISTER(PlayerSkinSave);
ENGINE_REGISTER(PlayerSkinItem);
ENGINE_REGISTER(PlayerSkin);

void PlayerSkinSave::Describe(engine::Type<PlayerSkinSave>& type) {
    type.Field("CurrentSkinType", &PlayerSkinSave::CurrentSkinType);
    type.Field("AvailableSkins", &PlayerSkinSave::AvailableSkins);
}

void PlayerSkinItem::Describe(engine::Type<PlayerSkinItem>& type) {
    type.Field("playerSkinType", &PlayerSkinItem::playerSkinType);
    type.Field("container", &PlayerSkinItem::container).Required();
    type.Field("model", &PlayerSkinItem::model).Required();
    type.Field("head", &PlayerSkinItem::head);
    type.Field("helmetHead", &PlayerSkinItem::helmetHead);
}

// The default look counts as worn from the outset without its model being set, which gives the
// first change a look to switch off.
void PlayerSkinItem::WhenCreated() { isActiveNow = playerSkinType == PlayerSkinType::Default; }

void PlayerSkinItem::SetOn() {
    isActiveNow = true;
    if (engine::MeshRenderer* body = container.Get()) body->SetModel(model);
}

void PlayerSkin::Describe(engine::Type<PlayerSkin>&) {}

void PlayerSkin::Initialization() { S(); }

void PlayerSkin::ResetForTests() {
    delete state;
    state = nullptr;
    ApplicationLoader::SaveEvent.Remove(&Save);
}

PlayerSkin* PlayerSkin::Instance() { return S().instance.Get(); }

PlayerSkinType PlayerSkin::GetSaveCurrentSkin() { return S().save.CurrentSkinType; }

const std::vector<PlayerSkinType>& PlayerSkin::GetAvailablePlayerSkins() { return S().save.AvailableSkins; }

bool PlayerSkin::IsAvailablePlayerSkin(PlayerSkinType skin) {
    const std::vector<PlayerSkinType>& owned = S().save.AvailableSkins;
    return std::find(owned.begin(), owned.end(), skin) != owned.end();
}

// Without a hero no event is raised and nothing is drawn; the next hero picks the skin up from the
// record in `WhenStarted`.
void PlayerSkin::ChangePlayerSkin(PlayerSkinType skin) {
    if (PlayerSkin* hero = Instance())
        hero->ChangeCurrPlayerSkin(skin);
    else if (IsAvailablePlayerSkin(skin))
        S().save.CurrentSkinType = skin;
}

void PlayerSkin::UnlockPlayerSkin(PlayerSkinType skin) {
    if (IsAvailablePlayerSkin(skin)) return;
    S().save.AvailableSkins.push_back(skin);
    OnPlayerSkinUnlock.Raise(skin);
}

void PlayerSkin::WhenCreated() {
    S().instance = this;
    for (PlayerSkinItem* item : GetObject().GetAllInChildren<PlayerSkinItem>(true)) playerSkinItems.emplace_back(item);
}

void PlayerSkin::WhenStarted() { ChangePlayerSkin(GetSaveCurrentSkin()); }

void PlayerSkin::WhenDestroyed() {
    // Tests `state` itself, as `S()` would load the record again during teardown. The comparison
    // keeps a hero going away from clearing another who has registered since.
    if (state && state->instance.Get() == this) state->instance = nullptr;
}

void PlayerSkin::EveryFrame() {
    if (!engine::Input::KeyPressedThisFrame(kToggleKey)) return;
    const PlayerSkinType other =
        GetSaveCurrentSkin() == PlayerSkinType::ArenaSkin ? PlayerSkinType::Default : PlayerSkinType::ArenaSkin;
    // Unlocking has to come first, because the change is refused for a skin that is not owned.
    // From any look but the arena one, the key leads to the arena.
    UnlockPlayerSkin(other);
    ChangeCurrPlayerSkin(other);
}

PlayerSkinItem* PlayerSkin::GetPlayerSkin(PlayerSkinType skin) const {
    for (const engine::Ref<PlayerSkinItem>& item : playerSkinItems)
        if (item && item->playerSkinType == skin) return item.Get();
    return nullptr;
}

PlayerSkinItem* PlayerSkin::GetCurrentPlayerSkin() const {
    for (const engine::Ref<PlayerSkinItem>& item : playerSkinItems)
        if (item && item->IsActiveNow()) return item.Get();
    return nullptr;
}

void PlayerSkin::ChangeCurrPlayerSkin(PlayerSkinType skin) {
    if (!IsAvailablePlayerSkin(skin)) return;
    PlayerSkinItem* next = GetPlayerSkin(skin);
    if (!next) return;
    // Both refusals come earlier, so a failed change leaves the old look on. Off must precede on:
    // when the skin is already worn, both calls reach the same item, and the reverse order would
    // leave no look marked active.
    if (PlayerSkinItem* now = GetCurrentPlayerSkin()) now->SetOff();
    next->SetOn();
    S().save.CurrentSkinType = skin;
    OnChangePlayerSkin.Raise(skin);
}

} // namespace game
