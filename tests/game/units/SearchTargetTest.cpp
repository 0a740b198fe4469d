/*
 * Drives the target search of a unit in its two forms, a repeated scan over the static list of
 * available targets and a trigger collider that gathers candidates by contact. Tests build
 * fighters with the fixture, attach a search, record what it reports and start it with SetState,
 * then let frames pass. A report is the chosen health, or null when the target is lost. The
 * available list is shared by every search, so the looping tests that fill it withdraw their
 * targets before the next case. Timings count frames at sixty to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UnitsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;
using game::HealthType;
using game::SearchTarget;
using game::SearchTargetState;

// Withdraws its own health from the available targets as its object goes, as summons and barricades do.
class WithdrawsOnDestroy final : public engine::Component {
    // The health is passed as a Ref because this runs while the object is being torn down, so the
    // withdrawal has to match by identity.
    void WhenDestroyed() override {
        SearchTarget::RemoveTargetFromAvailable(engine::Ref<game::Health>(Get<game::Health>()));
    }
};

class SearchTargetTest : public test::UnitsTest {};

// Reach is the square root of the search radius times the target's own multiplier, so a target can
// make itself noticeable from farther away.
TEST_F(SearchTargetTest, TheScanReachesTheRootOfTheRadiusTimesTheMultiplier) {
    struct Case {
        float distance;
        float multiplier;
        bool inReach;
    };
    // With radius 9, multiplier 1 gives a reach of 3, and a hero at exactly 3 still counts.
    // Multiplier 2 gives the root of 18, about 4.24, so 4 is inside and 4.3 outside.
    const Case cases[] = {{3, 1, true}, {3.1f, 1, false}, {4, 2, true}, {4.3f, 2, false}};
    for (const Case& c : cases) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
        test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(c.distance, 0, 0), "Hero");
        hero.health->GetInTargetDistanceMultiplier = c.multiplier;
        SearchTarget::AddTargetToAvailable(*hero.health);
        SearchTarget& search = ScanningSearch(unit, 9);
        auto reports = Record(search);
        search.SetState(SearchTargetState::Search);
        test::Frames(12);
        // Choices repeat, so a unit in reach hears its target again and again.
        ASSERT_EQ(reports->empty(), !c.inReach) << "distance " << c.distance;
        if (c.inReach) {
            EXPECT_EQ(std::count(reports->begin(), reports->end(), hero.health), std::ssize(*reports));
            // Finding a target moves the search on from Search to ActiveSearch by itself.
            EXPECT_EQ(search.State(), SearchTargetState::ActiveSearch);
        }
        // Destroying the hero does not take it off the static list, so without this the next case
        // would begin with a stale entry.
        SearchTarget::RemoveTargetFromAvailable(*hero.health);
        engine::Object::DestroyImmediate(*unit.object);
        engine::Object::DestroyImmediate(*hero.object);
        test::Frames(1);
    }
}

// A listed candidate in reach wins over the main target, which serves as the fallback when no
// candidate may be targeted.
TEST_F(SearchTargetTest, ChoosesTheNearestQualifyingCandidateBeforeTheMainTarget) {
    struct Case {
        const char* what;
        bool mainTarget;
        bool nearUntargetable;
        bool farUntargetable;
        const char* chosen; // null: nothing reported
    };
    const Case cases[] = {
        {"the nearest of two", false, false, false, "Near"},
        {"an untargetable nearest gives way", false, true, false, "Far"},
        {"nothing qualifies and nothing is said", false, true, true, nullptr},
        {"a candidate in reach beats the main target", true, false, false, "Near"},
        {"the main target when no candidate qualifies", true, true, true, "Main"},
    };
    for (const Case& c : cases) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
        test::Fighter nearOne = At(kHeroEntity, HealthType::Ally, Vec3(1, 0, 0), "Near");
        test::Fighter farOne = At(kHeroEntity, HealthType::Ally, Vec3(0, 0, -2), "Far");
        // Near and Far stand 1 and 2 away, inside the reach of 3 that radius 9 gives. Main stands
        // at 30 and is never listed, so it can be reported only through SetMainTarget.
        test::Fighter main = At(kHeroEntity, HealthType::Ally, Vec3(30, 0, 0), "Main");
        // The farther one is listed first, so a choice of Near cannot come from taking the first
        // entry.
        SearchTarget::AddTargetToAvailable(*farOne.health);
        SearchTarget::AddTargetToAvailable(*nearOne.health);
        nearOne.health->SetNonTarget(c.nearUntargetable);
        farOne.health->SetNonTarget(c.farUntargetable);
        SearchTarget& search = ScanningSearch(unit, 9);
        auto reports = Record(search);
        // The main target's time of 10 seconds far outlasts the 12 frames of the case, so it
        // cannot run out before the check.
        if (c.mainTarget) search.SetMainTarget(*main.health, 10, true);
        search.SetState(SearchTargetState::Search);
        test::Frames(12);
        if (!c.chosen) {
            EXPECT_TRUE(reports->empty()) << c.what;
        } else {
            ASSERT_FALSE(reports->empty()) << c.what;
            EXPECT_EQ(reports->back()->GetObject().Name(), c.chosen) << c.what;
        }
        SearchTarget::RemoveTargetFromAvailable(*nearOne.health);
        SearchTarget::RemoveTargetFromAvailable(*farOne.health);
        for (test::Fighter* f : {&unit, &nearOne, &farOne, &main}) engine::Object::DestroyImmediate(*f->object);
        test::Frames(1);
    }
}

// Each pass first lets the search settle on the hero, then takes the target away in one way and
// expects a null as the last report.
TEST_F(SearchTargetTest, ALostTargetIsReportedAsNoneAtOnce) {
    // A hero who is both in reach and the main target (a called pack's) is lost at his fall too, and is not
    // chased again once he is up.
    enum class Loss { Dies, DiesAsMainTarget, TurnsUntargetable, MainTargetTimesOut };
    for (Loss loss : {Loss::Dies, Loss::DiesAsMainTarget, Loss::TurnsUntargetable, Loss::MainTargetTimesOut}) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
        test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(2, 0, 0), "Hero");
        test::Fighter main = At(kHeroEntity, HealthType::Ally, Vec3(50, 0, 0), "Main");
        SearchTarget::AddTargetToAvailable(*hero.health);
        SearchTarget& search = ScanningSearch(unit, 9);
        auto reports = Record(search);
        search.SetState(SearchTargetState::Search);
        test::Frames(12);
        ASSERT_FALSE(reports->empty());
        ASSERT_EQ(reports->back(), hero.health);

        // No frame runs between this death and the final check, so the null has to be reported
        // from within the call. The same holds when the hero turns untargetable.
        if (loss == Loss::Dies) hero.health->Death();
        if (loss == Loss::DiesAsMainTarget) {
            search.SetMainTarget(*hero.health, 10, true);
            hero.health->Death();
            ASSERT_EQ(reports->back(), nullptr);
            // Up again well within the main target's time, and out of reach.
            SearchTarget::RemoveTargetFromAvailable(*hero.health);
            hero.health->SetDeathState(false);
            // One second passes out of the main target's ten. Had the death not cleared the main
            // target, the hero would now be alive and reported again.
            test::Frames(60);
        }
        if (loss == Loss::TurnsUntargetable) hero.health->SetNonTarget(true);
        if (loss == Loss::MainTargetTimesOut) {
            // With the hero withdrawn no candidate is left, so the search falls back on the main
            // target.
            SearchTarget::RemoveTargetFromAvailable(*hero.health);
            search.SetMainTarget(*main.health, 1, true);
            test::Frames(20);
            ASSERT_FALSE(reports->empty());
            ASSERT_EQ(reports->back(), main.health);
            // Together with the 20 frames above this makes 70, just past the one second, or 60
            // frames, that the main target was given.
            test::Frames(50);
        }
        EXPECT_EQ(reports->back(), nullptr) << static_cast<int>(loss);
        EXPECT_EQ(search.MainTarget(), nullptr);

        // Two of the losses have already withdrawn the hero, so for them this second removal has
        // to be without effect.
        SearchTarget::RemoveTargetFromAvailable(*hero.health);
        for (test::Fighter* f : {&unit, &hero, &main}) engine::Object::DestroyImmediate(*f->object);
        test::Frames(1);
    }
}

// The hero's health stays listed when the hero is destroyed by world travel; the scan must forget it quietly
// instead of reading where it stood.
TEST_F(SearchTargetTest, TheScanDiscardsADestroyedHeroWithoutAnEvent) {
    test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
    test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(1, 0, 0), "Hero");
    SearchTarget::AddTargetToAvailable(*hero.health);
    SearchTarget& search = ScanningSearch(unit, 9);
    auto reports = Record(search);
    search.SetState(SearchTargetState::Search);
    test::Frames(12);
    ASSERT_FALSE(reports->empty());
    ASSERT_EQ(reports->back(), hero.health);

    int withdrawn = 0;
    // Counts withdrawal events, to tell an entry quietly dropped by the scan from one removed
    // through RemoveTargetFromAvailable.
    SearchTarget::OnRemoveTargetFromAvailable.Add(
        {Listeners(), [&withdrawn](engine::Ref<game::Health>) { ++withdrawn; }});
    engine::Object::DestroyImmediate(*hero.object);
    // Nothing announces the destruction, so the scan has to come across the dead entry itself.
    // These frames give it time to do so.
    test::Frames(150);
    EXPECT_TRUE(SearchTarget::AvailableTargets().empty());
    EXPECT_TRUE(search.Candidates().empty());
    EXPECT_EQ(withdrawn, 0);
    // The unit is still told that its target is gone, although no withdrawal was announced.
    EXPECT_EQ(reports->back(), nullptr);
    // The event is static and the listener holds a reference to the local counter, so it must go
    // before the test returns.
    SearchTarget::OnRemoveTargetFromAvailable.Clear();
}

// Covers both orders of events: the health withdraws itself during its destruction, or it is
// withdrawn by a Ref when its object is already gone.
TEST_F(SearchTargetTest, AWithdrawnHealthLeavesEverySetByIdentityEvenWhenDestroyed) {
    for (bool fromItsOwnDestruction : {true, false}) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
        test::Fighter other = At(kUnitEntity, HealthType::Enemy, Vec3(0, 0, 1), "Other");
        test::Fighter summon = At(kHeroEntity, HealthType::Ally, Vec3(1, 0, 0), "Summon");
        if (fromItsOwnDestruction) summon.object->Add<WithdrawsOnDestroy>();
        SearchTarget::AddTargetToAvailable(*summon.health);
        SearchTarget& search = ScanningSearch(unit, 9);
        // Two searches hold the same candidate, so one withdrawal has to clear it from both and
        // report the loss to both.
        SearchTarget& otherSearch = ScanningSearch(other, 9);
        auto reports = Record(search);
        auto otherReports = Record(otherSearch);
        search.SetState(SearchTargetState::Search);
        otherSearch.SetState(SearchTargetState::Search);
        test::Frames(12);
        ASSERT_EQ(search.Candidates().size(), 1u);

        // Taken while the health still exists. After the destruction the raw pointer in the
        // fighter must not be followed, while the Ref can still name the entry to remove.
        const engine::Ref<game::Health> ref(summon.health);
        engine::Object::DestroyImmediate(*summon.object);
        test::Frames(1);
        if (!fromItsOwnDestruction) SearchTarget::RemoveTargetFromAvailable(ref);
        EXPECT_TRUE(SearchTarget::AvailableTargets().empty());
        EXPECT_TRUE(search.Candidates().empty());
        EXPECT_TRUE(otherSearch.Candidates().empty());
        EXPECT_EQ(reports->back(), nullptr);
        EXPECT_EQ(otherReports->back(), nullptr);
        engine::Object::DestroyImmediate(*unit.object);
        engine::Object::DestroyImmediate(*other.object);
        test::Frames(1);
    }
}

// No target is listed, so nothing can renew the active state and it runs on its timer alone.
TEST_F(SearchTargetTest, AnActiveSearchFadesAfterFourSecondsUnlessAlwaysActive) {
    for (bool alwaysActive : {false, true}) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0));
        SearchTarget& search = ScanningSearch(unit, 4);
        search.activeSearchRadius = 16;
        search.AlwaysActiveSearch = alwaysActive;
        Record(search);
        search.SetState(SearchTargetState::ActiveSearch);
        // The radius follows the state at once, before any frame has run.
        EXPECT_FLOAT_EQ(search.CurrentSearchRadius(), 16);
        test::Frames(60 * 3);
        EXPECT_EQ(search.State(), SearchTargetState::ActiveSearch);
        // The first check came at 180 frames, or 3 seconds, before the limit of four. This brings
        // the total to 300 frames, or 5 seconds, so a search that may fade has gone back to Search
        // and to radius 4.
        test::Frames(60 * 2);
        EXPECT_EQ(search.State(), alwaysActive ? SearchTargetState::ActiveSearch : SearchTargetState::Search);
        EXPECT_FLOAT_EQ(search.CurrentSearchRadius(), alwaysActive ? 16 : 4);
        search.SetState(SearchTargetState::None);
        EXPECT_EQ(search.State(), SearchTargetState::None);
        engine::Object::DestroyImmediate(*unit.object);
        test::Frames(1);
    }
}

} // namespace

namespace {

// Here candidates come from overlaps with the unit's own trigger sphere, so the targets need
// colliders but are never added to the available list.
class TriggerSearchTest : public test::UnitsTest {
protected:
    // A hit collider one level below the fighter, covering the point 1 above its origin, as templates have.
    static void HitBody(test::Fighter& f) {
        auto& capsule = f.receiver->GetObject().Add<engine::CapsuleCollider>();
        capsule.SetTrigger(true);
        capsule.SetCenter(engine::Vec3(0, 0.8f, 0));
    }
};

TEST_F(TriggerSearchTest, TheTriggerTakesOnlyLivingHuntedSidesAndLosesThemAsTheyLeave) {
    test::Fighter unit = At(kUnitEntity, game::HealthType::Enemy, engine::Vec3(0));
    // The sphere is in place with its radius set before the search is added, because the search
    // takes its default reach from it.
    auto& sphere = unit.object->Add<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(4);
    auto& search = unit.object->Add<game::SearchTarget>();
    search.targets = {game::HealthType::Ally};
    auto reports = Record(search);
    EXPECT_FLOAT_EQ(search.defaultSearchRadius, 4) << "the trigger's radius is the default reach";

    test::Fighter hero = At(kHeroEntity, game::HealthType::Ally, engine::Vec3(2, 0, 0), "Hero");
    // The friend stands at 1 and the hero at 2, so the friend would be the nearer choice if sides
    // were ignored.
    test::Fighter friendOfIt = At(kUnitEntity, game::HealthType::Enemy, engine::Vec3(-1, 0, 0), "Friend");
    HitBody(hero);
    HitBody(friendOfIt);
    search.SetState(game::SearchTargetState::Search);
    test::Frames(40);
    ASSERT_EQ(search.Candidates().size(), 1u) << "its own side is no candidate";
    ASSERT_FALSE(reports->empty());
    EXPECT_EQ(reports->back(), hero.health);

    // At 40 the hero is far outside the radius of 4. The frames that follow let the overlap end
    // and the loss be reported.
    hero.object->GetTransform().SetPosition(engine::Vec3(40, 0, 0));
    test::Frames(40);
    EXPECT_TRUE(search.Candidates().empty());
    EXPECT_EQ(reports->back(), nullptr);
}

} // namespace
