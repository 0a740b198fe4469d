// Value lists for authoring id fields, and the next free entity and component ids; `content-check --lists`
// prints each of them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// (label, id) pairs, shown as a drop-down by authoring tools.
using ValueList = std::vector<std::pair<std::string, int>>;

/// Lists of the definitions in one folder of Data/Entities, each starting with ("", 0).
class EasyAminDataHelper {
public:
    /// ("", 0), then "ItemNameShort[id]" for every definition under Data/Entities/<folder>, in file order.
    static ValueList GetFilteredTypeList(std::string_view folder);
    static ValueList GetAllCharacteristics() { return GetFilteredTypeList("Characteristic"); }
    static ValueList GetAllResources() { return GetFilteredTypeList("Resource"); }
    static ValueList GetAllSpells() { return GetFilteredTypeList("Spell"); }
    static ValueList GetAllDropLoots() { return GetFilteredTypeList("DropLoot"); }
    static ValueList GetAllEquipments() { return GetFilteredTypeList("Equipment"); }
    static ValueList GetAllTestSaves() { return GetFilteredTypeList("Save"); }
    static ValueList GetAllTiles() { return GetFilteredTypeList("Tile"); }
    static ValueList GetAllQuests() { return GetFilteredTypeList("Quest"); }
    static ValueList GetAllDungeons() { return GetFilteredTypeList("Dungeon"); }
    static ValueList GetAllEvents() { return GetFilteredTypeList("Event"); }
    static ValueList GetAllDropContainers() { return GetFilteredTypeList("DropContainer"); }
    static ValueList GetAllBuildings() { return GetFilteredTypeList("Building"); }
    static ValueList GetAllClasses() { return GetFilteredTypeList("PersonageClass"); }
    static ValueList GetAllEnemies() { return GetFilteredTypeList("Enemy"); }
    static ValueList GetAllDefensiveTypes() { return GetFilteredTypeList("DefensiveBuildingType"); }
    /// The lab upgrades, each label led by "[level]" of the first lab level that offers it.
    static ValueList GetAllLabUpgrades();
    /// Equipment, then resources: two ("", 0) entries.
    static ValueList GetEquipmentsAndResources();
    /// Resources, then equipment, then classes.
    static ValueList GetItemsForShop();
    /// The resources that the spell runes' settings list as runes, in the resource list's order; empty without
    /// those settings.
    static ValueList GetAllSpellRunes();
};

/// Proposes ids for new definitions and record types: ours are counted in 1000 to 2000.
class EasyAdminDataIdGenerator {
public:
    static constexpr int BlockFirst = 1000;
    static constexpr int BlockLast = 2000;

    /// One above the highest definition id in the block under Data (1001 when there is none).
    static int GetNextEntityId();
    /// One above the highest component record id in the block.
    static int GetNextComponentId();
};

/// Where authoring tools keep their id counters: settings (preferences), empty by default.
struct EasyAdminDataBaseConnectionConfig {
    static constexpr std::string_view ParentKey = "EasyAdmin";
    static constexpr std::string_view IdsDocumentPath = "Ids/MaxIds";
    static constexpr std::string_view ComponentIdKey = "MaxComponentId";
    static constexpr std::string_view EntityIdKey = "MaxEntityId";

    /// The preferences "EasyAdminUrl", "EasyAdminEmail" and "EasyAdminPassword"; empty when not set.
    static std::string Url();
    static std::string Email();
    static std::string Password();
};

} // namespace game
