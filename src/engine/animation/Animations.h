// The library of clips and controllers, by the names that content gives them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;
class Value;

/// Clips and controllers are read once and shared by every animator that plays them.
class Animations {
public:
    /// The clip "Zombie/Attack": added under that name, or read from Animations/Zombie/Attack.yaml on first use.
    /// Throws ContentError when there is none or the file is malformed.
    static std::shared_ptr<const AnimationClip> Clip(std::string_view name);
    /// True when the clip was added or has a file, read or not.
    static bool HasClip(std::string_view name);
    /// The controller "Zombie": added under that name, or read from Animations/Controllers/Zombie.yaml.
    static std::shared_ptr<const AnimatorController> Controller(std::string_view name);

    /// Reads a clip from parsed text and keeps it under `name`, replacing any before it.
    static std::shared_ptr<const AnimationClip> AddClip(std::string name, const Value& value);
    static void AddClip(std::shared_ptr<const AnimationClip> clip);
    static std::shared_ptr<const AnimatorController> AddController(std::string name, const Value& value);
    static void AddController(std::shared_ptr<const AnimatorController> controller);
    /// Forgets everything read; for tests that author their own.
    static void Forget();
};

} // namespace engine
