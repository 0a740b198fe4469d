/*
 * Swaps the hero's own model for the form model of his current class and back again. Start-up
 * gathers the form items below the hero by class id and subscribes to the class manager, whose
 * events then drive the rest. When a form goes on, its model is switched on, the hero's stance is
 * copied into it, and the hero's renderers and animator are turned off; when it ends, the same
 * steps run the other way. Both directions depend on their order, because an animator that is
 * switched on starts from its defaults. Laying the looks at a place is separate and only moves the
 * models.
 */
#include "game/player/look/PlayerView.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/visuals/AnimationEventsHandler.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {
namespace {

// The model taking over goes on from where the other was: its parameters and, with the same controller, the
// state of every layer (a fall begun in the form ends on the wizard's own model).
void CarryStance(const engine::Animator& from, engine::Animator& to) {
    AnimatorHolder::CopyAnimatorParameters(from, to);
    // State names belong to a controller, so between two different controllers only the parameters
    // are carried.
    if (!from.Controller() || from.Controller() != to.Controller()) return;
    for (int layer = 0; layer < from.LayerCount(); ++layer) {
        const std::string state = from.CurrentStateName(layer);
        if (!state.empty()) to.Play(state, layer, from.NormalizedTime(layer));
    }
}

} // namespace

ENGINE_REGISTER(PlayerViewItem);
ENGINE_REGISTER(PlayerView);

void PlayerViewItem::Describe(engine::Type<PlayerViewItem>& type) {
    type.Field("ClassId", &PlayerViewItem::ClassId);
    type.Field("Animator", &PlayerViewItem::Animator);
    type.Field("AnimationEventsHandler", &PlayerViewItem::AnimationEventsHandler);
    type.Field("fx", &PlayerViewItem::fx);
    type.Field("aura", &PlayerViewItem::aura);
}

void PlayerViewItem::PlayFx() {
    if (!fx) return;
    // Stopped first, so a burst still running from the last change starts over.
    fx->Stop();
    fx->Play();
}

void PlayerViewItem::StopFx() {
    if (fx) fx->Stop();
}

void PlayerView::Describe(engine::Type<PlayerView>& type) {
    type.Field("defaultView", &PlayerView::defaultView);
    type.Field("defaultAnimator", &PlayerView::defaultAnimator);
    type.Field("defaultAnimationEventsHandler", &PlayerView::defaultAnimationEventsHandler);
    type.Field("animatorHolder", &PlayerView::animatorHolder);
}

void PlayerView::WhenStarted() {
    views = {};
    for (PlayerViewItem* item : GetObject().GetAllInChildren<PlayerViewItem>(true)) {
        if (!item->Animator) item->Animator = item->GetObject().GetInChildren<engine::Animator>(true);
        if (!item->AnimationEventsHandler && item->Animator)
            item->AnimationEventsHandler = item->Animator->Get<game::AnimationEventsHandler>();
        // When two items share a ClassId, the later one replaces the earlier.
        views.InsertOrAssign(item->ClassId, engine::Ref<PlayerViewItem>(*item));
    }
    // The animator is settled before the handler, which is looked up on it.
    if (!defaultAnimator && defaultView) defaultAnimator = defaultView->Get<engine::Animator>();
    if (!defaultAnimationEventsHandler && defaultAnimator)
        defaultAnimationEventsHandler = defaultAnimator->Get<AnimationEventsHandler>();
    if (!animatorHolder) animatorHolder = GetObject().Get<AnimatorHolder>();
    PlayerClassesManager::OnInitialization.Add({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnSetClass.Add({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnFormActivateStatus.Add({this, &PlayerView::OnFormActivateStatus});
    // Called once by hand, so the class is known even if the manager raised its events before this
    // subscribed.
    OnClassChanged();
}

void PlayerView::WhenDestroyed() {
    PlayerClassesManager::OnInitialization.Remove({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnSetClass.Remove({this, &PlayerView::OnClassChanged});
    PlayerClassesManager::OnFormActivateStatus.Remove({this, &PlayerView::OnFormActivateStatus});
}

// Only the id changes here; a form already on stays until the form event arrives.
void PlayerView::OnClassChanged() { currClassId = PlayerClassesManager::CurrentClassId(); }

// Null both for a class without a form item and for one whose item is gone.
PlayerViewItem* PlayerView::ViewOf(int classId) const {
    const engine::Ref<PlayerViewItem>* view = views.Find(classId);
    return view ? view->Get() : nullptr;
}

// A form that ends on a hero who never wore it (the new hero after world travel) changes nothing and makes no sound.
void PlayerView::OnFormActivateStatus(bool active) {
    // A form that ends is taken from shownForm and not from the current class, which may have
    // changed meanwhile. If the form of class 2 is on and the class becomes 3, the end still takes
    // off the form of class 2.
    PlayerViewItem* form = active ? ViewOf(currClassId) : shownForm.Get();
    if (!form) return;
    const auto* data = EntitiesDataManager::FindComponent<PersonageClassData>(form->ClassId);
    const std::string sound = data ? (active ? data->SoundFormActivate : data->SoundFormDeactivate) : std::string();
    if (!sound.empty()) SoundManager::PlaySound(sound);
    if (active) {
        // Another class's form is taken off before the new one goes on. Otherwise its model and
        // aura would stay active once shownForm is overwritten, and the second hiding would empty
        // the list of renderers to bring back.
        if (shownForm && shownForm.Get() != form) HideForm();
        ShowForm(*form);
    } else {
        HideForm();
    }
    form->PlayFx();
}

// The wizard's own model stays in the world while a form stands in for it: what hangs on it (his weapon and its
// boosts, his tools) keeps working. Only its renderers go, and its animator rests; coming on again it starts from
// its defaults, and the form's stance is carried back in.
void PlayerView::ShowDefaultLook(bool shown) {
    engine::Object* view = defaultView.Get();
    if (!view) return;
    if (!shown) {
        hiddenRenderers.clear();
        for (engine::MeshRenderer* renderer : view->GetAllInChildren<engine::MeshRenderer>(true))
            if (renderer->Enabled()) {
                // Switched off and listed together, because the list is the only record of what to
                // switch on again.
                renderer->SetEnabled(false);
                hiddenRenderers.push_back(*renderer);
            }
    } else {
        // A renderer may have been destroyed while the form was on, so each reference is tested.
        for (const engine::Ref<engine::MeshRenderer>& renderer : hiddenRenderers)
            if (renderer) renderer->SetEnabled(true);
        hiddenRenderers.clear();
    }
    if (engine::Animator* own = defaultAnimator.Get()) own->SetEnabled(shown);
}

void PlayerView::ShowForm(PlayerViewItem& form) {
    // Showing the same form twice would run the hiding again and lose the list of hidden
    // renderers.
    if (shownForm.Get() == &form) return;
    shownForm = form;
    if (form.aura) form.aura->SetActive(true);
    engine::Animator* look = form.Animator.Get();
    engine::Animator* own = defaultAnimator.Get();
    // A form without an animator has no model to show: only its aura comes on, and the hero's own
    // model stays visible.
    if (look) {
        // Shown first: an animator coming on starts from its defaults, and the hero's stance is carried in after.
        look->GetObject().SetActive(true);
        if (own) {
            CarryStance(*own, *look);
            // Linked after the copy, so from here on what is set on the hero's animator reaches
            // the form's.
            own->SetStandIn(look);
        }
        if (AnimatorHolder* holder = animatorHolder.Get())
            holder->UpdateAnimator(look, form.AnimationEventsHandler.Get());
    }
    // Comes last, since the hero's animator must still hold its stance when it is copied above.
    if (look) ShowDefaultLook(false);
}

void PlayerView::HideForm() {
    PlayerViewItem* form = shownForm.Get();
    // Cleared before the rest, so IsFormShown is already false while the looks are changed back.
    shownForm = nullptr;
    if (!form) return;
    if (form->aura) form->aura->SetActive(false);
    engine::Animator* look = form->Animator.Get();
    // Without a form animator the hero's look was never hidden, so there is nothing to give back.
    if (!look) return;
    // The hero's animator is switched on before the stance is copied in, or its defaults would
    // overwrite the copy.
    ShowDefaultLook(true);
    if (engine::Animator* own = defaultAnimator.Get()) {
        // Unlinked before the copy, so the values written to the hero's animator are not passed on
        // to the form that is leaving.
        own->SetStandIn(nullptr);
        CarryStance(*look, *own);
    }
    if (AnimatorHolder* holder = animatorHolder.Get())
        holder->UpdateAnimator(defaultAnimator.Get(), defaultAnimationEventsHandler.Get());
    // Switched off last, because its animator is the source of the stance copied above.
    look->GetObject().SetActive(false);
}

void PlayerView::LayLooksAt(const engine::Transform* place) {
    if (!place) {
        for (const LaidLook& laid : laidLooks)
            if (engine::Object* look = laid.look.Get()) {
                // The stored pose is local to the parent, so a look comes back onto the hero even
                // if he has moved since.
                look->GetTransform().SetLocalPosition(laid.position);
                look->GetTransform().SetLocalRotation(laid.rotation);
            }
        laidLooks.clear();
        return;
    }
    std::vector<engine::Object*> looks;
    if (engine::Object* own = defaultView.Get()) looks.push_back(own);
    // Forms that are not shown are moved too, so a change of form while he lies there appears at
    // the same place.
    for (const auto& [classId, view] : views)
        if (view) looks.push_back(&view->GetObject());
    for (engine::Object* look : looks) {
        engine::Transform& transform = look->GetTransform();
        const bool laidBefore = std::any_of(laidLooks.begin(), laidLooks.end(),
                                            [look](const LaidLook& laid) { return laid.look.Get() == look; });
        // The pose is stored only the first time. Laid at one bed and then at a second, a look
        // still returns to the hero and not to the first bed.
        if (!laidBefore) laidLooks.push_back({*look, transform.LocalPosition(), transform.LocalRotation()});
        transform.SetPositionAndRotation(place->Position(), place->Rotation());
    }
}

} // namespace game
