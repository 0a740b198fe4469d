/*
 * Checks a component that dresses a wounded unit's parts in a flash material and back again,
 * punching the scale of a view transform as it does so. The fixture builds a unit with two parts,
 * Flasher attaches a configured component to it, and FlashesOver steps time while counting how
 * often the parts become lit. A flasher must exist before the wound it is to show, since the
 * change of health is what sets it off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../combat/CombatFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/ui/feedback/HitHighLight.h"

namespace {

constexpr int kHealth = 1;
constexpr int kUnit = 5000;
constexpr float kPeriod = 0.1f;
// A quarter of the period, so a lit or dark phase is sampled several times and none slips between
// two samples.
constexpr float kStep = 0.025f;

// A zombie of two parts dressed in "Skin" and "Cloth"; the flash dresses both in "Flash".
class HitHighLightTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Characteristic(kHealth, 0, 100000);
        Entity(kUnit, {{kHealth, 100, 0}});
        unit = Make(kUnit);
        // The order matters: parts[0] is the skin and parts[1] the cloth, and the checks below
        // rely on it.
        for (const char* material : {"Skin", "Cloth"}) {
            engine::Object& part = engine::Object::Create(material, unit.object);
            auto& renderer = part.Add<engine::MeshRenderer>();
            renderer.SetMaterial(material);
            parts.push_back(&renderer);
        }
        view = &engine::Object::Create("View", unit.object).GetTransform();
    }

    game::HitHighLight& Flasher(float duration) {
        // Filled in while asleep, as content would be, so that it wakes up with its fields set.
        engine::Object& holder = engine::Object::Create("Flasher", unit.object);
        holder.SetActive(false);
        auto& flasher = holder.Add<game::HitHighLight>();
        flasher.health = unit.health;
        flasher.highLightDuration = duration;
        flasher.highLightPeriod = kPeriod;
        flasher.highLightMaterial = "Flash";
        flasher.view = view;
        for (engine::MeshRenderer* part : parts) flasher.renderers.push_back(part);
        holder.SetActive(true);
        test::Frames(1);
        return flasher;
    }

    // How many flashes start over `seconds`, watched in small steps.
    int FlashesOver(float seconds) {
        int flashes = 0;
        // Starting as unlit means that a flash already showing on entry counts as one.
        bool lit = false;
        for (float t = 0; t < seconds; t += kStep) {
            const bool now = parts[0]->MaterialName() == "Flash";
            EXPECT_EQ(parts[1]->MaterialName(), parts[0]->MaterialName() == "Flash" ? "Flash" : "Cloth");
            if (now && !lit) ++flashes;
            lit = now;
            test::Frames(1, kStep);
        }
        return flashes;
    }

    bool Dressed() const { return parts[0]->MaterialName() == "Skin" && parts[1]->MaterialName() == "Cloth"; }

    test::Fighter unit;
    std::vector<engine::MeshRenderer*> parts;
    engine::Transform* view = nullptr;
};

TEST_F(HitHighLightTest, AWoundFlashesOncePerTwoPeriodsOfItsDurationAndHealsDoNot) {
    struct Case {
        float duration;
        int flashes;
    };
    // Lit and dark take 0.1 s each, so flashes start at 0, 0.2 and 0.4 s as long as the duration
    // has not run out: 0.3 gives two and 0.5 gives three. A duration of 0 still gives one.
    for (const Case c : {Case{0, 1}, Case{0.3f, 2}, Case{0.5f, 3}}) {
        auto& flasher = Flasher(c.duration);
        unit.health->ChangeHealth(5, nullptr);
        EXPECT_EQ(FlashesOver(1), 0) << c.duration;
        unit.health->ChangeHealth(-5, nullptr);
        EXPECT_EQ(FlashesOver(1.5f), c.flashes) << c.duration;
        EXPECT_TRUE(Dressed()) << c.duration;
        EXPECT_FALSE(flasher.Flashing());
        // Otherwise this flasher would answer the next case's wound as well and dress the same
        // parts.
        engine::Object::DestroyImmediate(flasher.GetObject());
    }
}

TEST_F(HitHighLightTest, AFlashPunchesTheViewAndAFreshWoundRestartsIt) {
    // Not 1, so that a flash which put the scale back to 1 instead of the authored value would
    // fail.
    const engine::Vec3 authored(1.1f);
    view->SetLocalScale(authored);
    Flasher(0.3f);
    unit.health->ChangeHealth(-5, nullptr);
    test::Frames(1, kStep);
    EXPECT_NE(view->LocalScale(), authored);
    // Now 0.15 s into a flash of 0.3 s, only the one due at 0.2 s would be left; counting two
    // proves the restart.
    test::Frames(5, kStep);
    unit.health->ChangeHealth(-5, nullptr);
    // Restarted: two whole flashes from here rather than what was left of the first.
    EXPECT_EQ(FlashesOver(1), 2);
    EXPECT_TRUE(Dressed());
    EXPECT_EQ(view->LocalScale(), authored);
}

TEST_F(HitHighLightTest, DeathMidFlashPutsTheMaterialsBackAtOnce) {
    Flasher(1);
    unit.health->ChangeHealth(-5, nullptr);
    test::Frames(1, kStep);
    ASSERT_FALSE(Dressed());
    // No frame runs before the check, so the materials must be back by the time ChangeHealth
    // returns.
    unit.health->ChangeHealth(-1000, nullptr);
    ASSERT_TRUE(unit.health->IsDeath());
    EXPECT_TRUE(Dressed());
    EXPECT_EQ(FlashesOver(1), 0);
}

} // namespace
