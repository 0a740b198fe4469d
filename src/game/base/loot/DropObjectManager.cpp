/*
 * Turns a loot count into pieces in the world: it settles how many pieces there are and what each
 * carries, picks a template, and starts each piece's motion. The three spawn overloads follow the
 * same path: piece count, candidate templates, MakePiece, then a fresh state, a position and an
 * animation for each piece. Name and outline go on after Init or Spawned, because that step clears
 * what an earlier use of a pooled piece left behind. Nothing is kept between drops; OnSpawned
 * tells listeners what was spawned.
 */
#include "game/base/loot/DropObjectManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObject.h"
#include "game/base/pieces/ResourceView.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"

namespace game {
namespace {

// Pack piece counts: the first bound that is at least the count gives the pieces.
constexpr std::pair<int, int> kDropPackCounts[] = {{500, 1}, {1000, 2}, {5000, 4}, {10000, 6}, {999999, 8}};

// Pieces of a data drop appear this far above the drop's point, so that they fall onto the ground.
constexpr engine::Vec3 kSpawnLift{0, 1, 0};

// One-by-one pieces pop this many seconds apart.
constexpr float kOneByOneStep = 0.025f;

} // namespace

ENGINE_REGISTER(DropObjectDataManager);

void DropObjectDataManager::Describe(engine::Type<DropObjectDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("Default", &DropObjectDataManager::Default);
    type.Field("EquipDefault", &DropObjectDataManager::EquipDefault);
    type.Field("EquipmentPrefabComponents", &DropObjectDataManager::EquipmentPrefabComponents);
    type.Field("ResourcePrefabComponents", &DropObjectDataManager::ResourcePrefabComponents);
    type.Field("WeaponPrefabComponents", &DropObjectDataManager::WeaponPrefabComponents);
}

// Callers divide by the result or loop up to it, so they stop first on 0 or below. A table pack
// takes the first bound that fits: 500 gives 1 piece, 750 gives 2 and 1500 gives 4.
int DropObjectManager::GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount) {
    if (count <= 0) return 0;
    // The piece count follows the count only for packs: 7 gives 7 pieces and 40 gives 15. Without
    // dropPack the second flag has no effect.
    if (dropPack && dropPackCountEqualsCount) return std::min(count, kCountEqualsLimit);
    if (dropPack)
        for (const auto& [bound, pieces] : kDropPackCounts)
            if (bound >= count) return pieces;
    // Also reached by a pack whose count is above the last bound of the table, so such a pack is
    // held to limitCount.
    return std::min(limitCount, count);
}

std::vector<int> DropObjectManager::PieceCounts(int count, const DropObjectData& data, int dropPackCount) {
    // A nonzero dropPackCount replaces the computed number and its limits. A negative one yields
    // an empty list: the loop does not run, and the clamp in reserve keeps it from turning into a
    // huge unsigned size.
    const int pieces = dropPackCount != 0
                           ? dropPackCount
                           : GetDropCount(count, data.DropPack, data.DropPackCountEqualsCount, kLimitCount);
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(std::max(pieces, 0)));
    int remaining = count;
    // Each share is what remains divided by the pieces still to come, so rounding is spread
    // towards the end. 10 over 4 pieces gives 10/4=2, 8/3=2, 6/2=3 and 3/1=3, which adds up to 10
    // again.
    for (int left = pieces; left > 0; --left) {
        if (!data.DropPack && !data.DropAddOnlyWhenTake) {
            counts.push_back(count);
            continue;
        }
        const int share = remaining / left;
        counts.push_back(share == 0 ? 1 : share);
        remaining -= share;
    }
    return counts;
}

bool DropObjectManager::IsEquipment(int id) {
    return EntitiesDataManager::FindComponent<EquipmentTypeComponent>(id) != nullptr;
}

std::vector<std::string> DropObjectManager::GetPrefabComponents(int id) {
    std::vector<std::string> candidates;
    const auto* record = EntitiesDataManager::GetManagerData<DropObjectDataManager>();
    if (record) {
        // Only one branch of this chain runs. An id with a weapon component never reaches the
        // equipment branch, so without a family entry it goes on to its PrefabData and Default,
        // not to EquipDefault.
        if (const auto* weapon = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(id)) {
            if (const std::string* found = record->WeaponPrefabComponents.Find(weapon->WeaponType))
                candidates.push_back(*found);
        } else if (const auto* equipment = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(id)) {
            const std::string* found = record->EquipmentPrefabComponents.Find(equipment->Type);
            candidates.push_back(found ? *found : record->EquipDefault);
        } else if (const std::string* found = record->ResourcePrefabComponents.Find(id)) {
            candidates.push_back(*found);
        }
    }
    if (const auto* prefab = EntitiesDataManager::FindComponent<PrefabData>(id))
        candidates.push_back(prefab->PrefabComponent);
    if (record) candidates.push_back(record->Default);
    // Unset template names are dropped here so that none is handed to Instantiate. The order of
    // the rest is kept, and the list may end up empty, which the spawns check for.
    std::erase(candidates, std::string());
    return candidates;
}

namespace {

// A piece of the first candidate template that carries a DropObject, or null; other instances go straight back.
DropObject* MakePiece(const std::vector<std::string>& candidates, std::size_t& chosen) {
    // The caller keeps `chosen` for the whole drop. It stays on the template that worked, so the
    // next piece starts there and rejected templates are not instantiated again; once it reaches
    // the end, every later call returns null.
    for (; chosen < candidates.size(); ++chosen) {
        PrefabComponent* instance = PrefabsManager::Instantiate(candidates[chosen]);
        if (!instance) continue;
        if (auto* piece = instance->GetObject().Get<DropObject>()) return piece;
        PrefabsManager::Destroy(instance);
    }
    return nullptr;
}

// An id without a rarity component counts as Common.
RarityType RarityOf(int id) {
    const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(id);
    return rarity ? rarity->RarityType : RarityType::Common;
}

// Where every spawned piece appears, and how big.
void Place(DropObject& piece, engine::Vec3 at, bool autoTake) {
    engine::Transform& transform = piece.GetTransform();
    transform.SetPosition(at);
    transform.SetLocalScale(engine::Vec3(autoTake ? 1.0f : 0.0f));
}

// An equipment item on the ground wears the rim of its rarity.
void RimByRarity(DropObject& piece, int id) {
    if (DropObjectManager::IsEquipment(id)) piece.SetOutline(RarityOf(id));
}

// An empty name or an all-zero colour means that none was given. Since this runs after
// RimByRarity, a given colour replaces the rarity rim, and otherwise that rim stays.
void Label(DropObject& piece, const std::string& name, const engine::Color& outline) {
    if (!name.empty()) piece.SetText(name);
    if (outline != engine::Color{0, 0, 0, 0}) piece.SetOutline(outline);
}

} // namespace

int DropObjectManager::SpawnDropObject(int id, int count, engine::Vec3 pos, const DropObjectData& data,
                                       int dropPackCount, engine::Object* parent) {
    // All shares are fixed before any piece is made, so that the shares of pieces that fail can
    // still be added up at the end.
    const std::vector<int> counts = PieceCounts(count, data, dropPackCount);
    if (counts.empty()) return 0;
    const std::vector<std::string> candidates = GetPrefabComponents(id);
    std::size_t chosen = 0;
    std::size_t made = 0;
    // With no candidates the loop is skipped without a log entry and `made` stays 0, so every
    // share counts as unseen below.
    for (; !candidates.empty() && made < counts.size(); ++made) {
        DropObject* piece = MakePiece(candidates, chosen);
        if (!piece) {
            engine::Log::Error("No loot piece template of {} carries a DropObject", id);
            break;
        }
        piece->GetObject().SetActive(true);
        Place(*piece, pos + kSpawnLift, data.AutoTake);
        piece->Init(id, count, counts[made], data, parent);
        // A piece that flies straight into the hero is never seen lying, so it goes without the rim.
        if (data.DropAndTake) {
            piece->PlayDropAndTakeAnimation(float(made), made + 1 == counts.size());
        } else {
            RimByRarity(*piece, id);
            if (data.DropPack || data.DropAddOnlyWhenTake)
                piece->PlayDropAnimationPack(counts[made]);
            else
                piece->PlayDropAnimation(data.LifeTime, data.AutoTake);
        }
        Label(*piece, data.NameText, data.OutlineColor);
    }
    // Listeners get all planned shares here, including those for which no piece could be made.
    OnSpawned.Raise(id, counts);
    if (!data.DropAddOnlyWhenTake) return 0;
    // Adds up the shares from the first piece that was not made. With shares 2, 2, 3, 3 and two
    // pieces made, the caller gets 6 back to grant.
    int unseen = 0;
    for (std::size_t left = made; left < counts.size(); ++left) unseen += counts[left];
    return unseen;
}

void DropObjectManager::SpawnDropObject(int id, engine::Vec3 pos, float lifetime, bool autoTake, int count,
                                        bool dropAndTake, bool dropPack, int dropPackCount,
                                        bool dropPackCountEqualsCount, const std::string& nameText,
                                        engine::Color outline) {
    const int pieces =
        dropPackCount != 0 ? dropPackCount : GetDropCount(count, dropPack, dropPackCountEqualsCount, kLimitCount);
    if (pieces <= 0) return;
    const std::vector<std::string> candidates = GetPrefabComponents(id);
    std::size_t chosen = 0;
    std::vector<int> counts;
    for (int index = 0; index < pieces && !candidates.empty(); ++index) {
        DropObject* piece = MakePiece(candidates, chosen);
        if (!piece) {
            engine::Log::Error("No loot piece template of {} carries a DropObject", id);
            break;
        }
        piece->GetObject().SetActive(true);
        // The division is safe from zero because of the return above. A pack of 1500 with no
        // dropPackCount, sized by the table, makes 4 pieces of 375.
        const int carried = dropPack ? count / pieces : count;
        piece->Spawned(id, carried, std::nullopt);
        Place(*piece, pos, autoTake);
        // Recorded only once a piece exists, so OnSpawned reports the pieces made, not the planned
        // number. With no candidates the event is still raised, with an empty list.
        counts.push_back(carried);
        if (dropAndTake) {
            piece->PlayDropAndTakeAnimation(float(index), index + 1 == pieces);
        } else {
            RimByRarity(*piece, id);
            if (dropPack)
                piece->PlayDropAnimationPack(carried);
            else
                piece->PlayDropAnimation(lifetime, autoTake);
        }
        Label(*piece, nameText, outline);
    }
    OnSpawned.Raise(id, counts);
}

void DropObjectManager::SpawnDropObject(int id, engine::Vec3 pos, float lifetime, bool autoTake, int count,
                                        int limitCount, DropObjectAnim anim) {
    const int pieces = GetDropCount(count, false, false, limitCount);
    if (pieces <= 0) return;
    const std::vector<std::string> candidates = GetPrefabComponents(id);
    // Unlike the other two forms, this one leaves without raising OnSpawned when there is no
    // template to try.
    if (candidates.empty()) return;
    std::size_t chosen = 0;
    std::vector<int> counts;
    // A drop that flies in at once counts itself once, with the piece that would be the tenth.
    const int countingPiece = std::min(kLimitCount, count) - 1;
    for (int index = 0; index < pieces; ++index) {
        DropObject* piece = MakePiece(candidates, chosen);
        if (!piece) {
            engine::Log::Error("No loot piece template of {} carries a DropObject", id);
            break;
        }
        piece->GetObject().SetActive(true);
        piece->Spawned(id, count, std::nullopt);
        Place(*piece, pos, autoTake);
        RimByRarity(*piece, id);
        counts.push_back(count);
        switch (anim) {
        case DropObjectAnim::DropInRadius:
            piece->PlayDropAnimation(lifetime, autoTake);
            break;
        // RimByRarity has coloured equipment only; this case gives the rim to any id, with Common
        // as the fallback.
        case DropObjectAnim::DropInRadiusWithRarityOutline:
            piece->SetOutline(RarityOf(id));
            piece->PlayDropAnimation(lifetime, autoTake);
            break;
        // The pieces are told not to show the count, because it is shown from here at the drop
        // point. For a count of 4 that happens at index 3, for 50 at index 9.
        case DropObjectAnim::DropAndTake:
            piece->PlayDropAndTakeAnimation(float(index), false);
            if (index == countingPiece) ResourceView::Show(count, pos, id);
            break;
        case DropObjectAnim::DropAndTakeClear:
            piece->DropAndTakeClearAnimation();
            break;
        // The delay grows with the index: the first piece has none, the fifth waits 0.1 seconds
        // and the tenth 0.225.
        case DropObjectAnim::DropAndTakeOneByOne:
            // The piece waits where it appeared until its turn; a piece handed back meanwhile is not touched.
            DelayCallManager::DelayCall(engine::Callback<>(piece, [piece] { piece->DropAndTakeClearAnimation(); }),
                                        kOneByOneStep * static_cast<float>(index));
            break;
        case DropObjectAnim::DropPackInRadius:
            // Only the animation gets the share, 5 for a count of 50 over 10 pieces; Spawned and
            // OnSpawned were given the whole count.
            piece->PlayDropAnimationPack(count / pieces);
            break;
        case DropObjectAnim::DropToPlace:
            piece->PlayDropToPlaceAntTakeAnim(float(index));
            break;
        case DropObjectAnim::DropToPlaceAndTake:
            break;
        }
    }
    OnSpawned.Raise(id, counts);
}

} // namespace game
