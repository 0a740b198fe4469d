// A cage in the world with a pet inside: carry its price to it and the pet is yours.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/player/pets/PetsManager.h"
#include "game/quests/IQuestTarget.h"

namespace engine {
class WorldText;
}

namespace game {

ENGINE_ENUM(PetCageState, int, Invisible = 0, WaitForResource = 1);

/// Opens by itself once the stock holds the price and the hero stands within WORK_DISTANCE; a cage whose pet is
/// owned shows nothing. The price text follows the stock both ways, so spending elsewhere is seen at once.
class PetCage final : public engine::Component, public IQuestTarget {
public:
    static void Describe(engine::Type<PetCage>& type);

    static constexpr const char* EVENT_NAME = "Action1";
    /// Metres from the hero to the cage.
    static constexpr float WORK_DISTANCE = 2.0f;
    /// Seconds between two looks for the hero.
    static constexpr float kCheckSeconds = 1.0f;
    static constexpr float kPoofPitchLow = 0.9f;
    static constexpr float kPoofPitchHigh = 1.1f;

    engine::Ref<engine::Object> view;
    PetType petType = PetType::Chicken;
    /// Resource id of the price.
    int CostId = 0;
    int CostCount = 0;
    engine::Ref<engine::WorldText> countText;
    /// Raised once, when the pet is freed.
    engine::SceneEvent<> OnFree;

    /// Frees the pet when the stock holds the price; otherwise nothing.
    void Open();
    PetCageState State() const { return state; }

    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void SetState(PetCageState next);
    void Subscribe();
    void Unsubscribe();
    void OnStockChanged(int resourceId, int count);
    void UpdateText();
    engine::Routine PlayerCheck();

    PetCageState state = PetCageState::WaitForResource;
};

} // namespace game
