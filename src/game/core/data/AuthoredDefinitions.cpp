/*
 * Turns the entries of the definition files into plain records outside the registry, sorting them
 * into settings and entities by whether they hold a ManagerData key. Each record keeps the place
 * it was written at. Nothing is merged or checked for repeats, so two entries with the same id
 * both come back.
 */
#include "game/core/data/AuthoredDefinitions.h"

#include <string>

#include "engine/reflect/Content.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {
namespace {

struct SettingsEntry {
    engine::Poly<IEManagerData> ManagerData;
    static void Describe(engine::Type<SettingsEntry>& type) { type.Field("ManagerData", &SettingsEntry::ManagerData); }
};

} // namespace

AuthoredDefinitions ReadAuthoredDefinitions() {
    AuthoredDefinitions read;
    for (const std::string& path : engine::Content::List(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH)) {
        try {
            const engine::Value& file = engine::Content::File(path);
            if (!file.IsList()) continue;
            for (const engine::Value& value : file.AsList()) {
                engine::ReadContext context;
                // Nothing looks at this list afterwards, so an entity with faulty fields is still
                // added, as far as it was read.
                std::vector<engine::ContentError> ignored;
                context.errors = &ignored;
                if (value.Find("ManagerData")) {
                    SettingsEntry record;
                    engine::Types::Read(engine::Types::Of<SettingsEntry>(), &record, value, context);
                    // A settings entry whose record came out null is dropped, so the records in
                    // settings are never null.
                    if (record.ManagerData) read.settings.push_back({std::move(record.ManagerData), value.Spot()});
                    continue;
                }
                AuthoredEntity entry;
                engine::Types::Read(engine::Types::Of<EntityData>(), &entry.entity, value, context);
                entry.spot = value.Spot();
                entry.written = value;
                read.entities.push_back(std::move(entry));
            }
        } catch (const engine::ContentError&) {
            // The definitions' own check reports broken files.
        }
    }
    return read;
}

} // namespace game
