/*
 * Keeps the level and zone counters and derives from the level its scene, soft count and label.
 * First use creates the state, joins the save and result events and reads the stored counters. A
 * complete result then moves the level on, and the save event puts both counters back in the
 * store. While GameManager::BonusLevelType is set, a result leaves the counter where it is, and
 * the scene name, soft count and label take their bonus forms.
 */
#include "game/core/boot/LevelsManager.h"

#include <array>
#include <cmath>

#include "engine/base/OrderedMap.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {
namespace {

constexpr const char* kMainSceneName = "DuskholdTest2";
constexpr std::array<int, 3> kLoopLevels = {2, 3, 4};
constexpr int kDefaultLevelSoftCount = 50;
constexpr int kDefaultBonusLevelSoftCount = 200;
constexpr int kOverrideSoftCount = 300;
constexpr int kEarlyLevels = 10;
constexpr float kLateSoftCountFactor = 1.5f;

// The level after which a bonus level follows, and that bonus level's scene number.
constexpr std::array<std::pair<int, int>, 22> kBonusLevels = {
    {{1, 0},  {4, 6},  {7, 1},  {11, 3}, {14, 5}, {17, 4}, {21, 2}, {23, 1}, {25, 6}, {27, 4}, {30, 0},
     {33, 2}, {36, 5}, {40, 4}, {43, 2}, {46, 6}, {49, 0}, {52, 1}, {55, 3}, {58, 4}, {60, 0}, {63, 6}}};
// Compared with the counter, which starts at 0, so 9 is the level labelled 10.
constexpr std::array<int, 9> kSoftCountOverrides = {9, 19, 29, 39, 49, 59, 69, 79, 89};

struct State {
    int currentLevel = 0;
    int currentZone = 0;
};

State* state = nullptr;

State& S() {
    if (!state) {
        // Flag first, then load: loading reaches back into this service.
        state = new State();
        ApplicationLoader::SaveEvent.Add(&LevelsManager::OnSave);
        GameManager::OnLevelResultReady.Add(&LevelsManager::OnLevelResultReady);
        LevelsManager::Load();
    }
    return *state;
}

// Returns a pointer because scene 0 is a real answer (after level 1); null means that no bonus
// follows.
const int* BonusSceneAfter(int level) {
    for (const auto& [after, scene] : kBonusLevels)
        if (after == level) return &scene;
    return nullptr;
}

} // namespace

int LevelsManager::CurrentLevel() { return S().currentLevel; }
int LevelsManager::CurrentZone() { return S().currentZone; }

void LevelsManager::SetNextLevel() {
    if (GameManager::BonusLevelType == BonusLevelType::None) ++S().currentLevel;
}

void LevelsManager::SetLevel(int level) { S().currentLevel = level; }
void LevelsManager::SetZone(int zoneId) { S().currentZone = zoneId; }

int LevelsManager::GetLevelId() { return GetLevelId(CurrentLevel()); }

int LevelsManager::GetLevelId(int level) {
    if (level <= maxLevel) return level;
    // Level 5 gives index (5 - 4 - 1) % 3 = 0, so scene 2; level 7 gives scene 4, and level 8
    // starts again at 2.
    return kLoopLevels.at(std::size_t((level - maxLevel - 1) % int(kLoopLevels.size())));
}

std::string LevelsManager::GetMainSceneName() { return kMainSceneName; }

std::string LevelsManager::GetLevelSceneName() {
    if (GameManager::BonusLevelType != BonusLevelType::None) return GetBonusLevelSceneName();
    return "Level" + std::to_string(GetLevelId());
}

std::string LevelsManager::GetBonusLevelSceneName() {
    // The counter has already moved past the level that earned the bonus: finishing 4 makes it 5,
    // so 5 - 1 finds scene 6 and the name "Level6b".
    const int* scene = BonusSceneAfter(CurrentLevel() - 1);
    return scene ? "Level" + std::to_string(*scene) + "b" : std::string();
}

bool LevelsManager::IsNextLevelBonus() {
    return GameManager::BonusLevelType == BonusLevelType::None && BonusSceneAfter(CurrentLevel());
}

int LevelsManager::GetSoftCount() {
    if (GameManager::BonusLevelType != BonusLevelType::None) return kDefaultBonusLevelSoftCount;
    const int level = CurrentLevel();
    // Overrides go before the early-level test: level 9 gets 300, not 50. Level 10 gets 50 * 1.5 =
    // 75.
    for (int overridden : kSoftCountOverrides)
        if (overridden == level) return kOverrideSoftCount;
    if (level < kEarlyLevels) return kDefaultLevelSoftCount;
    return int(std::ceil(float(kDefaultLevelSoftCount) * kLateSoftCountFactor));
}

std::string LevelsManager::GetLevelNameIndex() {
    std::string index = std::to_string(CurrentLevel() + 1);
    if (GameManager::BonusLevelType != BonusLevelType::None) index += "_b";
    return index;
}

void LevelsManager::OnLevelResultReady(const LevelResult& result) {
    // FinishLevel fills in the level before raising this, so the result stays one behind the
    // counter, which GameManager::LoadSave relies on to tell a current result from a stale one.
    if (result.IsComplete) SetNextLevel();
}

void LevelsManager::OnSave() {
    SaveLoadDataManager::SaveValue(CurrentLevelKey, S().currentLevel);
    SaveLoadDataManager::SaveValue(CurrentZoneKey, S().currentZone);
}

void LevelsManager::Load() {
    State& s = S();
    s.currentLevel = SaveLoadDataManager::LoadValue<int>(CurrentLevelKey);
    s.currentZone = SaveLoadDataManager::LoadValue<int>(CurrentZoneKey);
}

void LevelsManager::ResetForTests() {
    // Unsubscribing comes first: a later save event would otherwise call OnSave, and S() would
    // build the state again.
    ApplicationLoader::SaveEvent.Remove(&LevelsManager::OnSave);
    GameManager::OnLevelResultReady.Remove(&LevelsManager::OnLevelResultReady);
    delete state;
    state = nullptr;
}

} // namespace game
