/*
 * Keeps a count and its clock in step: Add and Remove both restart the clock, and Tick runs it
 * down and charges a point when it ends.
 */
#include "game/player/combos/ComboCounter.h"

#include <algorithm>

namespace game {

float ComboCounter::Add() {
    time = rules.comboTime;
    const int next = count + 1;
    if (next >= MAX_COMBO) {
        count = MAX_COMBO;
        maxMode = true;
        time = MAX_COMBO_TIME;
    } else {
        count = next;
    }
    // At the default rules the nineteenth point gives 0.7 + 0.06 * 19 = 1.84; the twentieth
    // doubles the rate, 0.7 + 0.12 * 20 = 3.1.
    const float perPoint = maxMode ? 2 * rules.speedByCombo : rules.speedByCombo;
    return kAddBase + perPoint * static_cast<float>(count);
}

float ComboCounter::Remove() {
    // The top combo goes whole, 20 - 20 = 0. The clamp below keeps a miss with no points at zero.
    count -= maxMode ? MAX_COMBO : 1;
    maxMode = false;
    count = std::clamp(count, 0, MAX_COMBO);
    time = rules.comboTime;
    return SpeedAfterRemove();
}

float ComboCounter::SpeedAfterRemove() const {
    return rules.removeBase + rules.speedByCombo * static_cast<float>(count);
}

bool ComboCounter::Tick(float seconds) {
    if (count <= 0) return false;
    time -= seconds;
    if (time > 0) return false;
    Remove();
    return true;
}

float ComboCounter::Fill() const { return time / (maxMode ? MAX_COMBO_TIME : rules.comboTime); }

engine::Color ComboCounter::ToolsColor(engine::Color defaultColor) const {
    if (maxMode) return {0.8f, 0, 0, 1};
    if (count >= 15) return {0.8f, 0, 0.8f, 1};
    if (count >= 10) return {0, 0.8f, 0, 1};
    if (count >= 5) return {0.83f, 0.8f, 0, 1};
    return defaultColor;
}

} // namespace game
