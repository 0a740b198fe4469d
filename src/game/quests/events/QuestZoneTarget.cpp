/*
 * Reports the hero's arrival at a place while the place is active. WhenCreated takes the quest id
 * from the QuestTarget on the same object, and quest starts and completions then run CheckStatus,
 * which starts or stops the polling routine. Poll compares distances and calls Complete, which
 * sends the event to QuestManager. `isActive` says that the poll should run and `poll` is its
 * handle, so the two must change together.
 */
#include "game/quests/events/QuestZoneTarget.h"

#include <charconv>

#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/QuestManager.h"
#include "game/quests/events/QuestTarget.h"

namespace game {

ENGINE_REGISTER(QuestZoneTarget);

void QuestZoneTarget::Describe(engine::Type<QuestZoneTarget>& type) {
    type.Field("completeDistance", &QuestZoneTarget::completeDistance);
    type.Field("alwaysActive", &QuestZoneTarget::alwaysActive);
    type.Field("ignoreAttack", &QuestZoneTarget::ignoreAttack);
    type.Action("Complete", &QuestZoneTarget::Complete);
}

void QuestZoneTarget::WhenCreated() {
    // A second name that is not a number names no quest, so the zone waits for alwaysActive.
    if (const auto* target = Get<QuestTarget>()) {
        const std::string& text = target->SecondName;
        // Without leading digits, or on overflow, questId keeps its 0.
        std::from_chars(text.data(), text.data() + text.size(), questId);
    }
}

void QuestZoneTarget::WhenStarted() {
    QuestManager::OnCompleteQuest.Add({this, &QuestZoneTarget::OnQuestChanged});
    QuestManager::OnStartNewQuest.Add({this, &QuestZoneTarget::OnQuestChanged});
    // The zone's quest may already be running, in which case no start event would follow.
    CheckStatus();
}

void QuestZoneTarget::WhenEnabled() {
    // Deactivating the object ended the poll.
    if (isActive) {
        // Stopping the old handle first keeps two polls from running side by side.
        StopRoutine(poll);
        poll = StartRoutine(Poll());
    }
}

void QuestZoneTarget::WhenDestroyed() {
    QuestManager::OnCompleteQuest.Remove({this, &QuestZoneTarget::OnQuestChanged});
    QuestManager::OnStartNewQuest.Remove({this, &QuestZoneTarget::OnQuestChanged});
}

// Progress comes from the events that Complete sends, not from a value read here.
int QuestZoneTarget::GetEventValue(std::string_view) { return 0; }

bool QuestZoneTarget::CanComplete(std::string_view) { return true; }

void QuestZoneTarget::OnQuestChanged(const QuestData&, int) { CheckStatus(); }

void QuestZoneTarget::CheckStatus() {
    // The test against 0 keeps a zone without an id from matching a current quest id of 0.
    if (alwaysActive || (questId != 0 && QuestManager::GetCurrentQuestId() == questId)) {
        if (isActive) return;
        isActive = true;
        StopRoutine(poll);
        poll = StartRoutine(Poll());
    } else if (isActive) {
        isActive = false;
        StopRoutine(poll);
    }
}

void QuestZoneTarget::Complete() {
    QuestEvents e;
    e.EventName = EVENT_NAME;
    QuestManager::Event(e, &GetObject(), 1);
}

engine::Routine QuestZoneTarget::Poll() {
    // Never ends by itself and reports again each period while the hero stays close.
    while (true) {
        co_await engine::Seconds(kPollPeriod);
        const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
        if (!hero) continue;
        const float distance = glm::length(hero->GetTransform().Position() - GetTransform().Position());
        // With a distance of 3, a hero at exactly 3 is still outside. Height counts too, as the
        // full vector is measured.
        if (distance >= completeDistance) continue;
        // A hero fighting his way past the place has not reached it yet, unless the zone says fights count.
        const PlayerShooting* shooting = hero->GetObject().Get<PlayerShooting>();
        if (ignoreAttack || !shooting || !shooting->IsAttackTarget()) Complete();
    }
}

} // namespace game
