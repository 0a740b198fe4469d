#include "game/core/data/EditorLists.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "game/core/data/FrameworkRecords.h"

namespace game {

namespace {

// Reads the definitions straight from their files: the lists follow the folders, not the loaded registry.
template <class Visit>
void ForEachDefinition(std::string_view folder, Visit&& visit) {
    for (const std::string& path : engine::Content::List(folder)) {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            const engine::Value* id = entry.Find("Id");
            if (!id || entry.Find("ManagerData")) continue;
            const engine::Value* name = entry.Find("ItemNameShort");
            visit(static_cast<int>(id->AsInt()), name ? name->AsText() : std::string());
        }
    }
}

void Append(ValueList& to, const ValueList& from) { to.insert(to.end(), from.begin(), from.end()); }

void AppendList(std::string& out, std::string_view title, const ValueList& list) {
    out += title;
    out += ':';
    for (const auto& [label, id] : list) out += "\n  " + std::to_string(id) + " " + label;
    out += '\n';
}

} // namespace

ValueList EasyAminDataHelper::GetFilteredTypeList(std::string_view folder) {
    ValueList list{{"", 0}};
    ForEachDefinition("Data/Entities/" + std::string(folder) + "/", [&](int id, const std::string& name) {
        list.emplace_back(name + "[" + std::to_string(id) + "]", id);
    });
    return list;
}

ValueList EasyAminDataHelper::GetEquipmentsAndResources() {
    ValueList list = GetAllEquipments();
    Append(list, GetAllResources());
    return list;
}

ValueList EasyAminDataHelper::GetItemsForShop() {
    ValueList list = GetAllResources();
    Append(list, GetAllEquipments());
    Append(list, GetAllClasses());
    return list;
}

int EasyAdminDataIdGenerator::GetNextEntityId() {
    int highest = BlockFirst;
    ForEachDefinition("Data/", [&](int id, const std::string&) {
        if (id >= BlockFirst && id <= BlockLast) highest = std::max(highest, id);
    });
    return highest + 1;
}

int EasyAdminDataIdGenerator::GetNextComponentId() {
    int highest = BlockFirst;
    for (const ComponentIdEntry& entry : ComponentIds())
        if (entry.id >= BlockFirst && entry.id <= BlockLast) highest = std::max(highest, entry.id);
    return highest + 1;
}

std::string EasyAdminDataBaseConnectionConfig::Url() { return engine::Preferences::GetString("EasyAdminUrl"); }
std::string EasyAdminDataBaseConnectionConfig::Email() { return engine::Preferences::GetString("EasyAdminEmail"); }
std::string EasyAdminDataBaseConnectionConfig::Password() {
    return engine::Preferences::GetString("EasyAdminPassword");
}

std::string EditorListsText() {
    std::string out;
    const std::pair<std::string_view, ValueList (*)()> lists[] = {
        {"Characteristics", &EasyAminDataHelper::GetAllCharacteristics},
        {"Resources", &EasyAminDataHelper::GetAllResources},
        {"Spells", &EasyAminDataHelper::GetAllSpells},
        {"DropLoots", &EasyAminDataHelper::GetAllDropLoots},
        {"Equipments", &EasyAminDataHelper::GetAllEquipments},
        {"TestSaves", &EasyAminDataHelper::GetAllTestSaves},
        {"Tiles", &EasyAminDataHelper::GetAllTiles},
        {"Quests", &EasyAminDataHelper::GetAllQuests},
        {"Dungeons", &EasyAminDataHelper::GetAllDungeons},
        {"Events", &EasyAminDataHelper::GetAllEvents},
        {"DropContainers", &EasyAminDataHelper::GetAllDropContainers},
        {"Buildings", &EasyAminDataHelper::GetAllBuildings},
        {"Classes", &EasyAminDataHelper::GetAllClasses},
        {"Enemies", &EasyAminDataHelper::GetAllEnemies},
        {"DefensiveTypes", &EasyAminDataHelper::GetAllDefensiveTypes},
        {"ItemsForShop", &EasyAminDataHelper::GetItemsForShop},
    };
    for (const auto& [title, list] : lists) AppendList(out, title, list());
    out += "Next entity id: " + std::to_string(EasyAdminDataIdGenerator::GetNextEntityId()) + "\n";
    out += "Next component id: " + std::to_string(EasyAdminDataIdGenerator::GetNextComponentId()) + "\n";
    return out;
}

} // namespace game
