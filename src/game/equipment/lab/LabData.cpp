/*
 * Binds the lab's authored records to field names for reflection and checks the raw content for
 * mistakes. Both the check and the editor list start from ReadDefinitions, which walks the entity
 * files and returns pointers into their parsed values. CheckLab goes from upgrade prices to
 * resources, slots and levels, collecting errors in one list and carrying on where it can.
 * GetAllLabUpgrades uses the same data to put the offering level in front of each upgrade's label,
 * and ListLabUpgrades turns those pairs into text lines.
 */
#include "game/equipment/lab/LabData.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "game/core/data/EditorLists.h"
#include "game/core/data/StaticIds.h"

namespace game {

ENGINE_REGISTER(LabResearchUpgradeData);
ENGINE_REGISTER(LabUpgradeDataComponent);
ENGINE_REGISTER(LabLevelUpgrades);
ENGINE_REGISTER(LabManagerData);

void LabResearchUpgradeData::Describe(engine::Type<LabResearchUpgradeData>& type) {
    type.Field("UpgradeType", &LabResearchUpgradeData::UpgradeType);
}

void LabUpgradeDataComponent::Describe(engine::Type<LabUpgradeDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Type", &LabUpgradeDataComponent::Type);
    type.Field("AreaType", &LabUpgradeDataComponent::AreaType);
    type.Field("EliteLevel", &LabUpgradeDataComponent::EliteLevel);
    type.Field("Description", &LabUpgradeDataComponent::Description);
    type.Field("SpellId", &LabUpgradeDataComponent::SpellId);
    type.Field("ModificatorData", &LabUpgradeDataComponent::ModificatorData);
    type.Field("Characteristics", &LabUpgradeDataComponent::Characteristics);
    type.Field("LabResearchUpgradeData", &LabUpgradeDataComponent::LabResearchUpgradeData);
    type.Field("Value", &LabUpgradeDataComponent::Value);
}

void LabLevelUpgrades::Describe(engine::Type<LabLevelUpgrades>& type) {
    type.Field("Level", &LabLevelUpgrades::Level);
    type.Field("NeedExperience", &LabLevelUpgrades::NeedExperience);
    type.Field("Upgrades", &LabLevelUpgrades::Upgrades);
}

void LabManagerData::Describe(engine::Type<LabManagerData>& type) {
    type.Base<IEManagerData>();
    type.Field("LabMainResource", &LabManagerData::LabMainResource);
    type.Field("Samples", &LabManagerData::Samples);
    type.Field("Mutagens", &LabManagerData::Mutagens);
    type.Field("ResearchSlotsCount", &LabManagerData::ResearchSlotsCount);
    type.Field("ResearchSlotsDefaultOpen", &LabManagerData::ResearchSlotsDefaultOpen);
    type.Field("ReRollTime", &LabManagerData::ReRollTime);
    type.Field("LabMaxLevel", &LabManagerData::LabMaxLevel);
    type.Field("Upgrades", &LabManagerData::Upgrades);
}

namespace {

constexpr std::string_view kDefinitions = "Data/Entities/";
// The samples and mutagens the research table is written in.
constexpr int kTableSamples[] = {StaticIds::LabGreen, StaticIds::LabYellow};
// The authored Mutagens list must contain both ids; it may hold others too, as long as each of
// them is a resource.
constexpr int kTableMutagens[] = {290, 291};

// The pointers reach into values that Content::File returned by reference, so an instance is
// usable only while those values live.
struct Definitions {
    engine::OrderedMap<int, const engine::Value*> byId;
    const engine::Value* settings = nullptr;
};

// Straight from the files, so that every problem can name its line and none stops the others.
Definitions ReadDefinitions() {
    Definitions found;
    for (const std::string& path : engine::Content::List(kDefinitions)) {
        const engine::Value& file = engine::Content::File(path);
        // A file whose top level is not a list is passed over without an error.
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            if (const engine::Value* settings = entry.Find("ManagerData")) {
                const engine::Value* type = settings->Find("type");
                // If several entries carry such a record, the last one read wins. An entry with
                // ManagerData is not indexed by id, whatever its manager type.
                if (type && type->IsScalar() && type->AsText() == "LabManagerData") found.settings = settings;
                continue;
            }
            const engine::Value* id = entry.Find("Id");
            // A repeated id replaces the earlier entry, so the checks see only the last
            // definition.
            if (id && id->IsScalar()) found.byId[static_cast<int>(id->AsInt())] = &entry;
        }
    }
    return found;
}

// The kind sits under "Type" with a capital, while components and the manager record are told
// apart by a lower-case "type". A missing kind gives an empty string, which equals none of the
// kinds compared here.
std::string KindOf(const engine::Value& entry) {
    const engine::Value* type = entry.Find("Type");
    return type && type->IsScalar() ? type->AsText() : std::string();
}

const engine::Value* ComponentOf(const engine::Value& entry, std::string_view typeName) {
    const engine::Value* components = entry.Find("Components");
    if (!components || !components->IsList()) return nullptr;
    for (const engine::Value& component : components->AsList()) {
        const engine::Value* type = component.Find("type");
        if (type && type->IsScalar() && type->AsText() == typeName) return &component;
    }
    return nullptr;
}

// A missing or non-scalar value becomes the fallback, so with the default a forgotten field and an
// authored 0 look the same to the checks.
int IntOf(const engine::Value* value, int fallback = 0) {
    return value && value->IsScalar() ? static_cast<int>(value->AsInt()) : fallback;
}

// An element that is not a scalar is kept as 0 instead of being dropped, so it still goes through
// the lookup that the caller makes for each id.
std::vector<int> IdsOf(const engine::Value* list) {
    std::vector<int> ids;
    if (list && list->IsList())
        for (const engine::Value& id : list->AsList()) ids.push_back(IntOf(&id));
    return ids;
}

// Works in two passes: first each needed id must be listed, then each listed id must be a
// resource. With Mutagens holding 290 and an undefined 5, the first pass reports 291 as missing
// and the second reports 5. Errors point at the list, or at the whole settings record when the
// field is absent.
void CheckResourceList(const Definitions& all, const engine::Value& settings, std::string_view field,
                       std::span<const int> needed, std::vector<engine::ContentError>& errors) {
    const engine::Value* list = settings.Find(field);
    const engine::SourceSpot& spot = list ? list->Spot() : settings.Spot();
    const std::vector<int> ids = IdsOf(list);
    for (int id : needed)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            errors.emplace_back(spot, "expected " + std::string(field) + " to hold resource " + std::to_string(id) +
                                          ", which the researches name");
    for (int id : ids) {
        // Find yields a pointer to the stored pointer, hence the double dereference; null means
        // that no entry has this id.
        const engine::Value* const* entry = all.byId.Find(id);
        if (!entry || KindOf(**entry) != "Resource")
            errors.emplace_back(spot, "expected a resource definition for " + std::string(field) + " entry, found " +
                                          std::to_string(id));
    }
}

// The price is nested: the CostList component has a Cost object, whose own Cost is the list of
// lines. Each step tolerates a missing parent, so a gap at any depth ends in the same "no price"
// error.
void CheckUpgradePrice(const engine::Value& entry, std::vector<engine::ContentError>& errors) {
    const engine::Value* price = ComponentOf(entry, "CostList");
    const engine::Value* cost = price ? price->Find("Cost") : nullptr;
    const engine::Value* list = cost ? cost->Find("Cost") : nullptr;
    if (!list || !list->IsList() || list->AsList().empty()) {
        errors.emplace_back(entry.Spot(), "expected a lab upgrade with a price (a CostList), found none");
        return;
    }
    // Missing fields read as 0, so a line without a resource or a count fails here just as an
    // authored 0 does.
    for (const engine::Value& line : list->AsList())
        if (IntOf(line.Find("ResourceType")) == 0 || IntOf(line.Find("Count")) <= 0)
            errors.emplace_back(line.Spot(), "expected a price entry with a resource and a count above 0");
    if (!ComponentOf(entry, "LabUpgradeDataComponent"))
        errors.emplace_back(entry.Spot(), "expected a lab upgrade with a LabUpgradeDataComponent");
}

// Upgrade prices come first because they need no manager record. Without that record the check
// ends there and adds no error about it.
void CheckLab(std::vector<engine::ContentError>& errors) {
    const Definitions all = ReadDefinitions();
    for (const auto& [id, entry] : all.byId)
        if (KindOf(*entry) == "LabUpgrade") CheckUpgradePrice(*entry, errors);
    if (!all.settings) return;
    const engine::Value& settings = *all.settings;

    // What a taken reward counts as lab experience must be a resource, or no research ever raises the lab.
    const engine::Value* main = settings.Find("LabMainResource");
    const int mainId = IntOf(main);
    const engine::Value* const* mainEntry = all.byId.Find(mainId);
    if (!mainEntry || KindOf(**mainEntry) != "Resource")
        errors.emplace_back(main ? main->Spot() : settings.Spot(),
                            "expected LabMainResource to name a resource definition, found " + std::to_string(mainId));
    CheckResourceList(all, settings, "Samples", kTableSamples, errors);
    CheckResourceList(all, settings, "Mutagens", kTableMutagens, errors);
    const int slots = IntOf(settings.Find("ResearchSlotsCount"));
    // With 3 slots, 2 open at first passes and 4 fails. A missing slot count reads as 0 and fails
    // as well.
    if (IntOf(settings.Find("ResearchSlotsDefaultOpen")) > slots || slots < 1)
        errors.emplace_back(settings.Spot(), "expected at least one research slot and no more open at first than "
                                             "ResearchSlotsCount");

    const engine::Value* levels = settings.Find("Upgrades");
    const std::size_t count = levels && levels->IsList() ? levels->AsList().size() : 0;
    if (count == 0) {
        errors.emplace_back(settings.Spot(), "expected lab levels under Upgrades, found none");
        return;
    }
    const int maxLevel = IntOf(settings.Find("LabMaxLevel"));
    // LabMaxLevel is held against positions in the list, so with 10 levels the highest accepted
    // value is 9. The sign is tested before the cast, so the unsigned comparison only sees values
    // from 0 up.
    if (maxLevel < 0 || static_cast<std::size_t>(maxLevel) >= count)
        errors.emplace_back(settings.Find("LabMaxLevel") ? settings.Find("LabMaxLevel")->Spot() : settings.Spot(),
                            "expected LabMaxLevel below the number of levels (" + std::to_string(count) + "), found " +
                                std::to_string(maxLevel));
    int previous = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const engine::Value& level = levels->AsList()[k];
        const int need = IntOf(level.Find("NeedExperience"));
        if (k == 0 && need != 0)
            errors.emplace_back(level.Spot(), "expected the first lab level to need 0, found " + std::to_string(need));
        // The needs must rise strictly: 0, 50, 50 reports the third level.
        if (k > 0 && need <= previous)
            errors.emplace_back(level.Spot(), "expected each lab level to need more than the one before (" +
                                                  std::to_string(previous) + "), found " + std::to_string(need));
        // Moves on even after an error, so each level is held against its direct neighbour: 0,
        // 100, 40, 60 reports only the 40.
        previous = need;
        for (int id : IdsOf(level.Find("Upgrades"))) {
            const engine::Value* const* entry = all.byId.Find(id);
            if (!entry || KindOf(**entry) != "LabUpgrade")
                errors.emplace_back(level.Spot(), "expected a LabUpgrade definition, found " + std::to_string(id));
        }
    }
}

// An upgrade with id 12 and label "[2]Speed" becomes the line "12 [2]Speed".
void ListLabUpgrades(std::vector<std::string>& lines) {
    for (const auto& [label, id] : EasyAminDataHelper::GetAllLabUpgrades())
        lines.push_back(std::to_string(id) + " " + label);
}

} // namespace

// Reads the definitions again on each call. An upgrade that no level offers keeps its plain label,
// and so does every upgrade when there is no manager record.
ValueList EasyAminDataHelper::GetAllLabUpgrades() {
    const Definitions all = ReadDefinitions();
    const engine::Value* levels = all.settings ? all.settings->Find("Upgrades") : nullptr;
    ValueList list = GetFilteredTypeList("LabUpgrade");
    for (auto& [label, id] : list) {
        if (id == 0 || !levels || !levels->IsList()) continue;
        for (const engine::Value& level : levels->AsList()) {
            const std::vector<int> ids = IdsOf(level.Find("Upgrades"));
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
            // The number is the level's own Level field, or 0 if that is missing, not its position
            // in the list.
            label = "[" + std::to_string(IntOf(level.Find("Level"))) + "]" + label;
            // The first level that offers the upgrade names it. Going on would put a second prefix
            // before the first if another level listed it too.
            break;
        }
    }
    return list;
}

ENGINE_CONTENT_CHECK("Lab", &CheckLab);
ENGINE_CONTENT_LIST("LabUpgrades", &ListLabUpgrades);

} // namespace game
