// Interface texts in the current language, with "&" placeholders for arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_ENUM(Language, int, En = 0, Ua = 1);

/// Static. The table is loaded once at start-up; the language is the saved one, or En on a first start.
class LocalesManager {
public:
    /// The table under the content folder, without its ".json".
    static constexpr std::string_view Path = "Language/Languages";
    static constexpr std::string_view SaveKey = "LanguageKey";

    /// Raised whenever the language is set, also to the same one.
    static inline engine::Event<> OnChangeLanguage;

    /// Loads the table and the saved language.
    static void Initialization();
    /// Reads the table from the content folder; a missing or broken table leaves every key showing itself.
    static void LoadLocalesFromFile();
    /// Reads the table from JSON text: language name -> (text key -> text). False when the text is not such a map.
    static bool LoadLocales(std::string_view json);

    /// The current language's text for `key` with the arguments put in place of its "&"s, in order; the key itself
    /// when the table has no such text. Extra arguments are ignored; extra "&"s disappear.
    static std::string Locale(std::string_view key, const std::vector<std::string>& strings = {});
    /// The entity's LocaleName, or its ItemNameShort when that is empty; nothing for an unknown id.
    static std::optional<std::string> LocaleNameEntity(int id);
    /// The entity's LocaleDescription, or its ItemDescrition when that is empty; nothing for an unknown id.
    static std::optional<std::string> LocaleDescriptionEntity(int id);

    /// Sets the language and raises OnChangeLanguage.
    static void SetLanguage(Language language);
    static Language CurrentLanguage();
    /// Reads the saved language; an empty or unknown name means En.
    static void Load();
    /// Stores the language's name as plain text; every save event does.
    static void Save();
    /// Forgets the table and goes back to En, as a fresh process has it. For tests.
    static void ResetForTests();
};

} // namespace game
