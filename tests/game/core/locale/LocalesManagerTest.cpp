/*
 * Checks how texts are found by key in the current language, filled with arguments and chosen by
 * the saved language. The table and the language are static, so SetUp loads a small table of its
 * own and then sets English. A lookup that fails shows its key, whereas an unknown entity gives no
 * value at all.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace {

using game::Language;
using game::LocalesManager;

class Locales : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        ASSERT_TRUE(LocalesManager::LoadLocales(
            R"({"En":{"Hi":"Hello","Of":"A&B&C","Plain":"Plain text"},"Ua":{"Hi":"\u041f\u0440\u0438\u0432\u0456\u0442"}})"));
        LocalesManager::SetLanguage(Language::En);
    }
};

// Each & takes the next argument. For "A&B&C", one argument gives "AxBC", as the placeholder left
// over vanishes, and a third argument is ignored. With no arguments the text stays as it is,
// placeholders included.
TEST_F(Locales, PutsArgumentsInPlaceOfPlaceholders) {
    const struct {
        const char* key;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"Of", {"x", "y"}, "AxByC"},   {"Of", {"x"}, "AxBC"},          {"Of", {"x", "y", "z"}, "AxByC"},
        {"Of", {}, "A&B&C"},           {"Plain", {"x"}, "Plain text"}, {"Missing", {}, "Missing"},
        {"Missing", {"x"}, "Missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalesManager::Locale(c.key, c.arguments), c.expected) << c.key;

    LocalesManager::SetLanguage(Language::Ua);
    EXPECT_EQ(LocalesManager::Locale("Hi"), "Привіт");
    EXPECT_EQ(LocalesManager::Locale("Plain"), "Plain") << "a key the language lacks shows itself";
    // Loading replaces the whole table instead of adding to it, so Ukrainian loses its keys while
    // it is still the current language.
    ASSERT_TRUE(LocalesManager::LoadLocales(R"({"En":{"Hi":"Hello"}})"));
    EXPECT_EQ(LocalesManager::Locale("Hi"), "Hi") << "a language missing from the table has no keys";
    EXPECT_FALSE(LocalesManager::LoadLocales("{\"En\":3}"));
    EXPECT_FALSE(LocalesManager::LoadLocales("not json"));
}

TEST_F(Locales, LanguageComesFromTheSaveAndGoesBackAsPlainText) {
    int changes = 0;
    LocalesManager::OnChangeLanguage.Add({Listeners(), [count = &changes] { ++*count; }});
    LocalesManager::Load();
    EXPECT_EQ(LocalesManager::CurrentLanguage(), Language::En) << "a first start";
    // The event comes although the language was English before the load too.
    EXPECT_EQ(changes, 1);

    LocalesManager::SetLanguage(Language::Ua);
    LocalesManager::Save();
    EXPECT_EQ(game::SaveLoadDataManager::Load("LanguageKey"), "Ua");
    LocalesManager::SetLanguage(Language::En);
    LocalesManager::Load();
    EXPECT_EQ(LocalesManager::CurrentLanguage(), Language::Ua);

    game::SaveLoadDataManager::Save("LanguageKey", "Klingon");
    // Ukrainian is current at this point, so the result shows that an unknown name goes back to
    // English and does not just leave the language alone.
    LocalesManager::Load();
    EXPECT_EQ(LocalesManager::CurrentLanguage(), Language::En);
}

TEST_F(Locales, EntityNamesFallBackToTheirShortNames) {
    game::EntitiesDataManager::Reset(true);
    game::EntityData named;
    named.Id = 25;
    named.ItemNameShort = "Gold";
    named.LocaleName = "Gold coins";
    named.ItemDescrition = "Shiny";
    game::EntityData bare = named;
    bare.Id = 7;
    // An empty LocaleName makes the lookup take ItemNameShort, here "Gold".
    bare.LocaleName.clear();
    game::EntitiesDataManager::AddEntity(named);
    game::EntitiesDataManager::AddEntity(bare);
    EXPECT_EQ(LocalesManager::LocaleNameEntity(25), "Gold coins");
    EXPECT_EQ(LocalesManager::LocaleNameEntity(7), "Gold");
    EXPECT_EQ(LocalesManager::LocaleDescriptionEntity(7), "Shiny");
    EXPECT_EQ(LocalesManager::LocaleNameEntity(99), std::nullopt);
}

TEST_F(Locales, TheShippedTableHasBothLanguages) {
    // The shipped table takes the place of the small one from SetUp; the language stays English
    // until it is changed below.
    LocalesManager::LoadLocalesFromFile();
    EXPECT_EQ(LocalesManager::Locale("1698497921", {"3", "5"}), "3 of 5");
    LocalesManager::SetLanguage(Language::Ua);
    EXPECT_EQ(LocalesManager::Locale("1698497921", {"3", "5"}), "3 з 5");
    EXPECT_EQ(LocalesManager::Locale("Language"), "Українська");
}

} // namespace
