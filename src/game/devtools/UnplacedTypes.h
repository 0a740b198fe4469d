// Which component types content has to place, for the content check's list of types placed nowhere.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A component type that no scene or template needs to place, and why.
struct UnplacedType {
    std::string_view name;
    std::string_view reason;
};

/// The types that are rightly placed nowhere: made by code while playing, bases that only their kinds are
/// placed as, and types that nothing in the game reads.
std::span<const UnplacedType> UnplacedComponentTypes();

struct PlacementReport {
    /// Placeable component types that content places nowhere and that `exempt` does not excuse, by name.
    std::vector<std::string> unused;
    /// Names in `exempt` that are no placeable component type: a misspelling, or a type since removed.
    std::vector<std::string> unknownExemptions;
    /// Types placed nowhere that `exempt` excuses.
    std::size_t exempted = 0;
};

/// Sorts the registered component types against the names content uses.
PlacementReport CheckPlacement(const std::set<std::string>& used,
                               std::span<const UnplacedType> exempt = UnplacedComponentTypes());

} // namespace game
