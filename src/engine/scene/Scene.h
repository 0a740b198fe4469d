// Scenes: trees of objects loaded and unloaded as a whole, single or additively, over the following frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// Owns its objects. The lasting scene holds objects kept across loads and is never listed as loaded.
class Scene final : public Tracked {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return name_; }
    /// Root objects in order.
    std::span<Object* const> Roots() const { return roots_; }
    bool IsLoaded() const { return loaded_; }
    bool IsLasting() const { return lasting_; }
    /// The first object with this name at the root, or along a path from a root ("Train/Cab").
    Object* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return pool_.size(); }
    std::string DebugName() const override { return "scene " + name_; }

private:
    friend class Scenes;
    friend class Object;
    friend class Lifecycle;
    friend class Instantiator;
    Scene(std::string name, bool lasting);

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);
    void AddRoot(Object& object, int index = -1);
    void RemoveRoot(Object& object);

    std::string name_;
    bool loaded_ = false;
    bool lasting_ = false;
    std::vector<std::unique_ptr<Object>> pool_;
    std::vector<Object*> roots_;
};

/// An asynchronous load or unload; its notification comes in a later frame, also at time scale 0.
class SceneOperation final : public Tracked {
public:
    const std::string& SceneName() const { return sceneName_; }
    bool IsUnload() const { return unload_; }
    LoadMode Mode() const { return mode_; }
    /// 0 when asked, 0.9 once built, 1 when done.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// True when the scene could not be built (its error was reported).
    bool Failed() const { return failed_; }
    /// Called once when done, after the scenes' own notifications.
    Event<SceneOperation&> OnCompleted;

private:
    friend class Scenes;
    std::string sceneName_;
    LoadMode mode_ = LoadMode::Single;
    bool unload_ = false;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    Scene* scene_ = nullptr;
    int stage_ = 0;
};

/// Builds the objects of a named scene into an empty scene; throws ContentError when it cannot.
using SceneBuilder = void (*)(Scene& scene);
/// Turns a scene name into its builder, or null when no such scene exists.
using SceneSource = SceneBuilder (*)(std::string_view name);

/// The loaded scenes and the operations on them. Operations run one at a time, in the order asked.
class Scenes {
public:
    /// Starts loading `name`; returns the operation, which lives until the operation after the next has ended.
    static SceneOperation& Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Starts unloading a loaded scene.
    static SceneOperation& Unload(std::string_view name);
    /// Builds and loads a scene at once, for code and tests; it becomes the active scene when none is.
    static Scene& LoadNow(std::string_view name, LoadMode mode = LoadMode::Additive);
    /// An empty scene, loaded at once.
    static Scene& CreateEmpty(std::string_view name);

    /// Loaded scenes in load order, without the lasting one.
    static std::vector<Scene*> Loaded();
    static bool IsLoaded(std::string_view name);
    static Scene* Find(std::string_view name);
    /// Where new objects go: the last scene loaded single, or set explicitly. Made empty on first use.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// The scene of objects kept across loads.
    static Scene& Lasting();
    /// True while some operation has not finished.
    static bool Busy();

    /// How names become scenes; the content module sets it.
    static void SetSource(SceneSource source);
    /// Registers a scene built by code under a name, ahead of the source.
    static void Register(std::string_view name, SceneBuilder builder);
    /// A single load of `name` opens the scene `scene` instead, which keeps its own name; additive loads of `name`
    /// are not routed. A later route for the same name replaces the earlier one.
    static void RouteSingle(std::string_view name, std::string_view scene);
    /// The scene that a load of `name` in `mode` opens.
    static std::string Resolve(std::string_view name, LoadMode mode);

    /// Raised when a scene has loaded (its objects created and enabled, none started).
    static inline Event<Scene&, LoadMode> OnLoaded;
    /// Raised before a scene's objects are destroyed.
    static inline Event<Scene&> OnUnloading;
    /// Raised after a scene is gone.
    static inline Event<std::string_view> OnUnloaded;
    /// Raised once before the first scene is built, and once after it has loaded.
    static inline Event<> OnBeforeFirstScene;
    static inline Event<> OnAfterFirstScene;

    /// Advances the pending operations; the frame loop calls it once a frame.
    static void Advance();

    /// Unloads everything now, the lasting scene included; for the end of a run and for tests.
    static void Shutdown();

private:
    static Scene& AddLoaded(std::string_view name);
    static void RemoveLoaded(Scene& scene);
    static void DestroyScene(Scene& scene);
};

/// The first component of type T in any loaded scene, the lasting one included.
template <class T>
T* FindAny(bool includeInactive = false);
/// Every component of type T in every loaded scene.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false);

} // namespace engine

#include "engine/scene/Lifecycle.h"

namespace engine {

template <class T>
T* FindAny(bool includeInactive) {
    T* result = nullptr;
    Lifecycle::ForEach(typeid(T), &Lifecycle::Test<T>, includeInactive, [&](Component* component) {
        result = dynamic_cast<T*>(component);
        return false;
    });
    return result;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive) {
    std::vector<T*> result;
    Lifecycle::ForEach(typeid(T), &Lifecycle::Test<T>, includeInactive, [&](Component* component) {
        result.push_back(dynamic_cast<T*>(component));
        return true;
    });
    return result;
}

} // namespace engine
