// Puts loot pieces into the world: how many, and what each stands for.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
class Object;
}

namespace game {

/// The piece templates: by resource id, by equipment kind, by weapon family, and the defaults; editor data.
struct DropObjectDataManager final : IEManagerData {
    std::string Default;
    /// An equipment item whose kind has no template of its own.
    std::string EquipDefault;
    engine::OrderedMap<EquipmentType, std::string> EquipmentPrefabComponents;
    engine::OrderedMap<int, std::string> ResourcePrefabComponents;
    /// The model a weapon case shows for each weapon family.
    engine::OrderedMap<WeaponType, std::string> WeaponPrefabComponents;

    static void Describe(engine::Type<DropObjectDataManager>& type);
};

/// How each piece of an animated drop moves; the order is saved in content by number.
ENGINE_ENUM(DropObjectAnim, int, DropInRadius = 0, DropInRadiusWithRarityOutline = 1, DropAndTake = 2,
            DropAndTakeClear = 3, DropAndTakeOneByOne = 4, DropPackInRadius = 5, DropToPlace = 6,
            DropToPlaceAndTake = 7);

/// Static; the caller grants the loot unless the data say DropAddOnlyWhenTake, in which case the pieces do.
class DropObjectManager {
public:
    /// Pieces of any drop that is not a pack.
    static constexpr int kLimitCount = 10;
    /// Pieces of a pack whose piece count follows its count.
    static constexpr int kCountEqualsLimit = 15;

    /// The number of pieces for a drop of count; 0 or below makes none.
    static int GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount);

    /// The count each piece of a data drop stands for, in spawn order. A pack, and any drop whose pieces grant, shares
    /// count so that the last piece carries the rest and no piece carries 0; any other drop shows the whole count
    /// on every piece.
    static std::vector<int> PieceCounts(int count, const DropObjectData& data, int dropPackCount);

    /// Shows a drop of count of id at pos (world units), lifted by one unit, with the drop definition's data; the
    /// pieces are parented to `parent` when one is given. A template without a DropObject ends the spawn at that
    /// piece. Returns what pieces that grant on pickup would have carried but could not be made for, which only
    /// the caller can still grant; 0 for any other drop.
    static int SpawnDropObject(int id, int count, engine::Vec3 pos, const DropObjectData& data, int dropPackCount,
                               engine::Object* parent = nullptr);

    /// As the data form, with the options given one by one and pieces that never grant, placed at pos itself; a
    /// pack shares count among its pieces by integer division, and what that leaves over is not shown.
    static void SpawnDropObject(int id, engine::Vec3 pos, float lifetime, bool autoTake, int count, bool dropAndTake,
                                bool dropPack, int dropPackCount, bool dropPackCountEqualsCount,
                                const std::string& nameText, engine::Color outline);

    /// Shows count of id at pos itself as min(limitCount, count) pieces that never grant, each moving as anim says.
    /// DropToPlaceAndTake makes the pieces and starts nothing on them.
    static void SpawnDropObject(int id, engine::Vec3 pos, float lifetime, bool autoTake, int count, int limitCount,
                                DropObjectAnim anim);

    /// The templates that may show id, best first: a weapon's family template; an equipment item's kind template,
    /// else EquipDefault; a resource's entry; then the id's PrefabData, then Default. The spawn takes the first
    /// that carries a DropObject.
    static std::vector<std::string> GetPrefabComponents(int id);
    /// Whether the id's definition is an equipment item.
    static bool IsEquipment(int id);

    /// Raised once per drop with the id and the count of each piece, after the pieces that could be made exist.
    static inline engine::Event<int, const std::vector<int>&> OnSpawned;
};

} // namespace game
