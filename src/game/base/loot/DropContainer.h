// A chest on the map: opened once, it drops its loot and stays taken across restarts.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/analytics/ProgressTrackerEvent.h"

namespace game {

class DropContainerAnimator;

/// On a chest object, next to the IDComponent of its DropContainer definition, whose DropLootSlotDataComponent
/// lists what it drops. The record is written at save events only, so a chest opened and quit before any save
/// can be opened again.
class DropContainer final : public engine::Component, public ProgressTrackerObject {
public:
    /// Seconds from the loot falling to the lid closing, and again to the chest vanishing.
    static constexpr float kCloseDelay = 2.0f;
    /// How far the lid swings back when the chest opens, in degrees.
    static constexpr float kLidOpenAngle = -110.0f;

    /// Whether the chest was opened; stored under the chest's save key.
    struct DropContainerSave {
        bool Take = false;

        static void Describe(engine::Type<DropContainerSave>& type);
    };

    /// The store key of this chest's record: unique per chest in the world. Content setting.
    std::string saveKey;

    /// True once opened, in this run or a saved earlier one.
    bool Taken() const { return save.Take; }
    /// False once taken: the progress bar offers the opening while this holds.
    bool CanOpen() const { return !save.Take; }

    /// The bar has filled: the lid starts to open, and its open moment drops the loot. A chest without an
    /// animated lid opens at once.
    void OpenContainer();

    /// The open moment: drops every listed loot at the chest, marks it taken, and closes and hides it later.
    /// Does nothing on a taken chest.
    void OnOpenContainer();

    /// Raised once, when the chest has dropped its loot.
    engine::Event<> onOpen;

    static void Describe(engine::Type<DropContainer>& type);

protected:
    void WhenCreated() override;
    /// Hands the opening to the hero's countdown when the object carries one.
    void WhenStarted() override;

private:
    engine::Routine CloseAndHide();
    void SetLid(float degrees);
    void Save();

    DropContainerSave save;
    engine::Ref<DropContainerAnimator> animator;
};

} // namespace game
