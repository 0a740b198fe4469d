/*
 * Puts a brand-new game into a prepared position read from data. Initialization runs first: on a
 * first launch with an enabled record it skips the intro, sets the level and subscribes
 * OnWorldLoaded. A world initialisation then opens tiles, adds gear and resources and applies
 * upgrades at once, and leaves quest, buildings, position, train and lab to a delayed call. The
 * steps take no arguments: they read the settings kept in one shared State, so these have to be
 * filled before a step runs.
 */
#include "game/devtools/TestManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/time/DelayCallManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/equipment/lab/LabData.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/quests/story/IntroComponent.h"
#include "game/travel/train/TrainBaseManager.h"

namespace game {
namespace {

constexpr float kLateStepsDelay = 2;
constexpr float kDialogueClearDelay = 2;

// Lives on the heap from the first S() call until ResetForTests deletes it. `dataSetRead` is kept
// apart from `dataSet` because a failed read also leaves `dataSet` null and must not be repeated.
struct State {
    TestSaveSettings settings;
    bool subscribed = false;
    bool dataSetRead = false;
    std::unique_ptr<TestManagerData> dataSet;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// A data set is named by letters and digits only, so the name can never reach outside its folder.
bool IsDataSetName(std::string_view name) {
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold. "Late2" passes; "late-2", an empty name and one of 65 characters do
    // not.
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Holds one list entry while it is read. The record inside may be another kind of IEManagerData,
// so the reader has to ask for its type afterwards.
struct DataSetEntry {
    engine::Poly<IEManagerData> ManagerData;
    static void Describe(engine::Type<DataSetEntry>& type) { type.Field("ManagerData", &DataSetEntry::ManagerData); }
};

// The tester's data set, read once: its first TestManagerData record.
std::unique_ptr<TestManagerData> ReadDataSet(std::string_view name) {
    // The name goes into the path as it stands, so the caller checks it with IsDataSetName first:
    // "Late2" becomes Data/TestStart/Late2.yaml.
    const std::string path = std::string(TestManager::kDataSetFolder) + "/" + std::string(name) + ".yaml";
    if (!engine::Content::Exists(path)) {
        engine::Log::Warning("no test data set {}", path);
        return nullptr;
    }
    try {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) file.Fail("a list of settings records");
        for (const engine::Value& entry : file.AsList()) {
            // Entries without this key are passed over, so one file may hold other records as
            // well.
            if (!entry.Find("ManagerData")) continue;
            DataSetEntry data;
            engine::ReadContext context;
            engine::Types::Read(engine::Types::Of<DataSetEntry>(), &data, entry, context);
            // The record belongs to `data`, which is gone at the end of this pass, so the caller
            // gets a copy of its own.
            if (const auto* record = dynamic_cast<const TestManagerData*>(data.ManagerData.Get()))
                return std::make_unique<TestManagerData>(*record);
        }
        engine::Log::Warning("{} holds no TestManagerData", path);
    } catch (const std::exception& failure) {
        // A broken file costs a warning, not the launch: the null result makes ActiveData fall
        // back to the shipped record.
        engine::Log::Warning("test data set {} is unreadable: {}", path, failure.what());
    }
    return nullptr;
}

TestSaveSettings ReadSettings(const TestManagerData& data) {
    return EntitiesDataManager::GetComponent<TestSaveSettings>(data.SaveToLoad);
}

void ClearDialogues() { PersonageDialogueManager::ClearDialogueQueue(false); }

// Reads the settings as they are when the delay has run out. Clearing the dialogues is delayed
// once more from here, so it comes about four seconds after the world initialised, when the quest
// and building steps are done.
void LateSteps() {
    TestManager::StartQuest();
    TestManager::Buildings();
    DelayCallManager::DelayCall(&ClearDialogues, kDialogueClearDelay);
    TestManager::CheckPoint();
    TestManager::SetTrainLevel();
    TestManager::SetLabLevel();
}

} // namespace

ENGINE_REGISTER(TestManagerData);

// These names are the keys by which data fills the fields, so renaming one here means renaming it
// in the data too.
void TestManagerData::Describe(engine::Type<TestManagerData>& type) {
    type.Base<IEManagerData>();
    type.Field("Enabled", &TestManagerData::Enabled);
    type.Field("SaveToLoad", &TestManagerData::SaveToLoad);
}

const TestManagerData* TestManager::ActiveData() {
    State& s = S();
    // Nothing a player can set reaches this: the tester's data set needs the developer switch as well.
    if (engine::Device::DeveloperMode()) {
        const char* name = std::getenv(kDataSetVariable);
        if (name && *name) {
            if (!s.dataSetRead) {
                // Set before the attempt, so a refused name or a failed read warns once and is not
                // tried again. Giving the variable another name later in the run does not load
                // another set.
                s.dataSetRead = true;
                if (IsDataSetName(name))
                    s.dataSet = ReadDataSet(name);
                else
                    engine::Log::Warning("test data set names are letters and digits, not {}", name);
            }
            // The pointer leads into State and holds only until ResetForTests.
            if (s.dataSet) return s.dataSet.get();
        }
    }
    return EntitiesDataManager::GetManagerData<TestManagerData>();
}

const TestSaveSettings& TestManager::Settings() { return S().settings; }

void TestManager::Initialization() {
    if (!ApplicationLoader::IsFirstLaunch()) return;
    const TestManagerData* data = ActiveData();
    if (!data || !data->Enabled) return;
    IntroComponent::IgnoreIntro = true;
    // Needed here for the level; OnWorldLoaded reads the settings afresh for the other steps.
    S().settings = ReadSettings(*data);
    LevelsManager::SetLevel(S().settings.Level);
    // Kept for the whole run: every world that initialises gets the position again.
    if (!S().subscribed) {
        S().subscribed = true;
        WorldManager::OnAfterAllInitialization.Add(&TestManager::OnWorldLoaded);
    }
}

void TestManager::OnWorldLoaded() {
    // Enabled is not asked again: the subscription that leads here is made only after
    // Initialization has checked it.
    const TestManagerData* data = ActiveData();
    if (!data) return;
    S().settings = ReadSettings(*data);
    OpenTiles();
    AddItems();
    PlayerUpgrades();
    DelayCallManager::DelayCall(&LateSteps, kLateStepsDelay);
}

void TestManager::OpenTiles() {
    TilesManager* tiles = TilesManager::Instance();
    if (!tiles) return;
    const TestSaveSettings& settings = S().settings;
    // A copy of the list, so the searches below do not depend on what OpenTile does to the
    // manager's own.
    const std::vector<Tile*> all = tiles->GetTiles();
    std::vector<int> ids;
    if (settings.OpenAllTiles) {
        for (Tile* tile : all) ids.push_back(tile->GetTileId());
    } else {
        ids = settings.OpenTiles;
    }
    for (int id : ids) {
        const auto found = std::find_if(all.begin(), all.end(), [id](Tile* tile) { return tile->GetTileId() == id; });
        // An id that matches no tile is skipped without a warning.
        if (found != all.end()) tiles->OpenTile(*found);
    }
}

void TestManager::AddItems() {
    const TestSaveSettings& settings = S().settings;
    std::vector<int> ids = settings.Equipments;
    // AddAllEquipments replaces the listed ids; it does not add to them.
    if (settings.AddAllEquipments) {
        const std::vector<int>* all = EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment);
        ids = all ? *all : std::vector<int>{};
    }
    for (int id : ids) {
        // Each entry gets an id of its own, so the same equipment listed twice is offered to the
        // inventory as two items.
        const int uniqueId = InventoryManager::GenerateUniqueItemId();
        InventoryManager::Add(uniqueId, id, settings.EquipmentsLevel);
        const auto* type = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(id);
        // A refused item is not in the inventory, so equipping its id changes nothing.
        if (type) InventoryEquipmentManager::EquipItem(uniqueId, type->Type);
    }
    Stock::Add(settings.Resources.Cost, GameAnalResType::None, {}, true);
}

void TestManager::PlayerUpgrades() {
    const TestSaveSettings& settings = S().settings;
    // `count` is the number of steps to try. Each step asks again whether the next level is
    // allowed, so with 5 steps wanted and only 3 allowed, 3 are taken and the other 2 do nothing.
    auto steps = [](int id, int count) {
        for (int k = 0; k < count; ++k)
            if (UpgradesManager::CanUpgradeToNextLevel(id)) UpgradesManager::UpgradeToNextLevel(id);
    };
    // A nonzero value takes over completely: the list of single upgrades is then not read.
    if (settings.UpgradeAllToLevel != 0) {
        for (int id : UpgradesManager::GetAllCharacteristicsIds()) steps(id, settings.UpgradeAllToLevel);
        return;
    }
    for (const auto& [id, count] : settings.Upgrades) steps(id, count);
}

// Walks the chain forward, one quest a pass, until the target is the current one. A target that
// the walk never meets leaves the chain at its last quest.
void TestManager::StartQuest() {
    const int target = S().settings.StartQuestId;
    if (target == 0) return;
    while (QuestManager::GetCurrentQuestData() && QuestManager::GetCurrentQuestId() != target &&
           QuestManager::IsNextQuestExists()) {
        // Remembered to tell whether the completion itself moved the chain. If index 4 has already
        // become 5, another MoveToNextQuest would go on to 6 and might pass the target.
        const int index = QuestManager::GetCurrentQuestIndex();
        // Up only while CompleteQuest runs, so whatever reads it during that call sees a skip;
        // left up, it would mark a later, real completion as well.
        QuestPanel::LastQuestSkipped = true;
        QuestManager::CompleteQuest();
        QuestPanel::LastQuestSkipped = false;
        // Completing only marks the quest; when nothing moved the chain on, the skip moves it itself.
        if (QuestManager::GetCurrentQuestIndex() == index) QuestManager::MoveToNextQuest();
    }
    if (QuestPanel* panel = engine::FindAny<QuestPanel>()) panel->UpdateQuest();
}

void TestManager::Buildings() {
    const std::vector<int>& wanted = S().settings.CompleteBuildings;
    if (wanted.empty()) return;
    std::vector<NeedResources*> sites;
    for (IDComponent* id : engine::FindAll<IDComponent>()) {
        if (std::find(wanted.begin(), wanted.end(), id->ID) == wanted.end()) continue;
        if (auto* site = id->GetObject().Get<NeedResources>()) sites.push_back(site);
    }
    // Each call completes one cost stage; a site that never opens would otherwise hold the loop for ever.
    for (int guard = 0; guard < 1000; ++guard) {
        // The search starts anew on each pass, so a site gets all its stages before the next has
        // its turn: sites with 3 and 2 stages take 5 calls. Sites that are not initialised are
        // left out, and the 1000 calls are shared by all the sites.
        const auto open = std::find_if(sites.begin(), sites.end(),
                                       [](NeedResources* site) { return site->Initialized() && !site->IsOpened(); });
        if (open == sites.end()) return;
        (*open)->CheckOpen(true);
    }
    engine::Log::Warning("a test building's delivery site did not open");
}

void TestManager::CheckPoint() {
    const std::string& name = S().settings.CheckPoint;
    engine::Object* root = engine::Object::FindByName("CheckPoints");
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (name.empty() || !root || !hero) return;
    std::vector<engine::Object*> pending{root};
    engine::Object* found = nullptr;
    // Breadth first, so of two objects with the same name the one nearer the root wins. The root
    // itself counts as a match too.
    while (!pending.empty() && !found) {
        engine::Object* object = pending.front();
        pending.erase(pending.begin());
        if (object->Name() == name) found = object;
        for (engine::Object* child : object->Children()) pending.push_back(child);
    }
    if (!found) return;
    engine::NavAgent* agent = hero->GetObject().Get<engine::NavAgent>();
    // The agent is off while the position is written, so it takes no part in the jump, and goes on
    // from the new place.
    if (agent) agent->SetEnabled(false);
    hero->GetTransform().SetPosition(found->GetTransform().Position());
    if (agent) agent->SetEnabled(true);
}

void TestManager::SetTrainLevel() { TrainBaseManager::UpgradeLevel(S().settings.TrainLevel); }

void TestManager::SetLabLevel() {
    const auto* lab = EntitiesDataManager::GetManagerData<LabManagerData>();
    if (!lab) return;
    int experience = 0;
    // Sums the costs up to and including index LabLevel: with needs of 10, 20, 30 and 40, level 2
    // gives 60 and level 0 gives 10. A level beyond the table takes the whole of it; a negative
    // one gives 0.
    for (std::size_t i = 0; i < lab->Upgrades.size() && int(i) <= S().settings.LabLevel; ++i)
        experience += lab->Upgrades[i].NeedExperience;
    LabUpgradesManager::AddExperience(experience);
}

void TestManager::ResetForTests() {
    // The listener has to go before the state: the flag that tells it was added is lost with the
    // delete, and a later Initialization would then add a second one.
    if (state && state->subscribed) WorldManager::OnAfterAllInitialization.Remove(&TestManager::OnWorldLoaded);
    delete state;
    state = nullptr;
}

} // namespace game
