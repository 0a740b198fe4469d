/*
 * Creates blank entries in the authoring text table, keyed by the time of their creation.
 */
#include "game/core/locale/LocalesDataManager.h"

#include <cmath>

#include "engine/platform/Platform.h"

namespace game {

ENGINE_REGISTER(LocalesData);
ENGINE_REGISTER(LocalesDataManager);

void LocalesData::Describe(engine::Type<LocalesData>& type) {
    type.Field("Description", &LocalesData::Description);
    type.Field("Data", &LocalesData::Data);
}

void LocalesDataManager::Describe(engine::Type<LocalesDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("LocalesDatas", &LocalesDataManager::LocalesDatas);
}

std::string LocalesDataManager::GenerateKey() {
    // Cast to an integer first, since to_string on a double would add six decimals: 1687890304.7
    // gives "1687890304".
    return std::to_string(static_cast<long long>(std::floor(engine::Clock::UtcSeconds())));
}

std::string LocalesDataManager::AddItem() {
    const std::string key = GenerateKey();
    LocalesData& item = LocalesDatas[key];
    // Both languages get a row even while empty; a language added to the enum has to be listed
    // here too.
    for (Language language : {Language::En, Language::Ua}) item.Data[language] = "";
    return key;
}

} // namespace game
