#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "game/base/alchemist/FastAlchemist.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropTypeManagers.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesTimerAnalytics.h"
#include "game/base/warehouse/WarehouseCollector.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/core/analytics/AnalyticsCache.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/FPSTest.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/ViewGameSettings.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/look/PlayerSkin.h"
#include "game/player/mounts/PlayerStableManager.h"
#include "game/player/pets/PetsManager.h"
#include "game/player/summons/Summons.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/guidance/TutorialArrowManager.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopPurchaseAnimation.h"
#include "game/shop/ShopWindowManager.h"
#include "game/travel/TravelManager.h"
#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/travel/events/ActiveEventsDropManager.h"
#include "game/travel/map/MapLocationManager.h"
#include "game/travel/map/MapUse.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/ui/guide/GPSManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/settings/GraphicsSettings.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace {

/// Puts the game's process-wide registries back as a fresh process has them after every test, whatever the test
/// made of them: the definitions (many tests register their own in code), the level counter and the bonus level;
/// and empties the run's data folder, so that no test reads the saves and preferences an earlier one wrote.
/// So a test sees the same game whether it runs alone or after every other one in this binary.
class FreshRegistries final : public testing::EmptyTestEventListener {
public:
    FreshRegistries(std::filesystem::path dataFolder, std::string developer)
        : dataFolder_(std::move(dataFolder)), developer_(std::move(developer)) {}

private:
    void OnTestEnd(const testing::TestInfo&) override {
        // A test of the player's build turns the developer's switch off: back as the run began.
        ::setenv("DUSKHOLD_DEVELOPER", developer_.c_str(), 1);
        // The saves first, so that a service that starts over while the others are reset reads nothing.
        EmptyDataFolder();
        game::SaveLoadDataManager::Reset();
        // Each service first, taking its listeners off the save event and the others it joined; then what is left.
        game::EffectsManager::Reset();
        game::SourceIdManager::Reset();
        game::SoundManager::Reset();
        game::TargetLocationManager::Reset();
        game::GameNotifications::Reset();
        game::GraphicsSettings::Reset();
        game::WindowManager::Reset();
        game::GPSManager::Reset();
        game::UpgradesManager::ResetForTests();
        game::PlayerClassesManager::ResetForTests();
        game::PlayerClassInform::ResetForTests();
        game::PersonageClassUpgradeManager::ResetForTests();
        game::PlayerSpellManager::ResetForTests();
        game::PlayerSpellSaveManager::ResetForTests();
        game::PersonageDialogueManager::Reset();
        game::CutSceneSaveManager::Reset();
        game::CutSceneManager::Reset();
        game::MainSkipButton::Reset();
        game::QuestManager::Reset();
        game::TutorialArrowManager::Reset();
        game::DropManagerPrecalculateUpgradeResources::ResetForTests();
        game::LocalUnitDropManager::ResetForTests();
        game::DropManager::ResetForTests();
        game::WarehouseCollector::Reset();
        game::FastAlchemistGlobal::ResetForTests();
        game::LootboxOpenManager::ResetForTests();
        game::TilesTimerAnalytics::ResetForTests();
        game::Stock::ResetForTests();
        game::ShopWindowManager::ResetForTests();
        game::ShopOfferWindowManager::ResetForTests();
        game::ShopPurchaseAnimation::ResetForTests();
        game::FortuneWheelManager::ResetForTests();
        game::LabUpgradesManager::Reset();
        game::LabNotifications::Reset();
        game::LabResearchManager::Reset();
        game::PlayerCharacteristicsBoost::ResetForTests();
        game::InventoryManager::ResetForTests();
        game::InventoryEquipmentManager::ResetForTests();
        game::MergeManager::ResetForTests();
        game::PlayerStableManager::ResetForTests();
        game::PlayerSkin::ResetForTests();
        game::Joystick::Reset();
        game::PetsManager::ResetForTests();
        game::Summons::ResetForTests();
        game::PrefabsManager::Reset();
        game::OptimizationCellManager::StopWork();
        game::AutoQuality::ResetForTests();
        game::AnalyticsCache::Reset();
        game::LocalesManager::ResetForTests();
        game::FastArenaManager::Reset();
        game::ActiveEventsDropManager::Reset();
        game::BossFightManager::Reset();
        game::TrainBaseManager::Reset();
        game::MapLocationManager::Reset();
        game::MapUse::Reset();
        game::DungeonManager::Reset();
        game::DungeonSaveManager::Reset();
        game::ViewGameSettingsDataManager::TestManager::ResetForTests();
        game::TestManager::ResetForTests();
        game::ApplicationLoader::ResetForTests();
        game::SaveLoadDataManager::Reset();
        game::EntitiesDataManager::Reset(false);
        game::LevelsManager::ResetForTests();
        game::GameManager::ResetForTests();
        game::LevelLoader::ResetForTests();
        game::TravelManager::ResetForTests();
        // Some of the resets above read the saves again as they start over: once more, from nothing.
        EmptyDataFolder();
        game::SaveLoadDataManager::Reset();
    }
    void EmptyDataFolder() const {
        // The preferences are kept in memory for as long as their folder stays the same.
        engine::Files::SetDataFolder(dataFolder_);
        engine::Preferences::Clear();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    std::filesystem::path dataFolder_;
    std::string developer_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The tests play with the developer's stand-ins for ads, purchases and pages, whether the runner asked for them
    // or not; a test of the player's build turns the switch off itself.
    ::setenv("DUSKHOLD_DEVELOPER", "1", 0);
    // Whether each test case runs as its own process or the whole binary runs in one: give the run its own data
    // folder, so that parallel runs never share saves or preferences, and none of them touches the user's.
    std::string folder = (std::filesystem::temp_directory_path() / "duskhold-test-XXXXXX").string();
    if (::mkdtemp(folder.data())) engine::Files::SetDataFolder(folder);
    testing::UnitTest::GetInstance()->listeners().Append(
        new FreshRegistries(engine::Files::DataFolder(), std::getenv("DUSKHOLD_DEVELOPER")));
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
