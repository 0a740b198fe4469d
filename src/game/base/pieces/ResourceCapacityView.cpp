/*
 * Shows and hides a node's capacity bar in two layers. The holder spawns a bar from the template
 * and passes values on to it; the bar fades its icon and text and reports back when the fade-out
 * ends, upon which the holder's Release gives it up. Each layer has its own `isShowNow`, set on
 * show and cleared as soon as hiding begins, not when the fade ends. Values therefore have to be
 * sent after SmoothShow.
 */
#include "game/base/pieces/ResourceCapacityView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "game/base/delivery/NeedOneResourcesView.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(ResourceCapacityView);
ENGINE_REGISTER(ResourceCapacityViewContaier);

void ResourceCapacityView::Describe(engine::Type<ResourceCapacityView>& type) {
    type.Field("resourceConSprite", &ResourceCapacityView::resourceConSprite);
    type.Field("resourceCountText", &ResourceCapacityView::resourceCountText);
    type.Field("maxText", &ResourceCapacityView::maxText);
}

void ResourceCapacityView::SmoothShow(const std::string& sprite) {
    if (isShowNow) return;
    isShowNow = true;
    if (engine::SpriteRenderer* icon = resourceConSprite.Get()) {
        icon->sprite = sprite;
        icon->SetEnabled(true);
        // A fade still running on the icon would pull its alpha the other way, so it is ended
        // before the new one starts.
        engine::tween::Kill(*icon);
        engine::tween::Alpha(*icon, &engine::SpriteRenderer::tint, 1, kShowSeconds);
    }
    if (engine::WorldText* text = resourceCountText.Get()) {
        text->SetEnabled(true);
        engine::tween::Kill(*text);
        engine::tween::Alpha(*text, &engine::WorldText::color, 1, kShowSeconds);
    }
}

void ResourceCapacityView::SmoothHide(engine::Callback<> onHidden) {
    if (!isShowNow) return;
    isShowNow = false;
    if (engine::SpriteRenderer* icon = resourceConSprite.Get()) {
        engine::tween::Kill(*icon);
        engine::tween::Alpha(*icon, &engine::SpriteRenderer::tint, 0, ResourceCapacityView::kShowSeconds);
    }
    engine::WorldText* text = resourceCountText.Get();
    if (!text) {
        // The callback hangs on the text's fade; a bar without a text calls it at once, so that
        // the holder still gets to release the bar.
        onHidden();
        return;
    }
    engine::tween::Kill(*text);
    // The text fades for 0.6 s and the icon for 0.5 s, so the icon is already clear when the end
    // of this fade switches both off.
    engine::tween::Alpha(*text, &engine::WorldText::color, 0, kHideSeconds)
        .OnComplete({this, [this, onHidden] {
                         // Both references are read again here, as either part may have gone
                         // during the fade.
                         if (engine::SpriteRenderer* icon = resourceConSprite.Get()) icon->SetEnabled(false);
                         if (engine::WorldText* label = resourceCountText.Get()) label->SetEnabled(false);
                         // Comes last because the holder's Release destroys this bar's object.
                         onHidden();
                     }});
}

void ResourceCapacityView::UpdateValue(int count) {
    if (!isShowNow) return;
    if (engine::WorldText* text = resourceCountText.Get()) text->text = NeedOneResourcesView::CountText(count);
}

void ResourceCapacityView::UpdateMaxStatus(bool reached) {
    // Not tied to `isShowNow` as the count is; the holder does that check for its own calls.
    if (engine::Object* mark = maxText.Get()) mark->SetActive(reached);
}

// A bar switched off mid-fade counts as hidden, so the next show starts clean.
void ResourceCapacityView::WhenDisabled() {
    isShowNow = false;
    if (engine::SpriteRenderer* icon = resourceConSprite.Get()) engine::tween::Kill(*icon);
    if (engine::WorldText* text = resourceCountText.Get()) engine::tween::Kill(*text);
}

void ResourceCapacityViewContaier::Describe(engine::Type<ResourceCapacityViewContaier>&) {}

void ResourceCapacityViewContaier::SmoothShow(const std::string& sprite) {
    // Until Initialization has been called a request to show is dropped, not remembered, so the
    // caller has to ask again.
    if (isShowNow || !isInitialized) return;
    PrefabComponent* spawned = PrefabsManager::Instantiate(TemplateKey, &GetObject());
    ResourceCapacityView* bar = spawned ? spawned->GetObject().Get<ResourceCapacityView>() : nullptr;
    if (!bar) return;
    // Set only once a bar exists, so a failed spawn leaves the holder hidden and the next call
    // tries again.
    isShowNow = true;
    spawned->GetObject().SetActive(true);
    spawned->GetTransform().SetLocalPosition(engine::Vec3(0));
    resourceCapacityView = bar;
    bar->SmoothShow(sprite);
}

void ResourceCapacityViewContaier::SmoothHide() {
    if (!isShowNow || !isInitialized) return;
    // From here on updates are ignored, although the bar stays referenced until Release so that it
    // can finish fading.
    isShowNow = false;
    if (ResourceCapacityView* bar = resourceCapacityView.Get())
        bar->SmoothHide({this, &ResourceCapacityViewContaier::Release});
}

void ResourceCapacityViewContaier::Release() {
    if (ResourceCapacityView* bar = resourceCapacityView.Get()) PrefabsManager::Destroy(&bar->GetObject());
    resourceCapacityView.Reset();
}

void ResourceCapacityViewContaier::UpdateValue(int count) {
    // A count sent while hidden is not kept for the next show.
    if (!isShowNow) return;
    if (ResourceCapacityView* bar = resourceCapacityView.Get()) bar->UpdateValue(count);
}

void ResourceCapacityViewContaier::UpdateMaxStatus(bool reached) {
    if (!isShowNow) return;
    if (ResourceCapacityView* bar = resourceCapacityView.Get()) bar->UpdateMaxStatus(reached);
}

} // namespace game
