/*
 * Loads the definition files into one shared state on the first query and answers later queries
 * from it. Queries go through Loaded(), which runs the load if needed, while the Add functions use
 * GetState() and never start one, since the load itself calls them. Definitions are registered as
 * they are read; settings wait until every file has been read. A separate content check reads the
 * same files and only collects errors, leaving the state untouched.
 */
#include "game/core/data/EntitiesDataManager.h"

#include <memory>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace game {

namespace {

constexpr std::string_view kManagerDataKey = "ManagerData";

struct State {
    bool Initialized = false;
    engine::OrderedMap<EntityType, std::vector<int>> entityTypeToIds;
    // Points at the newest record for each id; the records themselves are owned by the list below.
    engine::OrderedMap<int, const EntityData*> IdToEntityData;
    // Replaced definitions stay alive: callers may hold them for the run.
    std::vector<std::unique_ptr<EntityData>> records;
    // Keyed by the concrete type of the record, which is why a settings type can be there only
    // once.
    engine::OrderedMap<std::type_index, engine::Poly<IEManagerData>> managersData;
};

// Null until first use; Reset puts a new state in its place, so do not keep a State reference
// across it.
State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    return *state;
}

// A query made while the load is still running gets the state as filled so far, because the loaded
// flag is already set by then.
State& Loaded() {
    EntitiesDataManager::Initialization();
    return *state;
}

struct ManagerDataEntry {
    engine::Poly<IEManagerData> ManagerData;
    static void Describe(engine::Type<ManagerDataEntry>& type) {
        // Required, so that an entry with the key but no usable record is a reading error.
        type.Field(std::string(kManagerDataKey), &ManagerDataEntry::ManagerData).Required();
    }
};

// A file is a list of definitions; an entry with ManagerData is a settings record instead. Settings go after
// every definition, so a data error among definitions leaves no settings at all.
void LoadFile(const engine::Value& file, std::vector<engine::Poly<IEManagerData>>& settings) {
    if (!file.IsList()) file.Fail("a list of definitions");
    for (const engine::Value& entry : file.AsList()) {
        engine::ReadContext context;
        if (entry.Find(kManagerDataKey)) {
            ManagerDataEntry data;
            engine::Types::Read(engine::Types::Of<ManagerDataEntry>(), &data, entry, context);
            settings.push_back(std::move(data.ManagerData));
            continue;
        }
        EntityData entity;
        engine::Types::Read(engine::Types::Of<EntityData>(), &entity, entry, context);
        // AddEntity knows nothing of files, so its failure is thrown again with the place of the
        // entry.
        try {
            EntitiesDataManager::AddEntity(std::move(entity));
        } catch (const std::exception& failure) {
            throw engine::ContentError(entry.Spot(), failure.what());
        }
    }
}

// For content-check: every problem in every definition file, without registering anything.
void CheckDefinitions(std::vector<engine::ContentError>& errors) {
    // Lives across all files, because the same settings type may be repeated in different ones.
    // Only the first place is stored: with one type at places A, B and C, the errors at B and C
    // both point to A.
    engine::OrderedMap<std::string, engine::SourceSpot> settingsTypes;
    for (const std::string& path : engine::Content::List(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH)) {
        try {
            const engine::Value& file = engine::Content::File(path);
            if (!file.IsList()) file.Fail("a list of definitions");
            for (const engine::Value& entry : file.AsList()) {
                engine::ReadContext context;
                // With a list to write to, the check can go on to later entries after a bad field.
                context.errors = &errors;
                if (entry.Find(kManagerDataKey)) {
                    ManagerDataEntry data;
                    engine::Types::Read(engine::Types::Of<ManagerDataEntry>(), &data, entry, context);
                    if (!data.ManagerData) continue;
                    const IEManagerData& record = *data.ManagerData;
                    const std::string type = engine::Types::ReadableName(typeid(record));
                    if (const engine::SourceSpot* first = settingsTypes.Find(type))
                        errors.emplace_back(entry.Spot(),
                                            "settings " + type + " given only once, also at " + first->Describe());
                    else
                        settingsTypes[type] = entry.Spot();
                    continue;
                }
                EntityData entity;
                engine::Types::Read(engine::Types::Of<EntityData>(), &entity, entry, context);
                // Starts empty for each entity, since two entities may well have the same
                // component type.
                std::vector<std::type_index> seen;
                for (const auto& component : entity.Components) {
                    if (!component) continue;
                    const IEntityComponent& record = *component;
                    if (std::find(seen.begin(), seen.end(), typeid(record)) != seen.end())
                        errors.emplace_back(entry.Spot(), "one component of each type, found two of " +
                                                              engine::Types::ReadableName(typeid(record)));
                    seen.emplace_back(typeid(record));
                }
            }
        } catch (const engine::ContentError& error) {
            // An error that is thrown ends the check of this file only; the next file is still
            // checked.
            errors.push_back(error);
        }
    }
}

ENGINE_CONTENT_CHECK("Definitions", &CheckDefinitions);

} // namespace

void EntitiesDataManager::Initialization() {
    State& s = GetState();
    if (s.Initialized) return;
    s.Initialized = true;
    std::vector<engine::Poly<IEManagerData>> settings;
    // File order matters: when two files define the same id, the later one is the one GetEntity
    // returns.
    for (const std::string& path : engine::Content::List(SCRIPTABLE_OBJECTS_PATH))
        LoadFile(engine::Content::File(path), settings);
    for (engine::Poly<IEManagerData>& data : settings) AddManagerData(std::move(data));
}

// Frees all records, so pointers handed out earlier must not be used after this. With markLoaded
// the files are not read, and queries see only what is added by hand.
void EntitiesDataManager::Reset(bool markLoaded) {
    delete state;
    state = new State();
    state->Initialized = markLoaded;
}

// Registering an id again replaces its definition for lookups but keeps its first place in the
// kind's id list. If this is called before the first query, the load still follows and may replace
// the entity with one from the files.
void EntitiesDataManager::AddEntity(EntityData entity) {
    State& s = GetState();
    std::vector<int>& ids = s.entityTypeToIds[entity.Type];
    if (std::find(ids.begin(), ids.end(), entity.Id) == ids.end()) ids.push_back(entity.Id);

    auto record = std::make_unique<EntityData>(std::move(entity));
    // The index is rebuilt from the component list, so whatever the caller left in it does not
    // count.
    record->TypeToData.Clear();
    for (std::size_t i = 0; i < record->Components.size(); ++i) {
        const IEntityComponent* component = record->Components[i].Get();
        // A null component is skipped but keeps its position: for A, null, B the index holds A at
        // 0 and B at 2, matching Components.
        if (!component) continue;
        const std::type_index type = typeid(*component);
        if (record->TypeToData.Contains(type))
            throw std::runtime_error("entity " + std::to_string(record->Id) + " has two components of type " +
                                     engine::Types::ReadableName(type));
        record->TypeToData[type] = i;
    }
    // The pointer stays good when records grows, because the vector moves the owning pointers and
    // not the entities.
    s.IdToEntityData[record->Id] = record.get();
    s.records.push_back(std::move(record));
}

void EntitiesDataManager::AddManagerData(engine::Poly<IEManagerData> data) {
    if (!data) throw std::runtime_error("a settings entry without a record");
    State& s = GetState();
    const IEManagerData& record = *data;
    const std::type_index type = typeid(record);
    if (s.managersData.Contains(type))
        throw std::runtime_error("two files give the settings " + engine::Types::ReadableName(type));
    s.managersData[type] = std::move(data);
}

const EntityData* EntitiesDataManager::GetEntity(int id) {
    // The map stores pointers, so Find gives a pointer to a pointer, null when the id is unknown.
    const EntityData* const* found = Loaded().IdToEntityData.Find(id);
    return found ? *found : nullptr;
}

EntityType EntitiesDataManager::GetEntityType(int id) {
    const EntityData* entity = GetEntity(id);
    return entity ? entity->Type : EntityType::None;
}

std::optional<std::vector<const EntityData*>> EntitiesDataManager::GetEntitiesByType(EntityType type) {
    // The missing list is passed on as nullopt, so callers can tell an unregistered kind from an
    // empty result.
    const std::vector<int>* ids = GetEntitiesByTypeIds(type);
    if (!ids) return std::nullopt;
    std::vector<const EntityData*> entities;
    for (int id : *ids) entities.push_back(GetEntity(id));
    return entities;
}

// The result points into the registry: a later AddEntity can change the list, and Reset frees it.
const std::vector<int>* EntitiesDataManager::GetEntitiesByTypeIds(EntityType type) {
    return Loaded().entityTypeToIds.Find(type);
}

const std::vector<engine::Poly<IEntityComponent>>* EntitiesDataManager::GetAllComponents(int id) {
    const EntityData* entity = GetEntity(id);
    return entity ? &entity->Components : nullptr;
}

// Needs no registry, so it also works on an entity that was never added. The cast is only a test
// and yields null for a null component, which therefore drops out.
std::vector<const IEntityComponent*> EntitiesDataManager::GetAllComponentsToAdd(const EntityData& entity) {
    std::vector<const IEntityComponent*> marked;
    for (const auto& component : entity.Components)
        if (dynamic_cast<const IEComponentData*>(component.Get())) marked.push_back(component.Get());
    return marked;
}

std::optional<std::vector<const IEntityComponent*>> EntitiesDataManager::GetAllComponentsToAdd(int id) {
    const EntityData* entity = GetEntity(id);
    if (!entity) return std::nullopt;
    return GetAllComponentsToAdd(*entity);
}

const IEntityComponent* EntitiesDataManager::GetComponent(const EntityData* entity, std::type_index type) {
    // Runs the load even though the entity is already given, so a data error can also surface from
    // here.
    Loaded();
    if (!entity) return nullptr;
    // The index is built in AddEntity, so look up registered entities here, not ones merely read
    // from a file.
    const std::size_t* index = entity->TypeToData.Find(type);
    return index ? entity->Components.at(*index).Get() : nullptr;
}

const IEManagerData* EntitiesDataManager::FindManagerData(std::type_index type) {
    // Looks for the exact type: asking for a base type does not find a record of a derived one.
    const engine::Poly<IEManagerData>* found = Loaded().managersData.Find(type);
    return found ? found->Get() : nullptr;
}

std::vector<const EntityData*> EntitiesDataManager::AllEntities() {
    std::vector<const EntityData*> entities;
    // Walks the id map rather than the owned records, so a replaced definition is left out and
    // each id comes once.
    for (const auto& [id, entity] : Loaded().IdToEntityData) entities.push_back(entity);
    return entities;
}

} // namespace game
