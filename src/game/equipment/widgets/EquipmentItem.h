// The picture of one equipment item: its icon framed in its rarity's colours, with its level.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Fills the parts it is given; a missing part is skipped. Animations stop before a new one starts on the same
/// part, so repeated taps never stack them.
class EquipmentItem final : public engine::Component {
public:
    static void Describe(engine::Type<EquipmentItem>& type);

    static engine::Color FrontColor(RarityType rarity);
    static engine::Color BorderColor(RarityType rarity);

    /// `level` is 0-based and reads one higher: "lv.1" at 0.
    void UpdateItem(RarityType rarity, int level, const std::string& sprite);
    /// The item of a unique id as owned now, or of a definition at a level.
    void UpdateOwned(int uniqueId);
    void UpdateDefinition(int definitionId, int level);
    /// An endless glow, for the items a guided step points at.
    void GlowAnim();
    void ResetItem();
    void PlayBumpLevelAnim();
    /// The level bump with the icon's and a violet flash of the back.
    void PlayBumpAnim();

    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::CanvasGroup> glowImage;
};

} // namespace game
