// A booster on a land tile: after a rewarded ad its effects go onto the hero, and it rests for its cooldown.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class BossFightComponent;

/// When it was last used.
struct FastRewardBoosterSave {
    static constexpr const char* SAVE_KEY = "FastRewardBoosterSave";
    /// Unix seconds of the local clock; 0 when never used.
    double ActivationUnixTime = 0;
    static void Describe(engine::Type<FastRewardBoosterSave>& type);
};

/// Starts hidden. Without an ad ready its offer does nothing, so an ordinary player can never use it; nothing in
/// the game's progress depends on one. A booster kept for a lost boss fight stays hidden until that fight reports.
class FastRewardBooster final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<FastRewardBooster>& type);

    static constexpr const char* AD_PLACMENT_NAME = "Booster";
    static constexpr const char* kTitle = "Booster";
    static constexpr const char* kFreeText = "FREE";

    void Initialize() override;
    /// The cooldown has passed since the last use (or there is none).
    bool IsAvailable() const;
    bool IsShown() const { return isWork; }
    void OnZoneEnter();
    /// The watched ad's reward.
    void Activate();
    void Show();
    void Hide();

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// Seconds between uses; 0 is available at every start and never again within the level.
    float cooldown = 0;
    int availableOnFailBossFightId = 0;
    std::vector<EffectData> effectData;
    /// Replaces the extra records of the first effect when that effect changes characteristics.
    CharacteristicBoostList kostylCharacteristicBoostList;
    std::string description;
    std::string defaultBoostName;
    engine::Ref<engine::WorldText> boostName;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;
    engine::Ref<engine::Object> view;
    engine::SceneEvent<> onActivate;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnZoneExit();
    /// Shows a booster kept for this boss once his fight ends with him alive.
    void OnEndBossFight(BossFightComponent& boss, bool bossKilled);
    void Save();
    std::string Key() const;

    engine::Ref<Tile> parentTile;
    FastRewardBoosterSave save;
    std::string sourceId;
    bool isWork = false;
    DelayCallData delayedRespawn;
};

} // namespace game
