/*
 * Opens one class when one quest is complete. SetUp, armed at creation, either opens the class
 * silently because the quest is already done or starts listening for it. Completion during play
 * then opens the class and shows a notification.
 */
#include "game/progression/classes/PlayerClassQuestUnlock.h"

#include "engine/reflect/Type.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {
namespace {

constexpr const char* kNewClassText = "A new class: &!";

} // namespace

ENGINE_REGISTER(PlayerClassQuestUnlock);

void PlayerClassQuestUnlock::Describe(engine::Type<PlayerClassQuestUnlock>& type) {
    type.Field("questId", &PlayerClassQuestUnlock::questId).Required();
    type.Field("classId", &PlayerClassQuestUnlock::classId).Required();
}

void PlayerClassQuestUnlock::WhenCreated() { setUp.Arm({this, &PlayerClassQuestUnlock::SetUp}); }

void PlayerClassQuestUnlock::WhenDestroyed() {
    setUp.Disarm();
    // Only a component that got as far as listening has a handler to remove.
    if (listening) QuestManager::OnCompleteQuest.Remove({this, &PlayerClassQuestUnlock::OnCompleteQuest});
}

void PlayerClassQuestUnlock::SetUp() {
    if (QuestManager::IsCompleteQuest(questId)) {
        PlayerClassesManager::OpenClass(classId);
        return;
    }
    // Keeps the handler single if SetUp runs again while the quest is still open.
    if (listening) return;
    listening = true;
    QuestManager::OnCompleteQuest.Add({this, &PlayerClassQuestUnlock::OnCompleteQuest});
}

void PlayerClassQuestUnlock::OnCompleteQuest(const QuestData& quest, int) {
    // The event reports every completed quest, so others are filtered out; a class that is already
    // open gets no second notification.
    if (quest.QuestId != questId || PlayerClassesManager::IsClassOpen(classId)) return;
    PlayerClassesManager::OpenClass(classId);
    const std::string name = LocalesManager::LocaleNameEntity(classId).value_or(std::string());
    GameNotifications::Show(LocalesManager::Locale(kNewClassText, {name}));
}

} // namespace game
