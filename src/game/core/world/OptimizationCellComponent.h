// Objects that the culling grid may hide when the hero is far from their cell.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace game {

/// Registers in the cell where its object first appears and stays there, however far the object moves.
class OptimizationCellComponentBase : public engine::Component {
public:
    static void Describe(engine::Type<OptimizationCellComponentBase>& type);

    /// Shows the object unless it is shown already or refuses.
    void Show();
    /// Hides the object unless it is hidden already or refuses; one that refused stays shown until asked again.
    void Hide();
    virtual bool CanShow() const { return true; }
    virtual bool CanHide() const { return true; }

    bool IsShowNow() const { return isShowNow; }
    engine::IVec2 Cell() const { return pos; }
    bool InList = false;

    engine::SceneEvent<> onHide;
    engine::SceneEvent<> onShow;
    /// Leaves the object on or off as it is and only raises the events.
    bool onlyEvents = false;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    engine::IVec2 pos{0, 0};
    bool isShowNow = true;
    bool registered = false;
};

} // namespace game
