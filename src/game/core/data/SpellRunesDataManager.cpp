#include "game/core/data/SpellRunesDataManager.h"

namespace game {

ENGINE_REGISTER(SpellRunesDataManager);

void SpellRunesDataManager::Describe(engine::Type<SpellRunesDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("Runes", &SpellRunesDataManager::Runes);
}

} // namespace game
