#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/reflect/Content.h"
#include "game/base/campfire/RestingPlaceCheck.h"

namespace {

// A fire in a tile at x = 8 and one guard in the tile beside it at x = 16; the shambler sees 7 m, the archer 10 m.
std::vector<engine::ContentError> Check(const std::string& guard) {
    const std::string scene =
        "- name: Land\n"
        "  children:\n"
        "    - name: Camp\n"
        "      at: [8, 0, 0]\n"
        "      children:\n"
        "        - {name: Camp fire, at: [0, 0, 0], components: {CampFireBuilding: {UnitId: 1}}}\n"
        "    - name: Next\n"
        "      at: [16, 0, 0]\n"
        "      rotation: [0, 180, 0]\n"
        "      children:\n"
        "        - " +
        guard + "\n";
    std::vector<engine::ContentError> errors;
    game::CheckRestingPlaces(engine::Content::Parse(scene, "test"), errors);
    return errors;
}

class RestingPlaceCheck : public test::EngineTest {};

TEST_F(RestingPlaceCheck, AGuardThatComesBackStandsOutOfSightOfTheFire) {
    // Under the turned tile, an offset of -x stands further east.
    const struct {
        const char* guard;
        bool fault;
    } cases[] = {
        {"{name: G, use: Units/TileZombie, at: [0, 0, 0], components: {TileEnemy: {UnitId: 2}}}", true},     // 8 m
        {"{name: G, use: Units/TileZombie, at: [-1.5, 0, 0], components: {TileEnemy: {UnitId: 2}}}", false}, // 9.5
        {"{name: G, use: Units/TileZombie, at: [1.5, 0, 0], components: {TileEnemy: {UnitId: 2}}}", true},   // 6.5
        // Put down for good, it may sit by the fire: once beaten, the camp is clear.
        {"{name: G, use: Units/TileZombie, at: [6, 0, 0], components: {TileEnemy: {UnitId: 2, respawnTime: 0}}}",
         false},
        {"{name: G, use: Units/TileZombieArcher, at: [-3, 0, 0], components: {TileEnemy: {UnitId: 2}}}", true}, // 11
        {"{name: G, use: Units/TileZombieArcher, at: [-4.5, 0, 0], components: {TileEnemy: {UnitId: 2}}}", false},
        // A narrowed sight lets a guard stand nearer.
        {"{name: G, use: Units/TileZombie, at: [2.5, 0, 0], components: {TileEnemy: {UnitId: 2}, SearchTarget: "
         "{defaultSearchRadius: 9}}}",
         false},
        // A beat walked round a point is judged by that point and its radius, wherever the guard starts.
        {"{name: G, use: Units/TileZombie, at: [-6, 0, 0], components: {TileEnemy: {UnitId: 2}, UnitPatrolling: "
         "{PatrollingRadius: 2, PatrollingAroundPoint: [18, 0, 0]}}}",
         true},
        {"{name: G, use: Units/TileZombie, at: [0, 0, 0], components: {TileEnemy: {UnitId: 2}, UnitPatrolling: "
         "{PatrollingRadius: 2, PatrollingAroundPoint: [20, 0, 0]}}}",
         false},
    };
    for (const auto& [guard, fault] : cases) {
        const std::vector<engine::ContentError> errors = Check(guard);
        EXPECT_EQ(errors.size(), fault ? 1u : 0u) << guard;
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].Spot().line, 11) << "at the guard's line: " << guard;
            EXPECT_NE(std::string(errors[0].what()).find("from the camp fire"), std::string::npos) << errors[0].what();
        }
    }
}

} // namespace
