/*
 * Keeps the loaded scenes and carries out queued loads and unloads over several frames. Load and
 * Unload only queue an operation; Advance, called once per frame, takes the front one through its
 * stages and hands the work to LoadNow or RemoveLoaded. Everything shares one State, in which the
 * loaded list owns the scenes and the active pointer merely refers to one. Each scene in turn owns
 * its objects through a pool, while its root list only points at them.
 */
#include "engine/scene/Scene.h"

#include <deque>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> lasting;
    Scene* active = nullptr;
    std::deque<std::unique_ptr<SceneOperation>> queue;
    // Completed operations stay here until the next Advance, so the reference Load returned can
    // still be read in the frame of completion.
    std::vector<std::unique_ptr<SceneOperation>> finished;
    OrderedMap<std::string, SceneBuilder> registered;
    OrderedMap<std::string, std::string> singleRoutes;
    SceneSource source = nullptr;
    bool firstSceneSeen = false;
    bool firstSceneDone = false;
    std::vector<std::unique_ptr<Scene>> dead;
};

// Made on first use; Shutdown empties it rather than deleting it.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// A registered builder takes precedence over the source. The result is null when neither is there
// to give one.
SceneBuilder BuilderFor(std::string_view name) {
    State& s = S();
    if (SceneBuilder* builder = s.registered.Find(std::string(name))) return *builder;
    return s.source ? s.source(name) : nullptr;
}

} // namespace

Scene::Scene(std::string name, bool lasting) : name_(std::move(name)), lasting_(lasting) {}

Scene::~Scene() = default;

// Several roots may share a name: for "Menu/Play", a first Menu without Play does not end the
// search, and the next Menu is tried.
Object* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* root : roots_) {
        if (root->Name() != first || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Takes ownership of this one object only: it does not become a root here, and its children are
// not moved along.
void Scene::Adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    pool_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    auto at = std::find_if(pool_.begin(), pool_.end(), [&](auto& owned) { return owned.get() == &object; });
    if (at == pool_.end()) return nullptr;
    // The last entry fills the gap, so removal shifts nothing but the pool keeps no order. The
    // released object still names this scene until another adopts it.
    std::unique_ptr<Object> released = std::move(*at);
    *at = std::move(pool_.back());
    pool_.pop_back();
    return released;
}

// A negative index, or one at or past the end, appends.
void Scene::AddRoot(Object& object, int index) {
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(&object);
    else
        roots_.insert(roots_.begin() + index, &object);
}

void Scene::RemoveRoot(Object& object) { std::erase(roots_, &object); }

Scene& Scenes::AddLoaded(std::string_view name) {
    State& s = S();
    s.loaded.push_back(std::unique_ptr<Scene>(new Scene(std::string(name), false)));
    return *s.loaded.back();
}

void Scenes::DestroyScene(Scene& scene) {
    Scenes::OnUnloading.RaiseGuarded(scene);
    // Walks a copy, so the loop stays valid if destroying an object takes it out of the root list.
    for (Object* root : std::vector<Object*>(scene.Roots().begin(), scene.Roots().end()))
        Lifecycle::QueueDestroy(*root, 0);
    Lifecycle::FlushDestroyed();
}

void Scenes::RemoveLoaded(Scene& scene) {
    State& s = S();
    const std::string name = scene.Name();
    // The scene is still listed, and still active if it was, while its handlers and objects are
    // being dealt with. Only afterwards is the active pointer cleared, and Active picks a new one
    // when next asked.
    DestroyScene(scene);
    if (s.active == &scene) s.active = nullptr;
    auto at = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& owned) { return owned.get() == &scene; });
    if (at != s.loaded.end()) {
        // Objects destroyed with it may still name it until the frame is over.
        s.dead.push_back(std::move(*at));
        s.loaded.erase(at);
    }
    Scenes::OnUnloaded.RaiseGuarded(name);
}

SceneOperation& Scenes::Load(std::string_view name, LoadMode mode) {
    State& s = S();
    auto operation = std::make_unique<SceneOperation>();
    operation->sceneName_ = Resolve(name, mode);
    operation->mode_ = mode;
    s.queue.push_back(std::move(operation));
    return *s.queue.back();
}

// Goes through the same queue as loads, so it runs after whatever was requested earlier. The
// additive mode keeps the name from being routed.
SceneOperation& Scenes::Unload(std::string_view name) {
    SceneOperation& operation = Load(name, LoadMode::Additive);
    operation.unload_ = true;
    return operation;
}

// Ready at once, without a builder or OnLoaded, and made active only when no scene is.
Scene& Scenes::CreateEmpty(std::string_view name) {
    State& s = S();
    Scene& scene = AddLoaded(name);
    scene.loaded_ = true;
    if (!s.active) s.active = &scene;
    return scene;
}

Scene& Scenes::LoadNow(std::string_view requested, LoadMode mode) {
    State& s = S();
    const std::string name = Resolve(requested, mode);
    SceneBuilder builder = BuilderFor(name);
    // Checked before anything is unloaded, so an unknown name leaves the current scenes in place.
    if (!builder) throw std::runtime_error("no scene named \"" + std::string(name) + "\"");
    if (mode == LoadMode::Single)
        while (!s.loaded.empty()) RemoveLoaded(*s.loaded.back());
    Scene& scene = AddLoaded(name);
    // Set before the builder runs, so on a single load objects created without a parent land in
    // the new scene.
    if (mode == LoadMode::Single || !s.active) s.active = &scene;
    try {
        builder(scene);
    } catch (...) {
        // A half-built scene is taken down like a loaded one before the error goes on to the
        // caller. After a single load the earlier scenes are already gone.
        RemoveLoaded(scene);
        throw;
    }
    scene.loaded_ = true;
    // A copy again, as code run by activation may add or move roots.
    for (Object* root : std::vector<Object*>(scene.roots_)) root->RefreshActivity();
    OnLoaded.RaiseGuarded(scene, mode);
    return scene;
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> result;
    for (auto& scene : S().loaded) result.push_back(scene.get());
    return result;
}

bool Scenes::IsLoaded(std::string_view name) { return Find(name) != nullptr; }

// Returns the first of several scenes with this name. A scene is listed before its builder runs,
// so it is also found while still being built.
Scene* Scenes::Find(std::string_view name) {
    for (auto& scene : S().loaded)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

// Never comes back empty-handed: without an active scene it takes the one loaded last, or creates
// an empty one.
Scene& Scenes::Active() {
    State& s = S();
    if (!s.active) {
        if (!s.loaded.empty())
            s.active = s.loaded.back().get();
        else
            s.active = &CreateEmpty("Untitled");
    }
    return *s.active;
}

void Scenes::SetActive(Scene& scene) { S().active = &scene; }

// Kept outside the loaded list, so single loads, Loaded and Find pass it by.
Scene& Scenes::Lasting() {
    State& s = S();
    if (!s.lasting) {
        s.lasting.reset(new Scene("Lasting", true));
        s.lasting->loaded_ = true;
    }
    return *s.lasting;
}

bool Scenes::Busy() { return !S().queue.empty(); }

void Scenes::SetSource(SceneSource source) { S().source = source; }

void Scenes::Register(std::string_view name, SceneBuilder builder) { S().registered[std::string(name)] = builder; }

void Scenes::RouteSingle(std::string_view name, std::string_view scene) {
    S().singleRoutes.InsertOrAssign(std::string(name), std::string(scene));
}

std::string Scenes::Resolve(std::string_view name, LoadMode mode) {
    // With Menu routed to Start, a single load of Menu gives Start, while an additive one still
    // gives Menu.
    if (mode != LoadMode::Single) return std::string(name);
    const std::string* routed = S().singleRoutes.Find(std::string(name));
    return routed ? *routed : std::string(name);
}

// Only the front operation moves, one stage per call. Two loads queued together therefore finish
// on the third and the sixth call.
void Scenes::Advance() {
    State& s = S();
    s.finished.clear();
    s.dead.clear();
    if (s.queue.empty()) return;
    SceneOperation& operation = *s.queue.front();

    // Stage 0 was the frame of the call. Stage 1 builds or removes; stage 2 reports, in a later frame still.
    if (operation.stage_ == 0) {
        operation.stage_ = 1;
        return;
    }
    if (operation.stage_ == 1) {
        // Moved on before the work, so a load that fails is reported in the next frame and not
        // tried again.
        operation.stage_ = 2;
        if (operation.unload_) {
            Scene* scene = Find(operation.sceneName_);
            if (scene)
                RemoveLoaded(*scene);
            else
                Log::Warning("unloading \"{}\", which is not loaded", operation.sceneName_);
        } else {
            if (!s.firstSceneSeen) {
                s.firstSceneSeen = true;
                OnBeforeFirstScene.RaiseGuarded();
            }
            try {
                operation.scene_ = &LoadNow(operation.sceneName_, operation.mode_);
            } catch (const std::exception& failure) {
                Log::Error("scene \"{}\" could not be loaded: {}", operation.sceneName_, failure.what());
                operation.failed_ = true;
            }
        }
        operation.progress_ = 0.9f;
        return;
    }
    operation.progress_ = 1;
    operation.done_ = true;
    // Off the queue before the handlers run, so Busy no longer counts it and a handler may queue
    // another load.
    std::unique_ptr<SceneOperation> owned = std::move(s.queue.front());
    s.queue.pop_front();
    owned->OnCompleted.RaiseGuarded(*owned);
    // Waits for the first load that succeeds, whereas OnBeforeFirstScene is raised before the
    // first attempt, whatever comes of it.
    if (!owned->unload_ && !owned->failed_ && !s.firstSceneDone) {
        s.firstSceneDone = true;
        OnAfterFirstScene.RaiseGuarded();
    }
    s.finished.push_back(std::move(owned));
}

void Scenes::Shutdown() {
    State& s = S();
    while (!s.loaded.empty()) RemoveLoaded(*s.loaded.back());
    if (s.lasting) {
        DestroyScene(*s.lasting);
        // Called while the lasting scene still exists, since its objects hold pointers to it.
        Lifecycle::ReleaseMemory();
        s.lasting.reset();
    }
    Lifecycle::ReleaseMemory();
    s.dead.clear();
    // Operations still waiting are dropped without OnCompleted, and references to them end here.
    s.queue.clear();
    s.active = nullptr;
    // A game started again after this has a first scene of its own, and installs its hooks, its scenes built by
    // code and its routes for it anew: the next one loads its scenes from the source unless it registers its own.
    s.registered.Clear();
    s.singleRoutes.Clear();
    s.firstSceneSeen = s.firstSceneDone = false;
    OnBeforeFirstScene.Clear();
    OnAfterFirstScene.Clear();
}

} // namespace engine
