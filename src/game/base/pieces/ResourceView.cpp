#include "game/base/pieces/ResourceView.h"

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "game/base/delivery/NeedOneResourcesView.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"

namespace game {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kFadeDelay = 0.2f;
// Short, so that counts popped while the hero keeps chopping do not pile up round him, and a count is gone within
// a second of its chop, before a story that the chop brings on has lifted its curtain.
constexpr float kFadeSeconds = 0.8f;
// Just over the hero's hat, where the eye already is; a metre higher the count would rise into the quest card at
// the top of the view and fade out under it before anyone had read it.
constexpr float kMinHeight = 2.0f;
constexpr float kMaxHeight = 2.5f;
constexpr float kSideStep = 0.5f;

int* sideSlot = nullptr;
// The count popped last, which makes way for the next.
engine::Ref<ResourceView>* latest = nullptr;

} // namespace

ENGINE_REGISTER(ResourceView);

void ResourceView::Describe(engine::Type<ResourceView>& type) {
    type.Base<ViewPoolObject>();
    type.Field("countText", &ResourceView::countText);
    type.Field("sprite", &ResourceView::sprite);
    type.Field("upOffset", &ResourceView::upOffset);
}

int ResourceView::NextSideSlot() {
    if (!sideSlot) sideSlot = new int(0);
    *sideSlot += 1;
    if (*sideSlot > 1) *sideSlot = -1;
    return *sideSlot;
}

void ResourceView::Show(int count, engine::Vec3 position, int resourceId) {
    PrefabComponent* spawned = PrefabsManager::Instantiate(TemplateKey);
    if (!spawned) return;
    if (ResourceView* view = spawned->GetObject().Get<ResourceView>())
        view->StartAnimation(count, position, resourceId);
}

void ResourceView::StartAnimation(int count, engine::Vec3 position, int resourceId) {
    if (!latest) latest = new engine::Ref<ResourceView>();
    if (ResourceView* before = latest->Get(); before && before != this) before->MakeWay();
    *latest = engine::Ref<ResourceView>(*this);
    playing = true;
    engine::Object& object = GetObject();
    object.SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vec3(0));
    const float height = engine::Random::Global().Range(kMinHeight, kMaxHeight);
    const engine::Vec3 start =
        position + engine::Vec3(0, height, 0) + engine::Vec3(static_cast<float>(NextSideSlot()) * kSideStep, 0, 0);
    transform.SetPosition(start);
    engine::tween::Move(transform, start + upOffset, kRiseSeconds);
    engine::tween::Scale(transform, 1.0f, kRiseSeconds);

    if (engine::WorldText* text = countText.Get()) {
        text->text = "+" + NeedOneResourcesView::CountText(count);
        text->color.a = 1;
        engine::tween::Alpha(*text, &engine::WorldText::color, 0, kFadeSeconds)
            .Delay(kFadeDelay)
            .Ease(engine::Easing::OutCubic);
    }
    engine::SpriteRenderer* icon = sprite.Get();
    if (!icon) {
        DelayCallManager::DelayCall({this, &ResourceView::Finish}, kFadeDelay + kFadeSeconds);
        return;
    }
    if (const EntityData* resource = EntitiesDataManager::GetEntity(resourceId)) icon->sprite = resource->Sprite;
    icon->tint = engine::Color{};
    engine::tween::Alpha(*icon, &engine::SpriteRenderer::tint, 0, kFadeSeconds)
        .Delay(kFadeDelay)
        .Ease(engine::Easing::OutCubic)
        .OnComplete({this, &ResourceView::Finish});
}

// Only the fades are hurried: a view without an icon still goes back to its pool at its usual time.
void ResourceView::MakeWay() {
    if (!playing) return;
    if (engine::WorldText* text = countText.Get()) {
        engine::tween::Kill(*text);
        engine::tween::Alpha(*text, &engine::WorldText::color, 0, kMakeWaySeconds);
    }
    engine::SpriteRenderer* icon = sprite.Get();
    if (!icon) return;
    engine::tween::Kill(*icon);
    engine::tween::Alpha(*icon, &engine::SpriteRenderer::tint, 0, kMakeWaySeconds)
        .OnComplete({this, &ResourceView::Finish});
}

void ResourceView::Finish() {
    if (!playing) return;
    playing = false;
    PrefabsManager::Destroy(&GetObject());
}

} // namespace game
