#include "SaveChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Platform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/JsonText.h"
#include "game/shop/ShopWindowDataManager.h"
#include "game/shop/ShopWindowManager.h"

#include "SaveDamage.h"

namespace playtest {
namespace {

// Records that change with every write whatever is played: when it was written, the analytics queue, and the
// seconds played since the last tile opening, which the analytics read.
constexpr const char* kVolatileKeys[] = {"SaveTime", "AnalyticsCache", "TilesTimerAnalytics"};

// A lab slot's reroll cooldown goes on falling below zero once it is spent, so only whether it is spent counts.
std::string WithoutSpentCooldowns(std::string record) {
    static const std::regex spent(R"("ReRollTime":(-[0-9.e+-]+|0\.0))");
    return std::regex_replace(record, spent, R"("ReRollTime":"spent")");
}

// The bag's items are keyed by their unique id; the windows sort the list for showing whenever they open, so
// the order it was last written in says nothing about what is owned.
std::string InKeyOrder(const std::string& record) {
    std::optional<engine::Value> parsed = game::JsonText::Parse(record);
    if (!parsed || !parsed->IsMap()) return record;
    std::vector<std::string> entries;
    for (const engine::Value::Entry& entry : parsed->AsMap())
        if (entry.key == "InventoryItems" && entry.value.IsList())
            for (const engine::Value& item : entry.value.AsList()) entries.push_back(game::JsonText::Print(item));
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
}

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
    if (std::string* lab = records.Find("LabResearchManagerSave")) *lab = WithoutSpentCooldowns(*lab);
    if (std::string* inventory = records.Find("Inventory")) *inventory = InKeyOrder(*inventory);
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

bool SaveChecks::Restore(const std::string& name, std::string& why) {
    const std::optional<std::string> text = engine::Files::Read(Kept(name));
    if (!text) {
        why = fmt::format("no save kept as \"{}\"", name);
        return false;
    }
    // The backup is written over too, so that neither copy is newer than the one put back.
    const std::filesystem::path backup = engine::Files::DataFolder() / "QVDSaveBackup.json";
    if (!engine::Files::WriteAtomically(Document(), *text) ||
        (std::filesystem::exists(backup) && !engine::Files::WriteAtomically(backup, *text))) {
        why = "the kept save could not be put back";
        return false;
    }
    return true;
}

std::string SaveChecks::Differences(const std::string& name, const std::vector<std::string>& except) {
    auto kept = Records(Kept(name));
    auto now = Records(Document());
    if (!kept) return fmt::format("no save kept as \"{}\"", name);
    if (!now) return "no readable save now";
    for (const std::string& key : except) {
        kept->Erase(key);
        now->Erase(key);
    }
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

namespace {

// A record of another shape than its own: a list for anything else, a map for a list.
std::string WrongType(const std::string& record) {
    const std::optional<engine::Value> parsed = game::JsonText::Parse(record);
    return parsed && parsed->IsList() ? R"({"unexpected":[1,2,3]})" : R"([true,"unexpected",3])";
}

// `required`: the main document must hold the record. The backup is written by the periodic save alone and so may
// lag the main document by a period: a record made since is not in it, and there is nothing of it to damage.
SaveChecks::Damaged DamageFile(const std::filesystem::path& path, const std::string& key, const std::string& how,
                               bool required, std::string& why) {
    using Damaged = SaveChecks::Damaged;
    const std::optional<std::string> text = engine::Files::Read(path);
    if (!text) return Damaged::Yes; // a missing backup stays missing
    std::optional<engine::Value> document = game::JsonText::Parse(*text);
    if (!document || !document->IsMap()) {
        why = path.filename().string() + " is not a save document";
        return Damaged::Failed;
    }
    const std::string before = game::JsonText::Print(*document);
    engine::Value::Map& records = document->AsMap();
    const auto found = std::find_if(records.begin(), records.end(), [&key](const auto& e) { return e.key == key; });
    if (found == records.end()) {
        if (!required) return Damaged::Yes;
        why = fmt::format("the save holds no record \"{}\"", key);
        return Damaged::Failed;
    }
    const std::string record = found->value.IsScalar() ? found->value.AsText() : std::string();
    if (how == "missing") {
        records.erase(found);
    } else if (how == "null") {
        if (found->value.IsNull()) {
            why = fmt::format("\"{}\" is null already", key);
            return Damaged::Nothing;
        }
        found->value = engine::Value();
    } else if (how == "wrong-type") {
        found->value = engine::Value(WrongType(record));
    } else if (how == "unknown-ids") {
        const UnknownIds damaged = WithUnknownIds(record);
        if (damaged.replaced == 0) {
            why = fmt::format("\"{}\" holds no id", key);
            return Damaged::Nothing;
        }
        found->value = engine::Value(damaged.record);
    } else {
        why = "damage is missing, null, wrong-type or unknown-ids";
        return Damaged::Failed;
    }
    // A damage that leaves the document as it was would prove nothing of the game.
    const std::string after = game::JsonText::Print(*document);
    if (required && after == before) {
        why = fmt::format("damaging \"{}\" {} left the save as it was", key, how);
        return Damaged::Failed;
    }
    if (engine::Files::WriteAtomically(path, after)) return Damaged::Yes;
    why = "the damaged save could not be written";
    return Damaged::Failed;
}

} // namespace

SaveChecks::Damaged SaveChecks::Damage(const std::string& key, const std::string& how, std::string& why) {
    const std::filesystem::path folder = engine::Files::DataFolder();
    const Damaged main = DamageFile(folder / "QVDSave.json", key, how, true, why);
    if (main != Damaged::Yes) return main;
    // The backup may lag the document: a record of its own that holds nothing to damage is no fault.
    const Damaged backup = DamageFile(folder / "QVDSaveBackup.json", key, how, false, why);
    return backup == Damaged::Failed ? backup : Damaged::Yes;
}

std::string SaveChecks::NegativeStock() {
    if (const auto resources = game::EntitiesDataManager::GetEntitiesByType(game::EntityType::Resource))
        for (const game::EntityData* entity : *resources)
            if (const int count = game::Stock::GetCount(entity->Id); count < 0)
                return fmt::format("{} {} at {}", entity->Id, entity->ItemNameShort, count);
    return {};
}

namespace {

struct PurchaseWatch {
    // Per product: the store's purchases asked for, and the shop's grants.
    engine::OrderedMap<std::string, int> asked;
    engine::OrderedMap<std::string, int> granted;
    // The products sold once that the save already held as bought when the shop woke in this process.
    std::optional<std::vector<std::string>> boughtBefore;
    std::string fault;
};

PurchaseWatch& Watch() {
    static PurchaseWatch watch;
    return watch;
}

// The developer stand-in of the store says which product it was asked for, and answers in a later frame.
constexpr std::string_view kAskedLine = "purchase of ";

void OnGranted(const std::string& productId) {
    PurchaseWatch& watch = Watch();
    if (!watch.fault.empty()) return;
    const int granted = ++watch.granted[productId];
    const game::ShopWindowDataManager* data = game::ShopWindowManager::Data();
    const game::ShopWindowTabItemData* product = data ? data->FindProduct(productId) : nullptr;
    if (!product) return;
    if (product->OnlyOnePurchase && watch.boughtBefore &&
        std::ranges::find(*watch.boughtBefore, productId) != watch.boughtBefore->end())
        watch.fault = fmt::format("{}, sold once, granted again after it had been bought", productId);
    else if (product->OnlyOnePurchase && granted > 1)
        watch.fault = fmt::format("{}, sold once, granted {} times", productId, granted);
    else if (!product->StoreProductId().empty()) {
        const int* asked = watch.asked.Find(product->StoreProductId());
        if (granted > (asked ? *asked : 0))
            watch.fault = fmt::format("{} granted {} times for {} purchases asked of the store", productId, granted,
                                      asked ? *asked : 0);
    }
}

} // namespace

void SaveChecks::WatchPurchases() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Info && line.starts_with(kAskedLine))
            ++Watch().asked[std::string(line.substr(kAskedLine.size()))];
    });
    game::ShopWindowManager::OnPurchaseSuccess.Add(&OnGranted);
}

std::string SaveChecks::GrantedTwice() {
    PurchaseWatch& watch = Watch();
    if (!watch.boughtBefore && game::ShopWindowManager::IsInitialized())
        watch.boughtBefore = game::ShopWindowManager::GetSave().OnlyOnePurchases;
    return watch.fault;
}

} // namespace playtest
