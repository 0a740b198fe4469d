// The train level: a saved counter raised by delivering blueprints, which opens carriages and level locks.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace game {

class Carriage;

/// The stored record; never negative.
struct TrainBaseSave {
    int Level = 0;
    static void Describe(engine::Type<TrainBaseSave>& type);
};

/// Static. The record loads on the first read and is written at every save event.
class TrainBaseManager {
public:
    static constexpr std::string_view SAVE_KEY = "TrainBaseSave";
    /// The entity id of the blueprint resource.
    static constexpr int TRAIN_BLUEPRINT_ID = 217;

    /// Raised plainly after every change of the level, up or down.
    static inline engine::Event<> OnUpgradeLevel;

    /// Counts from 0; shown to the player plus one.
    static int CurrentLevel();
    /// No upper limit; a count of 0 or less still refreshes the carriages and raises the event.
    static void UpgradeLevel(int levelsCount);
    /// Never below 0. Developer tools only.
    static void DownGradeLevel(int levelsCount);
    /// Loads the record once and joins the save event; later calls do nothing.
    static void Initialization();
    /// Writes the record into the store.
    static void Save();
    /// A carriage that woke: driven from now on, and brought in line with the level at once.
    static void AddCarriage(Carriage& carriage);
    /// Forgets the record and the carriages; the next use reads the store again. For tests.
    static void Reset();

private:
    static void CheckCarriages();
    static void Refresh(Carriage& carriage);
};

} // namespace game
