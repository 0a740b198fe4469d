/*
 * Carries a tile through its states and builds the key under which its payments are recorded.
 * SetState does the visible work: it switches content, obstacle and zone and sets up the delivery
 * site. When the site reports that enough was delivered, OnEnoughResources asks TilesManager to
 * open the tile. That can happen inside SetState itself while deliveries are being restored, so
 * the order of steps there matters. Units and tile data are fetched on first use and then kept.
 */
#include "game/base/tiles/Tile.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "game/base/delivery/IPlayerZone.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/tiles/TilesManager.h"
#include "game/base/tiles/TilesScaler.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/travel/TravelManager.h"

namespace game {
namespace {

constexpr float kGrowFrom = 0.1f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleStrength = -0.15f;

// Zero in all four fields stands for data not read yet; a single non-zero field counts as loaded.
bool IsEmpty(const TileDataComponent& data) {
    return data.OpenTilesCondition == 0 && data.UnitsPowerMultiplier == 0 && data.ZoneNetWorthMultiplier == 0 &&
           data.ResourceCapacityMultiplier == 0;
}

} // namespace

ENGINE_REGISTER(Tile);

void Tile::Describe(engine::Type<Tile>& type) {
    type.Field("TileId", &Tile::TileId);
    type.Field("IsDefaultOpen", &Tile::IsDefaultOpen);
    type.Field("State", &Tile::State);
    type.Field("needHideIfClosed", &Tile::needHideIfClosed);
    type.Field("blockOpenAnalytics", &Tile::blockOpenAnalytics);
    type.Field("obstacleDisableDelay", &Tile::obstacleDisableDelay);
    type.Field("needResources", &Tile::needResources);
    type.Field("obstacle", &Tile::obstacle);
    type.Field("playerTrigger", &Tile::playerTrigger);
    type.Field("Dungeon", &Tile::Dungeon);
    type.Field("OnOpen", &Tile::OnOpen);
    type.Field("onOpenFirstTime", &Tile::onOpenFirstTime);
}

void Tile::WhenCreated() {
    createdAtLevel = LevelsManager::CurrentLevel();
    // Noted now because SetState overwrites State, after which a tile authored open could not be
    // told from a bought one.
    if (State == TileState::Open) IsDefaultOpen = true;
}

// Units learn their tile as soon as the tree is built, so their keys are right before anything starts.
void Tile::WhenStarted() { GetUnits(); }

// Drops a pending LiftObstacle, which would otherwise come due after the tile is gone.
void Tile::WhenDestroyed() { disableObstacleDelay.Cancel(); }

int Tile::GetTileId() {
    // A non-zero id from the object overwrites the authored one; 0 leaves TileId as it is.
    if (const int id = GetID(&GetObject())) TileId = id;
    return TileId;
}

int Tile::KeyLevel() const {
    // A world without stations is not played level by level: its land stays bought whatever the train's counter.
    const std::optional<WorldName> world = TravelManager::WorldOfMainScene(GetObject().GetScene().Name());
    if (world && !TravelManager::HasStations(*world)) return 0;
    // Station tile 12, created at level 3, keeps the key "Tile_12_3" when the counter goes to 4. A
    // tile of the main scene or a dungeon moves on to "Tile_12_4", and so to a new record.
    const bool liveCounter = Dungeon || GetObject().GetScene().Name() == LevelsManager::GetMainSceneName();
    return liveCounter ? LevelsManager::CurrentLevel() : createdAtLevel;
}

const TileDataComponent& Tile::GetTileData() {
    if (customData || !IsEmpty(tileData)) return tileData;
    // A definition without tile data stays all zero and is asked again next time.
    tileData = EntitiesDataManager::GetComponent<TileDataComponent>(GetTileId());
    // Runs only on the read that fills the data, so nothing is scaled twice: a power of 2 with a
    // scaler of 1.5 is stored as 3 and stays 3. The scaler has to exist by that read, since later
    // calls return the stored values. OpenTilesCondition is left unscaled.
    if (const TilesScaler* scaler = TilesManager::Scaler()) {
        tileData.ResourceCapacityMultiplier *= scaler->ResourceCapacityMultiplier;
        tileData.UnitsPowerMultiplier *= scaler->UnitsPowerMultiplier;
        tileData.ZoneNetWorthMultiplier *= scaler->ZoneNetWorthMultiplier;
    }
    return tileData;
}

void Tile::SetCustomTileData(const TileDataComponent& data) {
    tileData = data;
    // Without the flag, custom data that is all zero would look unread and be replaced by the
    // definition's. Custom data is also not scaled.
    customData = true;
}

const std::vector<ITileUnit*>& Tile::GetUnits() {
    if (unitsFound) return units;
    // A flag rather than a test for an empty list, so a tile without units is not searched again.
    // Units added under the tile after this are not picked up.
    unitsFound = true;
    // Inactive content too: a closed tile may already have hidden its content when something first asks.
    GetObject().GetAllInChildren(units, true);
    for (ITileUnit* unit : units) unit->SetParentTile(this);
    return units;
}

NeedResources& Tile::Site() {
    if (NeedResources* site = needResources.Get()) return *site;
    // Stored back, so later calls find the same site without another lookup.
    needResources = &GetObject().GetOrAdd<NeedResources>();
    return *needResources;
}

IPlayerZone* Tile::Zone() const {
    engine::Object* holder = playerTrigger.Get();
    return holder ? holder->Get<IPlayerZone>() : nullptr;
}

engine::Object* Tile::Content() const { return GetObject().Child(0); }

void Tile::SetState(TileState state) {
    // Set before the branches: the site may call OnEnoughResources during its initialization, and
    // that does nothing unless State already says WaitResources.
    State = state;
    const SaveKeyPair siteKey{TileExtension::GetTileKey(this), "Tile_"};
    switch (state) {
    case TileState::Open:
        if (engine::Object* content = Content()) content->SetActive(true);
        PlayOpenAnimation();
        // Opening again restarts the delay instead of leaving two running.
        disableObstacleDelay.Cancel();
        disableObstacleDelay = DelayCallManager::DelayCall({this, &Tile::LiftObstacle}, obstacleDisableDelay);
        // A tile restored open, or open by default, still owns its record of what was paid.
        if (!Site().Initialized())
            Site().Initialization(siteKey, {}, GameAnalResType::OpenTile, true, Zone(), nullptr,
                                  TilesManager::CostMultiplier());
        if (IPlayerZone* zone = Zone()) zone->Deactivate();
        break;
    case TileState::WaitResources:
        // The obstacle goes up and the content is hidden before the site is initialised. That call
        // may open the tile, and doing these steps after it would shut a tile that had just
        // opened.
        if (engine::Object* gate = obstacle.Get()) gate->SetActive(true);
        if (needHideIfClosed)
            if (engine::Object* content = Content()) content->SetActive(false);
        Site().Initialization(siteKey, {this, &Tile::OnEnoughResources}, GameAnalResType::OpenTile, false, Zone(),
                              nullptr, TilesManager::CostMultiplier());
        // Restored deliveries may have opened the tile inside that call; an open tile takes no deliveries.
        if (State == TileState::WaitResources)
            if (IPlayerZone* zone = Zone())
                zone->SetActions({&Site(), &NeedResources::StartCheckPlayerBackPack},
                                 {&Site(), &NeedResources::StopCheckPlayerBackPack});
        break;
    // No site is set up and no zone actions are given here; deliveries begin with WaitResources.
    case TileState::Hidden:
        if (needHideIfClosed)
            if (engine::Object* content = Content()) content->SetActive(false);
        if (engine::Object* gate = obstacle.Get()) gate->SetActive(true);
        break;
    }
}

void Tile::PlayOpenAnimation() {
    engine::Object* content = Content();
    if (!needHideIfClosed || !content) {
        OnOpen.Raise();
        return;
    }
    engine::Transform& transform = content->GetTransform();
    // Grows from a tenth of full size in 0.25 seconds. The 0.3 second wobble starts only when the
    // grow completes, because both drive the same scale and would disturb each other if they
    // overlapped.
    transform.SetLocalScale(engine::Vec3(kGrowFrom));
    engine::tween::Scale(transform, 1.0f, kGrowSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [&transform] {
                         engine::tween::Shake(transform, engine::tween::Wobble::Scale, engine::Vec3(kSettleStrength),
                                              kSettleSeconds);
                     }});
}

void Tile::LiftObstacle() {
    if (engine::Object* gate = obstacle.Get()) gate->SetActive(false);
}

void Tile::OnEnoughResources() {
    // Only a waiting tile can be bought, so a repeated report after the opening does nothing.
    if (State != TileState::WaitResources) return;
    if (IPlayerZone* zone = Zone()) zone->Deactivate();
    if (TilesManager* manager = TilesManager::Instance()) manager->OpenTile(this);
    // Raised here and not in SetState, so putting a tile straight into Open, as for one open by
    // default, does not raise it.
    onOpenFirstTime.Raise();
    ProgressTrackerComplete();
}

int Tile::GetEventValue(std::string_view eventName) {
    // A tile open by default gives 0, since the player did not open it, yet CanComplete answers
    // false for it as for any open tile.
    return eventName == "Open" && State == TileState::Open && !IsDefaultOpen ? 1 : 0;
}

bool Tile::CanComplete(std::string_view eventName) { return !(eventName == "Open" && State == TileState::Open); }

std::string TileExtension::GetTileKey(Tile* tile) {
    if (!tile) return {};
    return "Tile_" + std::to_string(tile->GetTileId()) + "_" + std::to_string(tile->KeyLevel());
}

} // namespace game
