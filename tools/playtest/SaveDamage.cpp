#include "SaveDamage.h"

#include <cstdint>
#include <optional>
#include <regex>
#include <string_view>

#include "engine/base/Value.h"
#include "game/core/save/JsonText.h"

namespace playtest {
namespace {

constexpr std::int64_t kFirstUnknownId = 987654321;

class IdReplacer {
public:
    int Replaced() const { return replaced_; }

    void Replace(engine::Value& value, bool inIds) {
        switch (value.GetKind()) {
        case engine::Value::Kind::Int:
            if (inIds) value = engine::Value(Next());
            break;
        case engine::Value::Kind::Text:
            ReplaceInText(value, inIds);
            break;
        case engine::Value::Kind::List:
            // A list of plain integers or words is a list of ids: the cut scenes seen, the classes opened.
            for (engine::Value& item : value.AsList()) Replace(item, true);
            break;
        case engine::Value::Kind::Map:
            for (engine::Value::Entry& entry : value.AsMap()) {
                const bool ids = NamesIds(entry.key);
                ReplaceInKey(entry.key);
                Replace(entry.value, ids);
            }
            break;
        default:
            break;
        }
    }

private:
    std::int64_t Next() { return kFirstUnknownId + replaced_++; }

    static bool NamesIds(std::string_view member) {
        return member == "Key" || member == "ResourceType" || member.ends_with("Id") || member.ends_with("Ids") ||
               member.ends_with("id");
    }

    // A record text inside a record is damaged as a record, and written back only when it held ids, so that a
    // text without any keeps its bytes.
    void ReplaceInText(engine::Value& value, bool inIds) {
        const std::string text = value.AsText();
        if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
            if (std::optional<engine::Value> nested = game::JsonText::Parse(text)) {
                const int before = replaced_;
                Replace(*nested, false);
                if (replaced_ != before) value = engine::Value(game::JsonText::Print(*nested));
                return;
            }
        }
        if (inIds) value = engine::Value("Unknown" + std::to_string(Next()));
    }

    // The number standing alone between underscores or at either end: `12_Resource_`, `Tile_13000_0`. A member's
    // name with a digit inside a word (`FirstX2BonusPurchases`) is not an id.
    void ReplaceInKey(std::string& key) {
        static const std::regex number(R"((^|_)([0-9]+)(_|$))");
        std::smatch found;
        if (!std::regex_search(key, found, number)) return;
        key = found.prefix().str() + found[1].str() + std::to_string(Next()) + found[3].str() + found.suffix().str();
    }

    int replaced_ = 0;
};

} // namespace

UnknownIds WithUnknownIds(const std::string& record) {
    IdReplacer replacer;
    std::optional<engine::Value> parsed = game::JsonText::Parse(record);
    if (!parsed) {
        // A plain word (a language's name) is itself the id; nothing at all holds none.
        if (record.empty()) return {record, 0};
        engine::Value word(record);
        replacer.Replace(word, true);
        return {word.AsText(), replacer.Replaced()};
    }
    // A record that is a plain integer (a station's index) is itself the id.
    replacer.Replace(*parsed, parsed->GetKind() == engine::Value::Kind::Int);
    if (replacer.Replaced() == 0) return {record, 0};
    return {game::JsonText::Print(*parsed), replacer.Replaced()};
}

} // namespace playtest
