/*
 * Passes three events on as signals: a resource gained, a quest completed, a window opened. Init
 * connects the file's handlers once, and they raise the class's own events when the quest, token
 * or window matches. IsCanUpgrade also answers on request, working from class level, bought
 * variants and stock each time, so no result is cached; the subscribed flag is the only state
 * here.
 */
#include "game/progression/classes/PlayerClassInform.h"

#include "game/base/stock/Stock.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"
#include "game/core/data/StaticIds.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

bool subscribed = false;

constexpr int kTokens[] = {StaticIds::CommonUpgradeToken, StaticIds::RareUpgradeToken, StaticIds::MythicUpgradeToken};

void OnCompleteQuest(const QuestData& quest, int) {
    if (quest.QuestId == PlayerClassInform::ClassWorkQuestId) PlayerClassInform::OnPlayerClassWork.Raise();
}

void OnAddResource(int resource, int) {
    // The token test comes first, so the walk over upgrades is skipped for other resources.
    // Returning after the raise gives at most one signal per added resource.
    for (int token : kTokens)
        if (token == resource && PlayerClassInform::IsCanUpgrade()) {
            PlayerClassInform::OnCanUpgradePlayerClass.Raise();
            return;
        }
}

void OnOpenWindow(WindowType type) {
    if (type == WindowType::PlayerClassUpgradeWindow) PlayerClassInform::OnStopInform.Raise();
}

} // namespace

void PlayerClassInform::Init() {
    // The queries call Init too, so without this guard each of them would add the handlers again
    // and every signal would be raised several times.
    if (subscribed) return;
    subscribed = true;
    QuestManager::OnCompleteQuest.Add(&OnCompleteQuest);
    Stock::OnAddResource.Add(&OnAddResource);
    WindowManager::OnOpenWindow.Add(&OnOpenWindow);
}

bool PlayerClassInform::IsPlayerClassWork() {
    Init();
    // The classes open once, in the rail country's chain; they go on working in every other world, whose chains
    // have no such quest (on the Far Island kills would otherwise charge no energy).
    return QuestManager::IsCompleteQuestInAnyWorld(ClassWorkQuestId);
}

bool PlayerClassInform::IsCanUpgrade() { return IsCanUpgrade(PlayerClassesManager::CurrentClassId()); }

bool PlayerClassInform::IsCanUpgrade(int classId) {
    Init();
    if (classId != StartClassId) return false;
    const PersonageClassUpgradesDataComponent* data = PersonageClassUpgradeManager::GetUpgradesData(StartClassId);
    if (!data) return false;
    const int level = PlayerClassesManager::GetLevel(StartClassId);
    for (const auto& [row, variants] : data->Upgrades) {
        // Rows count from 0 like the stored level: at level 2, rows 0, 1 and 2 are considered and
        // row 3 is skipped.
        if (level < row) continue;
        // One price is fetched for the row and holds for each of its variants.
        const CostData price = PersonageClassUpgradeManager::GetCost(StartClassId, row, -1);
        for (std::size_t i = 0; i < variants.size(); ++i)
            if (PersonageClassUpgradeManager::GetLevel(StartClassId, row, static_cast<int>(i)) != 1 &&
                Stock::IsEnough(price))
                return true;
    }
    return false;
}

bool PlayerClassInform::IsAlreadyUpgradeFirstLevel() {
    return PersonageClassUpgradeManager::GetLevel(StartClassId, 0, 0) == 1 ||
           PersonageClassUpgradeManager::GetLevel(StartClassId, 0, 1) == 1;
}

void PlayerClassInform::ResetForTests() {
    if (!subscribed) return;
    // Clearing the flag lets the next Init subscribe again.
    subscribed = false;
    QuestManager::OnCompleteQuest.Remove(&OnCompleteQuest);
    Stock::OnAddResource.Remove(&OnAddResource);
    WindowManager::OnOpenWindow.Remove(&OnOpenWindow);
}

} // namespace game
