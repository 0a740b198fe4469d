// Start-up in a fixed order, and the global save event with everything that decides when the game is saved.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace game {

/// Lives on the boot scene's lasting object. Each feature with saved state adds its save method to SaveEvent,
/// which writes its record into the save store; CallSaveEvent then writes the store to disk.
class ApplicationLoader final : public engine::Component {
public:
    static void Describe(engine::Type<ApplicationLoader>& type);

    /// The save version the game writes; any other stored version wipes the save on start.
    static constexpr int saveVersion = 2;
    /// Seconds of game time between periodic saves.
    static constexpr float kPeriodicSaveSeconds = 300;
    /// Leaving the game saves only when the last save is older than this, in seconds.
    static constexpr double kLeaveSaveSpacing = 10;

    /// The global save event; methods are called one by one and a failing one is skipped.
    static inline engine::Event<> SaveEvent;
    /// Raised with the name of each start-up step just before it runs ("Stock", "Analytics", ...).
    static inline engine::Event<std::string_view> OnBootStep;

    /// True when the version check wiped the save on this start.
    static bool IsFirstLaunch();
    /// True once the boot object has started the game.
    static bool IsLoaded();
    /// The local clock (UnixTime::TimeSeconds) at the last CallSaveEvent; 0 until then.
    static double LastSaveTime();

    /// Runs every save method, then writes the save document (not the backup).
    static void CallSaveEvent();
    /// The version check before the first scene: a missing or other version wipes preferences and the store.
    static void CheckSave();

    /// Back to the state of a fresh start; for tests.
    static void ResetForTests();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;
    void WhenFocusChanged(bool focused) override;

    void Boot();
    void RestartDelayedSave();
    engine::Routine DelayedSave();
    /// The local clock may have gone back (time zone, daylight saving): then the last save counts as old.
    static bool LastSaveIsOld();

    engine::RoutineId delayedSave;
};

/// Placed in each level scene so that it can be played on its own: supplies the boot objects when none exist, and
/// removes itself when the run came through the boot scene.
class FixGameRun final : public engine::Component {
public:
    static void Describe(engine::Type<FixGameRun>& type);

    /// True when this run was started from a level scene through this component.
    static bool IsFIxGameRun();

    /// The template of the boot scene's lasting objects, the ApplicationLoader among them.
    engine::TemplateRef managers;
    bool alternativeRestart = false;

private:
    void WhenCreated() override;
};

} // namespace game
