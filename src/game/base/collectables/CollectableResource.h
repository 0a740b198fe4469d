// A pickup on a land tile that the player takes once for the whole game: by standing at it, by a tap in the promo
// window, after a rewarded ad, or once its price is paid.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/costs/Cost.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/IQuestTarget.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Object;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class NeedResources;
class PlayerActionWithProgressBarController;

ENGINE_ENUM(CollectableResourceAdPlacement, int, None = 0, Collectable_RuneAndScroll = 1, Collectable_Resource = 2,
            Collectable_Equipment = 3, Collectable_Stash = 4);
ENGINE_ENUM(CollectableResourceWorldNameType, int, None = 0, Count = 1, Title = 2, CustomTitle = 3);
ENGINE_ENUM(CollectableResourceRewardType, int, Open = 0, AdditionalCount = 1, AddResourcesPercent = 2);

/// Whether the pickup was taken.
struct CollectableResourceSave {
    static constexpr const char* SaveKey = "CollectableResource";
    bool Take = false;
    static void Describe(engine::Type<CollectableResourceSave>& type);
};

/// Taken is written at the save events that follow; a pickup taken and quit before any save can be taken again.
/// Records of a pickup on a closed tile are never written.
class CollectableResource final : public engine::Component,
                                  public ITileUnit,
                                  public IQuestTarget,
                                  public ProgressTrackerObject {
public:
    static void Describe(engine::Type<CollectableResource>& type);

    static constexpr const char* EVENT_NAME = "Action1";
    static constexpr const char* FreeText = "FREE";
    static constexpr const char* takeText = "CLAIM";
    static constexpr const char* kTakeSound = "PickUpItem";
    static constexpr float kTakeVolume = 0.9f;
    /// Seconds of the flight into the hero: the pause, the shrink, the move to the hero and the last hop.
    static constexpr float kTakeDelay = 0.15f;
    static constexpr float kShrinkSeconds = 0.6f;
    static constexpr float kFlySeconds = 0.3f;
    static constexpr float kHopSeconds = 0.1f;

    /// Loads the record and starts: at once without a price, else once the site is paid.
    void Initialize() override;
    bool IsAlreadyTake() const { return save.Take; }
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;

    /// The zone handler: fills and opens the promo window; nothing unless `showWindow`.
    void OnZoneEnter();
    void OnZoneExit();
    /// Pays the site what it still misses; from the stock unless `free`, and only when the stock covers all.
    void NeedResourcesPay(bool free);
    /// What a watched ad gives.
    void OnReward(CollectableResourceRewardType type);
    /// Flies into the hero and grants.
    void PlayTakeAnimation();
    /// `rewardCostPercentAdd` of the first price entry, rounded up; 0 without a price.
    int GetRewardCostPercentAddCount() const;
    /// "x2", "x1.5": the multiplier's title.
    std::string RewardXTitle() const;
    /// The rewards as (id, count) before any multiplier.
    engine::OrderedMap<int, int> Rewards() const;
    std::string AdPlacementName() const;

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    int id = 0;
    int count = 1;
    ItemsList items;
    bool showWindow = false;
    /// A waiting price is offered on the screen's info window, not the world promo window.
    bool infoWindow = false;
    bool onlyReward = false;
    bool canOpenByReward = false;
    float rewardCostPercentAdd = 0;
    float rewardXCount = 0;
    CollectableResourceAdPlacement rewardPlacement = CollectableResourceAdPlacement::None;
    std::string overrideTitle;
    std::string overrideDescription;
    CollectableResourceWorldNameType worldTitleType = CollectableResourceWorldNameType::None;
    std::string customWorldTitle;
    engine::Ref<engine::WorldText> world3DTitleView;
    engine::Ref<engine::Object> view;
    engine::Ref<engine::Object> fxTransform;
    /// Shown while a payment is wanted.
    engine::Ref<engine::Object> magicWallFxTransform;
    /// The glitter while it can be taken; the haze while its payment is wanted; the burst when it is paid.
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystem> closedParticle;
    engine::Ref<engine::ParticleSystem> onOpenParticle;
    /// A sprite in the world that shows what it gives.
    engine::Ref<engine::SpriteRenderer> icon;
    /// The icon takes the sprite of the definition it gives.
    bool getIconFromAdminData = false;
    /// Seconds a turn of the view; 0 keeps it still.
    float rotationSpeed = 3;
    engine::Vec3 rotationAxis{0, 1, 0};
    bool alwaysVisible = true;
    engine::Ref<engine::Object> obstacle;
    bool dontDisableObstacleOnOpen = false;
    /// No off-screen marker.
    bool blockTargetLocation = false;
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    engine::Ref<ActiveZonePlayerTrigger> zoneForResources;
    engine::Ref<ActiveZonePlayerTrigger> zoneForNeedResources;
    engine::Ref<NeedResources> needResources;
    /// When set, the record's key leaves the tile out.
    std::string IgnoreTileSaveKey;
    engine::SceneEvent<> onStartCollect;
    engine::SceneEvent<> onCollect;
    engine::SceneEvent<> onOpen;
    engine::SceneEvent<> onShow;
    engine::SceneEvent<> onHide;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void StartWork();
    void Grant();
    void Show();
    void Hide();
    void Save();
    void OnSiteInitialized(NeedResources* site);
    bool HasPayment() const;
    bool SiteWaiting() const;
    void CanTake(bool& can) { can = can && !save.Take; }
    const SaveKeyPair& Key();
    std::string MarkerId() const;
    void SetObstacle(bool shown);
    void OnAdOpen() { OnReward(CollectableResourceRewardType::Open); }
    void OnAdMultiply() { OnReward(CollectableResourceRewardType::AdditionalCount); }
    void OnAdPercent() { OnReward(CollectableResourceRewardType::AddResourcesPercent); }
    void OnBuy() { NeedResourcesPay(false); }

    engine::Ref<Tile> parentTile;
    CollectableResourceSave save;
    bool isRewardCountWatched = false;
    bool taking = false;
    std::optional<SaveKeyPair> saveKey;
};

} // namespace game
