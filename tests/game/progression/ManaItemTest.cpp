/*
 * Binds one mana display to two heroes in turn and checks that its text and fill follow the one
 * bound last.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Mana.h"
#include "game/progression/hud/ManaItem.h"

namespace {

constexpr int kHeroEntity = 701;

class ManaItemTest : public test::CombatTest {};

TEST_F(ManaItemTest, CountRoundsUpAndTheBarFollowsTheShareOfTheLatestHero) {
    Entity(kHeroEntity, {{game::CharacteristicIds::MaxHealth, 5, 0}, {game::CharacteristicIds::MaxMana, 10, 0}});
    engine::Object& display = engine::Object::Create("Mana");
    auto& item = display.Add<game::ManaItem>();
    item.countText = engine::Object::Create("Count", &display).Add<engine::Text>();
    item.countManaFillImage = engine::Object::Create("Fill", &display).Add<engine::Image>();

    test::Fighter old = Make(kHeroEntity, game::HealthType::Ally, "OldHero");
    test::Fighter hero = Make(kHeroEntity, game::HealthType::Ally, "Hero");
    test::Frames(1, 0.1f);
    // Order matters: the second Init call has to replace the first hero's binding.
    item.Init(*old.mana, old.health);
    item.Init(*hero.mana, hero.health);
    ASSERT_FLOAT_EQ(hero.mana->MaxMana(), 10);

    ASSERT_FLOAT_EQ(hero.mana->CurrentMana(), 10);
    // 10 - 2.8 leaves 7.2, which rounds up to 8 where rounding to nearest would give 7; the fill
    // is 7.2 / 10 = 0.72.
    hero.mana->ChangeValue(-2.8f);
    test::Frames(3, 0.1f);
    EXPECT_EQ(item.countText->text, "8");
    EXPECT_NEAR(item.countManaFillImage->fillAmount, 0.72f, 1e-3f);

    // The earlier hero no longer drives the display.
    old.mana->ChangeValue(-10);
    // The old hero has just lost its full 10 mana, so a display still following it would now read
    // 0.
    test::Frames(3, 0.1f);
    EXPECT_EQ(item.countText->text, "8");
}

} // namespace
