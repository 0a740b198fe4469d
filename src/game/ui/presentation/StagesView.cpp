/*
 * Keeps a list of a container's children and switches them on or off to match a stage number, with
 * an optional shake and a particle effect. The public calls that need the list build it on demand,
 * so they work before the component's own creation callback.
 */
#include "game/ui/presentation/StagesView.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(StagesView);

namespace {
constexpr float kBumpSeconds = 0.3f;
constexpr float kBumpStrength = -0.1f;
constexpr int kBumpVibrato = 10;
} // namespace

void StagesView::Describe(engine::Type<StagesView>& type) {
    type.Field("container", &StagesView::container);
    type.Field("single", &StagesView::single);
    type.Field("changeStageParticle", &StagesView::changeStageParticle);
}

engine::Object& StagesView::Container() { return container ? *container : GetObject(); }

void StagesView::Initialize() {
    if (initialized) return;
    initialized = true;
    for (engine::Object* child : Container().Children()) stages.emplace_back(child);
    // Read before any bump can alter it; SetStage returns to this scale.
    defaultScale = Container().GetTransform().LocalScale();
}

int StagesView::MaxStage() {
    Initialize();
    // The cast comes before the subtraction, so an empty list gives -1 and not a wrapped unsigned
    // value.
    return static_cast<int>(stages.size()) - 1;
}

engine::Transform& StagesView::GetViewTransform() { return Container().GetTransform(); }

void StagesView::SetStage(int stage, bool withBump) {
    Initialize();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        engine::Object* child = stages[i].Get();
        if (!child) continue;
        const int index = static_cast<int>(i);
        // With four children, stage 1 shows children 1, 2 and 3, or child 1 alone with `single`. A
        // stage of 4 or more hides them all.
        child->SetActive(single ? index == stage : index >= stage);
    }
    if (withBump) {
        engine::Transform& transform = GetViewTransform();
        // A shake cut short leaves the scale off its rest value, so it is restored before the next
        // one starts.
        engine::tween::Kill(transform);
        transform.SetLocalScale(defaultScale);
        engine::tween::Shake(transform, engine::tween::Wobble::Scale, engine::Vec3(kBumpStrength), kBumpSeconds,
                             kBumpVibrato);
    }
    // No effect on the first stage set or when the same stage is set again; a step in either
    // direction plays it.
    if (currentStage != -1 && currentStage != stage && changeStageParticle) changeStageParticle->Play();
    currentStage = stage;
}

} // namespace game
