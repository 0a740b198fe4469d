/*
 * Checks where the marker, path guide, map marker and arrow point for the current quest. The
 * fixture records what the guidance events send into one Pointers value, while the arrow is read
 * straight from its manager. A test authors a quest, places its targets and areas, and only then
 * opens the panel, whose start makes the guidance choose. The choice itself is also tested alone
 * as a table, and the arrow is driven once without a quest.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "QuestFixture.h"
#include "engine/scene/Transform.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/guidance/TutorialArrowManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/travel/areas/DungeonArea.h"

namespace {

using engine::Vec3;
using game::DungeonArea;
using game::DungeonAreaType;
using game::QuestGuidance;
using game::TutorialArrowManager;

/// What the HUD's pointers were last told.
struct Pointers {
    engine::Object* marker = nullptr;
    engine::Object* guide = nullptr;
    Vec3 map{0, 0, 0};
    bool mapInBase = false;
    // Counts only calls with an object, so clearing the marker with null leaves it unchanged and a
    // marker shown briefly is still noticed.
    int markersShown = 0;
};

class Guidance : public quests::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        // The arrow is a prefab, so the content folder needs a template for it. The same PrefabId
        // serves as key and as UniqueId.
        core::WriteContent("Templates/Quests/GuideArrow.yaml", std::string("name: Quests/GuideArrow\nkey: \"") +
                                                                   std::string(TutorialArrowManager::PrefabId) +
                                                                   "\"\ncomponents:\n  PrefabComponent: {UniqueId: \"" +
                                                                   std::string(TutorialArrowManager::PrefabId) +
                                                                   "\", CanPool: true}\n");
        QuestGuidance::OnMarker.Add({Listeners(), [this](engine::Object* at) {
                                         pointers.marker = at;
                                         if (at) ++pointers.markersShown;
                                     }});
        QuestGuidance::OnPathGuide.Add({Listeners(), [this](engine::Object* at) { pointers.guide = at; }});
        QuestGuidance::OnMapMarker.Add({Listeners(), [this](Vec3 at, bool inBase) {
                                            pointers.map = at;
                                            pointers.mapInBase = inBase;
                                        }});
    }
    void TearDown() override {
        // The arrow is dropped first, while the prefabs and the engine it came from still exist.
        TutorialArrowManager::Reset();
        game::PrefabsManager::Reset();
        QuestTest::TearDown();
    }

    // Call this after the quests and targets are in place: raising the event starts the guidance
    // at once, and the tests read the pointers without running a frame.
    game::QuestPanel& Panel() {
        auto& panel = engine::Object::Create("QuestPanel").Add<game::QuestPanel>();
        game::WorldManager::OnAfterAllInitialization.Raise();
        return panel;
    }

    static engine::Object& At(const char* name, Vec3 position, engine::Object* parent = nullptr) {
        engine::Object& object = engine::Object::Create(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Builds an area whose two gate objects lie 2 units either side of the given point. A gate at
    // (50, 0, 0) gives an entrance at (50, 0, -2) and an exit at (50, 0, 2), so a test can tell
    // from a position which one was chosen.
    static DungeonArea& Area(const char* name, DungeonAreaType type, Vec3 gate) {
        engine::Object& root = At(name, gate);
        auto& area = root.Add<DungeonArea>();
        area.Type = type;
        area.enterObject = engine::Ref<engine::Object>(&At("Enter", gate + Vec3(0, 0, -2), &root));
        area.exitObject = engine::Ref<engine::Object>(&At("Exit", gate + Vec3(0, 0, 2), &root));
        return area;
    }

    static game::QuestData TileQuest(bool needArrow) {
        game::QuestData quest = quests::Quest(86, {"Tile", "3000", "", "Open"}, 1);
        quest.NeedArrow = needArrow;
        // One unit up, which the expected arrow heights below include.
        quest.ArrowOffset = {0, 1, 0};
        return quest;
    }

    Pointers pointers;
};

// A hero inside an area the goal is not in is sent to that area's exit first, and a hero outside
// is sent to the entrance of the goal's area. Force is true just when the chosen gate belongs to
// the base. The map shows the goal itself, except when it lies in a dungeon the hero is not in;
// then it shows that dungeon's entrance.
TEST_F(Guidance, PointersAimThroughTheWayInOrOutOfAnArea) {
    DungeonArea& base = Area("Base", DungeonAreaType::Base, {50, 0, 0});
    DungeonArea& cave = Area("Cave", DungeonAreaType::Dungeon, {-50, 0, 0});
    engine::Object& goal = engine::Object::Create("Goal");
    engine::Object* baseIn = base.enterObject.Get();
    engine::Object* baseOut = base.exitObject.Get();
    engine::Object* caveIn = cave.enterObject.Get();
    engine::Object* caveOut = cave.exitObject.Get();
    const struct {
        const char* what;
        DungeonArea* hero;
        DungeonArea* target;
        QuestGuidance::Aim aim;
    } cases[] = {
        {"both outside", nullptr, nullptr, {&goal, false, &goal}},
        {"both in the cave", &cave, &cave, {&goal, false, &goal}},
        {"into the cave", nullptr, &cave, {caveIn, false, caveIn}},
        {"into the base", nullptr, &base, {baseIn, true, &goal}},
        {"out of the base", &base, nullptr, {baseOut, true, &goal}},
        {"out of the cave", &cave, nullptr, {caveOut, false, &goal}},
        {"from the base to the cave", &base, &cave, {baseOut, true, caveIn}},
        {"from the cave to the base", &cave, &base, {caveOut, false, &goal}},
    };
    for (const auto& c : cases) {
        const QuestGuidance::Aim aim = QuestGuidance::ChooseAim(c.hero, c.target, goal);
        EXPECT_EQ(aim.pointAt, c.aim.pointAt) << c.what;
        EXPECT_EQ(aim.force, c.aim.force) << c.what;
        EXPECT_EQ(aim.map, c.aim.map) << c.what;
    }
}

TEST_F(Guidance, OneTargetGetsEveryPointerAndSeveralGetNone) {
    for (const int count : {2, 1}) {
        quests::ForgetAll();
        // A new scene for this pass keeps the two targets of the first one out of the second,
        // which needs exactly one match.
        engine::Scenes::CreateEmpty("Test");
        pointers = {};
        quests::Author({TileQuest(true)});
        std::vector<game::QuestTarget*> targets;
        for (int i = 0; i < count; ++i) {
            // Both targets carry the same names, so with a count of 2 the quest matches two
            // objects and has no single place to point at.
            game::QuestTarget& target = quests::AddTarget("Tile", "3000");
            target.GetTransform().SetPosition({10.0f * float(i + 1), 0, 0});
            // The target outlines the objects listed here, so it needs its own object in the list
            // for IsOutlined to have something to report.
            target.outlineTargets.emplace_back(&target.GetObject());
            targets.push_back(&target);
        }
        Panel();
        engine::Object* arrow = TutorialArrowManager::Arrow();
        if (count == 2) {
            EXPECT_EQ(pointers.markersShown, 0);
            EXPECT_EQ(arrow, nullptr);
            EXPECT_FALSE(targets[0]->IsOutlined());
            continue;
        }
        EXPECT_EQ(pointers.marker, &targets[0]->GetObject());
        EXPECT_EQ(pointers.guide, &targets[0]->GetObject());
        EXPECT_EQ(pointers.map, Vec3(10, 0, 0));
        EXPECT_TRUE(targets[0]->IsOutlined());
        ASSERT_NE(arrow, nullptr);
        // Height 5 is 0 for the target, 1 from ArrowOffset and 4 of hover.
        EXPECT_EQ(arrow->GetTransform().Position(), Vec3(10, 5, 0)) << "the quest's offset and the hover height";
    }
}

// The quest does not ask for an arrow, but the way leads through a base gate, which forces one.
// The marker goes to the entrance and the path guide stays empty, while the map still shows the
// target's own position, (55, 0, 3), flagged as in the base.
TEST_F(Guidance, ATargetInTheBaseIsReachedThroughItsGateWithTheArrowWhateverTheQuestAsks) {
    DungeonArea& base = Area("Base", DungeonAreaType::Base, {50, 0, 0});
    quests::Author({TileQuest(false)});
    game::QuestTarget& target = quests::AddTarget("Tile", "3000", "", &base.GetObject());
    target.GetTransform().SetPosition({55, 0, 3});
    Panel();
    EXPECT_EQ(pointers.marker, base.enterObject.Get());
    EXPECT_EQ(pointers.guide, nullptr);
    EXPECT_EQ(pointers.map, Vec3(55, 0, 3));
    EXPECT_TRUE(pointers.mapInBase);
    ASSERT_NE(TutorialArrowManager::Arrow(), nullptr);
    EXPECT_EQ(TutorialArrowManager::Arrow()->GetTransform().Position(), Vec3(50, 5, -2));

    // The area is set before the event is raised, because the guidance reads it when it chooses
    // again.
    game::PlayerTeleport::CurrentDungeonArea = engine::Ref<DungeonArea>(&base);
    game::PlayerTeleport::OnTeleport.Raise(0);
    EXPECT_EQ(pointers.marker, &target.GetObject()) << "inside, straight at it";
    // This is static state that would outlive the test and leave the hero inside an area that is
    // gone.
    game::PlayerTeleport::CurrentDungeonArea.Reset();
}

TEST_F(Guidance, ADestroyedTargetStillLosesItsMarkerAndArrow) {
    quests::Author({TileQuest(true)});
    game::QuestTarget& target = quests::AddTarget("Tile", "3000");
    game::QuestPanel& panel = Panel();
    ASSERT_NE(TutorialArrowManager::Arrow(), nullptr);
    // The frame lets the destruction finish, so the reset has to clear the pointers without a live
    // target to ask.
    engine::Object::Destroy(target.GetObject());
    test::Frames(1);
    panel.Guidance().ResetCurrentTarget();
    EXPECT_EQ(pointers.marker, nullptr);
    EXPECT_EQ(TutorialArrowManager::Arrow(), nullptr);
    EXPECT_FALSE(panel.Guidance().HasTarget());
}

TEST_F(Guidance, TheArrowFollowsItsObjectKeepingItsSideOffset) {
    engine::Object& cart = At("Cart", {0, 0, 0});
    TutorialArrowManager::DeleteArrow();
    TutorialArrowManager::CreateArrow(cart, {1, 0, 0});
    engine::Object* arrow = TutorialArrowManager::Arrow();
    ASSERT_NE(arrow, nullptr);
    cart.GetTransform().SetPosition({5, 2, 0});
    test::Frames(1);
    // The cart at (5, 2, 0) plus the side offset (1, 0, 0) and the hover of 4 gives (6, 6, 0).
    EXPECT_EQ(arrow->GetTransform().Position(), Vec3(6, 6, 0));
    TutorialArrowManager::DeleteArrow();
    // Deleting with no arrow present has to do nothing, and a new arrow must still be possible
    // afterwards.
    TutorialArrowManager::DeleteArrow();
    EXPECT_EQ(TutorialArrowManager::Arrow(), nullptr);
    TutorialArrowManager::CreateArrow(cart, {5, 2, 0});
    EXPECT_NE(TutorialArrowManager::Arrow(), nullptr);
}

} // namespace
