// A carriage of the train: locked behind a floating sign until its train level, then open, with a look per level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class NavObstacle;
class Object;
class WorldText;
} // namespace engine

namespace game {

/// The sign of the lock template: the train level that opens what it stands over, as shown (plus one).
class TrainLevelLockView final : public engine::Component {
public:
    static void Describe(engine::Type<TrainLevelLockView>& type);
    /// The key of the sign's template, shared by carriages and level locks.
    static constexpr std::string_view TemplateKey = "1901726253824";

    engine::Ref<engine::WorldText> levelText;

    void SetLevel(int level);
    int ShownLevel() const { return shownLevel; }

private:
    int shownLevel = 0;
};

/// One look of a carriage, from a train level on.
struct CarriageView {
    int level = 0;
    engine::Ref<engine::Object> view;
    static void Describe(engine::Type<CarriageView>& type);
};

/// Driven by TrainBaseManager once it wakes: every level change refreshes the look and, once open, opens it again.
class Carriage final : public engine::Component {
public:
    static void Describe(engine::Type<Carriage>& type);
    /// Metres along the carriage's right axis and straight up where its lock sign floats.
    static constexpr float kLockAlongRight = 7;
    static constexpr float kLockAbove = 3.1f;

    int openAtLevel = 0;
    /// May be absent; switched off when the carriage opens.
    engine::Ref<engine::NavObstacle> obstacle;
    engine::SceneEvent<> OnOpen;
    /// In authoring order; the last whose level is reached shows.
    std::vector<CarriageView> views;

    void UpdateView();
    void Open();
    TrainLevelLockView* LockView() const { return lockViewInstance.Get(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    engine::Ref<TrainLevelLockView> lockViewInstance;
};

} // namespace game
