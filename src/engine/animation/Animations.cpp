/*
 * Keeps clips and controllers by name and reads their files on first request. A lookup tries the
 * map, then the content folder, and passes what it finds there to the Add functions, which parse
 * it and store the result under its name. CheckAnimations runs the same lookups over the content
 * files and gathers the errors. The maps are shared by the whole program, and Forget empties both.
 */
#include "engine/animation/Animations.h"

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace engine {
namespace {

struct State {
    OrderedMap<std::string, std::shared_ptr<const AnimationClip>> clips;
    OrderedMap<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

// Made on first use and never deleted, so no static destructor tears the clips down at exit.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

constexpr std::string_view kClipFolder = "Animations/";
constexpr std::string_view kControllerFolder = "Animations/Controllers/";
constexpr std::string_view kExtension = ".yaml";

// NameOf undoes this: "Animations/Zombie/Attack.yaml" is 29 characters, and taking 13 from
// position 11 leaves "Zombie/Attack".
std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name) + std::string(kExtension);
}

[[noreturn]] void Missing(std::string_view what, const std::string& path) {
    throw ContentError(SourceSpot{}, fmt::format("no {} {} in the content folder", what, path));
}

// The name a file gives its clip or controller: its path under the folder, without the extension.
std::string NameOf(const std::string& path, std::string_view folder) {
    return path.substr(folder.size(), path.size() - folder.size() - kExtension.size());
}

// Every clip, then every controller (which name clips), read as the game would read them.
void CheckAnimations(std::vector<ContentError>& errors) {
    // Anything already held would be returned without reading its file, and a mistake there would
    // go unseen.
    Animations::Forget();
    auto each = [&](const std::string& path, auto read) {
        try {
            read(path);
        } catch (const ContentError& error) {
            // One bad file does not stop the rest; an exception of another type still ends the
            // check.
            errors.push_back(error);
        }
    };
    for (const std::string& path : Content::List(kClipFolder, kExtension))
        if (!path.starts_with(kControllerFolder))
            each(path, [](const std::string& p) { Animations::Clip(NameOf(p, kClipFolder)); });
    for (const std::string& path : Content::List(kControllerFolder, kExtension))
        each(path, [](const std::string& p) { Animations::Controller(NameOf(p, kControllerFolder)); });
}

} // namespace

ENGINE_CONTENT_CHECK("animations", CheckAnimations);

std::shared_ptr<const AnimationClip> Animations::Clip(std::string_view name) {
    // A clip added under this name wins over a file, which is then not read.
    if (const auto* clip = S().clips.Find(std::string(name))) return *clip;
    const std::string path = PathOf(kClipFolder, name);
    if (!Content::Exists(path)) Missing("clip", path);
    return AddClip(std::string(name), Content::File(path));
}

bool Animations::HasClip(std::string_view name) {
    // Does not parse the file, so Clip may still throw for a name that passes here.
    return S().clips.Contains(std::string(name)) || Content::Exists(PathOf(kClipFolder, name));
}

std::shared_ptr<const AnimatorController> Animations::Controller(std::string_view name) {
    if (const auto* controller = S().controllers.Find(std::string(name))) return *controller;
    const std::string path = PathOf(kControllerFolder, name);
    if (!Content::Exists(path)) Missing("controller", path);
    return AddController(std::string(name), Content::File(path));
}

std::shared_ptr<const AnimationClip> Animations::AddClip(std::string name, const Value& value) {
    // Reading comes first: if it throws, whatever was held under the name stays.
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Read(std::move(name), value);
    AddClip(clip);
    return clip;
}

void Animations::AddClip(std::shared_ptr<const AnimationClip> clip) { S().clips.InsertOrAssign(clip->name, clip); }

std::shared_ptr<const AnimatorController> Animations::AddController(std::string name, const Value& value) {
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Read(std::move(name), value);
    AddController(controller);
    return controller;
}

void Animations::AddController(std::shared_ptr<const AnimatorController> controller) {
    S().controllers.InsertOrAssign(controller->name, controller);
}

// Animators keep what they play through their own shared pointers; later lookups read the files
// anew.
void Animations::Forget() {
    S().clips.Clear();
    S().controllers.Clear();
}

} // namespace engine
