/*
 * Drives a unit out of battle and checks how it recovers: it walks home, resumes its search where
 * it stands, or stops at once. MakeWalker builds the usual unit and SetState moves it between
 * Battle and Idle, which is what triggers the after-battle work. Time passes only when a test
 * steps frames, so a check with no frames before it proves an immediate effect. The shared events
 * list records the start and end callbacks, which lets a test check their order and their count
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsFixture.h"
#include "engine/scene/Transform.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/afterbattle/AfterBattleBehaviourStop.h"
#include "game/units/movement/TransformMove.h"

namespace {

using engine::Vec3;
using game::AfterBattleBehaviourGoToStartPosition;
using game::AfterBattleBehaviourStop;
using game::BattleUnitState;
using game::HealthType;

class AfterBattleTest : public test::UnitsTest {
protected:
    struct Walker {
        test::Fighter fighter;
        // Points at a component owned by the fighter's scene object, as home does, so both are
        // valid only while that object lives.
        test::RecordingUnit* unit = nullptr;
        AfterBattleBehaviourGoToStartPosition* home = nullptr;
        // Shared because MakeWalker returns the Walker by value: the callbacks hold their own
        // reference to the list and do not depend on the address of the local Walker.
        std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    };

    enum class Legs { Walking, None };

    // A unit whose home is (2, 0, 2) facing +x; with a mover unless told otherwise.
    static Walker MakeWalker(Legs legs = Legs::Walking) {
        Walker w;
        w.fighter = At(kUnitEntity, HealthType::Enemy, Vec3(2, 0, 2), "Walker");
        // A turn of 90 degrees about y points +z along +x. This heading is part of the home pose
        // that the first test expects to get back.
        w.fighter.object->GetTransform().SetEulerAngles(Vec3(0, 90, 0));
        if (legs == Legs::Walking) w.fighter.object->Add<game::TransformMove>();
        w.home = &w.fighter.object->Add<AfterBattleBehaviourGoToStartPosition>();
        w.unit = &w.fighter.object->Add<test::RecordingUnit>();
        // The pose is set before this first frame, so the components start with the unit already
        // standing at home.
        test::Frames(1);
        auto events = w.events;
        w.home->OnStartWork.Add(engine::Unowned([events] { events->push_back("start"); }));
        w.home->OnEndWork.Add(engine::Unowned([events] { events->push_back("end"); }));
        return w;
    }
};

TEST_F(AfterBattleTest, AfterAFightTheUnitWalksHomeUnhurtAndSettlesOntoItsPose) {
    Walker w = MakeWalker();
    w.unit->SetState(BattleUnitState::Idle);
    w.unit->SetState(BattleUnitState::Battle);
    engine::Transform& body = w.fighter.object->GetTransform();
    // Six units from home and turned away, so both the position and the heading have to be
    // restored.
    body.SetPosition(Vec3(8, 0, 2));
    body.SetEulerAngles(Vec3(0, 200, 0));
    // Leaving Battle starts the walk by itself; the test does not call StartWork.
    w.unit->SetState(BattleUnitState::Idle);
    EXPECT_TRUE(w.home->IsWork());
    EXPECT_TRUE(w.fighter.health->Immortal());
    // The first value of the result is the change really applied. It is 0 here, so a unit on its
    // way home takes nothing from a blow of 5.
    EXPECT_EQ(w.fighter.health->ChangeHealth(-5, nullptr).first, 0);
    // Four seconds at 60 frames a second, ample for six units of walking and the final turn.
    test::Frames(240);
    EXPECT_FALSE(w.home->IsWork());
    EXPECT_FALSE(w.fighter.health->Immortal());
    EXPECT_EQ(*w.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_NEAR(glm::distance(body.Position(), Vec3(2, 0, 2)), 0, 1e-3f);
    EXPECT_NEAR(body.EulerAnglesWorld().y, 90, 0.5f);
    EXPECT_EQ(w.unit->CurrentUnitState(), BattleUnitState::Idle);
}

// Without legs there is no walk home to wait for: the search goes on at once, after a plain fight and after one
// that ended during an action.
TEST_F(AfterBattleTest, AUnitThatCannotWalkSearchesOnWhereItStands) {
    for (const bool duringAction : {false, true}) {
        SCOPED_TRACE(duringAction ? "during an action" : "plain");
        Walker w = MakeWalker(Legs::None);
        game::SearchTarget& search = ScanningSearch(w.fighter, 5);
        w.unit->SetState(BattleUnitState::Battle);
        // The action opens in Battle and closes after the change to Idle, so the fight ends in the
        // middle of it. The checks come after the close, when the search must be running in both
        // cases.
        if (duringAction) w.unit->OnStartActionAnimation();
        w.unit->SetState(BattleUnitState::Idle);
        if (duringAction) w.unit->OnStopActionAnimation();
        EXPECT_FALSE(w.home->IsWork());
        EXPECT_FALSE(w.fighter.health->Immortal());
        EXPECT_EQ(search.State(), game::SearchTargetState::Search);
        // Clears the unit away, with one frame for the removal to finish, before the next pass
        // builds another at the same place.
        engine::Object::Destroy(*w.fighter.object);
        test::Frames(1);
    }
}

TEST_F(AfterBattleTest, AFightThatStartsOnTheWayHomeIsFoughtNotDroppedBackToIdle) {
    Walker w = MakeWalker();
    w.unit->SetState(BattleUnitState::Battle);
    // Eight units out, and no frame is stepped before the new fight, so the walk home is certainly
    // still unfinished.
    w.fighter.object->GetTransform().SetPosition(Vec3(10, 0, 2));
    w.unit->SetState(BattleUnitState::Idle);
    ASSERT_TRUE(w.home->IsWork());
    std::vector<BattleUnitState> raised;
    // Added after the change to Idle, so the list holds just what the second fight raises.
    w.unit->OnSetState.Add(engine::Unowned([&raised](BattleUnitState s) { raised.push_back(s); }));
    w.unit->SetState(BattleUnitState::Battle);
    EXPECT_EQ(w.unit->CurrentUnitState(), BattleUnitState::Battle);
    EXPECT_FALSE(w.home->IsWork());
    EXPECT_FALSE(w.fighter.health->Immortal());
    // A single entry shows that breaking off the walk does not raise Idle on top of the new
    // Battle.
    EXPECT_EQ(raised, (std::vector<BattleUnitState>{BattleUnitState::Battle}));
}

TEST_F(AfterBattleTest, AChaseTooFarFromHomeIsGivenUpOnceAtTheNextSecondTick) {
    Walker w = MakeWalker();
    w.unit->SetState(BattleUnitState::Battle);
    engine::Transform& body = w.fighter.object->GetTransform();
    // 14.5 units from home is still tolerated and 16 is not, so the limit lies between them. Each
    // wait of 70 frames is longer than a second and so includes at least one tick of the check.
    body.SetPosition(Vec3(2 + 14.5f, 0, 2));
    test::Frames(70);
    EXPECT_EQ(w.unit->CurrentUnitState(), BattleUnitState::Battle);
    body.SetPosition(Vec3(2 + 16, 0, 2));
    test::Frames(70);
    EXPECT_EQ(w.unit->CurrentUnitState(), BattleUnitState::Idle);
    ASSERT_FALSE(w.unit->found.empty());
    // Giving up is reported as a found target of null.
    EXPECT_EQ(w.unit->found.back(), nullptr);
    const std::size_t reports = w.unit->found.size();
    // Over two seconds more, so a unit that reported its surrender on every tick would add to the
    // count.
    test::Frames(130);
    EXPECT_EQ(w.unit->found.size(), reports);
}

TEST_F(AfterBattleTest, KindsThatCannotWalkOrOnlyStopEndAtOnce) {
    Walker still = MakeWalker(Legs::None);
    // Without a mover the work does not begin at all: neither start nor end is raised.
    still.home->StartWork();
    EXPECT_FALSE(still.home->IsWork());
    EXPECT_TRUE(still.events->empty());

    Walker w = MakeWalker();
    w.home->StartWork();
    // A second call during the walk is ignored, so start is raised once.
    w.home->StartWork();
    EXPECT_EQ(*w.events, (std::vector<std::string>{"start"}));

    test::Fighter f = At(kUnitEntity, HealthType::Enemy, Vec3(0), "Stopper");
    f.object->Add<game::TransformMove>();
    auto& stop = f.object->Add<AfterBattleBehaviourStop>();
    test::Frames(1);
    std::vector<std::string> events;
    stop.OnStartWork.Add(engine::Unowned([&events] { events.push_back("start"); }));
    stop.OnEndWork.Add(engine::Unowned([&events] { events.push_back("end"); }));
    stop.StartWork();
    // The stopping kind raises start and end inside StartWork itself, with no frame in between.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(stop.IsWork());
}

} // namespace
