// The stages on which the game's trailers are filmed: small scenes far from any station, loaded beside the current
// one by a developer's key or the test panel's buttons. A stage takes the hero in when it opens and gives him back
// as he was (animations, camera, interface, time) when it goes.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Object;
class Transform;
} // namespace engine

namespace game {

/// Static. Every operation does nothing without the developer switch.
class RecordingScenes {
public:
    static constexpr std::string_view kDumpster = "DumpsterRecording";
    static constexpr std::string_view kTrainPursuit = "TrainPursuitRecording";
    /// The developers' yard: the droppers, the rage and effect tests, the quest and culling read-outs.
    static constexpr std::string_view kTestGround = "DevTestGround";

    /// Loads the stage beside the station (nothing when it is loaded already or the name is no stage).
    static void Open(std::string_view sceneName);
    static bool IsStage(std::string_view sceneName);
};

/// The keys that open the stages: F6 the test ground, F7 the dumpster, F8 the train pursuit, F9 back to the
/// station.
class RecordingSceneKeys final : public engine::Component {
public:
    static void Describe(engine::Type<RecordingSceneKeys>& type);

    void OpenDumpster();
    void OpenTrainPursuit();
    void OpenTestGround();
    void BackToStation();

    void EveryFrame() override;
};

/// The root of a stage. On start it brings the hero to `heroStart`, gives him the filming animations and wakes the
/// stage's spawn zones; when the stage is unloaded he gets his own animations, camera and interface back.
class RecordingStage final : public engine::Component {
public:
    static void Describe(engine::Type<RecordingStage>& type);

    static constexpr const char* kFilmingController = "HeroRecording";
    static constexpr const char* kHeroController = "Hero";

    engine::Ref<engine::Transform> heroStart;

    /// The hero object, or null.
    static engine::Object* Hero();
    /// The animator of the hero's body, or null.
    static engine::Animator* HeroAnimator();
    /// Puts the hero at a point as a teleport does, camera and all.
    static void PlaceHero(engine::Vec3 position);
    /// The weapon he holds now is his own (a take equipped it for real): the stage leaves it in his hands.
    static void KeepHeroWeapon();

    void WhenStarted() override;
    void WhenDestroyed() override;
};

} // namespace game
