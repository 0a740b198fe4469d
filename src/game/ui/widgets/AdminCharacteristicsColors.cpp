/*
 * Looks up a colour by searching a small table of id groups from top to bottom. The table is built
 * on first use and kept in one shared state that both public calls read.
 */
#include "game/ui/widgets/AdminCharacteristicsColors.h"

#include <algorithm>

namespace game {

namespace {

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Health and resistances red, power and timing violet, mana blue, rage pink, speed teal.
std::vector<std::pair<std::vector<int>, engine::Color>> MakeTable() {
    return {
        {{1, 4}, Rgb(255, 94, 88)},   {{3, 11, 50, 51, 167}, Rgb(159, 88, 255)}, {{8, 10}, Rgb(0, 179, 207)},
        {{15, 16}, Rgb(255, 94, 88)}, {{17, 24, 119}, Rgb(255, 151, 255)},       {{2002}, Rgb(0, 152, 128)},
    };
}

struct State {
    std::vector<std::pair<std::vector<int>, engine::Color>> table = MakeTable();
};

// Set once by S() and then kept, so the reference BackColors() hands out stays valid.
State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

} // namespace

const std::vector<std::pair<std::vector<int>, engine::Color>>& AdminCharacteristicsColors::BackColors() {
    return S().table;
}

engine::Color AdminCharacteristicsColors::GetColor(int characteristicId) {
    // For 17 the first four rows miss and the fifth matches.
    for (const auto& [ids, color] : S().table)
        if (std::find(ids.begin(), ids.end(), characteristicId) != ids.end()) return color;
    return Rgb(0, 152, 128);
}

} // namespace game
