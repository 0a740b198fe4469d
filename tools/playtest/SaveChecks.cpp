#include "SaveChecks.h"

#include <fmt/format.h>

#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/platform/Platform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/JsonText.h"

namespace playtest {
namespace {

// Records that change with every write whatever is played: when it was written, and the analytics queue.
constexpr const char* kVolatileKeys[] = {"SaveTime", "AnalyticsCache"};

std::filesystem::path Document() { return engine::Files::DataFolder() / "QVDSave.json"; }
std::filesystem::path Kept(const std::string& name) { return engine::Files::DataFolder() / ("kept-" + name + ".json"); }

std::optional<engine::OrderedMap<std::string, std::string>> Records(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::Files::Read(path);
    if (!text) return std::nullopt;
    const std::optional<engine::Value> parsed = game::JsonText::Parse(*text);
    if (!parsed || !parsed->IsMap()) return std::nullopt;
    engine::OrderedMap<std::string, std::string> records;
    for (const engine::Value::Entry& entry : parsed->AsMap())
        records[entry.key] = entry.value.IsScalar() ? entry.value.AsText() : game::JsonText::Print(entry.value);
    for (const char* key : kVolatileKeys) records.Erase(key);
    return records;
}

} // namespace

bool SaveChecks::Keep(const std::string& name, std::string& why) {
    const std::optional<std::string> text = engine::Files::Read(Document());
    if (!text) {
        why = "there is no save to keep";
        return false;
    }
    if (!engine::Files::WriteAtomically(Kept(name), *text)) {
        why = "the kept save could not be written";
        return false;
    }
    return true;
}

std::string SaveChecks::Differences(const std::string& name) {
    const auto kept = Records(Kept(name));
    const auto now = Records(Document());
    if (!kept) return fmt::format("no save kept as \"{}\"", name);
    if (!now) return "no readable save now";
    std::string differing;
    const auto add = [&differing](const std::string& key, const char* how) {
        differing += fmt::format("{}{} ({})", differing.empty() ? "" : ", ", key, how);
    };
    for (const auto& [key, text] : *kept) {
        const std::string* other = now->Find(key);
        if (!other)
            add(key, "gone");
        else if (*other != text)
            add(key, "changed");
    }
    for (const auto& [key, text] : *now)
        if (!kept->Contains(key)) add(key, "new");
    return differing;
}

std::string SaveChecks::NegativeStock() {
    if (const auto resources = game::EntitiesDataManager::GetEntitiesByType(game::EntityType::Resource))
        for (const game::EntityData* entity : *resources)
            if (const int count = game::Stock::GetCount(entity->Id); count < 0)
                return fmt::format("{} {} at {}", entity->Id, entity->ItemNameShort, count);
    return {};
}

} // namespace playtest
