// The route arrow at the hero's feet: it points along the walkable way to the current quest target, turning
// toward the next bend rather than straight across walls.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Object;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One per scene. The quest guidance asks for it (Show, Hide, SetTarget); the player's switch only decides whether
/// the arrow can be seen, so a request made while switched off shows at once when switched on again.
class GPSManager final : public engine::Component {
public:
    static void Describe(engine::Type<GPSManager>& type);

    /// Preference key; 0 or missing means on, so a new install has the arrow.
    static constexpr std::string_view SaveKey = "GPSManager";
    /// Seconds of game time between route updates.
    static constexpr float kUpdatePathDelay = 0.25f;
    /// How far a target may lie off the walkable mesh and still be snapped onto it, metres.
    static constexpr float kSampleRadius = 2;
    /// Share per second of the way the arrow turns toward its aim.
    static constexpr float kTurnRate = 5;
    /// Developer key that flips the switch.
    static constexpr std::string_view kToggleKey = "V";

    /// The scene's manager, found once and kept; null when the scene has none.
    static GPSManager* Instance();
    /// The player's switch, read from the preferences on first use.
    static bool ShowSettingsStatus();
    /// Sets and stores the switch; a requested arrow appears or vanishes at once.
    static void SetSettingsStatus(bool enabled);

    void SetTarget(const engine::Transform& target);
    /// `pos` in world space; snapped onto the mesh when within kSampleRadius.
    void SetTarget(engine::Vec3 pos);
    /// Nothing when already requested.
    void Show();
    /// Nothing when not requested.
    void Hide();
    bool IsShowNow() const { return isShowNow; }
    /// The point the arrow turns toward this frame, world space.
    engine::Vec3 AimPoint() const;
    const engine::NavPath& Path() const { return pathToTarget; }
    engine::Vec3 TargetPosition() const { return targetPosition; }

    /// Forgets the switch and the cached manager; for tests.
    static void Reset();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrame() override;

private:
    void OnPathGuide(engine::Object* target);
    void TrySample();
    void UpdatePath();
    void ApplyVisibility();
    engine::Routine UpdatePathLoop();

    engine::Ref<engine::Object> arrowTransform;
    engine::Vec3 targetPosition{0};
    engine::Vec3 trueTargetPosition{0};
    engine::NavPath pathToTarget;
    bool isShowNow = false;
    engine::RoutineId pathRoutine;
};

} // namespace game
