/*
 * Keeps one marker per id and decides which of them are switched on. Creating, retargeting or
 * destroying a marker changes the map or the target first and then runs RefreshShownItems, which
 * ranks the markers that still have a target and activates the leading ones. Beside the map lies a
 * list of screen boxes for the current frame, read through TakenPlaces and extended through
 * ClaimPlace. Both sit in one State, reached through S().
 */
#include "game/ui/markers/TargetLocationManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/markers/TargetLocationItem.h"
#include "game/ui/markers/TargetLocationPanel.h"

namespace game {

namespace {

struct State {
    engine::OrderedMap<std::string, engine::Ref<TargetLocationItem>> items;
    // The markers placed on the frame `takenOn`, in the order they were placed.
    std::vector<engine::PixelRect> taken;
    std::int64_t takenOn = -1;
};

State* state = nullptr;

// Made on first use and never freed. There is no lock, so all calls must come from one thread.
State& S() {
    if (!state) state = new State;
    return *state;
}

// The list of places taken, emptied when a new frame has begun.
std::vector<engine::PixelRect>& Taken() {
    State& s = S();
    const std::int64_t frame = engine::Time::FrameCount();
    // Boxes claimed on frame 100 last through that frame; the first call on frame 101 clears them
    // and stamps 101, so nobody has to end a frame explicitly.
    if (s.takenOn != frame) {
        s.taken.clear();
        s.takenOn = frame;
    }
    return s.taken;
}

// Seen through Ref, so that a marker destroyed with its scene counts as gone.
TargetLocationItem* Find(std::string_view id) {
    const engine::Ref<TargetLocationItem>* found = S().items.Find(std::string(id));
    return found ? found->Get() : nullptr;
}

// With the id "Quest" the object is called "Marker Quest" while in use, and plain "Marker" once
// DestroyItem hands it back.
constexpr const char* kPooledName = "Marker";

} // namespace

void TargetLocationManager::CreateItem(std::string_view id, TargetLocationType type, engine::Object* target) {
    // Only a live marker is retargeted, and `type` is ignored then. An entry whose marker was
    // destroyed finds null here, so a new one is made and InsertOrAssign replaces the dead entry.
    if (TargetLocationItem* item = Find(id)) {
        item->SetTargetGameObject(target);
        RefreshShownItems();
        return;
    }
    const auto* data = EntitiesDataManager::GetManagerData<TargetLocationDataManager>();
    const TargetLocationData* look = data ? data->Datas.Find(type) : nullptr;
    TargetLocationPanel* panel = TargetLocationPanel::Instance();
    // A look that was found implies that `data` is not null, which is why `data` is used below
    // without a check of its own.
    if (!look || !panel) {
        engine::Log::Error("no marker '{}': {}", id, !look ? "its kind has no look" : "no marker panel");
        return;
    }
    PrefabComponent* made = PrefabsManager::Instantiate(data->PrefabComponent, &panel->GetObject());
    TargetLocationItem* item = made ? made->GetObject().Get<TargetLocationItem>() : nullptr;
    if (!item) {
        engine::Log::Error("no marker '{}': template '{}' has no marker", id, data->PrefabComponent);
        // The instance already exists under the panel but was never registered, so no id could
        // reach it later.
        if (made) PrefabsManager::Destroy(made);
        return;
    }
    if (auto* rect = item->GetObject().Get<engine::RectTransform>()) rect->Stretch();
    // Named after what it points at, so that each marker on the edge can be told from the others.
    item->GetObject().SetName(std::string(kPooledName) + " " + std::string(id));
    // Registering and initializing both come before the refresh, which walks the map and reads
    // each marker's target, kind and distance.
    S().items.InsertOrAssign(std::string(id), engine::Ref<TargetLocationItem>(item));
    item->Initialize(std::string(id), type, *look, target);
    RefreshShownItems();
}

void TargetLocationManager::DestroyItem(std::string_view id) {
    State& s = S();
    const std::string key(id);
    if (!s.items.Contains(key)) return;
    // Taken before the erase, because Find goes through the map. It is null when the marker went
    // with its scene; the stale entry is still erased.
    TargetLocationItem* item = Find(id);
    s.items.Erase(key);
    if (item) {
        item->SetActiveItem(false);
        // Handed back to the pool, it no longer answers to what it pointed at.
        item->GetObject().SetName(kPooledName);
        PrefabsManager::Destroy(&item->GetObject());
    }
    RefreshShownItems();
}

TargetLocationItem* TargetLocationManager::GetItem(std::string_view id) { return Find(id); }

void TargetLocationManager::ShowPanel() {
    if (TargetLocationPanel* panel = TargetLocationPanel::Instance()) panel->Show();
}

void TargetLocationManager::HidePanel() {
    if (TargetLocationPanel* panel = TargetLocationPanel::Instance()) panel->Hide();
}

void TargetLocationManager::RefreshShownItems() {
    struct Candidate {
        TargetLocationItem* item;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, ref] : S().items) {
        TargetLocationItem* item = ref.Get();
        if (!item) continue;
        // Hidden at once and left out of the ranking, so a marker without a target uses up none of
        // the places.
        if (!item->Target())
            item->SetActiveItem(false);
        else
            candidates.push_back({item, item->DistanceToPlayer()});
    }
    // Kinds 0, 0 and 1 at distances 30, 10 and 5 come out as 10, 30, 5: the nearest is last
    // because its kind is higher. The stable sort leaves equal markers in the map's order, so ties
    // do not swap between refreshes.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const int kindA = static_cast<int>(a.item->Type());
        const int kindB = static_cast<int>(b.item->Type());
        return kindA != kindB ? kindA < kindB : a.distance < b.distance;
    });
    // Every candidate is set, not just the leading ones: with seven, indexes 0 to 4 go on and 5
    // and 6 go off, which hides a marker that has just been outranked.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i].item->SetActiveItem(i < static_cast<std::size_t>(LimitItems));
}

// The span looks into the live list. Finish reading it before calling ClaimPlace, since adding a
// box may move the storage.
std::span<const engine::PixelRect> TargetLocationManager::TakenPlaces() { return Taken(); }

void TargetLocationManager::ClaimPlace(const engine::PixelRect& box) { Taken().push_back(box); }

void TargetLocationManager::Reset() {
    State& s = S();
    s.taken.clear();
    s.takenOn = -1;
    for (const auto& [id, ref] : s.items)
        if (TargetLocationItem* item = ref.Get()) PrefabsManager::Destroy(&item->GetObject());
    s.items.Clear();
}

} // namespace game
