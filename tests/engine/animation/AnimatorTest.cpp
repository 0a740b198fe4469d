#include <gtest/gtest.h>

#include "Support.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Animations;
using engine::Animator;
using engine::Object;
using engine::Vec3;

// Each clip slides one joint along x from 0 to `to` over a second, so a position tells which clips played and how
// far: the arm's and the leg's x are the whole pose.
const char* const kClips[][2] = {
    {"Idle", "tracks: {Body/Arm: {position: [[0, 0, 0, 0], [1, 0, 0, 0]]}}"},
    {"Walk",
     "tracks: {Body/Arm: {position: [[0, 0, 0, 0], [1, 4, 0, 0]]}, Leg: {position: [[0, 0, 0, 0], [1, 2, 0, 0]]}}"},
    {"Run", "tracks: {Body/Arm: {position: [[0, 8, 0, 0], [1, 8, 0, 0]]}}"},
    {"Strike", "loop: false\ntracks: {Body/Arm: {position: [[0, 0, 0, 0], [1, 10, 0, 0]]}}"},
    {"Wave", "tracks: {Body/Arm: {position: [[0, 20, 0, 0], [1, 20, 0, 0]]}}"},
};

// Strike needs both the trigger and Combo at 2, which is its default, so the trigger alone is
// enough until a test changes Combo. Only Move to Idle has a duration; the other transitions
// switch at once. The Upper layer is masked to Body, so it can move the arm but not the leg, and
// it begins in Rest, which has no clip and leaves the base layer's pose as it is.
const char* const kController = R"(
parameters:
  Speed: float
  Attack: trigger
  Dead: bool
  Combo: {type: int, default: 2}
  AttackSpeed: {type: float, default: 1}
  X: float
  Y: float
layers:
  - name: Base
    default: Idle
    states:
      Idle: {clip: Idle}
      Move: {blend: Speed, clips: [[Walk, 0], [Run, 1]]}
      Strike: {clip: Strike, speedParameter: AttackSpeed}
      Down: {}
      Aim: {blend: [X, Y], clips: [[Idle, 0, 0], [Run, 1, 0], [Wave, 0, 1]]}
    transitions:
      - {from: Any, to: Down, when: [Dead]}
      - {from: Idle, to: Strike, when: [Attack, Combo == 2]}
      - {from: Idle, to: Move, when: [Speed > 0.1]}
      - {from: Move, to: Idle, when: [Speed < 0.1], duration: 0.5}
      - {from: Strike, to: Idle, exitTime: 1}
  - name: Upper
    weight: 0.5
    mask: [Body]
    states:
      Rest: {}
      Wave: {clip: Wave}
)";

class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clips go in before the controller, because a controller that names an unknown clip is a
        // ContentError.
        for (const auto& [name, text] : kClips) Animations::AddClip(name, engine::Content::Parse(text, "test"));
        Animations::AddController("Fighter", engine::Content::Parse(kController, "test"));
        root = &Object::Create("Fighter");
        // The names and nesting must match the track paths, which start below the animator's own
        // object: Body/Arm and Leg.
        Object& body = Object::Create("Body", root);
        arm = &Object::Create("Arm", &body).GetTransform();
        leg = &Object::Create("Leg", root).GetTransform();
        animator = &root->Add<Animator>();
        animator->SetController(Animations::Controller("Fighter"));
    }
    float ArmX() const { return arm->LocalPosition().x; }

    Object* root = nullptr;
    engine::Transform* arm = nullptr;
    engine::Transform* leg = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndATriggerWaitsUntilUsed) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->Parameters().size(), 7u);
    EXPECT_EQ(animator->Parameters()[1].type, engine::ParameterType::Trigger);
    EXPECT_EQ(animator->GetInt("Combo"), 2);

    animator->SetFloat("Speed", 1);
    test::Frames(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    // Set while no transition out of Move uses it: it must wait for Idle.
    animator->SetTrigger("Attack");
    test::Frames(3, 0.1f);
    EXPECT_TRUE(animator->GetBool("Attack"));
    // Speed falls below 0.1, so the half-second fade to Idle begins on the next frame. The five
    // frames after that finish it, and only the frame after those can take the waiting trigger
    // from Idle to Strike.
    animator->SetFloat("Speed", 0);
    test::Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Move")) << "the state being left is current until the fade ends";
    test::Frames(5, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    test::Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Strike"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "taking the transition uses the trigger up";

    // Twice the speed: the one-second strike ends after half a second and leaves by its exit time.
    animator->SetFloat("AttackSpeed", 2);
    test::Frames(4, 0.1f);
    EXPECT_TRUE(animator->IsInState("Strike"));
    // Four frames of 0.1 at double speed are 0.8 of the one-second clip; the frame that entered
    // Strike added nothing.
    EXPECT_NEAR(animator->NormalizedTime(), 0.8f, 1e-4f);
    // The first of these frames brings the clip to 1.0 and the second leaves room for rounding at
    // the exit time.
    test::Frames(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetBool("Dead", true);
    test::Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Down"));
    test::Frames(3, 0.1f);
    EXPECT_TRUE(animator->IsInState("Down")) << "an any-state transition does not restart its own target";
}

TEST_F(AnimatorTest, BlendsFadesAndMaskedLayersMixThePose) {
    animator->Play("Move");
    animator->SetFloat("Speed", 0.25f);
    test::Frames(5, 0.1f);
    // Walk at half a second is 2 and Run is 8; a quarter of the way to Run.
    EXPECT_NEAR(ArmX(), 0.75f * 2 + 0.25f * 8, 1e-4f);
    // Walk has the leg at 1 after half a second, and Run has no track for it, so Run's quarter
    // counts as the rest position, 0.
    EXPECT_NEAR(leg->LocalPosition().x, 0.75f * 1, 1e-4f) << "a joint only one clip moves blends with its rest";

    // On a child's own spot of a two-way blend that child plays alone; between two, both count.
    animator->SetFloat("Speed", 0);
    animator->Play("Aim");
    animator->SetFloat("X", 1);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 8, 1e-4f);
    animator->SetFloat("X", 0.5f);
    animator->SetFloat("Y", 0.5f);
    // The point lies midway between Run at 8 and Wave at 20, with Idle at 0 just as near. Only
    // bounds are checked, so the exact weights of the three remain free to change.
    test::Frames(1, 0.01f);
    EXPECT_GT(ArmX(), 8);
    EXPECT_LT(ArmX(), 20);

    // Speed is still 0 here; above 0.1 Idle would leave for Move and spoil the fade being
    // measured.
    animator->Play("Idle");
    animator->CrossFade("Strike", 1.0f);
    test::Frames(5, 0.1f);
    // Half of the one-second fade has passed, and Strike itself has played to 5, so the arm is at
    // 2.5.
    EXPECT_NEAR(ArmX(), 0.5f * 0 + 0.5f * 5, 1e-4f);

    animator->Play("Idle");
    // The second argument is the layer. Upper has weight 0.5, so Wave's 20 over Idle's 0 gives 10,
    // then 20 at full weight and 0 at none.
    animator->Play("Wave", 1);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 0.5f * 0 + 0.5f * 20, 1e-4f);
    EXPECT_EQ(animator->CurrentStateName(1), "Wave");
    animator->SetLayerWeight(1, 1);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 20, 1e-4f);
    animator->SetLayerWeight(1, 0);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 0, 1e-4f);
}

TEST_F(AnimatorTest, ReparentedJointsStayAnimatedAndOverridesReplaceClips) {
    animator->Play("Move");
    animator->SetFloat("Speed", 1);
    test::Frames(1, 0.01f);
    // The arm is no longer at Body/Arm below the animator, yet it must still be driven. Run holds
    // x at 8 throughout, so it is the change to 20 and back under the override that shows the
    // joint being written.
    arm->GetObject().SetParent(nullptr);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 8, 1e-4f);

    animator->OverrideClip("Run", Animations::Clip("Wave"));
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 20, 1e-4f);
    // A null clip removes the override, and Run plays its own clip again.
    animator->OverrideClip("Run", nullptr);
    test::Frames(1, 0.01f);
    EXPECT_NEAR(ArmX(), 8, 1e-4f);
}

TEST_F(AnimatorTest, DisablingKeepsThePoseAndEnablingStartsAfresh) {
    animator->SetFloat("Speed", 1);
    animator->SetInt("Combo", 7);
    test::Frames(2, 0.25f);
    ASSERT_TRUE(animator->IsInState("Move"));
    const float pose = ArmX();
    animator->SetEnabled(false);
    test::Frames(4, 0.25f);
    // Exact equality is meant: while disabled the animator must not write the joint at all.
    EXPECT_EQ(ArmX(), pose);
    animator->SetEnabled(true);
    // No frame has run since enabling, so the default state and the parameters' defaults, 0 for
    // Speed and 2 for Combo, are back at once.
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->GetInt("Combo"), 2);
}

// A second model shown in this one's place: what drives the hidden animator drives the shown one, whose state and
// clip events are the ones heard; once the stand-in goes, the two are apart again.
TEST_F(AnimatorTest, AStandInTakesTheParametersAndPlaysAndItsEventsAreHeardHere) {
    Animations::AddClip("Flourish",
                        engine::Content::Parse("length: 1\nevents: [{time: 0.5, name: Shoot}]\n"
                                               "tracks: {Body/Arm: {position: [[0, 0, 0, 0], [1, 0, 0, 0]]}}",
                                               "test"));
    // Form has no Dead parameter and the Fighter controller has no Flourish state, which lets the
    // checks below tell whose parameters and whose state are being answered for.
    Animations::AddController("Form", engine::Content::Parse(R"(
parameters:
  Speed: float
  Attack: trigger
layers:
  - default: Idle
    states:
      Idle: {clip: Idle}
      Flourish: {clip: Flourish}
    transitions:
      - {from: Idle, to: Flourish, when: [Attack]}
)",
                                                             "test"));
    Object& form = Object::Create("Form");
    Object::Create("Arm", &Object::Create("Body", &form));
    auto& shown = form.Add<Animator>();
    shown.SetController(Animations::Controller("Form"));
    int shots = 0;
    animator->ClipEvents().Add({root, [&](const std::string& name) { shots += name == "Shoot"; }});

    animator->SetStandIn(&shown);
    animator->SetFloat("Speed", 1);
    animator->SetBool("Dead", true);
    EXPECT_EQ(shown.GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(animator->HasParameter("Dead")) << "its own parameters stay";
    animator->SetTrigger("Attack");
    test::Frames(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Flourish") << "the state asked about is the shown model's";
    // Flourish reaches about 0.8 seconds, past its event at 0.5 but short of a second pass.
    test::Frames(8, 0.1f);
    EXPECT_EQ(shots, 1) << "the shown model's clip event, heard once through the hidden animator";
    animator->Play("Idle");
    EXPECT_TRUE(shown.IsInState("Idle"));

    animator->SetStandIn(nullptr);
    animator->SetFloat("Speed", 0);
    // Speed keeps the value relayed earlier, since the 0 set after the parting stays with the
    // hidden animator.
    EXPECT_EQ(shown.GetFloat("Speed"), 1.0f);
    int shownShots = 0;
    shown.ClipEvents().Add({&form, [&](const std::string& name) { shownShots += name == "Shoot"; }});
    shown.SetTrigger("Attack");
    test::Frames(8, 0.1f);
    EXPECT_EQ(shownShots, 1);
    EXPECT_EQ(shots, 1) << "no longer relayed";
}

TEST_F(AnimatorTest, MistakesInControllersAndClipsAreContentErrors) {
    // One mistake each, in order: a transition to an unknown state, a condition on an unknown
    // parameter, a float used as a condition without a comparison, an unknown parameter type, an
    // unknown clip, and no layers. Idle exists as a clip from the set-up, so it is not what fails.
    const char* const wrong[] = {
        "layers: [{states: {Idle: {clip: Idle}}, transitions: [{from: Idle, to: Nowhere}]}]",
        "layers: [{states: {Idle: {clip: Idle}}, transitions: [{from: Any, to: Idle, when: [Missing]}]}]",
        "parameters: {S: float}\nlayers: [{states: {I: {}}, transitions: [{from: Any, to: I, when: [S]}]}]",
        "parameters: {Speed: number}\nlayers: [{states: {Idle: {clip: Idle}}}]",
        "layers: [{states: {Idle: {clip: NoSuchClip}}}]",
        "layers: []",
    };
    for (const char* text : wrong) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::AnimatorController::Read("Wrong", engine::Content::Parse(text, "test")),
                     engine::ContentError);
    }
    // Key times must not go backwards, as from 1 to 0 here, and an event must not lie beyond its
    // clip's length, as 2 does in a clip of 1.
    EXPECT_THROW(engine::AnimationClip::Read(
                     "Wrong", engine::Content::Parse("tracks: {A: {position: [[1, 0, 0, 0], [0, 1, 1, 1]]}}", "test")),
                 engine::ContentError);
    EXPECT_THROW(engine::AnimationClip::Read(
                     "Wrong", engine::Content::Parse("length: 1\nevents: [{time: 2, name: Late}]", "test")),
                 engine::ContentError);
}

TEST_F(AnimatorTest, AnAimConstraintTurnsTheJointByItsWeightWithoutCompounding) {
    Object& target = Object::Create("Target");
    target.GetTransform().SetPosition({10, 0, 0});
    auto& aim = leg->GetObject().Add<engine::AimConstraint>();
    aim.SetTarget(&target.GetTransform());
    aim.SetWeight(0.5f);
    // Ten frames expose compounding: half of the 90 degrees from z to x is 45, but halving what is
    // left on every frame would come to about 89.9.
    test::Frames(10);
    EXPECT_NEAR(engine::Angle(leg->Forward(), {0, 0, 1}), 45.0f, 0.1f);
    aim.SetWeight(1);
    test::Frames(1);
    EXPECT_NEAR(engine::Angle(leg->Forward(), {1, 0, 0}), 0.0f, 0.1f);
}

} // namespace
