#include "game/player/look/PlayerView.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(PlayerViewItem);
ENGINE_REGISTER(PlayerView);

void PlayerViewItem::Describe(engine::Type<PlayerViewItem>& type) {
    type.Field("ClassId", &PlayerViewItem::ClassId);
    type.Field("fx", &PlayerViewItem::fx);
}

void PlayerViewItem::PlayFx() {
    if (!fx) return;
    fx->Stop();
    fx->Play();
}

void PlayerViewItem::StopFx() {
    if (fx) fx->Stop();
}

void PlayerView::Describe(engine::Type<PlayerView>& type) { type.Field("defaultView", &PlayerView::defaultView); }

void PlayerView::WhenStarted() {
    views = {};
    for (PlayerViewItem* item : GetObject().GetAllInChildren<PlayerViewItem>(true))
        views.InsertOrAssign(item->ClassId, engine::Ref<PlayerViewItem>(*item));
}

PlayerViewItem* PlayerView::ViewOf(int classId) const {
    const engine::Ref<PlayerViewItem>* view = views.Find(classId);
    return view ? view->Get() : nullptr;
}

void PlayerView::OnFormActivateStatus(bool active) {
    PlayerViewItem* form = ViewOf(currClassId);
    if (!form) return;
    const auto& data = EntitiesDataManager::GetComponent<PersonageClassData>(currClassId);
    const std::string& sound = active ? data.SoundFormActivate : data.SoundFormDeactivate;
    if (!sound.empty()) SoundManager::PlaySound(sound);
    form->PlayFx();
    if (defaultView) defaultView->SetActive(!active);
    form->GetObject().SetActive(active);
}

} // namespace game
