// Picks one look among several at random, so that a street of props does not repeat itself.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Chooses once, when it starts, with the global generator, so a seeded run chooses the same.
class ObjectSwitcher final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectSwitcher>& type);

    std::vector<engine::Ref<engine::Object>> objectsToSwitch;

protected:
    void WhenStarted() override;
};

/// Keeps its world rotation as it was created, whatever its parent does: a label on a spinning pickup.
class IgnoreRotate final : public engine::Component {
public:
    static void Describe(engine::Type<IgnoreRotate>& type);

protected:
    void WhenCreated() override;
    void AfterFrame() override;

private:
    engine::Quat defaultRotation = engine::Quat(1, 0, 0, 0);
};

} // namespace game
