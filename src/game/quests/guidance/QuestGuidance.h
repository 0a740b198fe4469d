// Points the player at the current quest's one target: its outline, the off-screen marker, the 3D arrow, the
// path guide and the map marker, taking the way in and out of dungeons and the base into account.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace game {

struct QuestData;
class QuestTarget;
class DungeonArea;

/// Owned by the quest panel. The HUD's pointers listen to the static events; without a listener a pointer step
/// does nothing.
class QuestGuidance {
public:
    /// The id of the off-screen marker.
    static constexpr std::string_view TARGET_LOCATION_UNIQUE_ID = "QuestTarget";
    /// The key of the map marker.
    static constexpr std::string_view MapItemKey = "MainQuest";
    /// How often the back button punches the marker.
    static constexpr int kBackButtonPunches = 2;

    /// The off-screen marker of type Quest: the object it points at, or null to remove it.
    static inline engine::Event<engine::Object*> OnMarker;
    /// The marker asked to draw attention, with the number of punches.
    static inline engine::Event<int> OnPunchMarker;
    /// The map marker: a world position, and whether it stands in the base's frame rather than the main one.
    static inline engine::Event<engine::Vec3, bool> OnMapMarker;
    /// The path guide at the hero: its target, or null to hide it.
    static inline engine::Event<engine::Object*> OnPathGuide;

    /// What the pointers aim at for the hero's area and the target's (null: the open world).
    struct Aim {
        /// What the marker, arrow and guide point at; null when the area lacks the way needed.
        engine::Object* pointAt = nullptr;
        /// The arrow is shown whatever the quest asks, and the path guide is off.
        bool force = false;
        /// Whose position goes to the map; null when the area lacks the way needed.
        engine::Object* map = nullptr;
    };
    static Aim ChooseAim(const DungeonArea* hero, const DungeonArea* target, engine::Object& worldTarget);

    /// The current quest's target pick; `quest` is the current definition.
    void PickTarget(const QuestData& quest);
    /// Takes every pointer off the target and forgets it. A target that has been destroyed still loses its marker
    /// and arrow.
    void ResetCurrentTarget();
    /// Aims the pointers again; the hero's teleports run it. Nothing without a target.
    void UpdateTarget();
    void HidePathGuide();
    /// The back button.
    void PunchMarker();

    /// Null once it is gone.
    QuestTarget* LastQuestTarget() const;
    bool HasTarget() const { return hasTarget; }

private:
    engine::Ref<QuestTarget> lastQuestTarget;
    engine::Vec3 lastQuestTargetOffset{0, 0, 0};
    /// Set while a target is pointed at, so that a target destroyed meanwhile is still cleaned up.
    bool hasTarget = false;
};

} // namespace game
