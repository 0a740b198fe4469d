/*
 * Gathers the islands under the window once, hands each its callbacks and its place in the order,
 * and refreshes their travel buttons whenever the map opens. A tap travels from the item back to
 * OnMapItemButtonClick, which closes the map and starts the journey.
 */
#include "game/travel/worlds/TravelMapWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/travel/TravelManager.h"
#include "game/travel/worlds/TravelMapItem.h"

namespace game {

ENGINE_REGISTER(TravelMapWindow);

void TravelMapWindow::Describe(engine::Type<TravelMapWindow>& type) { type.Base<WindowBase>(); }

void TravelMapWindow::Initialization(WindowType type) {
    // A second pass would gather and set up the islands again.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    const std::vector<TravelMapItem*> found = GetObject().GetAllInChildren<TravelMapItem>(true);
    items.assign(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i]->Initialization({this, &TravelMapWindow::OnMapItemButtonClick},
                                 {this, &TravelMapWindow::OnInfoButtonClick}, int(i));
}

void TravelMapWindow::OpenWindow() {
    // Done before showing, because the current world may have changed since the map was last open.
    for (const engine::Ref<TravelMapItem>& item : items)
        if (item) item->UpdateMapItem();
    Show();
}

void TravelMapWindow::CloseWindow() { Hide(); }

void TravelMapWindow::OnMapItemButtonClick(WorldName world) {
    if (!TravelManager::IsOpenWorld(world) || world == TravelManager::GetCurrentWorld()) return;
    // The loading window takes over; the map is not left open on the stack for the next world.
    WindowManager::CloseWindow(*this);
    TravelManager::TravelStart(world);
}

} // namespace game
