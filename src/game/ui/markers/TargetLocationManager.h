// The registry of off-screen markers: what the world wants the player to look at, five at a time at most.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/Draw2D.h"

#include "game/ui/markers/TargetLocationDataManager.h"

namespace engine {
class Object;
}

namespace game {

class TargetLocationItem;

/// Static; markers live under the HUD's TargetLocationPanel. The shown five are chosen by kind (its value, lower
/// first) and then by distance to the player, when a marker is made or removed and when a shown one loses its
/// target. A marker whose target is gone is hidden and leaves its place to the next; it stays registered and comes
/// back once retargeted.
class TargetLocationManager {
public:
    static constexpr int LimitItems = 5;

    /// Registers a marker under `id`; an id in use only gets the new target. Fails, with an error logged, for a
    /// kind the data gives no look or when there is no panel or template; nothing is registered then.
    static void CreateItem(std::string_view id, TargetLocationType type, engine::Object* target);
    /// Removes the marker; nothing for an id not registered.
    static void DestroyItem(std::string_view id);
    /// Null for an id not registered.
    static TargetLocationItem* GetItem(std::string_view id);
    /// Fade the whole layer, as the arena does while a fight runs.
    static void ShowPanel();
    static void HidePanel();
    /// Chooses the shown markers again.
    static void RefreshShownItems();
    /// The boxes (screen pixels) of the markers already placed on this frame, so that the next keeps clear of them;
    /// `Claim` adds one. A new frame starts the list afresh.
    static std::span<const engine::PixelRect> TakenPlaces();
    static void ClaimPlace(const engine::PixelRect& box);
    /// Forgets every marker, handing them back; for a new run and tests.
    static void Reset();
};

} // namespace game
