/*
 * Checks what a unit shows when its health changes: floating numbers, a health bar and a shove
 * away from the attacker, and also a countdown label that runs on its own. The base fixture
 * defines an entity with 100 health and makes one fighter from it; the tests change that health
 * and step frames of 0.02 s before reading texts, transforms and active flags. A derived fixture
 * adds a bar under the same unit. The prefab manager is static and pools the numbers, so it is
 * reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../combat/CombatFixture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/feedback/CoolDown3DView.h"
#include "game/ui/feedback/DamageView.h"
#include "game/ui/feedback/HealthBar.h"
#include "game/ui/feedback/PushingOnHit.h"

namespace {

using game::DamageType;

constexpr int kHealth = 1;
constexpr int kUnit = 5000;

class FeedbackTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        game::PrefabsManager::Reset();
        // Definitions go from the bottom up: the characteristic, then the entity that refers to
        // it, then the fighter made from the entity's id.
        Characteristic(kHealth, 0, 100000);
        Entity(kUnit, {{kHealth, 100, 0}});
        unit = Make(kUnit);
        test::Frames(1);
    }
    void TearDown() override {
        game::PrefabsManager::Reset();
        CombatTest::TearDown();
    }
    test::Fighter unit;
};

TEST_F(FeedbackTest, NumbersShowTheWholeChangeInTheColourOfItsKindAndGoBackToThePool) {
    engine::Object* shown = nullptr;
    // This listener is how the test gets hold of the number's object. It is called inside
    // ChangeHealth, so no frame is needed before the check.
    game::Health::OnDamageNumber.Add(
        {&unit.object->GetTransform(), [&](engine::Object& view, int, bool, DamageType) { shown = &view; }});
    struct Case {
        float change;
        bool crit;
        DamageType type;
        const char* text;
        const char* colour;
    };
    // Fractions are shown as the next whole number, 12.7 as 13 and 0.4 as 1, where rounding to the
    // nearest would give 0. The sign is not printed, so the colour alone tells a heal from a
    // wound. A critical hit's colour wins over that of its type. The heal follows a wound so that
    // the unit has health to regain.
    const Case cases[] = {
        {-12.7f, false, DamageType::None, "13", "physic"},
        {0.4f, false, DamageType::None, "1", "heal"},
        {-5, false, DamageType::Magic, "5", "magic"},
        {-5, true, DamageType::Magic, "5", "crit"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a missing event fails here instead of passing on the
        // previous case's object.
        shown = nullptr;
        unit.health->ChangeHealth(c.change, nullptr, c.type, c.crit);
        ASSERT_NE(shown, nullptr) << c.text;
        const auto* view = shown->Get<game::DamageView>();
        ASSERT_NE(view, nullptr);
        const engine::WorldText& text = *view->countText;
        EXPECT_EQ(text.text, c.text);
        const engine::Color expected = std::string(c.colour) == "heal"    ? view->healColor
                                       : std::string(c.colour) == "crit"  ? view->critDamageColor
                                       : std::string(c.colour) == "magic" ? view->magicDamageColor
                                                                          : view->physicDamageColor;
        EXPECT_NEAR(text.color.r, expected.r, 1e-4f) << c.colour;
        EXPECT_NEAR(text.color.b, expected.b, 1e-4f) << c.colour;
        EXPECT_FLOAT_EQ(text.size, (c.crit ? game::DamageView::kCritFontSize : game::DamageView::kFontSize) *
                                       game::DamageView::kMetresPerPoint);
        // The starting height may lie anywhere from 3 to 4, so the rise is measured from where
        // this number began.
        const float start = shown->GetTransform().Position().y;
        EXPECT_GE(start, 3.0f);
        EXPECT_LE(start, 4.0f);
        test::Frames(25, 0.02f);
        EXPECT_GT(shown->GetTransform().Position().y, start + 0.9f) << "rises a metre in half a second";
        // With the 25 frames before, this is 1.3 s. The object is parked rather than destroyed,
        // which is why it can still be read.
        test::Frames(40, 0.02f);
        EXPECT_TRUE(shown->Get<game::PrefabComponent>()->InPoolNow) << "parked in its pool after about a second";
        EXPECT_FALSE(shown->ActiveInHierarchy());
    }
}

class HealthBarViewTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        bar = engine::Templates::Instantiate("Effects/HealthBar", unit.object).Get<game::HealthBar>();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use the bar
        // without checking it again.
        ASSERT_NE(bar, nullptr);
        // One second lets the bar of a full unit hide itself. The lookups that follow must
        // therefore find an inactive child too.
        test::Frames(50, 0.02f);
        barObject = bar->GetObject().Find("Bar");
        fill = bar->GetObject().Find("Bar/Fill");
    }
    game::HealthBar* bar = nullptr;
    engine::Object* barObject = nullptr;
    engine::Object* fill = nullptr;
};

TEST_F(HealthBarViewTest, AFullUnitHidesItsBarAndChangesInOneFrameAnimateOnceToTheLast) {
    EXPECT_TRUE(bar->Hidden()) << "a full bar hides itself after its first frame";
    EXPECT_FALSE(barObject->ActiveSelf());

    // Three changes without a frame between them: 100 - 10 - 20 - 30 leaves 40, and the bar must
    // settle on that last value.
    unit.health->ChangeHealth(-10, nullptr);
    unit.health->ChangeHealth(-20, nullptr);
    unit.health->ChangeHealth(-30, nullptr);
    test::Frames(20, 0.02f);
    EXPECT_TRUE(barObject->ActiveSelf());
    EXPECT_FALSE(bar->Hidden());
    EXPECT_NEAR(fill->GetTransform().LocalScale().y, 0.4f, 1e-3f);
    // The fill moves left by the share it has lost: 0.4 - 1 = -0.6.
    EXPECT_NEAR(fill->GetTransform().LocalPosition().x, -0.6f, 1e-3f);
    EXPECT_EQ(bar->GetObject().Find("Bar/Count")->Get<engine::WorldText>()->text, "40");

    // 3.8 s on top of the 0.4 s above, which covers the three seconds, the half second and the
    // shrink.
    test::Frames(190, 0.02f);
    EXPECT_TRUE(bar->Hidden()) << "three seconds without a change, then half a second's wait and the shrink";
    EXPECT_FALSE(barObject->ActiveSelf());
}

TEST_F(HealthBarViewTest, ABarThatIgnoresHidingStaysUntilTheUnitDies) {
    bar->ignoreHide = true;
    unit.health->ChangeHealth(-10, nullptr);
    // Five seconds, longer than the 4.2 s in which an ordinary bar is gone in the test above.
    test::Frames(250, 0.02f);
    EXPECT_FALSE(bar->Hidden());
    EXPECT_TRUE(barObject->ActiveSelf());

    // Far more than the 90 health left, so the unit dies. The bar then goes within 0.4 s, without
    // the three-second wait.
    unit.health->ChangeHealth(-1000, nullptr);
    test::Frames(20, 0.02f);
    EXPECT_TRUE(bar->Hidden());
    EXPECT_FALSE(barObject->ActiveSelf());
}

TEST_F(FeedbackTest, OnlyAPushingAttackerShovesItsTargetATenthOfAMetreAway) {
    constexpr int kPusher = 5001;
    constexpr int kPlain = 5002;
    Characteristic(game::PushingOnHit::PUSHING_POWER_ID, 0, 100);
    Entity(kPusher, {{kHealth, 100, 0}, {game::PushingOnHit::PUSHING_POWER_ID, 3, 0}});
    Entity(kPlain, {{kHealth, 100, 0}});
    test::Fighter pusher = Make(kPusher, game::HealthType::Ally, "Pusher");
    test::Fighter plain = Make(kPlain, game::HealthType::Ally, "Plain");
    // Both attackers stand on the same spot, to the left of the target at the origin, so away from
    // them is +x and only the pushing characteristic tells them apart.
    pusher.object->GetTransform().SetPosition({-2, 0, 0});
    plain.object->GetTransform().SetPosition({-2, 0, 0});
    // The component sits on the unit that is hit and reads the power from the attacker.
    unit.object->Add<game::PushingOnHit>();
    test::Frames(1);

    unit.health->ChangeHealth(-5, plain.object);
    test::Frames(20, 0.02f);
    EXPECT_NEAR(unit.object->GetTransform().Position().x, 0.0f, 1e-5f);
    // Shoves add up, 0.1 and then 0.2, and the 0.4 s after each hit lets one finish before the
    // next begins.
    for (int hit = 1; hit <= 2; ++hit) {
        unit.health->ChangeHealth(-5, pusher.object);
        test::Frames(20, 0.02f);
        EXPECT_NEAR(unit.object->GetTransform().Position().x, 0.1f * hit, 1e-4f) << hit;
    }
    unit.health->ChangeHealth(5, pusher.object);
    test::Frames(20, 0.02f);
    EXPECT_NEAR(unit.object->GetTransform().Position().x, 0.2f, 1e-4f) << "a heal does not push";
}

TEST_F(FeedbackTest, ARespawnCountdownTicksEachSecondAndHidesAtZero) {
    engine::Object& holder = engine::Object::Create("Respawn");
    engine::Object& box = engine::Object::Create("Box", &holder);
    auto& label = box.Add<engine::WorldText>();
    auto& countdown = holder.Add<game::CoolDown3DView>();
    countdown.text = &label;
    countdown.container = &box;
    holder.SetActive(false);
    holder.SetActive(true); // enabled again: still one tick a second
    countdown.ShowTimer(3);
    EXPECT_TRUE(box.ActiveSelf());
    // Remembered rather than spelled out, so the test does not depend on how the label formats its
    // time.
    const std::string atStart = label.text;
    test::Frames(105, 0.02f); // 2.1 s: one second left, unless it ticked twice a second
    EXPECT_NE(label.text, atStart);
    EXPECT_TRUE(box.ActiveSelf());
    test::Frames(50, 0.02f); // 3.1 s
    EXPECT_FALSE(box.ActiveSelf());
}

} // namespace
