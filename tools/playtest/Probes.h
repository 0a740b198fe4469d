// What a playtest can see of the game and do to it beyond touches: texts, objects, saves, pictures and the
// set-up commands that a player could not do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace playtest {

class Probes {
public:
    /// Lays the interface out for a window of `windowSize` pixels, which pictures are taken at too.
    static void Start(engine::IVec2 windowSize);
    static void AfterFrame();

    static bool TextVisible(const std::string& text);
    /// Every visible text, one to a line, with where it stands.
    static std::string VisibleTexts();
    /// "active", "inactive", "exists" or "gone", for an object named by path ("Player", "Train/Cab") or name.
    static bool ObjectIs(const std::string& path, const std::string& state);
    /// True while the object's animator (on it or below it) is in that state on its base layer.
    static bool AnimatorIn(const std::string& path, const std::string& stateName);
    /// Whether the object shows a mesh: an enabled renderer on it or below it, in the active hierarchy. Empty when
    /// no such object exists.
    static std::optional<bool> Drawn(const std::string& path);
    /// Whether a particle system on the object or below it is emitting or still shows particles. Empty when no
    /// such object exists.
    static std::optional<bool> Emitting(const std::string& path);
    /// How full a bar is, 0 to 1: an interface image's fill amount, or for a bar drawn by stretching a sprite, how
    /// far it is stretched along its length. Empty when no such object exists.
    static std::optional<float> Fill(const std::string& path);
    /// How opaque an interface object is drawn, 0 to 1: the alpha of every canvas group on it and above it,
    /// multiplied, as the draw pass does. Empty when no such object exists.
    static std::optional<float> Alpha(const std::string& path);
    /// The object's own scale across (its local x). Empty when no such object exists.
    static std::optional<float> Scale(const std::string& path);
    /// Whether the object's mover (on it or below it) is moving it now; empty when it has none.
    static std::optional<bool> Moving(const std::string& path);
    /// True when a text on screen drawn by the object (or below it) reads exactly `text`.
    static bool ObjectReads(const std::string& path, const std::string& text);
    /// The object's rotation in the world; empty when there is no such object.
    static std::optional<engine::Quat> Rotation(const std::string& path);
    /// True while any sound source plays the named clip.
    static bool SoundPlaying(const std::string& clip);
    /// True when the save document holds `key` (and, when given, `contains` inside its text).
    static bool SavedValueHas(const std::string& key, const std::string& contains);
    /// The screen point of a visible text or an interface element or a world object; empty with a reason.
    static std::optional<engine::Vec2> TapPoint(const std::string& name, std::string& why);
    static engine::IVec2 ScreenSize();
    /// How far, in pixels, a finger may go from where it went down before the floating stick's base trails it;
    /// empty while no stick is in play.
    static std::optional<float> StickReach();
    static bool Capture(const std::filesystem::path& path, std::string& why);
    static std::string SceneTree();
    static std::string StockText();
    static int StockCount(int resource);
    /// The hero's object, or null before the main scene has one.
    static engine::Object* Hero();
    /// An object by path or name in any loaded scene.
    static engine::Object* Find(const std::string& path);

    /// Set-up commands: clearly not a player's actions (grant, teleport, load).
    /// Set-ups that last across restarts: applied again when a restarted run begins.
    static void KeepSetUps();
    static constexpr const char* kSkipIntroVariable = "DUSKHOLD_PLAYTEST_SKIP_INTRO";
    static bool HasSetUp(const std::string& verb);
    static bool RunSetUp(const std::vector<std::string>& words, std::string& error);
};

} // namespace playtest
