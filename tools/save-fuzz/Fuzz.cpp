// Feeds arbitrary bytes to everything that reads a save: the text reader, the document store and the records
// that the game keeps. Nothing may crash, hang, overflow or trip the sanitizers, whatever is on the disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Platform.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"
#include "game/base/crafting/Craft.h"
#include "game/base/loot/DropContainer.h"
#include "game/base/loot/DropManager.h"
#include "game/base/lootboxes/LootboxData.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/rewardchest/FastRewardChest.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesManager.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/JsonText.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/equipment/lab/LabWindow.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/engine/QuestSave.h"
#include "game/shop/PopupRewardAdOffer.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopWindowManager.h"
#include "game/travel/TravelManager.h"
#include "game/travel/arena/FastArenaData.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/travel/dungeons/FastDungeon.h"
#include "game/travel/events/ActiveEvents.h"
#include "game/travel/goals/TrainQuestManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/ui/settings/GraphicsSettings.h"
#include "game/ui/sound/SoundSettings.h"
#include "game/units/enemies/TileEnemy.h"

namespace {

// Every kind of record a late save holds, read from one text.
void ReadAsEveryRecord(std::string_view text) {
    using game::EasyDeserializer;
    EasyDeserializer::TryDeserialize<game::Stock::StockSave>(text);
    EasyDeserializer::TryDeserialize<engine::OrderedMap<int, game::QuestsSave>>(text);
    EasyDeserializer::TryDeserialize<game::TilesSave>(text);
    EasyDeserializer::TryDeserialize<game::DropManager::DropManagerSave>(text);
    EasyDeserializer::TryDeserialize<game::DropContainer::DropContainerSave>(text);
    EasyDeserializer::TryDeserialize<game::InventoryManager::InventorySave>(text);
    EasyDeserializer::TryDeserialize<game::InventoryEquipmentManager::InventoryEquipmentSave>(text);
    EasyDeserializer::TryDeserialize<game::PlayerCheckPointSave>(text);
    EasyDeserializer::TryDeserialize<game::SoundSettings>(text);
    EasyDeserializer::TryDeserialize<game::GraphicsSettingSave>(text);
    EasyDeserializer::TryDeserialize<game::CostData>(text);
    EasyDeserializer::TryDeserialize<game::ResourceSave>(text);
    EasyDeserializer::TryDeserialize<game::BuildingSave>(text);
    EasyDeserializer::TryDeserialize<game::CraftSave>(text);
    EasyDeserializer::TryDeserialize<game::WarehouseSave>(text);
    EasyDeserializer::TryDeserialize<game::RewardChestSave>(text);
    EasyDeserializer::TryDeserialize<game::LootboxOpenSave>(text);
    EasyDeserializer::TryDeserialize<game::EnemySave>(text);
    // The stations' own systems, the journeys and the Far Island's world.
    EasyDeserializer::TryDeserialize<game::TrainBaseSave>(text);
    EasyDeserializer::TryDeserialize<game::TrainQuestManagerSave>(text);
    EasyDeserializer::TryDeserialize<game::TravelSave>(text);
    EasyDeserializer::TryDeserialize<game::DungeonSave>(text);
    EasyDeserializer::TryDeserialize<game::FastDungeonSave>(text);
    EasyDeserializer::TryDeserialize<game::FastArenaSave>(text);
    EasyDeserializer::TryDeserialize<game::ActiveEventSave>(text);
    EasyDeserializer::TryDeserialize<game::CutSceneSave>(text);
    EasyDeserializer::TryDeserialize<game::PersonageDialogueSave>(text);
    // The class, spells, upgrades, lab, wheel and shop.
    EasyDeserializer::TryDeserialize<game::PlayerClassesManagerSave>(text);
    EasyDeserializer::TryDeserialize<game::PersonageClassUpgradeSave>(text);
    EasyDeserializer::TryDeserialize<game::PlayerClassEnergySave>(text);
    EasyDeserializer::TryDeserialize<game::PlayerSpellSave>(text);
    EasyDeserializer::TryDeserialize<game::UpgradesManager::UpgradeSave>(text);
    EasyDeserializer::TryDeserialize<game::LabResearchManager::LabResearchManagerSave>(text);
    EasyDeserializer::TryDeserialize<game::LabUpgradesManager::LabUpgradeManagerSave>(text);
    EasyDeserializer::TryDeserialize<game::LabWindowSave>(text);
    EasyDeserializer::TryDeserialize<game::FortuneWheelManager::FortuneWheelSave>(text);
    EasyDeserializer::TryDeserialize<game::ShopWindowSave>(text);
    EasyDeserializer::TryDeserialize<game::ShopOfferWindowSave>(text);
    EasyDeserializer::TryDeserialize<game::PopupRewardAdOfferSave>(text);
    EasyDeserializer::TryDeserialize<std::vector<int>>(text);
    EasyDeserializer::TryDeserialize<std::vector<float>>(text);
    EasyDeserializer::TryDeserialize<int>(text);
    EasyDeserializer::TryDeserialize<float>(text);
    EasyDeserializer::TryDeserialize<bool>(text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "duskhold-save-fuzz";
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    engine::Log::SetEnabled(false);
    // Damaged saves are read with warnings; a contained error means a reader lost its footing.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            std::fprintf(stderr, "error while reading a save: %.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // What the reader accepts, the printer writes in a form the reader takes back. Two keys that differ only in
    // broken bytes print alike and merge on the way back, so sameness is asked of the second round.
    if (std::optional<engine::Value> value = game::JsonText::Parse(text)) {
        const std::optional<engine::Value> once = game::JsonText::Parse(game::JsonText::Print(*value));
        if (!once) std::abort();
        const std::string printed = game::JsonText::Print(*once);
        const std::optional<engine::Value> twice = game::JsonText::Parse(printed);
        if (!twice || game::JsonText::Print(*twice) != printed) {
            std::fprintf(stderr, "printed %s\nread back as %s\n", printed.c_str(),
                         twice ? game::JsonText::Print(*twice).c_str() : "nothing");
            std::abort();
        }
    }
    ReadAsEveryRecord(text);

    // The same bytes as the document on disk: every record in it is read as every kind of record, and groups
    // open as groups.
    std::ofstream(engine::Files::DataFolder() / "QVDSave.json", std::ios::binary | std::ios::trunc) << text;
    game::SaveLoadDataManager::Reset();
    if (std::optional<engine::Value> document = game::JsonText::Parse(text); document && document->IsMap()) {
        for (const engine::Value::Entry& entry : document->AsMap()) {
            ReadAsEveryRecord(game::SaveLoadDataManager::Load(entry.key));
            game::SaveLoadDataManager::Load(entry.key, "0");
        }
    }
    game::SaveLoadDataManager::Reset();
    return 0;
}
