/*
 * Fills the map with markers, ground squares and covers, and scrolls it to the hero or the quest
 * target. MapContent::Init has to run first: it gathers the contents, and each of them subscribes
 * to MapLocationManager and takes in the locations already known. From then on add and remove
 * events make and destroy the views, while UpdateItems refreshes what they show. Views are found
 * by location key, and check-point views by check-point id as well. Scrolling moves the content by
 * the negated position of its target.
 */
#include "game/travel/map/MapContent.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/Tile.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/map/MapLocationComponent.h"
#include "game/travel/map/MapUse.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(MapLocationViewItem);
ENGINE_REGISTER(MapLocationViewBoss);
ENGINE_REGISTER(MapLocationViewDungeon);
ENGINE_REGISTER(MapLocationViewWarehouse);
ENGINE_REGISTER(MapLocationViewCheckPoint);
ENGINE_REGISTER(MapContentItem);
ENGINE_REGISTER(MapContentCheckPoints);
ENGINE_REGISTER(MapContentQuestItem);
ENGINE_REGISTER(MapPartItem);
ENGINE_REGISTER(MapParts);
ENGINE_REGISTER(MapTerrain);
ENGINE_REGISTER(MapContent);

namespace {

// Empty for id 0 and for an id without data. The boss view takes an empty name as the sign to hide
// its token image.
std::string EntitySprite(int id) {
    const EntityData* entity = id != 0 ? EntitiesDataManager::GetEntity(id) : nullptr;
    return entity ? entity->Sprite : std::string();
}

PlayerCheckPoint* HeroCheckPoint() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().Get<PlayerCheckPoint>() : nullptr;
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

/// A marker outside the picture sits on its edge instead.
engine::Vec2 ClampToPicture(engine::Vec2 position, const engine::RectTransform* picture) {
    // The origin is the picture's top left corner and y runs downwards into negative values. In a
    // picture of 1000 by 800, a marker at (1200, -900) ends up at (1000, -800). The size must not
    // be negative, as std::clamp needs its lower bound to be no greater than the upper one.
    // Without a picture the position passes through unchanged.
    if (!picture) return position;
    const engine::Vec2 size = picture->sizeDelta;
    return {std::clamp(position.x, 0.0f, size.x), std::clamp(position.y, -size.y, 0.0f)};
}

} // namespace

// Views.

void MapLocationViewItem::Describe(engine::Type<MapLocationViewItem>& type) {
    type.Base<engine::Component>();
    type.Field("iconImage", &MapLocationViewItem::iconImage);
}

void MapLocationViewItem::Init(const std::string& sprite) {
    // With an empty name the icon keeps the sprite it had in the template.
    if (!sprite.empty())
        if (engine::Image* icon = iconImage.Get()) icon->SetSprite(sprite);
}

void MapLocationViewBoss::Describe(engine::Type<MapLocationViewBoss>& type) {
    type.Base<MapLocationViewItem>();
    type.Field("timerText", &MapLocationViewBoss::timerText);
    type.Field("tokenImage", &MapLocationViewBoss::tokenImage);
}

void MapLocationViewBoss::UpdateItem(MapLocationComponent* component) {
    // The cast gives null both for another kind of marker and for a null component, and the view
    // then keeps what it last showed.
    const auto* boss = dynamic_cast<MapLocationBoss*>(component);
    if (!boss) return;
    const float wait = boss->RespawnTime();
    if (engine::Text* timer = timerText.Get()) {
        // The timer is visible only while there is time left to wait; at zero it is switched off
        // and its old text stays unseen.
        timer->GetObject().SetActive(wait > 0);
        if (wait > 0) timer->SetText(TextFormater::SecondsFormaterShort(wait, true));
    }
    if (engine::Image* token = tokenImage.Get()) {
        const std::string sprite = EntitySprite(boss->TokenId());
        token->GetObject().SetActive(!sprite.empty());
        if (!sprite.empty()) token->SetSprite(sprite);
    }
}

void MapLocationViewDungeon::Describe(engine::Type<MapLocationViewDungeon>& type) {
    type.Base<MapLocationViewItem>();
    type.Field("cooldownText", &MapLocationViewDungeon::cooldownText);
}

void MapLocationViewDungeon::UpdateItem(MapLocationComponent* component) {
    const auto* dungeon = dynamic_cast<MapLocationDungeon*>(component);
    if (!dungeon) return;
    const float cooldown = dungeon->DungeonCooldown();
    if (engine::Text* text = cooldownText.Get()) {
        // Follows the boss timer's rule: a cooldown of zero hides the text instead of printing it.
        text->GetObject().SetActive(cooldown > 0);
        if (cooldown > 0) text->SetText(TextFormater::SecondsFormaterShort(cooldown, true));
    }
}

void MapLocationViewWarehouse::Describe(engine::Type<MapLocationViewWarehouse>& type) {
    type.Base<MapLocationViewItem>();
    type.Field("countText", &MapLocationViewWarehouse::countText);
    type.Field("resourceImage", &MapLocationViewWarehouse::resourceImage);
}

void MapLocationViewWarehouse::UpdateItem(MapLocationComponent* component) {
    const auto* store = dynamic_cast<MapLocationWarehouse*>(component);
    if (!store) return;
    const bool built = store->IsBuild();
    SetShown(countText.Get(), built);
    SetShown(resourceImage.Get(), built);
    // The resource and the counts are asked for only once the warehouse is built; until then both
    // widgets stay hidden.
    if (!built) return;
    if (engine::Image* image = resourceImage.Get()) image->SetSprite(EntitySprite(store->GetResId()));
    const auto [count, capacity] = store->GetCount();
    if (engine::Text* text = countText.Get())
        text->SetText(TextFormater::CountTextToThousand(count) + "/" + TextFormater::CountTextToThousand(capacity));
}

void MapLocationViewCheckPoint::Describe(engine::Type<MapLocationViewCheckPoint>& type) {
    type.Base<MapLocationViewItem>();
    type.Field("button", &MapLocationViewCheckPoint::button);
    type.Field("buttonActive", &MapLocationViewCheckPoint::buttonActive);
    type.Field("titleText", &MapLocationViewCheckPoint::titleText);
    type.Field("selectImage", &MapLocationViewCheckPoint::selectImage);
    type.Field("glowImage", &MapLocationViewCheckPoint::glowImage);
    type.Field("backTitleImage", &MapLocationViewCheckPoint::backTitleImage);
}

// May run again for the same view, as a repeated add of a location does. The id, callback and
// title are then overwritten, while `bound` keeps the button from being subscribed twice.
void MapLocationViewCheckPoint::Init(engine::Callback<int> onClick, int checkPointId, const std::string& title) {
    id = checkPointId;
    onClickAction = onClick;
    // An estimate from the length of the string, not a measured text width: a title of 10 bytes
    // gets 10 * kTitleCharWidth + kTitleMargin. Text and backing share it so that they stay
    // equally wide.
    const float width = kTitleCharWidth * static_cast<float>(title.size()) + kTitleMargin;
    if (engine::Text* text = titleText.Get()) {
        text->SetText(title);
        if (auto* rect = text->GetObject().Get<engine::RectTransform>()) rect->sizeDelta.x = width;
    }
    if (engine::RectTransform* back = backTitleImage.Get()) back->sizeDelta.x = width;
    if (engine::Button* tap = button.Get(); tap && !bound) {
        tap->OnClick.Add({this, &MapLocationViewCheckPoint::OnClick});
        bound = true;
    }
}

void MapLocationViewCheckPoint::WhenDestroyed() {
    if (engine::Button* tap = button.Get(); tap && bound)
        tap->OnClick.Remove({this, &MapLocationViewCheckPoint::OnClick});
    bound = false;
}

void MapLocationViewCheckPoint::OnClick() { onClickAction(id); }

void MapLocationViewCheckPoint::UpdateButtonActive(bool active) {
    // An unavailable check-point disappears from the map altogether, and its button with it.
    GetObject().SetActive(active);
    if (ButtonActive* skin = buttonActive.Get()) skin->ActiveButton(active);
}

void MapLocationViewCheckPoint::SelectImage(bool selected) {
    if (engine::Object* mark = selectImage.Get()) mark->SetActive(selected);
    // The glow ends on selecting and on deselecting alike, so a tap or a refresh of the list also
    // puts out a running hint.
    StopGlowAnim();
}

void MapLocationViewCheckPoint::StopGlowAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow || glow->alpha <= 0) return;
    glow->alpha = 0;
    engine::tween::Kill(*glow);
}

void MapLocationViewCheckPoint::PlayGlowAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // Ends an earlier pulse first, so that a repeated call does not leave two tweens writing the
    // same alpha.
    engine::tween::Kill(*glow);
    // Runs for a set number of loops and then clears itself through StopGlowAnim, unlike the quest
    // button's glow, which lasts until it is stopped. Real time keeps it moving while game time
    // stands still.
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, 0.3f)
        .Ease(engine::Easing::InOutQuad)
        .Loops(20, engine::tween::LoopType::Yoyo)
        .SetRealTime()
        .OnComplete({this, &MapLocationViewCheckPoint::StopGlowAnim});
}

// Contents.

void MapContentItem::Describe(engine::Type<MapContentItem>& type) {
    type.Base<engine::Component>();
    type.Field("viewTemplate", &MapContentItem::viewTemplate).Required();
    type.Field("mapLocationType", &MapContentItem::mapLocationType);
    type.Field("iconSprite", &MapContentItem::iconSprite);
}

// Rebuilds the content from nothing, so it can be called again without doubling views or
// subscriptions. Known locations go through the same OnAddMapLocation as later ones, which lets
// the derived contents do their extra work for both.
void MapContentItem::Init() {
    Unsubscribe();
    for (auto& [key, view] : items)
        if (MapLocationViewItem* alive = view.Get()) engine::Object::Destroy(alive->GetObject());
    items = {};
    MapLocationManager::OnAddMapLocation.Add({this, &MapContentItem::OnAddMapLocation});
    MapLocationManager::OnRemoveMapLocation.Add({this, &MapContentItem::OnRemoveMapLocation});
    subscribed = true;
    // The handler gets its own shared copy of the record, not the manager's.
    for (auto& [key, record] : MapLocationManager::ItemsByType(mapLocationType))
        OnAddMapLocation(key, std::make_shared<MapLocationComponentData>(*record));
}

void MapContentItem::Unsubscribe() {
    // Both Init and WhenDestroyed come here; the flag makes the call do nothing when no
    // subscription is held.
    if (!subscribed) return;
    MapLocationManager::OnAddMapLocation.Remove({this, &MapContentItem::OnAddMapLocation});
    MapLocationManager::OnRemoveMapLocation.Remove({this, &MapContentItem::OnRemoveMapLocation});
    subscribed = false;
}

void MapContentItem::WhenDestroyed() { Unsubscribe(); }

MapLocationViewItem* MapContentItem::GetView(const std::string& key) const {
    const engine::Ref<MapLocationViewItem>* found = items.Find(key);
    // Null has two meanings here: the key is unknown, or its view no longer exists.
    return found ? found->Get() : nullptr;
}

void MapContentItem::OnAddMapLocation(const std::string& key, const MapLocationRecord& data) {
    // The manager's event reaches the contents of every type, so each one picks out its own.
    if (!data || data->Type != mapLocationType) return;
    // A key is never given a second view: a repeated add becomes an update of the one it has.
    if (items.Contains(key)) {
        OnUpdateMapLocation(key, data);
        return;
    }
    engine::Object& made = viewTemplate.Instantiate(&GetObject());
    made.SetName(key);
    auto* view = made.Get<MapLocationViewItem>();
    if (!view) {
        // A template without a view component would leave an object that no key leads to, so the
        // instance is thrown away and the key stays unlisted.
        engine::Object::Destroy(made);
        return;
    }
    // Listed before the method returns, because the overrides call this version first and then
    // fetch the new view with GetView.
    items.InsertOrAssign(key, view);
    view->Init(iconSprite.Name());
    if (auto* rect = made.Get<engine::RectTransform>()) {
        // The record's own offset type decides how its world position maps to the picture. The
        // result is held inside the parent's rectangle, or left as it is when there is no parent.
        const engine::Vec3 at = MapLocationManager::WorldPosToMapPos(data->WorldPos, data->OffsetType);
        rect->anchoredPosition = ClampToPicture(
            {at.x, at.y}, GetObject().Parent() ? GetObject().Parent()->Get<engine::RectTransform>() : nullptr);
    }
}

void MapContentItem::OnRemoveMapLocation(const std::string& key) {
    const engine::Ref<MapLocationViewItem>* found = items.Find(key);
    if (!found) return;
    // The view goes before the entry is erased, since `found` points into the map and is not valid
    // afterwards.
    if (MapLocationViewItem* view = found->Get()) engine::Object::Destroy(view->GetObject());
    items.Erase(key);
}

void MapContentItem::UpdateItems() {
    for (auto& [key, view] : items) {
        MapLocationViewItem* alive = view.Get();
        if (!alive) continue;
        // When the record is gone the view is passed null; boss, dungeon and warehouse views then
        // leave their display unchanged.
        const MapLocationRecord record = MapLocationManager::GetData(key);
        alive->UpdateItem(record ? record->Component.Get() : nullptr);
    }
}

// Check-points.

void MapContentCheckPoints::Describe(engine::Type<MapContentCheckPoints>& type) { type.Base<MapContentItem>(); }

// Has to run before the inherited Init() without arguments: this one empties cpItems, and that one
// fills it again through OnAddMapLocation. In the opposite order the map would show check-points
// that cannot be found by id.
void MapContentCheckPoints::Init(engine::Callback<int> onClick) {
    onCheckPointItemClickAction = onClick;
    currCheckPointId = 0;
    playerCheckPoint = HeroCheckPoint();
    cpItems = {};
}

void MapContentCheckPoints::OnAddMapLocation(const std::string& key, const MapLocationRecord& data) {
    // The base version makes and places the view; the steps below only add what is particular to a
    // check-point, and need that view to exist.
    MapContentItem::OnAddMapLocation(key, data);
    if (!data || data->Type != mapLocationType) return;
    MapLocationComponent* marker = data->Component.Get();
    CheckPoint* point = marker ? marker->GetObject().Get<CheckPoint>() : nullptr;
    auto* view = dynamic_cast<MapLocationViewCheckPoint*>(GetView(key));
    if (!point || !view) return;
    // Whether a check-point is left off the map is known only from its component, so the view just
    // made is taken away again.
    if (point->NotIncludeMap) {
        OnRemoveMapLocation(key);
        return;
    }
    // Named after its check-point, as it reads on the map.
    view->GetObject().SetName(point->Name);
    view->Init({this, &MapContentCheckPoints::OnCheckPointItemButtonClickAction}, point->Id, point->Name);
    // Entered by check-point id, since taps and the hero's record speak of ids and not of location
    // keys.
    cpItems.InsertOrAssign(point->Id, view);
}

void MapContentCheckPoints::OnRemoveMapLocation(const std::string& key) {
    if (auto* view = dynamic_cast<MapLocationViewCheckPoint*>(GetView(key))) {
        const engine::Ref<MapLocationViewCheckPoint>* listed = cpItems.Find(view->Id());
        // Two keys could carry the same check-point id, and the later one then owns the entry.
        // Comparing the views keeps the removal of the earlier one from erasing it.
        if (listed && listed->Get() == view) cpItems.Erase(view->Id());
        // The selection must not outlive its view. The id is read here because the base call below
        // destroys the view.
        if (currCheckPointId == view->Id()) currCheckPointId = 0;
    }
    MapContentItem::OnRemoveMapLocation(key);
}

MapLocationViewCheckPoint* MapContentCheckPoints::GetCheckPointView(int id) const {
    const engine::Ref<MapLocationViewCheckPoint>* found = cpItems.Find(id);
    return found ? found->Get() : nullptr;
}

// Replaces the per-view update of the base class: what a check-point shows depends on the hero's
// record, not on its map component.
void MapContentCheckPoints::UpdateItems() { UpdateTeleportItemsAvailableStatus(); }

void MapContentCheckPoints::UpdateTeleportItemsAvailableStatus() {
    if (MapLocationViewCheckPoint* selected = GetCheckPointView(currCheckPointId)) selected->SelectImage(false);
    // Each refresh drops the selection, so the player has to choose again after it.
    currCheckPointId = 0;
    // The hero may not have existed when Init ran, so the lookup is repeated until it succeeds.
    if (!playerCheckPoint) playerCheckPoint = HeroCheckPoint();
    const PlayerCheckPoint* record = playerCheckPoint.Get();
    const bool canTeleport = MapUse::CanTeleport();
    for (auto& [id, view] : cpItems)
        if (MapLocationViewCheckPoint* alive = view.Get())
            alive->UpdateButtonActive(canTeleport && record && record->IsAvailableTeleport(id));
}

void MapContentCheckPoints::OnCheckPointItemButtonClickAction(int id) {
    // The old mark is cleared before the id changes, while it can still be found. Tapping the
    // selected check-point again turns its mark off and on, and the callback fires all the same.
    if (MapLocationViewCheckPoint* previous = GetCheckPointView(currCheckPointId)) previous->SelectImage(false);
    currCheckPointId = id;
    if (MapLocationViewCheckPoint* chosen = GetCheckPointView(id)) chosen->SelectImage(true);
    onCheckPointItemClickAction(id);
}

// The quest target.

void MapContentQuestItem::Describe(engine::Type<MapContentQuestItem>& type) { type.Base<MapContentItem>(); }

void MapContentQuestItem::OnAddMapLocation(const std::string& key, const MapLocationRecord& data) {
    MapContentItem::OnAddMapLocation(key, data);
    if (!data || data->Type != mapLocationType) return;
    // The latest target added wins: an earlier view stays on the map, but the scroll button no
    // longer leads to it.
    if (MapLocationViewItem* view = GetView(key)) currQuestItem = view;
}

// Reached when an add arrives for a key that already has a view: the quest target has moved, and
// its marker is shifted instead of being made again.
void MapContentQuestItem::OnUpdateMapLocation(const std::string& key, const MapLocationRecord& data) {
    MapLocationViewItem* view = GetView(key);
    currQuestItem = view;
    if (!view || !data) return;
    if (auto* rect = view->GetObject().Get<engine::RectTransform>()) {
        const engine::Vec3 at = MapLocationManager::WorldPosToMapPos(data->WorldPos, data->OffsetType);
        rect->anchoredPosition = ClampToPicture(
            {at.x, at.y}, GetObject().Parent() ? GetObject().Parent()->Get<engine::RectTransform>() : nullptr);
    }
}

void MapContentQuestItem::OnRemoveMapLocation(const std::string& key) {
    // Compared before the base call destroys the view. Removing some other marker leaves the
    // current target in place.
    if (GetView(key) == currQuestItem.Get()) currQuestItem.Reset();
    MapContentItem::OnRemoveMapLocation(key);
}

// Covers.

void MapPartItem::Describe(engine::Type<MapPartItem>& type) {
    type.Base<engine::Component>();
    type.Field("StockId", &MapPartItem::StockId);
}

ShowableComponent* MapPartItem::Showable() {
    // Looked up on first use and then kept; a cover without the component is searched again on
    // each call.
    if (!showable) showable = GetObject().Get<ShowableComponent>();
    return showable.Get();
}

void MapPartItem::Hide() {
    // Set at once and not when the fade ends, so that UpdatePartItems does not start the fade
    // again while it is running.
    hidden = true;
    if (ShowableComponent* fade = Showable())
        fade->Hide({}, kHideSeconds);
    else
        GetObject().SetActive(false);
}

bool MapPartItem::IsHidden() const { return hidden; }

void MapParts::Describe(engine::Type<MapParts>& type) {
    type.Base<engine::Component>();
    type.Field("mapPartIds", &MapParts::mapPartIds);
}

void MapParts::FindItems() {
    partItems.clear();
    for (MapPartItem* item : GetObject().GetAllInChildren<MapPartItem>(true)) partItems.emplace_back(item);
}

// Works only from the ids in mapPartIds, whereas UpdatePartItems goes by the StockId of each
// cover. Covers already hidden are not skipped here, so a second call starts their hiding again.
void MapParts::InitPartItems() {
    FindItems();
    for (int id : mapPartIds) {
        if (Stock::GetCount(id) <= 0) continue;
        for (const engine::Ref<MapPartItem>& item : partItems)
            if (MapPartItem* cover = item.Get(); cover && cover->StockId == id) cover->Hide();
    }
}

void MapParts::UpdatePartItems() {
    // Lets an update work even if InitPartItems has not been called before.
    if (partItems.empty()) FindItems();
    for (const engine::Ref<MapPartItem>& item : partItems)
        if (MapPartItem* cover = item.Get(); cover && Stock::GetCount(cover->StockId) > 0 && !cover->IsHidden())
            cover->Hide();
}

// The ground.

void MapTerrain::Describe(engine::Type<MapTerrain>& type) {
    type.Base<engine::Component>();
    type.Field("openColor", &MapTerrain::openColor);
    type.Field("closedColor", &MapTerrain::closedColor);
    type.Field("gap", &MapTerrain::gap);
    type.Field("reach", &MapTerrain::reach);
}

// Pairs the tiles within reach with a pool of squares that grows but never shrinks. If 40 tiles
// were drawn and now 30 are in reach, the last 10 squares are switched off and wait for reuse. The
// pairing is made anew on each call, so position and colour are written every time.
void MapTerrain::UpdateTerrain() {
    std::vector<Tile*> land;
    for (Tile* tile : engine::FindAll<Tile>(true)) {
        const engine::Vec3 at = tile->GetTransform().Position();
        // The limit is a square around the world's origin, edges included; height plays no part.
        if (std::abs(at.x) <= reach && std::abs(at.z) <= reach) land.push_back(tile);
    }
    // The gap is taken off after scaling, so it is in map units: with a scale of 4 and a gap of 2
    // the side is 8 * 4 - 2 = 30. The size is given only to new squares, so changing the gap later
    // does not alter those already made.
    const float side = 8 * MapLocationManager::MapScale - gap;
    while (squares.size() < land.size()) {
        engine::Object& square = engine::Object::Create("Land", &GetObject());
        auto& rect = square.Add<engine::RectTransform>();
        // Anchored at the top left corner, the origin that the map positions are counted from.
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = {side, side};
        auto& image = square.Add<engine::Image>();
        image.SetSprite("White");
        // Lets taps pass through the ground instead of being caught by it.
        image.raycastTarget = false;
        squares.emplace_back(&image);
    }
    for (std::size_t i = 0; i < squares.size(); ++i) {
        engine::Image* image = squares[i].Get();
        if (!image) continue;
        image->GetObject().SetActive(i < land.size());
        if (i >= land.size()) continue;
        const Tile& tile = *land[i];
        const engine::Vec3 at =
            MapLocationManager::WorldPosToMapPos(tile.GetTransform().Position(), MapLocationOffsetType::Main);
        if (auto* rect = image->GetObject().Get<engine::RectTransform>()) rect->anchoredPosition = {at.x, at.y};
        // Any state other than Open is drawn in the closed colour.
        image->color = tile.State == TileState::Open ? openColor : closedColor;
    }
}

// The content.

void MapContent::Describe(engine::Type<MapContent>& type) {
    type.Base<engine::Component>();
    type.Field("contentTransform", &MapContent::contentTransform).Required();
    type.Field("playerRecTr", &MapContent::playerRecTr).Required();
    type.Field("scrollQuestButton", &MapContent::scrollQuestButton);
    type.Field("questButtonFirstGlowImage", &MapContent::questButtonFirstGlowImage);
    type.Field("scrollPlayerButton", &MapContent::scrollPlayerButton);
    type.Field("contentCheckPoints", &MapContent::contentCheckPoints);
    type.Field("contentQuestItem", &MapContent::contentQuestItem);
    type.Field("terrain", &MapContent::terrain);
}

void MapContent::Init(engine::Callback<int> onCheckPointClick) {
    playerCheckPoint = HeroCheckPoint();
    // Before the loop below, which fills the check-point list that this call empties.
    if (MapContentCheckPoints* points = contentCheckPoints.Get()) points->Init(onCheckPointClick);
    // Init may be called again to rebuild the contents, but the buttons are subscribed only once.
    if (!bound) {
        if (engine::Button* quest = scrollQuestButton.Get())
            quest->OnClick.Add({this, &MapContent::OnScrollQuestButtonClick});
        if (engine::Button* player = scrollPlayerButton.Get())
            player->OnClick.Add({this, &MapContent::OnScrollPlayerButtonClick});
        bound = true;
    }
    mapContents.clear();
    if (engine::RectTransform* content = contentTransform.Get())
        for (MapContentItem* item : content->GetObject().GetAllInChildren<MapContentItem>(true)) {
            mapContents.emplace_back(item);
            item->Init();
        }
}

void MapContent::WhenDestroyed() {
    if (!bound) return;
    if (engine::Button* quest = scrollQuestButton.Get())
        quest->OnClick.Remove({this, &MapContent::OnScrollQuestButtonClick});
    if (engine::Button* player = scrollPlayerButton.Get())
        player->OnClick.Remove({this, &MapContent::OnScrollPlayerButtonClick});
    bound = false;
}

void MapContent::UpdateItems() {
    if (MapTerrain* ground = terrain.Get()) ground->UpdateTerrain();
    // Also brings the map back to the hero, so a refresh in the middle of a scroll ends that
    // scroll.
    UpdatePlayerPosition();
    for (const engine::Ref<MapContentItem>& item : mapContents)
        if (MapContentItem* alive = item.Get()) alive->UpdateItems();
}

engine::Vec3 MapContent::PlayerMapPosition() const {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    // Without a hero the marker falls back to the origin, the top left corner.
    if (!hero) return engine::Vec3(0);
    const engine::Vec3 position = hero->GetTransform().Position();
    const DungeonArea* area = PlayerTeleport::CurrentDungeonArea.Get();
    if (!area) return MapLocationManager::WorldPosToMapPos(position, MapLocationOffsetType::Main);
    if (area->Type == DungeonAreaType::Dungeon || area->Type == DungeonAreaType::FastArena) {
        // Below ground the hero is shown where he went down.
        const PlayerCheckPoint* record = playerCheckPoint ? playerCheckPoint.Get() : HeroCheckPoint();
        // With no saved check-point the hero's own position is used, still with the Main offset.
        const CheckPoint* saved = record ? record->GetSaveCheckPoint() : nullptr;
        return MapLocationManager::WorldPosToMapPos(saved ? saved->GetTransform().Position() : position,
                                                    MapLocationOffsetType::Main);
    }
    // An area of any other type is mapped from the hero's real position, but with the NewBase
    // offset.
    return MapLocationManager::WorldPosToMapPos(position, MapLocationOffsetType::NewBase);
}

void MapContent::UpdatePlayerPosition() {
    engine::RectTransform* marker = playerRecTr.Get();
    engine::RectTransform* content = contentTransform.Get();
    if (!marker || !content) return;
    const engine::Vec3 at = PlayerMapPosition();
    marker->anchoredPosition = ClampToPicture({at.x, at.y}, content);
    // A scroll still under way would write over the position set on the next line.
    engine::tween::Kill(*content);
    // Moving the content by the opposite amount brings the marker to the content's resting point:
    // a marker at (300, -200) puts the content at (-300, 200).
    content->anchoredPosition = -marker->anchoredPosition;
}

void MapContent::ScrollTo(engine::Vec2 anchoredPosition) {
    engine::RectTransform* content = contentTransform.Get();
    if (!content) return;
    // A new target takes over from a scroll already running, starting from wherever the content is
    // now.
    engine::tween::Kill(*content);
    engine::tween::Field(*content, &engine::RectTransform::anchoredPosition, anchoredPosition, kScrollSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

void MapContent::OnScrollQuestButtonClick() {
    const MapContentQuestItem* quest = contentQuestItem.Get();
    const MapLocationViewItem* view = quest ? quest->CurrQuestItem() : nullptr;
    const auto* rect = view ? view->GetObject().Get<engine::RectTransform>() : nullptr;
    // With no target there is neither a scroll nor a quest event.
    if (!rect) return;
    const auto* parent = quest->GetObject().Get<engine::RectTransform>();
    const engine::Vec2 parentAt = parent ? parent->anchoredPosition : engine::Vec2(0);
    // The marker's position is relative to its own content object, so that object's offset is
    // added before negating: (10, -20) and (300, -200) give (-310, 220).
    ScrollTo(-(parentAt + rect->anchoredPosition));
    // Reported as soon as the scroll starts, without waiting for it to arrive.
    QuestManager::Event(std::string(MapUse::QuestName), std::string(MapUse::QuestMarkName),
                        std::string(MapUse::FindEvent), 1, "");
}

void MapContent::OnScrollPlayerButtonClick() {
    // No parent offset is added, in keeping with UpdatePlayerPosition, which places the marker
    // directly in content coordinates.
    if (engine::RectTransform* marker = playerRecTr.Get()) ScrollTo(-marker->anchoredPosition);
}

void MapContent::QuestButtonPlayGlowAnim() {
    engine::CanvasGroup* glow = questButtonFirstGlowImage.Get();
    if (!glow) return;
    engine::tween::Kill(*glow);
    // Loops without end, so whoever starts it has to call QuestButtonStopGlowAnim.
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

void MapContent::QuestButtonStopGlowAnim() {
    engine::CanvasGroup* glow = questButtonFirstGlowImage.Get();
    if (!glow) return;
    glow->alpha = 0;
    engine::tween::Kill(*glow);
}

} // namespace game
