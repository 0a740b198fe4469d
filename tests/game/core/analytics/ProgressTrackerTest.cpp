/*
 * Places progress markers under a common parent, raises the game events or the chest event they
 * listen to, and compares the analytics records that result. Marker builds and activates one
 * marker, and Reports hands back what was sent since it was last asked, so each check covers only
 * the steps just before it. The level number and the save data decide whether a marker may report
 * again, so both are set up before any marker exists.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainBed.h"

namespace {

using game::ProgressTrackerEvent;
using game::ProgressTrackerType;

/// A chest that completes when opened.
class Chest final : public engine::Component, public game::IProgressTrackerObject {
public:
    // The chest never raises its own event: a test raises opened, and that alone counts as
    // completion for the markers subscribed here.
    void ProgressTrackerSubscribeOnCompleteEvent(engine::Callback<> callback) override { opened.Add(callback); }
    void ProgressTrackerUnsubscribeOnCompleteEvent(const engine::Callback<>& callback) override {
        opened.Remove(callback);
    }
    engine::Event<> opened;
};

// These are references, so raising them reaches the listeners of the game's own static events.
engine::Event<>& trainSleep = game::TrainBed::OnUseBed;
engine::Event<>& trainUpgrade = game::TrainBaseManager::OnUpgradeLevel;

class Progress : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        game::LevelsManager::SetLevel(3);
        parent = &engine::Object::Create("Markers");
        // Two plain children come first, so the markers are not the first children of their
        // parent.
        engine::Object::Create("First", parent);
        engine::Object::Create("Second", parent);
    }

    ProgressTrackerEvent& Marker(ProgressTrackerType type, const char* id, ProgressTrackerEvent* after = nullptr,
                                 engine::Component* tracked = nullptr) {
        engine::Object& object = engine::Object::Create(id, parent);
        // The object stays inactive until every field is filled, so activation meets a marker with
        // its type, id and predecessor already set.
        object.SetActive(false);
        auto& marker = object.Add<ProgressTrackerEvent>();
        marker.type = type;
        marker.EventName = std::string("Event") + id;
        marker.uniqueId = id;
        marker.waitForComplete = engine::Ref<ProgressTrackerEvent>(after);
        // Component and the tracker interface are unrelated bases, so the cast goes through Chest,
        // which has both; a null argument stays null.
        marker.trackedObjectComponent = engine::Ref<game::IProgressTrackerObject>(dynamic_cast<Chest*>(tracked));
        object.SetActive(true);
        return marker;
    }

    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        const auto& sent = engine::AnalyticsPort::Sent();
        // The cursor is a member and keeps its place between calls, so a second call with nothing
        // new returns an empty list.
        for (; from < sent.size(); ++from)
            if (sent[from].name.starts_with("Progress") && sent[from].parameters.at(0).second == "game")
                out.push_back(sent[from].name);
        return out;
    }

    engine::Object* parent = nullptr;
    std::size_t from = engine::AnalyticsPort::Sent().size();
};

TEST_F(Progress, ReportsOncePerLevelInOrderAndAcrossRestarts) {
    ProgressTrackerEvent& sleep = Marker(ProgressTrackerType::TrainSleep, "sleep");
    ProgressTrackerEvent& upgrade = Marker(ProgressTrackerType::TrainUpgrade, "upgrade", &sleep);
    trainUpgrade.Raise();
    EXPECT_TRUE(Reports().empty()) << "waits for the marker before it";
    trainSleep.Raise();
    trainSleep.Raise();
    trainUpgrade.Raise();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Progress:3:Eventsleep:202", "Progress:3:Eventupgrade:303"}));
    EXPECT_TRUE(upgrade.IsComplete());

    game::SaveLoadDataManager::Save("QuestManagerSave", "[]");
    game::SaveLoadDataManager::SaveAll(true);
    // Dropping the manager's state after saving plays the part of a restart: the new marker shares
    // only the id "sleep" with the old one, and must still count as reported.
    game::SaveLoadDataManager::Reset();
    Marker(ProgressTrackerType::TrainSleep, "sleep");
    trainSleep.Raise();
    EXPECT_TRUE(Reports().empty()) << "already reported on this level";
    EXPECT_FALSE(trainSleep.Contains({&sleep, &ProgressTrackerEvent::SendAnalytics}));

    game::LevelsManager::SetLevel(4);
    Marker(ProgressTrackerType::TrainSleep, "sleep");
    trainSleep.Raise();
    // The markers made on level 3 still exist, so a count of one also shows that they add nothing
    // on level 4.
    EXPECT_EQ(Reports().size(), 1u) << "another level reports again";
}

TEST_F(Progress, TrackedObjectsReportAndMayGoFirst) {
    engine::Object& chestObject = engine::Object::Create("Chest");
    Chest& chest = chestObject.Add<Chest>();
    Marker(ProgressTrackerType::TrackedObject, "chest", nullptr, &chest);
    Marker(ProgressTrackerType::TrackedObject, "idle", nullptr, nullptr);
    chest.opened.Raise();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Progress:3:Eventchest:302"}));

    ProgressTrackerEvent& again = Marker(ProgressTrackerType::TrackedObject, "other", nullptr, &chest);
    // The chest goes a frame before the marker that is subscribed to it, so the marker's own
    // removal has to cope with a tracked object that no longer exists.
    engine::Object::Destroy(chestObject);
    test::Frames(1);
    engine::Object::Destroy(again.GetObject());
    test::Frames(1);
    EXPECT_TRUE(Reports().empty());
}

} // namespace
