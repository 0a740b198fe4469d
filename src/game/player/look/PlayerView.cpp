#include "game/player/look/PlayerView.h"

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(PlayerViewItem);
ENGINE_REGISTER(PlayerView);

void PlayerViewItem::Describe(engine::Type<PlayerViewItem>& type) {
    type.Field("ClassId", &PlayerViewItem::ClassId);
    type.Field("fx", &PlayerViewItem::fx);
    type.Field("model", &PlayerViewItem::model);
    type.Field("aura", &PlayerViewItem::aura);
}

void PlayerViewItem::PlayFx() {
    if (!fx) return;
    fx->Stop();
    fx->Play();
}

void PlayerViewItem::StopFx() {
    if (fx) fx->Stop();
}

void PlayerView::Describe(engine::Type<PlayerView>& type) {
    type.Field("defaultView", &PlayerView::defaultView);
    type.Field("body", &PlayerView::body);
}

void PlayerView::WhenStarted() {
    views = {};
    for (PlayerViewItem* item : GetObject().GetAllInChildren<PlayerViewItem>(true))
        views.InsertOrAssign(item->ClassId, engine::Ref<PlayerViewItem>(*item));
    if (!body && defaultView) body = defaultView->Get<engine::MeshRenderer>();
    PlayerClassesManager::OnInitialization.Add({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnSetClass.Add({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnFormActivateStatus.Add({this, &PlayerView::OnFormActivateStatus});
    OnClassChanged();
}

void PlayerView::WhenDestroyed() {
    PlayerClassesManager::OnInitialization.Remove({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnSetClass.Remove({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnFormActivateStatus.Remove({this, &PlayerView::OnFormActivateStatus});
}

void PlayerView::OnClassChanged() { currClassId = PlayerClassesManager::CurrentClassId(); }

PlayerViewItem* PlayerView::ViewOf(int classId) const {
    const engine::Ref<PlayerViewItem>* view = views.Find(classId);
    return view ? view->Get() : nullptr;
}

// A form that ends on a hero who never wore it (the new hero after world travel) changes nothing and makes no sound.
void PlayerView::OnFormActivateStatus(bool active) {
    PlayerViewItem* form = active ? ViewOf(currClassId) : shownForm.Get();
    if (!form) return;
    const auto* data = EntitiesDataManager::FindComponent<PersonageClassData>(form->ClassId);
    const std::string sound = data ? (active ? data->SoundFormActivate : data->SoundFormDeactivate) : std::string();
    if (!sound.empty()) SoundManager::PlaySound(sound);
    if (active) {
        if (shownForm && shownForm.Get() != form) HideForm();
        ShowForm(*form);
    } else {
        HideForm();
    }
    form->PlayFx();
}

void PlayerView::ShowForm(PlayerViewItem& form) {
    if (shownForm.Get() == &form) return;
    shownForm = form;
    if (form.aura) form.aura->SetActive(true);
    if (!form.model.empty() && body) {
        ownModel = body->ModelName();
        body->SetModel(form.model);
        return;
    }
    form.GetObject().SetActive(true);
    if (defaultView) defaultView->SetActive(false);
}

void PlayerView::HideForm() {
    PlayerViewItem* form = shownForm.Get();
    shownForm = nullptr;
    if (!form) return;
    if (form->aura) form->aura->SetActive(false);
    if (!form->model.empty() && body) {
        body->SetModel(ownModel);
        return;
    }
    form->GetObject().SetActive(false);
    if (defaultView) defaultView->SetActive(true);
}

} // namespace game
