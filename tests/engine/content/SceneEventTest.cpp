/*
 * Writes a lamp scene as YAML, builds it into an empty scene and raises the lamp's event to see
 * what the wired calls and the code listeners do. Raise runs the calls listed in the file first,
 * then the listeners added from code. The results are read back from the fuel, the wick and the
 * child objects.
 */
#include "ContentFixture.h"

namespace {

using lamps::Lamp;
using lamps::Wick;

/// Hears a lamp's event from code and notes what the wick had seen by then.
class Watcher final : public engine::Component {
public:
    void Heard(int value) {
        heard.push_back(value);
        // Stays -1 until an event arrives, which keeps "not heard" apart from "heard while the
        // wick was unlit".
        litWhenHeard = wick ? wick->lit : -1;
    }
    Wick* wick = nullptr;
    std::vector<int> heard;
    int litWhenHeard = -1;
};

using SceneEventTest = test::ContentTest;

constexpr const char* kWiredLamp = R"(- name: Lamp
  components:
    Lamp:
      wick: W
      onLit:
        - {call: Wick.Light, on: W}
        - {call: Wick.Snap, on: W}
        - {call: Wick.Grow, on: W, with: 0.5}
        - {call: Lamp.Refuel, with: 5}
  children:
    - name: W
      components:
        Wick: {onSnuffed: [{call: Lamp.Refuel, on: .., with: 100}]}
)";

TEST_F(SceneEventTest, RaiseCallsAuthoredActionsInOrderThenCodeListenersEachContained) {
    Write("Scenes/Lamp.yaml", kWiredLamp);
    engine::Scene& scene = engine::Scenes::CreateEmpty("Lamp");
    engine::Templates::BuildScene(scene, "Scenes/Lamp.yaml");
    engine::Object* root = scene.Find("Lamp");
    Lamp& lamp = *root->Get<Lamp>();
    Wick& wick = *root->Find("W")->Get<Wick>();
    Watcher& watcher = root->Add<Watcher>();
    watcher.wick = &wick;
    lamp.onLit.Add({&watcher, &Watcher::Heard});
    lamp.onLit.Add({&watcher, [](int) { throw std::runtime_error("listener broke"); }});
    lamp.onLit.Add({&watcher, &Watcher::Heard});
    ASSERT_EQ(lamp.onLit.Wires().size(), 4u);

    // One error comes from Snap and one from the throwing listener. Both sit in the middle of
    // their lists, so the entries after them prove that the failure is contained: size goes 1 +
    // 0.5 = 1.5, fuel 10 + 5 = 15, and 7 is noted twice.
    engine::Log::ExpectErrors(2);
    lamp.onLit.Raise(7);
    EXPECT_EQ(ErrorsLogged(), 2) << "the snapping wick and the broken listener are each logged";
    EXPECT_EQ(wick.lit, 1);
    EXPECT_FLOAT_EQ(wick.size, 1.5f) << "actions after a failing one still run";
    EXPECT_EQ(lamp.fuel, 15) << "`on` defaults to the holding object";
    EXPECT_EQ(watcher.heard, (std::vector<int>{7, 7}));
    EXPECT_EQ(watcher.litWhenHeard, 1) << "code listeners hear the event after the authored calls";

    wick.Snuff();
    EXPECT_EQ(lamp.fuel, 115) << "an event without arguments calls upward through a path";

    // Heard was added twice and Remove takes out one entry, so raising 8 appends a single 8.
    lamp.onLit.Remove({&watcher, &Watcher::Heard});
    engine::Log::ExpectErrors(2);
    lamp.onLit.Raise(8);
    EXPECT_EQ(watcher.heard, (std::vector<int>{7, 7, 8}));
}

TEST_F(SceneEventTest, ObjectActionsAndWiresToDestroyedTargets) {
    Write("Scenes/Lamp.yaml", R"(- name: Lamp
  components:
    Lamp:
      wick: W
      onLit:
        - {call: Wick.Light, on: W}
        - {call: Lamp.Refuel, with: 1}
        - {call: Object.SetActive, on: Shade, with: false}
        - {call: Object.Destroy, on: Smoke}
  children:
    - {name: W, components: {Wick: {}}}
    - {name: Shade}
    - {name: Smoke}
)");
    engine::Scene& scene = engine::Scenes::CreateEmpty("Lamp");
    engine::Templates::BuildScene(scene, "Scenes/Lamp.yaml");
    Lamp& lamp = *scene.Find("Lamp")->Get<Lamp>();
    engine::Object::Destroy(*scene.Find("Lamp/W"));
    // Destroy first only marks an object, as the Smoke check below shows; this frame completes the
    // removal of W before the event is raised.
    test::Frames(1);

    lamp.onLit.Raise(1);
    EXPECT_EQ(lamp.fuel, 11);
    EXPECT_FALSE(scene.Find("Lamp/Shade")->ActiveSelf());
    EXPECT_TRUE(scene.Find("Lamp/Smoke")->IsDestroying());
    test::Frames(1);
    lamp.onLit.Raise(2);
    EXPECT_EQ(lamp.fuel, 12) << "a destroyed target is skipped, the rest still run";
}

} // namespace
