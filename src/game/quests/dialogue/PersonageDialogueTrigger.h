// Places and moments where the wizard speaks: a zone that makes him say a line as he walks in, and a scripted call
// that makes him say one after a pause.
#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/quests/conditions/InGameConditions.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

/// On an object with a trigger collider. Only the hero's object counts; a zone that refuses a visit (resting,
/// its quest condition false, the hero fighting) leaves its rest time as it was.
class PersonageDialogueTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageDialogueTrigger>& type);

    static constexpr std::string_view PLAYER_GAMEOBJECT_NAME = "Player";
    /// Seconds the zone rests after a line with `dialogueCooldown`.
    static constexpr double kCooldownSeconds = 5;

    std::string message;
    /// The line replaces whatever is said or waiting.
    bool ClearAllPreviousDialogues = false;
    /// Works only while this holds; absent means always.
    engine::Poly<QuestCondition> questCondition;
    bool dialogueCooldown = true;
    bool blockWhenInFight = false;
    /// With an id the line is said once in the life of a save.
    std::string uniqueId;

    /// Gives the zone a new id of its own: a random number and the time, for authors.
    void SetUniqueId();
    void SetEmptyUniqueId() { uniqueId.clear(); }
    /// Unix seconds until which the zone rests; 0 when it does not.
    double CooldownTime() const { return cooldownTime; }

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    double cooldownTime = 0;
};

/// A line the wizard says `delay` seconds of game time after CallDialogue, reached from scene-made calls. The line
/// is asked for even when this object is gone by then.
class PersonageDialogueCall final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageDialogueCall>& type);

    std::string message;
    std::string uniqueId;
    float delay = 0;

    void CallDialogue();
    void SetUniqueId();
};

/// A new id for a line: a random number below 255 and the Unix time in whole seconds, rounded up.
std::string NewDialogueId();

} // namespace game
