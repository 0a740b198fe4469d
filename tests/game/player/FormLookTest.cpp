#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/look/PlayerView.h"
#include "game/units/visuals/AnimationEventsHandler.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace {

using engine::Animator;
using engine::Object;
using game::AnimationEventsHandler;
using game::AnimatorHolder;

constexpr int kClass = 381;

// A hero with his own model and one class form whose model has an animator of its own. A listener does what the
// hero's caster does: it hears the relay the holder has, and takes the new one when the holder says it changed.
class FormLookTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animations::AddController("Walker", engine::Content::Parse(R"(
parameters:
  Move: bool
  Speed: float
layers:
  - default: Idle
    states:
      Idle: {}
      Walk: {}
    transitions:
      - {from: Idle, to: Walk, when: [Move]}
      - {from: Walk, to: Idle, when: ["!Move"]}
)",
                                                                           "test"));
        hero = &Object::Create("Player");
        holder = &hero->Add<AnimatorHolder>();
        own = &Animated(Object::Create("Model", hero), ownRelay);
        ownLook = &own->GetObject().Add<engine::MeshRenderer>();
        Object& forms = Object::Create("Forms", hero);
        Object& archmage = Object::Create("Archmage", &forms);
        item = &archmage.Add<game::PlayerViewItem>();
        item->ClassId = kClass;
        aura = &Object::Create("Aura", &archmage);
        aura->SetActive(false);
        item->aura = aura;
        Object& look = Object::Create("Model", &archmage);
        form = &Animated(look, formRelay);
        look.SetActive(false);
        view = &hero->Add<game::PlayerView>();
        view->defaultView = &own->GetObject();
        holder->OnEventHandlerReset.Add({hero, [this] { ++resets; }});
        test::Frames(1);
        view->SetCurrentClass(kClass);
    }
    Animator& Animated(Object& object, AnimationEventsHandler*& relay) {
        Animator& animator = object.Add<Animator>();
        animator.SetController(engine::Animations::Controller("Walker"));
        relay = &object.Add<AnimationEventsHandler>();
        return animator;
    }
    // What the holder's relay passes on, heard the way the hero's caster hears it.
    void Listen() {
        if (AnimationEventsHandler* relay = holder->AnimationEventHandler())
            relay->OnEvent.Add({hero, [this](const std::string& name) { heard.push_back(name); }});
    }

    Object* hero = nullptr;
    Object* aura = nullptr;
    AnimatorHolder* holder = nullptr;
    Animator* own = nullptr;
    engine::MeshRenderer* ownLook = nullptr;
    Animator* form = nullptr;
    AnimationEventsHandler* ownRelay = nullptr;
    AnimationEventsHandler* formRelay = nullptr;
    game::PlayerViewItem* item = nullptr;
    game::PlayerView* view = nullptr;
    std::vector<std::string> heard;
    int resets = 0;
};

// Taking the form hands the holder the form model's animator and relay, shows that model in the hero's place and
// lets what drives his own animator drive it; leaving gives his own back, stance and all.
TEST_F(FormLookTest, TheFormsAnimatorPlaysTheFormAndLeavingGivesTheHerosBack) {
    own->SetBool("Move", true);
    test::Frames(1, 0.1f);
    ASSERT_EQ(own->CurrentStateName(), "Walk");
    view->OnFormActivateStatus(true);
    EXPECT_EQ(holder->Animator(), form);
    EXPECT_EQ(holder->AnimationEventHandler(), formRelay);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(own->GetObject().ActiveSelf()) << "what hangs on his own model stays";
    EXPECT_FALSE(ownLook->Enabled());
    EXPECT_FALSE(own->Enabled());
    EXPECT_TRUE(form->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(aura->ActiveSelf());
    EXPECT_TRUE(form->GetBool("Move")) << "the stance he had is carried over";
    EXPECT_EQ(form->CurrentStateName(), "Walk") << "and the form walks on, not from its default state";

    Listen();
    formRelay->SendAnimationEvent("Shoot");
    ownRelay->SendAnimationEvent("Step");
    EXPECT_EQ(heard, std::vector<std::string>{"Shoot"});
    own->SetFloat("Speed", 3);
    EXPECT_EQ(form->GetFloat("Speed"), 3.0f) << "the hero's movement sets his own animator; the form plays it";
    test::Frames(2, 0.1f);
    EXPECT_EQ(own->CurrentStateName(), "Walk");

    own->SetBool("Move", false);
    view->OnFormActivateStatus(false);
    EXPECT_EQ(holder->Animator(), own);
    EXPECT_EQ(holder->AnimationEventHandler(), ownRelay);
    EXPECT_EQ(resets, 2);
    EXPECT_TRUE(ownLook->Enabled());
    EXPECT_TRUE(own->Enabled());
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    EXPECT_FALSE(aura->ActiveSelf());
    EXPECT_EQ(own->GetFloat("Speed"), 3.0f) << "his stance comes back with his model";
    own->SetFloat("Speed", 1);
    EXPECT_EQ(form->GetFloat("Speed"), 3.0f) << "the form's animator is on its own again";
    heard.clear();
    Listen();
    formRelay->SendAnimationEvent("Shoot");
    ownRelay->SendAnimationEvent("Step");
    EXPECT_EQ(heard, std::vector<std::string>{"Step"});
}

// A form ending on a hero who never took it (the new hero after world travel) leaves his look and animator alone.
TEST_F(FormLookTest, AFormEndingThatWasNeverShownChangesNothing) {
    view->OnFormActivateStatus(false);
    EXPECT_EQ(holder->Animator(), own);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(own->GetObject().ActiveSelf());
    view->SetCurrentClass(20742);
    view->OnFormActivateStatus(true);
    EXPECT_EQ(holder->Animator(), own) << "a class without a form model keeps the hero's own";
    EXPECT_TRUE(own->GetObject().ActiveSelf());
}

// Laid in a bed, his own look and the form's lie where the bed says, a form taken in the night among them, while
// the hero stands where he was; with no place both come back onto him as they were.
TEST_F(FormLookTest, TheLooksLieWhereTheyAreLaidAndComeBackOntoTheHero) {
    hero->GetTransform().SetPosition({2, 0, 1});
    Object& place = Object::Create("Bed");
    place.GetTransform().SetPositionAndRotation({5, 0.5f, -3}, engine::Quat(engine::Vec3(0, 1.2f, 0)));
    Object& archmage = item->GetObject();
    archmage.GetTransform().SetLocalPosition({0, 0.1f, 0});
    view->LayLooksAt(&place.GetTransform());
    view->OnFormActivateStatus(true);
    for (Object* look : {&own->GetObject(), &archmage}) {
        SCOPED_TRACE(look->Name());
        EXPECT_NEAR(glm::distance(look->GetTransform().Position(), engine::Vec3(5, 0.5f, -3)), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(look->GetTransform().Rotation(), place.GetTransform().Rotation()), 1, 1e-4f);
    }
    EXPECT_NEAR(glm::distance(hero->GetTransform().Position(), engine::Vec3(2, 0, 1)), 0, 1e-4f);
    view->LayLooksAt(&place.GetTransform());
    view->LayLooksAt(nullptr);
    EXPECT_NEAR(glm::distance(own->GetObject().GetTransform().LocalPosition(), engine::Vec3(0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(archmage.GetTransform().LocalPosition(), engine::Vec3(0, 0.1f, 0)), 0, 1e-4f)
        << "laid twice, still put back where it first stood";
    EXPECT_NEAR(std::abs(glm::dot(archmage.GetTransform().LocalRotation(), engine::Quat(1, 0, 0, 0))), 1, 1e-4f);
}

} // namespace
