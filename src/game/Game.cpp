#include "game/Game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Ui.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/StartUpTimer.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/ViewGameSettings.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "Boot";

void CheckBootScene() {
    // Without its loader the boot scene would sit there for ever: say so instead.
    if (!engine::FindAny<ApplicationLoader>()) engine::Log::Error("the boot scene has no ApplicationLoader");
}

void BootSceneLoaded(engine::SceneOperation& operation) {
    if (!operation.Failed()) return;
    // The reason, with its file and line, is already in the log; a game without its boot scene cannot go on.
    std::fprintf(stderr, "the game cannot start without its boot scene\n");
    std::fflush(stderr);
    std::_Exit(1);
}

// Every file is parsed here once and kept, so a broken one stops the start instead of a later moment of play.
bool ReadAllContent() {
    try {
        engine::Content::Preload(engine::Content::List("", ".yaml"));
        for (const std::string& path : engine::Content::List("", ".json")) engine::Content::JsonFile(path);
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
    return true;
}

} // namespace

bool Install() {
    StartUpTimer::Begin();
    if (!ReadAllContent()) return false;
    // Sprites and sounds first, so that content naming them is checked as it is read.
    engine::Sprites::Load();
    engine::AudioClips::Load();
    engine::Ui::BindWorldLabels();
    engine::Templates::ServeScenes();
    engine::Scenes::OnBeforeFirstScene.Add(&ApplicationLoader::CheckSave);
    // After the check, which decides whether this is a first launch.
    engine::Scenes::OnBeforeFirstScene.Add(&TestManager::Initialization);
    engine::Scenes::OnBeforeFirstScene.Add(&ViewGameSettingsDataManager::TestManager::Init);
    engine::Scenes::OnAfterFirstScene.Add(&CheckBootScene);
    engine::Scenes::OnAfterFirstScene.Add(&PersonageDialogueManager::Initialization);
    engine::Scenes::OnAfterFirstScene.Add(&LabNotifications::Initialization);
    // Before any world: the class manager sets itself up at the first world's initialisation.
    PlayerClassesManager::Install();
    engine::Scenes::Load(kBootScene, engine::LoadMode::Single).OnCompleted.Add(&BootSceneLoaded);
    return true;
}

} // namespace game
