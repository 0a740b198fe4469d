// One rarity step of an item family: what it brings, and a lock until the item has reached it.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class RarityUnlockItem final : public engine::Component {
public:
    static void Describe(engine::Type<RarityUnlockItem>& type);

    /// The item windows' form: the step's picture and text, and a tick or a lock in the rarity's colour.
    void UpdateItem(RarityType rarity, const std::string& sprite, const std::string& description, bool unlocked);
    /// The weapon rows' form: the step's picture on the rarity's colour once reached, else a lock.
    void UpdateItem(RarityType rarity, const std::string& sprite, bool unlocked);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<engine::Image> backRarityImage;
    engine::AssetName<"sprite"> lockSprite{"Lock"};
    engine::AssetName<"sprite"> unlockSprite{"Tick"};
};

} // namespace game
