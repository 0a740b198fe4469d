// What a class's level bar shows of its experience, the same in the class windows and on the HUD.
#pragma once

#include <string>

namespace game {

struct ClassExperienceShown {
    /// "gathered/needed" within the level, or "Max" at the top level, where nothing more is counted.
    std::string text;
    /// How full the bar is, 0..1; full at the top level.
    float fill = 0;
    bool atTop = false;
};

/// Of the current class when `classId` is 0.
ClassExperienceShown ShowClassExperience(int classId);

} // namespace game
