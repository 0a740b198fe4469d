// One island of the travel map: its picture, a lock while it is closed, and the "Land" button that sails there.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"
#include "game/core/boot/WorldManager.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Set up once by its window; its buttons act only through the actions the window handed it.
class TravelMapItem final : public engine::Component {
public:
    static void Describe(engine::Type<TravelMapItem>& type);

    static constexpr const char* kLandText = "Land";
    static constexpr const char* kLockSuffix = "_Lock";

    /// Islands alternate sides: an odd `islandIndex` mirrors the item, its picture and its button.
    void Initialization(engine::Callback<WorldName> travelAction, engine::Callback<WorldName, int> infoAction,
                        int islandIndex);
    /// Shows the "Land" button of an open island unless the hero is already there; a locked island stays as it is.
    void UpdateMapItem();

    WorldName GetWorldName() const { return worldName; }
    /// The picture's sprite name: the world's name, with "_Lock" for a locked island.
    std::string IslandSprite() const;

    WorldName worldName = WorldName::Level0;
    engine::Ref<engine::Button> travelButton;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> islandImage;
    engine::Ref<engine::Object> lockImage;
    engine::AssetName<"sprite"> landButtonSprite;

private:
    void WhenDestroyed() override;
    void OnTravelClick();
    void OnInfoClick();

    engine::Callback<WorldName> travel;
    engine::Callback<WorldName, int> info;
    int index = 0;
    bool initialized = false;
};

} // namespace game
