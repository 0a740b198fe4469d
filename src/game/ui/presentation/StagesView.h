// A model shown in stages: a building going up, a garden bed growing, a rock being mined down.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// The stages are the container's children in order, read once. Stage n shows child n and every later one (a
/// building's scaffold comes down as it rises), or with `single` child n alone.
class StagesView final : public engine::Component {
public:
    static void Describe(engine::Type<StagesView>& type);

    /// The last stage's index; -1 for a container without children.
    int MaxStage();
    engine::Transform& GetViewTransform();
    /// With `withBump` the model gives a short shake; changing from an earlier stage plays the change effect.
    void SetStage(int stage, bool withBump = false);
    void SetMaxStage(bool withBump = false) { SetStage(MaxStage(), withBump); }
    /// -1 until a stage is set.
    int CurrentStage() const { return currentStage; }

    /// The object whose children are the stages; this object when not set.
    engine::Ref<engine::Object> container;
    bool single = false;
    engine::Ref<engine::ParticleSystem> changeStageParticle;

protected:
    void WhenCreated() override { Initialize(); }

private:
    void Initialize();
    engine::Object& Container();

    std::vector<engine::Ref<engine::Object>> stages;
    bool initialized = false;
    engine::Vec3 defaultScale{1};
    int currentStage = -1;
};

/// Stages views by number, for settings that pick one view per level.
using IntStagesViewSerializableDictionary = engine::OrderedMap<int, engine::Ref<StagesView>>;

} // namespace game
