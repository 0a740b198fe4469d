/*
 * Draws one island of the map and passes taps on to whoever set it up. Initialization stores the
 * two actions and the index, mirrors the item, and fixes the lock and picture from whether the
 * world is open at that moment. UpdateMapItem afterwards changes only the travel button, so it is
 * the cheap refresh for each opening of the map. The click handlers read the stored actions and
 * index when tapped.
 */
#include "game/travel/worlds/TravelMapItem.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/travel/TravelManager.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {
namespace {

void MirrorX(engine::Object& object, bool mirrored) {
    engine::Vec3 scale = object.GetTransform().LocalScale();
    // The sign is set on the absolute value rather than flipped, so mirroring twice gives the same
    // result as once: -1 stays -1, and an unmirrored call brings it back to 1.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    object.GetTransform().SetLocalScale(scale);
}

std::string WorldText(WorldName world) { return "Level" + std::to_string(int(world)); }

} // namespace

ENGINE_REGISTER(TravelMapItem);

void TravelMapItem::Describe(engine::Type<TravelMapItem>& type) {
    type.Field("worldName", &TravelMapItem::worldName);
    type.Field("travelButton", &TravelMapItem::travelButton).Required();
    type.Field("infoButton", &TravelMapItem::infoButton);
    type.Field("buttonText", &TravelMapItem::buttonText);
    type.Field("islandImage", &TravelMapItem::islandImage).Required();
    type.Field("lockImage", &TravelMapItem::lockImage);
    type.Field("landButtonSprite", &TravelMapItem::landButtonSprite);
}

std::string TravelMapItem::IslandSprite() const {
    // For a world numbered 3 this gives "Level3" when open and "Level3_Lock" when closed.
    return WorldText(worldName) + (TravelManager::IsOpenWorld(worldName) ? "" : kLockSuffix);
}

void TravelMapItem::Initialization(engine::Callback<WorldName> travelAction,
                                   engine::Callback<WorldName, int> infoAction, int islandIndex) {
    travel = std::move(travelAction);
    info = std::move(infoAction);
    index = islandIndex;
    const bool mirrored = islandIndex % 2 != 0;
    MirrorX(GetObject(), mirrored);
    // A child of a mirrored item is flipped with it; the child's own negative scale cancels that,
    // since -1 times -1 is 1. The picture and button change sides but are not drawn back to front.
    if (islandImage) MirrorX(islandImage->GetObject(), mirrored);
    if (travelButton) MirrorX(travelButton->GetObject(), mirrored);

    // The listeners are added once even if this is called again; a second pair would run the
    // actions twice for one tap. A repeated call still replaces the actions and the index, which
    // the listeners read on each tap.
    if (!initialized) {
        initialized = true;
        if (travelButton) travelButton->OnClick.Add({this, &TravelMapItem::OnTravelClick});
        if (infoButton) infoButton->OnClick.Add({this, &TravelMapItem::OnInfoClick});
    }
    if (buttonText) buttonText->SetText(LocalesManager::Locale(kLandText));
    if (travelButton && !landButtonSprite.Empty())
        if (engine::Image* image = travelButton->Get<engine::Image>()) image->SetSprite(landButtonSprite.Name());

    const bool open = TravelManager::IsOpenWorld(worldName);
    if (travelButton) travelButton->GetObject().SetActive(open);
    if (lockImage) lockImage->SetActive(!open);
    const std::string sprite = IslandSprite();
    // When no sprite of that name exists, the image keeps the one it already has.
    if (islandImage && SpriteManager::GetSprite(sprite)) islandImage->SetSprite(sprite);
}

void TravelMapItem::UpdateMapItem() {
    if (!TravelManager::IsOpenWorld(worldName) || !travelButton) return;
    travelButton->GetObject().SetActive(worldName != TravelManager::GetCurrentWorld());
}

void TravelMapItem::WhenDestroyed() {
    // The same object and method pairs as were added in Initialization, so the buttons do not keep
    // callbacks into a destroyed item.
    if (travelButton) travelButton->OnClick.Remove({this, &TravelMapItem::OnTravelClick});
    if (infoButton) infoButton->OnClick.Remove({this, &TravelMapItem::OnInfoClick});
}

void TravelMapItem::OnTravelClick() { travel(worldName); }

void TravelMapItem::OnInfoClick() { info(worldName, index); }

} // namespace game
