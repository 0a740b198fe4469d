/*
 * Chooses tool models by the hero's mining power and swaps them on his mount points. The catalogue
 * registers itself as the static instance, builds its templates once and sorts them by level,
 * which the search in `Best` depends on. The view recomputes at the start and when the mining
 * power is among the changed characteristics. It then asks the catalogue for a model per mount
 * point and mounts a clone, so the catalogue's own copy stays available.
 */
#include "game/player/look/PlayerUpgradePrefabs.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/player/mining/PlayerMining.h"

namespace game {

namespace {

struct State {
    engine::Ref<PlayerUpgradePrefabs> instance;
};
State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

// Needs `items` sorted by rising level, since it stops at the first matching model above `level`.
// With matching levels 0, 2 and 5, a level of 3 gives the model of level 2. Models of another kind
// are skipped before their level is looked at, so they cannot end the search.
template <class Key>
PlayerUpgradeItem* Best(const std::vector<engine::Ref<PlayerUpgradeItem>>& items, Key key, int level) {
    PlayerUpgradeItem* best = nullptr;
    for (const engine::Ref<PlayerUpgradeItem>& ref : items) {
        PlayerUpgradeItem* item = ref.Get();
        if (!item || !key(*item)) continue;
        if (item->GetLevel() > level) break;
        best = item;
    }
    return best;
}

} // namespace

ENGINE_REGISTER(PlayerUpgradePrefabs);
ENGINE_REGISTER(PlayerUpgradeView);

void PlayerUpgradePrefabs::Describe(engine::Type<PlayerUpgradePrefabs>& type) {
    type.Field("prefabs", &PlayerUpgradePrefabs::prefabs);
}

PlayerUpgradePrefabs* PlayerUpgradePrefabs::Instance() { return S().instance.Get(); }

void PlayerUpgradePrefabs::WhenCreated() { S().instance = this; }

void PlayerUpgradePrefabs::Build() {
    if (built) return;
    // Building happens once per catalogue, so changes made to `prefabs` afterwards have no effect.
    built = true;
    for (const engine::TemplateRef& prefab : prefabs) {
        if (!prefab) continue;
        engine::Object& made = prefab.Instantiate(&GetObject());
        made.SetActive(false);
        if (PlayerUpgradeItem* item = made.Get<PlayerUpgradeItem>()) {
            items.emplace_back(item);
            continue;
        }
        engine::Log::Error("{}: the model {} has no PlayerUpgradeItem", GetObject().DebugName(), prefab.name);
        engine::Object::Destroy(made);
    }
    // The stable sort keeps equal levels in authored order, which is what lets `Best` settle a tie
    // on the last one authored.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->GetLevel() < b->GetLevel(); });
}

void PlayerUpgradePrefabs::WhenDestroyed() {
    // Only the registered catalogue clears the reference; one that has since been replaced leaves
    // its successor in place.
    if (state && state->instance.Get() == this) state->instance = nullptr;
}

const std::vector<engine::Ref<PlayerUpgradeItem>>& PlayerUpgradePrefabs::GetPrefabs() {
    Build();
    return items;
}

PlayerUpgradeItem* PlayerUpgradePrefabs::GetPrefab(PlayerUpgradeType type, int level) {
    Build();
    return Best(items, [type](const PlayerUpgradeItem& item) { return item.GetType() == type; }, level);
}

PlayerUpgradeItem* PlayerUpgradePrefabs::GetPrefab(UpgradeContainerType slot, int level) {
    Build();
    return Best(items, [slot](const PlayerUpgradeItem& item) { return item.GetContainerType() == slot; }, level);
}

void PlayerUpgradeView::Describe(engine::Type<PlayerUpgradeView>&) {}

bool PlayerUpgradeView::FollowsLevel(UpgradeContainerType slot) {
    return slot == UpgradeContainerType::Axe || slot == UpgradeContainerType::Pick;
}

void PlayerUpgradeView::WhenStarted() {
    if (Characteristics* stats = GetObject().GetInParent<Characteristics>(true))
        stats->OnUpdate.Add({this, &PlayerUpgradeView::OnCharacteristics});
    Refresh();
}

void PlayerUpgradeView::WhenDestroyed() {
    if (Characteristics* stats = GetObject().GetInParent<Characteristics>(true))
        stats->OnUpdate.Remove({this, &PlayerUpgradeView::OnCharacteristics});
}

void PlayerUpgradeView::OnCharacteristics(const std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), PlayerMining::POWER_CHARACTERISTIC_ID) != ids.end()) Refresh();
}

int PlayerUpgradeView::ReadLevel() {
    Characteristics* stats = GetObject().GetInParent<Characteristics>(true);
    // The cast drops any fraction, so a power of 2.9 reads as level 2. A view with no
    // characteristics above it works at level 0.
    return stats ? static_cast<int>(stats->GetCharacteristic(PlayerMining::POWER_CHARACTERISTIC_ID)) : 0;
}

void PlayerUpgradeView::Refresh() {
    // Read before the catalogue is looked for, so `Level` is up to date even when there is nothing
    // to mount from.
    level = ReadLevel();
    PlayerUpgradePrefabs* catalogue = PlayerUpgradePrefabs::Instance();
    if (!catalogue) return;
    for (PlayerUpgradeContainer* mount : GetObject().GetAllInChildren<PlayerUpgradeContainer>(true)) {
        if (!FollowsLevel(mount->GetType()) || mount->IsIgnoreViewUpgrade()) continue;
        PlayerUpgradeItem* wanted = catalogue->GetPrefab(mount->GetType(), level);
        const PlayerUpgradeItem* now = mount->GetItem();
        // Compares the mounted model with the wanted one, not with the hero's level. With axes of
        // levels 0 and 3, going from power 2 to 3 remounts, while going from 3 to 4 changes
        // nothing. When no model is low enough, the mounted one stays.
        if (!wanted || (now && now->GetLevel() == wanted->GetLevel() && now->GetType() == wanted->GetType())) continue;
        // The new model takes the old one's place in the hand, seen or hidden as the old one was.
        mount->DestroyItem();
        engine::Object& copy = engine::Templates::Clone(wanted->GetObject(), &mount->GetObject());
        copy.GetTransform().SetLocalPosition(engine::Vec3(0));
        copy.GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        copy.GetTransform().SetLocalScale(engine::Vec3(1));
        // The catalogue's models are kept inactive, so the clone is switched on itself; whether it
        // is seen then depends on the mount point above it.
        copy.SetActive(true);
        if (PlayerUpgradeItem* item = copy.Get<PlayerUpgradeItem>()) mount->SetNewItem(*item);
    }
}

} // namespace game
