/*
 * Checks the list of component types that are excused from being placed, and the report that sets
 * the registered types against placed names and exemptions. The first test examines the game's own
 * list, the second a small list made for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/reflect/Type.h"
#include "game/devtools/UnplacedTypes.h"

namespace {

using game::UnplacedType;

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(UnplacedTypes, EveryNameIsAPlaceableComponentWithAReason) {
    std::set<std::string_view> seen;
    for (const UnplacedType& type : game::UnplacedComponentTypes()) {
        // The fatal check must come before info is read, since a misspelt name finds no type.
        const engine::TypeInfo* info = engine::Types::Find(type.name);
        ASSERT_NE(info, nullptr) << type.name;
        EXPECT_TRUE(info->isComponent && info->create) << type.name;
        EXPECT_FALSE(type.reason.empty()) << type.name;
        EXPECT_TRUE(seen.insert(type.name).second) << type.name << " is listed twice";
    }
    EXPECT_TRUE(game::CheckPlacement({}).unknownExemptions.empty());
}

TEST(UnplacedTypes, OnlyUnexcusedUnplacedTypesAreListed) {
    const UnplacedType exempt[] = {{"Health", "fixture"}, {"Mana", "fixture"}, {"NoSuchThing", "fixture"}};
    // Mana is excused and placed as well: it is neither listed nor counted.
    const game::PlacementReport report = game::CheckPlacement({"Characteristics", "Mana"}, exempt);
    EXPECT_FALSE(Has(report.unused, "Health"));
    EXPECT_FALSE(Has(report.unused, "Mana"));
    EXPECT_FALSE(Has(report.unused, "Characteristics"));
    EXPECT_TRUE(Has(report.unused, "Modificators"));
    // Only Health counts: Mana is placed after all and NoSuchThing is no registered type.
    // Modificators, neither placed nor excused, is what the report must list.
    EXPECT_EQ(report.exempted, 1u);
    EXPECT_EQ(report.unknownExemptions, std::vector<std::string>{"NoSuchThing"});
    EXPECT_TRUE(std::is_sorted(report.unused.begin(), report.unused.end()));
}

} // namespace
