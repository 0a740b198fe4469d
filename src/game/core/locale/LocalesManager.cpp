/*
 * Looks up interface texts for the current language and fills in their arguments. Start-up reads
 * the table from JSON and then restores the saved language, which raises OnChangeLanguage; the
 * save event writes the language's name back. Table, language and name share one lazily created
 * State, and SetLanguage changes the last two together.
 */
#include "game/core/locale/LocalesManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/JsonText.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

namespace {

using Texts = engine::OrderedMap<std::string, std::string>;

struct State {
    engine::OrderedMap<std::string, Texts> locales;
    Language currentLanguage = Language::En;
    // The name of currentLanguage, kept so that a lookup need not encode the enum again; it is
    // also the table's outer key and the saved text.
    std::string currentLangKey = "En";
};

State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    return *state;
}

std::string NameOf(Language language) {
    engine::WriteContext context;
    return engine::Codec<Language>::Write(language, context).AsText();
}

// Matches the exact name, case included. A language missing from this list would be saved but not
// recognised on loading, and Load would fall back to En.
std::optional<Language> LanguageNamed(std::string_view name) {
    for (Language language : {Language::En, Language::Ua})
        if (NameOf(language) == name) return language;
    return std::nullopt;
}

} // namespace

void LocalesManager::Initialization() {
    // The table comes first, as Load raises OnChangeLanguage and its handlers may ask for texts.
    LoadLocalesFromFile();
    Load();
    // Removing first keeps a repeated call from subscribing Save twice.
    ApplicationLoader::SaveEvent.Remove(&LocalesManager::Save);
    ApplicationLoader::SaveEvent.Add(&LocalesManager::Save);
}

void LocalesManager::LoadLocalesFromFile() {
    const auto path = std::filesystem::path(engine::Content::Folder()) / (std::string(Path) + ".json");
    const std::optional<std::string> text = engine::Files::Read(path);
    if (!text || !LoadLocales(*text)) engine::Log::Warning("the language table {} could not be read", path.string());
}

// Fills a local table and installs it only when whole, so a rejected text leaves the previous one
// in use. A null text becomes empty, which Locale then shows as empty instead of the key.
bool LocalesManager::LoadLocales(std::string_view json) {
    std::optional<engine::Value> parsed = JsonText::Parse(json);
    if (!parsed || !parsed->IsMap()) return false;
    engine::OrderedMap<std::string, Texts> locales;
    for (const engine::Value::Entry& language : parsed->AsMap()) {
        if (!language.value.IsMap()) return false;
        Texts& texts = locales[language.key];
        for (const engine::Value::Entry& text : language.value.AsMap())
            texts[text.key] = text.value.IsNull() ? std::string() : text.value.AsText();
    }
    GetState().locales = std::move(locales);
    return true;
}

std::string LocalesManager::Locale(std::string_view key, const std::vector<std::string>& strings) {
    State& s = GetState();
    const Texts* texts = s.locales.Find(s.currentLangKey);
    const std::string* text = texts ? texts->Find(std::string(key)) : nullptr;
    if (!text) return std::string(key);
    // Without arguments the text is returned as it is, with its "&"s.
    if (strings.empty()) return *text;

    std::string result;
    std::size_t index = 0;
    std::size_t from = 0;
    // With "Level & of &" and the single argument "3" this gives "Level 3 of ". Only the table
    // text is searched, so an "&" inside an argument stays.
    for (;;) {
        const std::size_t placeholder = text->find('&', from);
        if (placeholder == std::string::npos) {
            result.append(*text, from);
            return result;
        }
        result.append(*text, from, placeholder - from);
        if (index < strings.size()) result += strings[index];
        ++index;
        from = placeholder + 1;
    }
}

std::optional<std::string> LocalesManager::LocaleNameEntity(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity) return std::nullopt;
    return entity->LocaleName.empty() ? entity->ItemNameShort : entity->LocaleName;
}

std::optional<std::string> LocalesManager::LocaleDescriptionEntity(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity) return std::nullopt;
    return entity->LocaleDescription.empty() ? entity->ItemDescrition : entity->LocaleDescription;
}

void LocalesManager::SetLanguage(Language language) {
    State& s = GetState();
    s.currentLanguage = language;
    s.currentLangKey = NameOf(language);
    OnChangeLanguage.RaiseGuarded();
}

Language LocalesManager::CurrentLanguage() { return GetState().currentLanguage; }

void LocalesManager::Load() { SetLanguage(LanguageNamed(SaveLoadDataManager::Load(SaveKey)).value_or(Language::En)); }

void LocalesManager::Save() { SaveLoadDataManager::Save(SaveKey, GetState().currentLangKey); }

void LocalesManager::ResetForTests() {
    delete state;
    state = nullptr;
}

} // namespace game
