// The record of a finished level, kept under "LevelResult".
#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace game {

/// Field names are the stored JSON keys, in this order.
struct LevelResult {
    static void Describe(engine::Type<LevelResult>& type);
    static constexpr const char* SaveKey = "LevelResult";

    std::string Version;
    int Level = 0;
    /// Whole seconds from the level's start.
    int LevelTime = 0;
    int ReceiveDollars = 0;
    std::string LevelName;
    std::string LevelNameIndex;
    bool IsComplete = false;
    bool NextLevelBonus = false;
    int FPS_avg = 0;
    int FPS_perc1 = 0;
    int FPS_perc5 = 0;
};

} // namespace game
