// The count of the magic tools' timing games: points, the time each lasts, the top combo, and what they make of
// the tools' speed and colour. Both versions of the game keep one, with their own rules.
#pragma once

#include "engine/base/Math.h"

namespace game {

/// What differs between the versions of the game.
struct ComboRules {
    /// Tool speed per point.
    float speedByCombo = 0.06f;
    /// Seconds a count lasts before one point goes.
    float comboTime = 7;
    /// The speed a lost point falls back from.
    float removeBase = 1.0f;
};

/// A plain value, owned by its game; nothing here touches the tools.
class ComboCounter {
public:
    static constexpr int MAX_COMBO = 20;
    static constexpr float MAX_COMBO_TIME = 30;
    /// The speed a point is added to.
    static constexpr float kAddBase = 0.7f;

    explicit ComboCounter(ComboRules rules) : rules(rules) {}

    /// Adds a point (the twentieth starts the top combo) and gives the tools' new speed.
    float Add();
    /// Takes a point, or the whole top combo when it runs, and gives the tools' new speed.
    float Remove();
    /// Counts a running combo down; true when that cost a point (the new speed is then SpeedAfterRemove).
    bool Tick(float seconds);
    /// Time left as a share of the count's whole time, for the duration image.
    float Fill() const;
    /// The tools' colour: by count, or red at the top combo.
    engine::Color ToolsColor(engine::Color defaultColor) const;
    float SpeedAfterRemove() const;

    int Count() const { return count; }
    float Time() const { return time; }
    bool IsMaxComboMode() const { return maxMode; }
    const ComboRules& Rules() const { return rules; }

private:
    ComboRules rules;
    int count = 0;
    float time = 0;
    bool maxMode = false;
};

} // namespace game
