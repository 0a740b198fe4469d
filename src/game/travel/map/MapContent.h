// The inside of the map window: the scrolled picture with the hero's marker, the covers over regions not yet
// found, and one view for each marker of the registry.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/travel/map/MapLocationManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class MapLocationComponent;
class PlayerCheckPoint;
class ShowableComponent;

// Marker views.

class MapLocationViewItem : public engine::Component {
public:
    static void Describe(engine::Type<MapLocationViewItem>& type);

    engine::Ref<engine::Image> iconImage;

    /// The template's icon stays when no sprite is given.
    virtual void Init(const std::string& sprite);
    /// With the marker's world object; null for the quest marker or a marker that has gone.
    virtual void UpdateItem(MapLocationComponent* component) { (void)component; }
};

/// A boss: his respawn wait while he is dead, and the token he drops.
class MapLocationViewBoss final : public MapLocationViewItem {
public:
    static void Describe(engine::Type<MapLocationViewBoss>& type);

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> tokenImage;

    void UpdateItem(MapLocationComponent* component) override;
};

/// A dungeon's way in: how long until it is ready again.
class MapLocationViewDungeon final : public MapLocationViewItem {
public:
    static void Describe(engine::Type<MapLocationViewDungeon>& type);

    engine::Ref<engine::Text> cooldownText;

    void UpdateItem(MapLocationComponent* component) override;
};

/// A warehouse: what it holds of what it can hold, once built.
class MapLocationViewWarehouse final : public MapLocationViewItem {
public:
    static void Describe(engine::Type<MapLocationViewWarehouse>& type);

    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> resourceImage;

    void UpdateItem(MapLocationComponent* component) override;
};

/// A check-point the hero may teleport to: a tappable title.
class MapLocationViewCheckPoint final : public MapLocationViewItem {
public:
    static void Describe(engine::Type<MapLocationViewCheckPoint>& type);

    /// Interface units per character of the title, and the margin added.
    static constexpr float kTitleCharWidth = 15;
    static constexpr float kTitleMargin = 15;

    engine::Ref<engine::Button> button;
    engine::Ref<ButtonActive> buttonActive;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Object> selectImage;
    engine::Ref<engine::CanvasGroup> glowImage;
    engine::Ref<engine::RectTransform> backTitleImage;

    using MapLocationViewItem::Init;
    void Init(engine::Callback<int> onClick, int id, const std::string& title);
    void UpdateButtonActive(bool active);
    void SelectImage(bool selected);
    void PlayGlowAnim();
    void StopGlowAnim();
    int Id() const { return id; }

private:
    void OnClick();
    void WhenDestroyed() override;

    int id = 0;
    engine::Callback<int> onClickAction;
    bool bound = false;
};

// Marker contents: each turns the registry's markers of one type into views under itself.

class MapContentItem : public engine::Component {
public:
    static void Describe(engine::Type<MapContentItem>& type);

    engine::TemplateRef viewTemplate;
    MapLocationType mapLocationType = MapLocationType::None;
    engine::AssetName<"sprite"> iconSprite;

    virtual void Init();
    virtual void OnAddMapLocation(const std::string& key, const MapLocationRecord& data);
    virtual void UpdateItems();
    virtual void OnUpdateMapLocation(const std::string& key, const MapLocationRecord& data) { (void)key, (void)data; }
    /// A marker taken off the map loses its view.
    virtual void OnRemoveMapLocation(const std::string& key);

    MapLocationViewItem* GetView(const std::string& key) const;
    std::size_t Count() const { return items.Size(); }

protected:
    void WhenDestroyed() override;
    void Unsubscribe();

    engine::OrderedMap<std::string, engine::Ref<MapLocationViewItem>> items;
    bool subscribed = false;
};

class MapContentCheckPoints final : public MapContentItem {
public:
    static void Describe(engine::Type<MapContentCheckPoints>& type);

    /// Before the base Init: the window's handler of a tapped check-point.
    void Init(engine::Callback<int> onClick);
    using MapContentItem::Init;
    void OnAddMapLocation(const std::string& key, const MapLocationRecord& data) override;
    void OnRemoveMapLocation(const std::string& key) override;
    void UpdateItems() override;
    /// Shows the views of reached check-points while the hero may teleport, and clears the selection.
    void UpdateTeleportItemsAvailableStatus();
    void OnCheckPointItemButtonClickAction(int id);
    int CurrCheckPointId() const { return currCheckPointId; }
    MapLocationViewCheckPoint* GetCheckPointView(int id) const;

private:
    engine::OrderedMap<int, engine::Ref<MapLocationViewCheckPoint>> cpItems;
    engine::Callback<int> onCheckPointItemClickAction;
    int currCheckPointId = 0;
    engine::Ref<PlayerCheckPoint> playerCheckPoint;
};

class MapContentQuestItem final : public MapContentItem {
public:
    static void Describe(engine::Type<MapContentQuestItem>& type);

    void OnAddMapLocation(const std::string& key, const MapLocationRecord& data) override;
    void OnUpdateMapLocation(const std::string& key, const MapLocationRecord& data) override;
    void OnRemoveMapLocation(const std::string& key) override;
    MapLocationViewItem* CurrQuestItem() const { return currQuestItem.Get(); }

private:
    engine::Ref<MapLocationViewItem> currQuestItem;
};

// Covers.

/// A cover over a region of the picture; the resource `StockId` takes it away.
class MapPartItem final : public engine::Component {
public:
    static void Describe(engine::Type<MapPartItem>& type);

    static constexpr float kHideSeconds = 0.25f;

    int StockId = 0;

    void Hide();
    bool IsHidden() const;

private:
    ShowableComponent* Showable();

    engine::Ref<ShowableComponent> showable;
    bool hidden = false;
};

class MapParts final : public engine::Component {
public:
    static void Describe(engine::Type<MapParts>& type);

    std::vector<int> mapPartIds = {1045, 1046, 1047, 1048, 1049, 1050, 1051};

    void InitPartItems();
    void UpdatePartItems();

private:
    void FindItems();

    std::vector<engine::Ref<MapPartItem>> partItems;
};

/// The ground of the picture: one square for each piece of land of the loaded station, lit once it is open.
class MapTerrain final : public engine::Component {
public:
    static void Describe(engine::Type<MapTerrain>& type);

    engine::Color openColor{0.55f, 0.63f, 0.42f, 1};
    engine::Color closedColor{0.36f, 0.33f, 0.3f, 1};
    /// Interface units left between two squares.
    float gap = 6;
    /// Land farther than this from the origin (a dungeon's floors) is not the station's and is left out, metres.
    float reach = 80;

    void UpdateTerrain();

private:
    std::vector<engine::Ref<engine::Image>> squares;
};

/// The scrolled content with the hero's marker and the two buttons that bring the hero or the quest into view.
class MapContent final : public engine::Component {
public:
    static void Describe(engine::Type<MapContent>& type);

    static constexpr float kScrollSeconds = 0.2f;
    static constexpr float kGlowSeconds = 0.3f;

    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::RectTransform> playerRecTr;
    engine::Ref<engine::Button> scrollQuestButton;
    engine::Ref<engine::CanvasGroup> questButtonFirstGlowImage;
    engine::Ref<engine::Button> scrollPlayerButton;
    engine::Ref<MapContentCheckPoints> contentCheckPoints;
    engine::Ref<MapContentQuestItem> contentQuestItem;
    engine::Ref<MapTerrain> terrain;

    void Init(engine::Callback<int> onCheckPointClick);
    void UpdateItems();
    void UpdatePlayerPosition();
    /// Where the hero's marker stands on the picture.
    engine::Vec3 PlayerMapPosition() const;
    void QuestButtonPlayGlowAnim();
    void QuestButtonStopGlowAnim();
    void OnScrollQuestButtonClick();
    void OnScrollPlayerButtonClick();

private:
    void ScrollTo(engine::Vec2 anchoredPosition);
    void WhenDestroyed() override;

    std::vector<engine::Ref<MapContentItem>> mapContents;
    engine::Ref<PlayerCheckPoint> playerCheckPoint;
    bool bound = false;
};

} // namespace game
