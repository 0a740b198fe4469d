// Which mounts the player owns and which one the mount button rides; kept across restarts.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_ENUM(MountType, int, None = 0, Cat = 1, Sheep = 2, Wolf = 3);

/// Static; loads its record on first use and joins the save event then.
class PlayerStableManager {
public:
    /// The save record.
    struct MountSave {
        static constexpr const char* SaveKey = "MountSave";
        /// In unlock order.
        std::vector<MountType> AvailableMounts;
        MountType CurrentMount = MountType::None;
        static void Describe(engine::Type<MountSave>& type);
    };

    /// Raised when an owned mount is chosen.
    static inline engine::Event<> OnSetMount;

    static const std::vector<MountType>& GetAvailableMounts();
    static MountType GetCurrentMount();
    static bool IsAvailableMount(MountType mount);
    /// Stores the record at once; an owned mount changes nothing. No event: the button looks again on SetCurrentMount.
    static void UnlockMount(MountType mount);
    /// A mount not owned does nothing.
    static void SetCurrentMount(MountType mount);
    /// The value's place among MountType's values.
    static int GetMountTypeIndex(MountType mount);
    /// None for a number that is not a MountType.
    static MountType GetMountTypeIndex(int index);
    /// The save event's handler.
    static void Save();
    /// Forgets the record and the subscription, as a restart does; for tests.
    static void ResetForTests();
};

} // namespace game
