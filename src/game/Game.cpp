#include "game/Game.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/core/boot/ApplicationLoader.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "Boot";

void CheckBootScene() {
    // Without its loader the boot scene would sit there for ever: say so instead.
    if (!engine::FindAny<ApplicationLoader>()) engine::Log::Error("the boot scene has no ApplicationLoader");
}

} // namespace

void Install() {
    engine::Templates::ServeScenes();
    engine::Scenes::OnBeforeFirstScene.Add(&ApplicationLoader::CheckSave);
    engine::Scenes::OnAfterFirstScene.Add(&CheckBootScene);
    engine::Scenes::Load(kBootScene, engine::LoadMode::Single);
}

} // namespace game
