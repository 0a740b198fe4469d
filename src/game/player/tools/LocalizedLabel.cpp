#include "game/player/tools/LocalizedLabel.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/core/locale/LocalesManager.h"

namespace game {

ENGINE_REGISTER(LocalizedLabel);

void LocalizedLabel::Describe(engine::Type<LocalizedLabel>& type) {
    type.Field("key", &LocalizedLabel::key).Required();
}

void LocalizedLabel::WhenStarted() {
    LocalesManager::OnChangeLanguage.Add({this, &LocalizedLabel::Refresh});
    Refresh();
}

void LocalizedLabel::WhenDestroyed() { LocalesManager::OnChangeLanguage.Remove({this, &LocalizedLabel::Refresh}); }

void LocalizedLabel::Refresh() {
    if (engine::WorldText* label = Get<engine::WorldText>()) label->text = LocalesManager::Locale(key);
}

} // namespace game
