// The prepared test position: on a brand-new game, and only when the data asks for it, the hero starts further
// on (a station, a quest, gear, resources, land, buildings, train and lab levels) instead of at the beginning.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"
#include "game/core/data/FrameworkRecords.h"

namespace game {

/// Whether the test start acts, and which Save definition it applies. Shipped switched off.
struct TestManagerData final : IEManagerData {
    bool Enabled = false;
    /// Entity id of the Save definition that carries the TestSaveSettings.
    int SaveToLoad = 0;

    static void Describe(engine::Type<TestManagerData>& type);
};

// TestSaveSettings, the record of one test position, lives with the other framework records.

/// Static: started before the first scene, after the save-version check, with no caller in the game itself.
class TestManager {
public:
    /// Names a test data set under Data/TestStart; read only when the developer switch is on.
    static constexpr const char* kDataSetVariable = "DUSKHOLD_TEST_START";
    static constexpr std::string_view kDataSetFolder = "Data/TestStart";

    /// Start-up hook: on a first launch with the tool enabled, skips the intro, picks the level and waits for the
    /// world to apply the rest.
    static void Initialization();
    /// At every world initialisation of the run: tiles, items, upgrades now; quest, buildings, check-point, train
    /// and lab two seconds later; the waiting dialogue lines two seconds after that.
    static void OnWorldLoaded();

    static void OpenTiles();
    static void AddItems();
    static void PlayerUpgrades();
    static void StartQuest();
    static void Buildings();
    static void CheckPoint();
    static void SetTrainLevel();
    static void SetLabLevel();

    /// The settings in force: the named test data set with the developer switch on and a valid name, else the
    /// shipped record; null when neither exists.
    static const TestManagerData* ActiveData();
    /// The settings last applied.
    static const TestSaveSettings& Settings();
    /// Forgets the settings, the data set read and the subscription. For tests.
    static void ResetForTests();
};

} // namespace game
