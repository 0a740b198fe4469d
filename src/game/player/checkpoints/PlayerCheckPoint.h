// The hero's record of the check-points it reached, and where it comes back to life.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class CheckPoint;
class MagicTeleportAtBase;
struct QuestData;

/// Saved under "PlayerCheckPointSave".
struct PlayerCheckPointSave {
    /// The last check-point saved; 1 is where a new game starts.
    int Id = 1;
    /// Its position when saved, metres; kept for the record, never read.
    engine::Vec3 Position{0};
    /// Ids in the order first reached: the map's teleport targets.
    std::vector<int> AvailableCheckPoints;

    static void Describe(engine::Type<PlayerCheckPointSave>& type);
};

/// Initialised when it starts and again once the world is ready, when every check-point of its scenes exists.
class PlayerCheckPoint final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCheckPoint>& type);

    static constexpr std::string_view SaveKey = "PlayerCheckPointSave";
    static constexpr int StartBaseCheckPointId = 0;
    static constexpr int NewBaseCheckPointId = 10;
    /// The story quest whose completion moves the base.
    static constexpr int TransferBaseQuestId = 257;

    /// Raised after an initialisation; the teleport places the hero then.
    static inline engine::Event<> OnInitialization;

    /// Loads the record and listens to every check-point; a second call finds check-points anew.
    void Initialization();
    CheckPoint* GetCheckPointById(int id) const;
    /// The saved one, or null when no loaded scene has it.
    CheckPoint* GetSaveCheckPoint() const { return GetCheckPointById(save.Id); }
    /// The last non-base one entered in this run, dungeons included, else the saved one.
    CheckPoint* GetSaveLocalCheckPoint() const;
    /// Where the hero respawns: the nearest of the local one and the listed ones; ties keep the earlier.
    CheckPoint* GetNearestCheckPoint() const;
    bool IsAvailableTeleport(int id) const;
    bool IsBaseCheckPoint(const CheckPoint& point) const;
    static bool IsCorrectCheckPointForSave(const CheckPoint& point);
    CheckPoint* GetBaseCheckPoint() const { return GetCheckPointById(baseCheckPointId); }
    /// The story moves the base once; from then on the new base is the one.
    void MoveBase();
    const PlayerCheckPointSave& Save() const { return save; }
    /// The return portal that stands at the base check-point, or null; looked up again once it has gone.
    MagicTeleportAtBase* GetMagicTeleportBase();
    /// Puts out the base's return portal; leaving a moving platform by teleport does, as its spot moves on.
    void ClearBackTeleport();
    /// Adds a check-point that came with a station after the world was ready; nothing for one already known.
    void Register(CheckPoint& point);
    /// The hero's record, or null while there is no hero.
    static PlayerCheckPoint* Current();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEnter(CheckPoint& point);
    void Unlisten();
    void UpdateBase();
    void OnCompleteQuest(const QuestData& quest, int index);
    static void SaveRecord();

    PlayerCheckPointSave save;
    std::vector<engine::Ref<CheckPoint>> allCheckPoints;
    engine::OrderedMap<int, engine::Ref<CheckPoint>> checkPoints;
    engine::Ref<CheckPoint> saveLocalCheckPoint;
    int baseCheckPointId = StartBaseCheckPointId;
    engine::Ref<MagicTeleportAtBase> magicTeleportAtBase;
};

} // namespace game
