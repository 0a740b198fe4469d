#include "game/base/tiles/TileZoneName.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

ENGINE_REGISTER(TileZoneName);

namespace {

// The name stands over the land, rises a little while it is read, and fades.
constexpr float kLabelHeight = 2.2f;
constexpr float kLabelRise = 0.5f;
constexpr float kShowSeconds = 3.0f;
constexpr float kFadeSeconds = 0.6f;
// Metres from the hero toward the land's middle: the name stands over the new land beside him, in view, and never
// over his head.
constexpr float kAwayFromHero = 3.5f;

// Over the land, off the hero toward its middle.
engine::Vec3 LabelPlace(const Tile& tile) {
    const engine::Vec3 middle = tile.GetTransform().Position();
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return middle;
    engine::Vec3 from = hero->GetTransform().Position();
    from.y = middle.y;
    const engine::Vec3 toward = middle - from;
    const float distance = glm::length(toward);
    // A hero at the very middle gets the name beyond him, up the screen.
    const engine::Vec3 way = distance > 0.01f ? toward / distance : engine::Vec3(0, 0, 1);
    return from + way * kAwayFromHero;
}

} // namespace

void TileZoneName::Describe(engine::Type<TileZoneName>& type) {
    type.Base<engine::Component>();
    type.Field("ZoneName", &TileZoneName::ZoneName);
    type.Field("label", &TileZoneName::label);
}

bool TileZoneName::Names(const Tile& tile) const { return tile.GetObject().Parent() == &GetObject(); }

void TileZoneName::WhenStarted() { TilesManager::OnOpenNewTile.Add({this, &TileZoneName::TileOpened}); }

void TileZoneName::WhenDestroyed() { TilesManager::OnOpenNewTile.Remove({this, &TileZoneName::TileOpened}); }

void TileZoneName::TileOpened(const std::string& tileKey) {
    for (engine::Object* child : GetObject().Children()) {
        Tile* tile = child->Get<Tile>();
        if (tile && TileExtension::GetTileKey(tile) == tileKey) return Announce(*tile);
    }
}

void TileZoneName::Announce(const Tile& tile) {
    if (!label || !Names(tile)) return;
    StopAllRoutines();
    engine::tween::Kill(*label);
    engine::tween::Kill(label->GetTransform());
    label->text = LocalesManager::Locale(ZoneName);
    label->color.a = 1;
    // Said once, so read whole: clear of the screen's edges and the HUD's columns, also where its place beside him
    // lies past the screen's edge.
    label->staysOnScreen = true;
    const engine::Vec3 start = LabelPlace(tile) + engine::Vec3(0, kLabelHeight, 0);
    label->GetTransform().SetPosition(start);
    label->GetObject().SetActive(true);
    engine::tween::MoveY(label->GetTransform(), start.y + kLabelRise, kShowSeconds);
    StartRoutine(Fade());
}

engine::Routine TileZoneName::Fade() {
    co_await engine::Seconds(kShowSeconds - kFadeSeconds);
    if (!label) co_return;
    engine::tween::Alpha(*label, &engine::WorldText::color, 0.0f, kFadeSeconds);
    co_await engine::Seconds(kFadeSeconds);
    if (label) label->GetObject().SetActive(false);
}

} // namespace game
