// Tells a player still using a plain weapon, each time he boards the train, that he has gear to merge.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// Watches only while the worn weapon is below rare when it starts; a player past that has found the bench.
class MergeNotification final : public engine::Component {
public:
    static void Describe(engine::Type<MergeNotification>& type);

    static constexpr const char* kMessage = "You can craft new inventory items";
    static constexpr float kSeconds = 4;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnWorldReady();
    void OnEnterTrain();

    bool watching = false;
    bool boarding = false;
};

} // namespace game
