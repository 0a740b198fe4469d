/*
 * Builds the id lists and id proposals for authoring by walking the definition files, and
 * registers them as named content lists. One walker feeds both the folder lists and the next
 * entity id; the combined lists are put together from the folder lists. The rune list also needs
 * the registry, since the runes are named in a settings record. Nothing is kept between calls, so
 * each call walks its files again.
 */
#include "game/core/data/EditorLists.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/SpellRunesDataManager.h"

namespace game {

namespace {

// Reads the definitions straight from their files: the lists follow the folders, not the loaded registry.
template <class Visit>
void ForEachDefinition(std::string_view folder, Visit&& visit) {
    // Nothing is caught here, so an error thrown while reading one file ends the whole walk, and
    // with it the list being built.
    for (const std::string& path : engine::Content::List(folder)) {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            const engine::Value* id = entry.Find("Id");
            // Settings records and entries without an Id are passed over, as neither can be chosen
            // by id.
            if (!id || entry.Find("ManagerData")) continue;
            const engine::Value* name = entry.Find("ItemNameShort");
            // A definition without a short name is still visited, with an empty name; id 1003 then
            // gets the label "[1003]".
            visit(static_cast<int>(id->AsInt()), name ? name->AsText() : std::string());
        }
    }
}

// The two lists must be different objects, because a vector cannot insert a range of its own
// elements.
void Append(ValueList& to, const ValueList& from) { to.insert(to.end(), from.begin(), from.end()); }

} // namespace

ValueList EasyAminDataHelper::GetFilteredTypeList(std::string_view folder) {
    // The blank first entry stands for "nothing chosen" with id 0, and is there even when the
    // folder has no definitions.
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

// Each part brings its own blank entry, so ("", 0) appears three times, once at the head of each
// part.
ValueList EasyAminDataHelper::GetItemsForShop() {
    ValueList list = GetAllResources();
    Append(list, GetAllEquipments());
    Append(list, GetAllClasses());
    return list;
}

ValueList EasyAminDataHelper::GetAllSpellRunes() {
    ValueList list;
    const SpellRunesDataManager* runes = EntitiesDataManager::GetManagerData<SpellRunesDataManager>();
    if (!runes) return list;
    // Filtering the resource list keeps its labels and order. The blank entry goes through the
    // same test, so it stays only if the settings list 0 as a rune.
    for (const auto& entry : GetAllResources())
        if (std::find(runes->Runes.begin(), runes->Runes.end(), entry.second) != runes->Runes.end())
            list.push_back(entry);
    return list;
}

int EasyAdminDataIdGenerator::GetNextEntityId() {
    int highest = BlockFirst;
    // The walk covers all of Data, not just Data/Entities, so definitions elsewhere under Data
    // count too. Ids outside the block are ignored: with 7, 1004 and 2500 in the files, highest
    // ends at 1004 and the proposal is 1005.
    ForEachDefinition("Data/", [&](int id, const std::string&) {
        if (id >= BlockFirst && id <= BlockLast) highest = std::max(highest, id);
    });
    return highest + 1;
}

int EasyAdminDataIdGenerator::GetNextComponentId() {
    // Component ids come from the table of record types, not from the files, so a type that no
    // definition uses still holds its id.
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

namespace {

// The list maker is a template argument, so each list gets a plain function of its own that can be
// registered by address. The id leads the line: ("Wood[1003]", 1003) becomes "1003 Wood[1003]".
template <ValueList (*Make)()>
void ListLines(std::vector<std::string>& lines) {
    for (const auto& [label, id] : Make()) lines.push_back(std::to_string(id) + " " + label);
}

void NextIds(std::vector<std::string>& lines) {
    lines.push_back("entity " + std::to_string(EasyAdminDataIdGenerator::GetNextEntityId()));
    lines.push_back("component " + std::to_string(EasyAdminDataIdGenerator::GetNextComponentId()));
}

} // namespace

ENGINE_CONTENT_LIST("Characteristics", &ListLines<&EasyAminDataHelper::GetAllCharacteristics>);
ENGINE_CONTENT_LIST("Resources", &ListLines<&EasyAminDataHelper::GetAllResources>);
ENGINE_CONTENT_LIST("Spells", &ListLines<&EasyAminDataHelper::GetAllSpells>);
ENGINE_CONTENT_LIST("DropLoots", &ListLines<&EasyAminDataHelper::GetAllDropLoots>);
ENGINE_CONTENT_LIST("Equipments", &ListLines<&EasyAminDataHelper::GetAllEquipments>);
ENGINE_CONTENT_LIST("TestSaves", &ListLines<&EasyAminDataHelper::GetAllTestSaves>);
ENGINE_CONTENT_LIST("Tiles", &ListLines<&EasyAminDataHelper::GetAllTiles>);
ENGINE_CONTENT_LIST("Quests", &ListLines<&EasyAminDataHelper::GetAllQuests>);
ENGINE_CONTENT_LIST("Dungeons", &ListLines<&EasyAminDataHelper::GetAllDungeons>);
ENGINE_CONTENT_LIST("Events", &ListLines<&EasyAminDataHelper::GetAllEvents>);
ENGINE_CONTENT_LIST("DropContainers", &ListLines<&EasyAminDataHelper::GetAllDropContainers>);
ENGINE_CONTENT_LIST("Buildings", &ListLines<&EasyAminDataHelper::GetAllBuildings>);
ENGINE_CONTENT_LIST("Classes", &ListLines<&EasyAminDataHelper::GetAllClasses>);
ENGINE_CONTENT_LIST("Enemies", &ListLines<&EasyAminDataHelper::GetAllEnemies>);
ENGINE_CONTENT_LIST("DefensiveTypes", &ListLines<&EasyAminDataHelper::GetAllDefensiveTypes>);
ENGINE_CONTENT_LIST("ItemsForShop", &ListLines<&EasyAminDataHelper::GetItemsForShop>);
ENGINE_CONTENT_LIST("SpellRunes", &ListLines<&EasyAminDataHelper::GetAllSpellRunes>);
ENGINE_CONTENT_LIST("Next ids", &NextIds);

} // namespace game
