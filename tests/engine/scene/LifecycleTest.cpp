/*
 * Drives objects, components and scenes through single frames and checks which hooks run, in what
 * order and when references die. Recorder components write each hook call into the shared journal,
 * which the tests compare as a whole and clear between phases. Hooks tied to the loop, deferred
 * destruction and scene loads take effect only once test::Frames runs, so most checks come in
 * pairs around such a call.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

// Shared by all recorders, so it shows the order of calls across components and objects, and it
// outlives the components that write to it.
std::vector<std::string> journal;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name = "?") : label(std::move(name)) {}
    std::string label;

protected:
    void WhenCreated() override { journal.push_back(label + ".created"); }
    void WhenEnabled() override { journal.push_back(label + ".enabled"); }
    void WhenStarted() override { journal.push_back(label + ".started"); }
    void EveryFrame() override { journal.push_back(label + ".frame"); }
    void WhenDisabled() override { journal.push_back(label + ".disabled"); }
    void WhenDestroyed() override { journal.push_back(label + ".destroyed"); }
};

/// Overrides no per-frame hook, so the loop never visits it.
class Quiet final : public engine::Component {};

// Checks from its own destruction hook that an object destroyed in the same frame can still be
// reached and asked its name.
class Peer final : public engine::Component {
public:
    engine::Ref<engine::Object> other;
    bool sawOtherAlive = false;

protected:
    void WhenDestroyed() override {
        sawOtherAlive = bool(other) && other->Name() == "second";
        seen = sawOtherAlive;
    }

public:
    // Static, because the component itself is gone by the time the test reads the result.
    static inline bool seen = false;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so each test starts from an empty journal whatever ran
        // before it.
        journal.clear();
    }
    static Recorder& AddRecorder(engine::Object& object, std::string label) {
        // The label goes in through the constructor because the created and enabled hooks run
        // inside Add and already write it.
        return object.Add<Recorder>(std::move(label));
    }
};

TEST_F(LifecycleTest, CreatedThenEnabledAtOnceStartedBeforeTheFirstFrame) {
    engine::Object& object = engine::Object::Create("thing");
    AddRecorder(object, "a");
    AddRecorder(object, "b");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.created", "a.enabled", "b.created", "b.enabled"}));
    journal.clear();
    test::Frames(1);
    // Both components start before either gets its frame; the loop does not finish one component
    // before turning to the next.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.started", "b.started", "a.frame", "b.frame"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsCreationAndKeepsTheOwnFlag) {
    engine::Object& parent = engine::Object::Create("parent");
    parent.SetActive(false);
    engine::Object& child = engine::Object::Create("child", &parent);
    // Under an inactive parent even the created hook is held back; it runs when the parent is
    // first activated, followed by enabled.
    AddRecorder(child, "c");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.created", "c.enabled"}));

    engine::Object& inactiveParent = engine::Object::Create("other");
    inactiveParent.SetActive(false);
    journal.clear();
    // Moving under an inactive parent disables the component at once, with no frame in between,
    // yet the child's own active flag stays set.
    child.SetParent(&inactiveParent);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disabled"}));
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(LifecycleTest, DestructionIsDeferredAndAllHearBeforeAnyReferenceDies) {
    engine::Object& first = engine::Object::Create("first");
    engine::Object& second = engine::Object::Create("second");
    auto& peer = first.Add<Peer>();
    peer.other = &second;
    AddRecorder(second, "s");
    journal.clear();
    // A Ref notices the death of its object, which a plain C++ reference cannot, so the checks
    // after the frame go through it.
    engine::Ref<engine::Object> firstRef = &first;

    engine::Object::Destroy(first);
    engine::Object::Destroy(second);
    EXPECT_TRUE(firstRef) << "destruction waits for the end of the frame";
    test::Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(Peer::seen) << "the peer must still reach the object destroyed with it";
    // An object marked for destruction still lives through the rest of its frame: it is started
    // and gets a frame before it is disabled and destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.started", "s.frame", "s.disabled", "s.destroyed"}));
    // Reaching through a Ref whose object is gone throws instead of touching freed memory.
    EXPECT_THROW(firstRef->Name(), engine::MissingObject);
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    engine::Object& object = engine::Object::Create("thing");
    auto& recorder = AddRecorder(object, "r");
    engine::Ref<Recorder> ref = &recorder;
    // Destroying a component takes only that component; its object stays alive and merely stops
    // finding it.
    engine::Component::Destroy(recorder);
    test::Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.Get<Recorder>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
}

TEST_F(LifecycleTest, DelayedDestructionCountsScaledTime) {
    engine::Object& object = engine::Object::Create("thing");
    engine::Ref<engine::Object> ref = &object;
    engine::Object::Destroy(object, 1.0f);
    // At sixty frames a second, 30 frames are half of the one-second delay, and 40 more bring the
    // total to about 1.17 seconds. The wide margins keep rounding of the frame time out of the
    // result.
    test::Frames(30);
    EXPECT_TRUE(ref);
    test::Frames(40);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupByTypeBaseAndPath) {
    engine::Object& root = engine::Object::Create("Root");
    engine::Object& post = engine::Object::Create("Post", &root);
    engine::Object& flame = engine::Object::Create("Flame", &post);
    auto& recorder = AddRecorder(flame, "f");
    flame.Add<Quiet>();

    EXPECT_EQ(root.Find("Post/Flame"), &flame);
    // Two dots climb one level, so this goes from Flame past Post to Root.
    EXPECT_EQ(flame.Find("../.."), &root);
    EXPECT_EQ(root.Find("Post/Nothing"), nullptr);
    EXPECT_EQ(root.GetInChildren<Recorder>(), &recorder);
    // The search starts with the object itself and matches base types, so asking for any component
    // finds the root's own transform before anything below it.
    EXPECT_EQ(root.GetInChildren<engine::Component>(), static_cast<engine::Component*>(&root.GetTransform()));
    // The upward search starts with the object itself too.
    EXPECT_EQ(flame.GetInParent<engine::Transform>(), &flame.GetTransform());
    EXPECT_EQ(engine::FindAny<Recorder>(), &recorder);
    EXPECT_EQ(engine::FindAll<Quiet>().size(), 1u);
    EXPECT_EQ(engine::Object::FindByName("Flame"), &flame);

    // Flame keeps its own active flag but is inactive through its parent, which is enough to hide
    // it from lookups unless they are told to include inactive objects.
    post.SetActive(false);
    EXPECT_EQ(engine::FindAny<Recorder>(), nullptr);
    EXPECT_EQ(engine::FindAny<Recorder>(true), &recorder);
    EXPECT_EQ(root.GetInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetInChildren<Recorder>(true), &recorder);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    engine::Object& a = engine::Object::Create("a");
    a.GetTransform().SetPosition({10, 0, 0});
    a.GetTransform().SetEulerAngles({0, 90, 0});
    engine::Object& b = engine::Object::Create("b");
    b.GetTransform().SetPosition({0, 0, 5});

    // With true the world position is kept and the local one is worked out anew: seen from a,
    // which stands at x = 10 and is turned by 90 degrees, (0, 0, 5) becomes the local position
    // (-5, 0, -10).
    b.SetParent(&a, true);
    EXPECT_NEAR(glm::distance(b.GetTransform().Position(), engine::Vec3(0, 0, 5)), 0, 1e-4);
    b.SetParent(nullptr, false);
    // Read after detaching, so the comparison covers only the attachment that follows. With false
    // that attachment keeps these local numbers and lets the world position change.
    const engine::Vec3 local = b.GetTransform().LocalPosition();
    b.SetParent(&a, false);
    EXPECT_NEAR(glm::distance(b.GetTransform().LocalPosition(), local), 0, 1e-4);
    // Positive yaw turns +z to +x.
    EXPECT_NEAR(a.GetTransform().Forward().x, 1, 1e-5);
}

TEST_F(LifecycleTest, ThrowingHookIsContainedAndTheFrameGoesOn) {
    class Broken final : public engine::Component {
        void EveryFrame() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so that the recorder's frame shows the loop going on after the
    // exception.
    engine::Object::Create("broken").Add<Broken>();
    AddRecorder(engine::Object::Create("fine"), "fine");
    journal.clear();
    // Announces the one error that the throwing hook will log.
    engine::Log::ExpectErrors(1);
    test::Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"fine.started", "fine.frame"}));
    EXPECT_NE(engine::Log::LastError().find("broken"), std::string::npos) << "the error names the object";
}

TEST_F(LifecycleTest, SceneLoadsNotifyInALaterFrameEvenWhenPaused) {
    // Registering only stores the function; the scene gets its content when a load runs it.
    engine::Scenes::Register("Level", [](engine::Scene& scene) {
        auto& object = engine::Object::CreateIn(scene, "inside");
        auto& recorder = object.Add<Recorder>();
        recorder.label = "in";
    });
    // Loading must not depend on scaled time, or a load begun while the game is paused would never
    // finish.
    engine::Time::SetScale(0);
    bool notified = false;
    auto& operation = engine::Scenes::Load("Level", engine::LoadMode::Additive);
    // Unowned ties the handler to no object, so the captured flag has to outlive the operation; it
    // does, as the frames below run within this function.
    operation.OnCompleted.Add(engine::Unowned([&notified](engine::SceneOperation&) { notified = true; }));
    EXPECT_FALSE(notified);
    EXPECT_FALSE(engine::Scenes::IsLoaded("Level"));
    test::Frames(3);
    EXPECT_TRUE(notified);
    EXPECT_TRUE(engine::Scenes::IsLoaded("Level"));
    // The scene that was open before and the added one.
    EXPECT_EQ(engine::Scenes::Loaded().size(), 2u);
    engine::Time::SetScale(1);
}

TEST_F(LifecycleTest, SingleLoadKeepsLastingObjects) {
    engine::Scenes::Register("Next", [](engine::Scene& scene) { engine::Object::CreateIn(scene, "new"); });
    engine::Object& kept = engine::Object::Create("kept");
    kept.KeepAcrossLoads();
    // Held as a Ref because the load destroys this object; kept survives, so a plain reference is
    // enough for it.
    engine::Ref<engine::Object> dropped = &engine::Object::Create("dropped");
    engine::Scenes::Load("Next");
    test::Frames(3);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(dropped);
    // A load without a mode replaces the open scene. The kept object does not make a second scene
    // show up in this list.
    EXPECT_EQ(engine::Scenes::Loaded().size(), 1u);
    EXPECT_EQ(engine::Scenes::Active().Name(), "Next");
}

// A world's main scene and a station may share a load name: only a single load is routed, and the routed scene
// keeps its own name, so both can be loaded together and told apart.
TEST_F(LifecycleTest, ARoutedSingleLoadOpensItsTargetWhileAnAdditiveLoadOpensTheNameItself) {
    engine::Scenes::Register("World", [](engine::Scene& scene) { engine::Object::CreateIn(scene, "ground"); });
    engine::Scenes::Register("Stop", [](engine::Scene& scene) { engine::Object::CreateIn(scene, "platform"); });
    engine::Scenes::RouteSingle("Stop", "World");
    EXPECT_EQ(engine::Scenes::Resolve("Stop", engine::LoadMode::Single), "World");
    EXPECT_EQ(engine::Scenes::Resolve("Stop", engine::LoadMode::Additive), "Stop");
    // A name without a route comes back unchanged, and Resolve does not ask that it be registered.
    EXPECT_EQ(engine::Scenes::Resolve("Elsewhere", engine::LoadMode::Single), "Elsewhere");

    // An operation lives only until its load is done, so its name is read while it waits.
    EXPECT_EQ(engine::Scenes::Load("Stop", engine::LoadMode::Single).SceneName(), "World");
    // Requested second, so the single load, which replaces what is open, does not sweep this scene
    // away again.
    engine::Scenes::Load("Stop", engine::LoadMode::Additive);
    test::Frames(6);
    ASSERT_EQ(engine::Scenes::Loaded().size(), 2u);
    EXPECT_EQ(engine::Scenes::Loaded()[0]->Name(), "World");
    EXPECT_EQ(engine::Scenes::Loaded()[1]->Name(), "Stop");
    EXPECT_EQ(engine::Scenes::Active().Name(), "World");

    // LoadNow is done when it returns, with no frames to run. The route applies here as well, and
    // the single mode drops the added Stop scene.
    engine::Scenes::LoadNow("Stop", engine::LoadMode::Single);
    ASSERT_EQ(engine::Scenes::Loaded().size(), 1u);
    EXPECT_EQ(engine::Scenes::Loaded()[0]->Name(), "World");
}

} // namespace
