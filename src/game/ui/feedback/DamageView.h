// The number that pops over a unit when it is hit or healed.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/combat/health/HealthType.h"
#include "game/core/prefabs/ViewPoolObject.h"

namespace engine {
class Object;
class WorldText;
} // namespace engine

namespace game {

/// On the damage number template; each copy answers the hit whose number it was made for, rises, falls and goes
/// back to its pool in about a second of game time.
class DamageView final : public ViewPoolObject {
public:
    static void Describe(engine::Type<DamageView>& type);

    /// Text sizes in points for a critical hit and any other; a point is kMetresPerPoint of world text.
    static constexpr float kCritFontSize = 9;
    static constexpr float kFontSize = 6;
    static constexpr float kMetresPerPoint = 0.09f;

    using ViewPoolObject::StartAnimation;
    /// `count` is the whole change, negative for damage; 0 still shows "1" so that every hit reads.
    void StartAnimation(int count, engine::Vec3 position, bool isCrit, DamageType damageType = DamageType::None);

    engine::Ref<engine::WorldText> countText;
    engine::Color healColor = engine::Color::FromHex(0x6BE36B);
    engine::Color physicDamageColor = engine::Color::FromHex(0xFFFFFF);
    engine::Color magicDamageColor = engine::Color::FromHex(0xB06BFF);
    engine::Color critDamageColor = engine::Color::FromHex(0xFF4A3D);
    /// Where the number starts above the unit; picked in 3..4 metres up for each copy, so that crowds stagger.
    engine::Vec3 upOffset{0, 3, 0};
    float moveUpDuration = 0.5f;
    float moveDownDuration = 0.5f;
    engine::Vec3 moveUpOffset{0, 1, 0};
    engine::Vec3 moveDownOffset{0, -1, 0};

protected:
    void WhenCreated() override;

private:
    void OnDamageNumber(engine::Object& view, int count, bool isCrit, DamageType damageType);
    void Finish();
};

} // namespace game
