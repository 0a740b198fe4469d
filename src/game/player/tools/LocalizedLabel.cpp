#include "game/player/tools/LocalizedLabel.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/core/locale/LocalesManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/ui/hud/HUDComponent.h"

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

// A sign in the world belongs with the HUD: it steps aside while a cut-scene or the story has the screen.
void LocalizedLabel::EveryFrame() {
    engine::WorldText* label = Get<engine::WorldText>();
    if (!label) return;
    bool shown = !CutSceneManager::HasGame();
    if (HUDComponent* hud = HUDComponent::Instance(); hud && !hud->IsShown()) shown = false;
    if (label->Enabled() != shown) label->SetEnabled(shown);
}

void LocalizedLabel::Refresh() {
    if (engine::WorldText* label = Get<engine::WorldText>()) label->text = LocalesManager::Locale(key);
}

} // namespace game
