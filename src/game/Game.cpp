#include "game/Game.h"

#include "engine/base/Log.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/core/boot/ApplicationLoader.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "Boot";
constexpr std::string_view kSceneFolder = "Scenes";

// Scenes are named by their file's name wherever they sit under Scenes/ ("Level0" is Stations/Level0.yaml).
std::optional<std::string> ScenePath(std::string_view name) {
    for (const std::string& path : engine::Content::List(kSceneFolder)) {
        const std::size_t slash = path.rfind('/');
        const std::string_view file = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
        if (file.substr(0, file.rfind('.')) == name) return path;
    }
    return std::nullopt;
}

void BuildScene(engine::Scene& scene) {
    const std::optional<std::string> path = ScenePath(scene.Name());
    if (!path) throw std::runtime_error("no scene file for \"" + scene.Name() + "\"");
    engine::Templates::BuildScene(scene, *path);
}

engine::SceneBuilder SceneFor(std::string_view name) { return ScenePath(name) ? &BuildScene : nullptr; }

void CheckBootScene() {
    // Without its loader the boot scene would sit there for ever: say so instead.
    if (!engine::FindAny<ApplicationLoader>()) engine::Log::Error("the boot scene has no ApplicationLoader");
}

} // namespace

void Install() {
    engine::Scenes::SetSource(&SceneFor);
    engine::Scenes::OnBeforeFirstScene.Add(&ApplicationLoader::CheckSave);
    engine::Scenes::OnAfterFirstScene.Add(&CheckBootScene);
    engine::Scenes::Load(kBootScene, engine::LoadMode::Single);
}

} // namespace game
