// Units built in code: fighters from the combat fixture, a concrete unit that records what its base tells it,
// and searches whose every report is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../combat/CombatFixture.h"
#include "engine/scene/Transform.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/search/SearchTarget.h"

namespace test {

/// The smallest real unit: it remembers each choice of its search and each stop.
class RecordingUnit final : public game::BattleUnitBase {
public:
    std::vector<game::Health*> found;
    int stops = 0;

protected:
    void OnAnimationEvent(const std::string& eventName) override { (void)eventName; }
    void OnFindTarget(game::Health* targetHealth) override {
        found.push_back(targetHealth);
        currentTargetHealth = targetHealth;
    }
    void StopWork() override { ++stops; }
};

class UnitsTest : public CombatTest {
protected:
    static constexpr int kHealthId = 1;
    static constexpr int kPowerId = 3;
    static constexpr int kUnitEntity = 5100;
    static constexpr int kHeroEntity = 5101;

    void SetUp() override {
        CombatTest::SetUp();
        Entity(kUnitEntity, {{kHealthId, 50, 0}});
        Entity(kHeroEntity, {{kHealthId, 5, 0}});
    }

    /// A fighter standing at `at`.
    static Fighter At(int entity, game::HealthType side, engine::Vec3 at, const char* name = "Fighter") {
        Fighter f = Make(entity, side, name);
        f.object->GetTransform().SetPosition(at);
        return f;
    }

    /// A search on `f` fed by the available-targets scan, with the scan's radius (its reach is the root).
    static game::SearchTarget& ScanningSearch(Fighter& f, float radius) {
        auto& search = f.object->Add<game::SearchTarget>();
        search.onlyAvailableTargets = true;
        search.defaultSearchRadius = radius;
        search.activeSearchRadius = radius;
        return search;
    }

    /// Every report of the search, in order; null is a lost target.
    static std::shared_ptr<std::vector<game::Health*>> Record(game::SearchTarget& search) {
        auto reports = std::make_shared<std::vector<game::Health*>>();
        search.Initialization(engine::Unowned([reports](game::Health* target) { reports->push_back(target); }));
        return reports;
    }
};

} // namespace test
